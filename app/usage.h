#pragma once
// The one description of strike's command line: `strike --help` prints it and the man page is
// generated from it at build time, so the two never drift apart.
#include <span>
#include <string>

namespace app {

struct OptionHelp {
  const char* option;    // "--size"
  const char* argument;  // "WxH", or empty for a switch
  const char* text;      // one sentence
};

std::span<const OptionHelp> optionHelp();

// The synopsis lines and every option, as --help prints them.
std::string usageText();

// The same text as a roff man page, section 6.
std::string manPage(const std::string& version);

}  // namespace app
