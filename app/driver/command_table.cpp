/*
 * Stores the driver's commands under names taken from their usage text, and finds the one a script
 * line calls. Adding cuts the name out of the usage; matching rebuilds names from the line's words
 * and looks them up. Args then gives the handler its words, turning bad ones into ScriptError with
 * the usage.
 */
#include "app/driver/command_table.h"

#include <stdexcept>

#include "app/driver/script_error.h"
#include "app/driver/value_text.h"

namespace app::driver {

void Args::require(size_t min, size_t max) const {
  if (words_.size() < min || words_.size() > max) usageError();
}

void Args::usageError() const {
  throw ScriptError("usage: " + std::string(usage_));
}

// Call require first: a word that isn't there throws std::out_of_range from operator[], not a
// ScriptError.
int Args::integer(size_t i) const {
  if (auto value = parseInt((*this)[i])) return *value;
  throw ScriptError("\"" + (*this)[i] + "\" is not a whole number (usage: " + std::string(usage_) +
                    ")");
}

long long Args::longInteger(size_t i) const {
  if (auto value = parseLong((*this)[i])) return *value;
  throw ScriptError("\"" + (*this)[i] + "\" is not a whole number (usage: " + std::string(usage_) +
                    ")");
}

double Args::number(size_t i) const {
  if (auto value = parseDouble((*this)[i])) return *value;
  throw ScriptError("\"" + (*this)[i] + "\" is not a number (usage: " + std::string(usage_) + ")");
}

std::string Args::joined(size_t from) const {
  std::string text;
  // With words a, b, c and from 1 this gives "b c"; from past the end gives an empty string.
  for (size_t i = from; i < words_.size(); ++i) text += (i > from ? " " : "") + words_[i];
  return text;
}

namespace {

bool isNameWord(std::string_view word) {
  if (word.empty()) return false;
  for (char c : word)
    if (!((c >= 'a' && c <= 'z') || c == '-')) return false;
  return true;
}

// Takes leading words until one has a character other than a to z or '-': "kit kill [COUNT]" gives
// "kit kill", and "get Type.field" gives "get".
std::string nameOf(std::string_view usage) {
  std::string name;
  size_t from = 0;
  while (from < usage.size()) {
    size_t end = usage.find(' ', from);
    if (end == std::string_view::npos) end = usage.size();
    const std::string_view word = usage.substr(from, end - from);
    if (!isNameWord(word)) break;
    name += (name.empty() ? "" : " ") + std::string(word);
    // Steps over the space; after the last word this passes the end and stops the loop.
    from = end + 1;
  }
  return name;
}

}  // namespace

void CommandTable::addAction(std::string usage, Action action) {
  add(Command{nameOf(usage), std::move(usage), std::move(action), {}});
}

void CommandTable::addQuery(std::string usage, Query query) {
  add(Command{nameOf(usage), std::move(usage), {}, std::move(query)});
}

void CommandTable::add(Command command) {
  if (command.name.empty())
    throw std::logic_error("a driver command's usage must start with its name: " + command.usage);
  // Copied out because the command is moved away in the next statement, while the message still
  // needs its name.
  std::string name = command.name;
  if (!commands_.emplace(name, std::move(command)).second)
    throw std::logic_error("two driver commands named " + name);
}

const Command* CommandTable::find(std::string_view name) const {
  auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

// Grows the name word by word and keeps the latest hit. For "kit kill 3" with only "kit kill"
// registered, "kit" finds nothing but may begin a longer name, "kit kill" is found, and "3" can't
// be part of a name, so the search stops.
const Command* CommandTable::match(const std::vector<std::string>& words) const {
  const Command* found = nullptr;
  std::string name;
  for (const auto& word : words) {
    name += (name.empty() ? "" : " ") + word;
    if (const Command* command = find(name))
      found = command;
    else if (!isNameWord(word))
      break;
  }
  return found;
}

}  // namespace app::driver
