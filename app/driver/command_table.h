#pragma once
// The driver's commands by name. Each family of commands lives in its own file and adds itself
// through a registration function listed in command_families.cpp.
//
// A command is added with its usage, "frames N", "kit kill", "get Type.field": its name is the
// usage's leading words in lower case (and '-'), the rest are placeholders in capitals or choices
// like int|string. A name may have several words, so a family can give each of its subcommands a
// handler of its own ("kit kill" an action, "kit enemies" a query); a line runs the command with
// the longest name its first words spell.
//
// An action changes the game and prints nothing; a query prints exactly one line (and is what
// `expect` can check). Handlers report a bad line by throwing ScriptError, most simply through
// the Args helpers, which name the command's usage.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace app::driver {

class Driver;

// The words after the command name.
class Args {
 public:
  Args(std::string_view usage, std::vector<std::string> words)
      : usage_(usage), words_(std::move(words)) {}

  size_t size() const { return words_.size(); }
  const std::string& operator[](size_t i) const { return words_.at(i); }
  // Throws a usage error unless there are that many words (min to max).
  void require(size_t count) const { require(count, count); }
  void require(size_t min, size_t max) const;
  [[noreturn]] void usageError() const;

  int integer(size_t i) const;
  long long longInteger(size_t i) const;
  double number(size_t i) const;
  // Words from `from` on, joined by single spaces.
  std::string joined(size_t from = 0) const;

 private:
  std::string_view usage_;
  std::vector<std::string> words_;
};

using Action = std::function<void(Driver&, const Args&)>;
using Query = std::function<std::string(Driver&, const Args&)>;

struct Command {
  std::string name;   // "frames"
  std::string usage;  // "frames N"
  Action action;      // one of the two is set
  Query query;
};

class CommandTable {
 public:
  // Two families claiming one name is a mistake in the program, reported as std::logic_error
  // when the table is set up.
  void addAction(std::string usage, Action action);
  void addQuery(std::string usage, Query query);
  const Command* find(std::string_view name) const;
  // The command a line's words call (the longest name they start with), or null.
  const Command* match(const std::vector<std::string>& words) const;

 private:
  void add(Command command);
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace app::driver
