/*
 * Holds the command line's help as two tables and renders them in two forms: usageText as aligned
 * plain text, manPage as roff source. Both walk kSynopsis and kOptions in order, so an entry added
 * or moved there changes both. Nothing here parses arguments. manPage passes the table texts
 * through roff, while its own literals are already written as roff.
 */
#include "app/usage.h"

#include <algorithm>

namespace app {

namespace {

// One entry is one output line. Neighbouring literals with no comma between them join into one
// string, so a continuation piece begins with its own space.
constexpr const char* kSynopsis[] = {
    "strike [--size WxH] [--fullscreen] [--safe-mode] [--profile PATH] [--ads ask|auto|never]"
    " [--language en|zh]",
    "strike --headless [--profile PATH] [--script FILE] [--size WxH] [--ads ask|auto|never]"
    " [--language en|zh]",
    "strike --offscreen [--profile PATH] [--script FILE] [--size WxH] [--ads ask|auto|never]"
    " [--language en|zh]",
    "strike --check-assets",
    "strike --dump-sounds DIR",
    "strike --help | --version",
};

// The texts are plain, without roff escapes, because usageText prints them unchanged.
constexpr OptionHelp kOptions[] = {
    {"--headless", "", "Play a driver script without a window (standard input when no --script)."},
    {"--offscreen", "",
     "Play a driver script with the real renderer and no display (SDL's offscreen driver)."},
    {"--script", "FILE", "The driver script a headless or offscreen run plays."},
    {"--profile", "PATH", "The player's profile database instead of the usual one."},
    {"--size", "WxH",
     "The window's size in pixels, each side 1 to 16384, e.g. 1920x1080 (default 1280x720)."},
    {"--fullscreen", "", "Open the window over the whole screen."},
    {"--safe-mode", "",
     "Open a 1280x720 window with the default display settings, for settings that broke the "
     "display; the settings file keeps its own until the player changes a setting."},
    {"--ads", "ask|auto|never",
     "How videos and sign-ins are answered: ask the player, accept at once, or decline."},
    {"--language", "en|zh",
     "The language of the game's texts for this run (English or Chinese), in place of the "
     "settings file's."},
    {"--check-assets", "", "Check that every asset the scenes name is defined, then exit."},
    {"--dump-sounds", "DIR",
     "Write every sound the game plays as a 16-bit 44.1 kHz WAV file into DIR, with a table of "
     "their levels, then exit."},
    {"--help", "", "Print this text and exit."},
    {"--version", "", "Print the game's version and exit."},
};

// Roff reads a leading dot or quote as a request and a backslash as an escape.
std::string roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    // A bare hyphen may be typeset as a typographic one that a shell does not accept when copied,
    // so --size becomes \-\-size.
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  // \& prints nothing but keeps the dot or quote from standing first on the line. Only the first
  // character is tested, so the text must be a single line.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

}  // namespace

std::span<const OptionHelp> optionHelp() {
  // The table has static lifetime, so the span stays valid for the whole run.
  return kOptions;
}

std::string usageText() {
  std::string text;
  // text is empty only for the first line, which gets the "usage: " label; the later ones get
  // seven spaces, the label's width.
  for (const char* line : kSynopsis)
    text += std::string(text.empty() ? "usage: " : "       ") + line + "\n";
  text += "\noptions:\n";
  for (const OptionHelp& o : kOptions) {
    std::string head = std::string("  ") + o.option;
    if (*o.argument) head += std::string(" ") + o.argument;
    // Pads to column 26 but leaves at least two spaces: "  --size WxH" is 12 characters and grows
    // to 26, while a head of 25 would grow to 27 and push its text one column right.
    head.resize(std::max<size_t>(head.size() + 2, 26), ' ');
    text += head + o.text + "\n";
  }
  return text;
}

std::string manPage(const std::string& version) {
  std::string page = ".TH STRIKE 6 \"\" \"Strike Campaign " + version + "\" \"Games\"\n";
  page += ".SH NAME\nstrike \\- Strike Campaign, a single-player first-person shooter\n";
  page += ".SH SYNOPSIS\n";
  // .nf and .fi turn line filling off and on again, so synopsis lines are not run together into a
  // paragraph.
  for (const char* line : kSynopsis) page += ".nf\n" + roff(line) + "\n.fi\n";
  page +=
      ".SH DESCRIPTION\nWithout options the game opens in a window. A headless run plays a "
      "driver script through the game and exits with its result.\n";
  page += ".SH OPTIONS\n";
  for (const OptionHelp& o : kOptions) {
    // .TP takes the next line as the tag and what follows as its indented text, so the line breaks
    // matter. For --size the tag line is .B \-\-size "WxH".
    page += ".TP\n.B " + roff(o.option);
    if (*o.argument) page += " \"" + roff(o.argument) + "\"";
    page += "\n" + roff(o.text) + "\n";
  }
  // These codes are fixed text, not built from the driver's constants, so a change to the exit
  // codes has to be made here too.
  page +=
      ".SH EXIT STATUS\n0 on success, 1 when a script's expectation fails, 2 for a bad command "
      "line or script line.\n";
  return page;
}

}  // namespace app
