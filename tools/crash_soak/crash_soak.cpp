// Kills the game with SIGKILL at random moments of scripted play and checks after each kill that
// nothing the game acknowledged was lost and that the profile still opens:
//   crash_soak --strike PATH [--kills N] [--seed S] [--dir DIR] [--max-delay-ms MS]
// Each round plays a script on one profile (the launch counter, weapon purchases, a bot mission,
// values set by the script, and settings changed on the options screen, each written to
// settings.json at once) while reading its answers; after a random delay the game is killed.
// Then SQLite's integrity check must pass, the game must start again on the profile and the
// settings file without complaint, and every acknowledged value must be there. Prints one line per
// kill that broke something and a summary; exits 1 when any did.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
  std::string strike;
  int kills = 50;
  uint32_t seed = 1;
  fs::path dir = fs::temp_directory_path() / ("crash_soak-" + std::to_string(getpid()));
  int maxDelayMs = 600;
};

// What one round's answers acknowledged: values the file must hold exactly, and values it must
// hold at least (ownership, unlocks and stars only ever grow).
struct Acknowledged {
  std::map<std::string, int> exact;
  std::map<std::string, int> atLeast;
  std::optional<int> count;  // the launch counter's last answer
  int menuStartsAfterCount = 0;
  std::map<std::string, std::string> settings;  // as the settings file writes them
};

// The script of one round. Its answers come in pairs: a line "ack KEY", "atleast KEY", "count" or
// "setting SECTION.KEY", then the value's line.
struct Round {
  std::string script;
  // Menu starts that follow the launch counter's answer, each of which may have run.
  int menuStartsAfterCount = 0;
  // How many times the round steps each setting, each step answered once.
  std::map<std::string, int> settingSteps;
};

constexpr const char* kAssaultWeapons[] = {"AK47", "M4", "C46", "MK16"};
// Settings stepped on the options screen: its tab and row, and the setting's name in the file.
struct SteppedSetting {
  const char* tab;
  const char* row;
  const char* key;
};
constexpr SteppedSetting kSettings[] = {{"AudioTab", "musicVolume", "audio.music"},
                                        {"DisplayTab", "fieldOfView", "display.fieldOfView"},
                                        {"GameplayTab", "cameraShake", "gameplay.cameraShake"}};

Round makeRound(std::mt19937& random, int round) {
  std::ostringstream s;
  Round r;
  auto ack = [&](const std::string& kind, const std::string& key) {
    s << "echo " << kind << " " << key << "\npref int " << key << "\n";
  };
  s << "set int SOAK-ROUND " << round << "\n";
  ack("atleast", "SOAK-ROUND");  // a later round may have written more before its answer
  s << "launch\nwait 2\npress Canvas/firstTimePanel/CollectButton\nframes 1\n";
  s << "echo count\npref int COUNT\n";
  const int steps = 5 + static_cast<int>(random() % 20);
  for (int step = 0; step < steps; ++step) {
    switch (random() % 4) {
      case 0: {
        const std::string key = "SOAK-" + std::to_string(round) + "-" + std::to_string(step);
        s << "set int " << key << " " << static_cast<int>(random() % 100000) << "\n";
        ack("ack", key);
        break;
      }
      case 1: {
        const char* weapon = kAssaultWeapons[random() % 4];
        s << "set int CASH 3000\nload MainMenu\nframes 2\n"
          << "press Canvas/mainMenuPanel/WeaponShopButton\n"
          << "press Canvas/weaponShopPanel/assualtGunPanel/" << weapon << "/BuyButton\nframes 1\n";
        ++r.menuStartsAfterCount;
        ack("atleast", weapon);
        break;
      }
      case 2: {
        // Each step is written to the settings file before the next line runs.
        const SteppedSetting& setting = kSettings[random() % 3];
        s << "set int NEXTBUTTONPRESSED 0\nload MainMenu\nframes 2\n"
          << "press Canvas/mainMenuPanel/SettingButton\npress Canvas/settingPanel/OptionsButton\n"
          << "press Canvas/optionsPanel/" << setting.tab << "Button\n";
        for (int presses = 1 + static_cast<int>(random() % 4); presses > 0; --presses) {
          s << "press Canvas/optionsPanel/" << setting.tab << "/" << setting.row << "/"
            << (random() % 2 ? "RaiseButton" : "LowerButton") << "\n";
        }
        s << "echo setting " << setting.key << "\nsetting " << setting.key << "\n";
        ++r.settingSteps[setting.key];
        ++r.menuStartsAfterCount;
        break;
      }
      default: {
        s << "set int SELECTEDLEVELINDEX 1\nseed " << random() % 1000 << "\nload Game\nframes 2\n"
          << "kit autoplay 120\nframes 1\n";
        ack("atleast", "LEVEL-2");
        ack("atleast", "LEVEL-1STAR");
        s << "load MainMenu\nframes 2\n";
        ++r.menuStartsAfterCount;
        break;
      }
    }
  }
  r.script = s.str();
  return r;
}

struct Child {
  pid_t pid = -1;
  int in = -1, out = -1;
};

// The game's standard error goes to errors (nowhere when empty).
Child spawn(const Options& options, const fs::path& profile, const fs::path& errors = {}) {
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
    perror("pipe");
    std::exit(2);
  }
  Child child;
  child.pid = fork();
  if (child.pid == 0) {
    dup2(toChild[0], 0);
    dup2(fromChild[1], 1);
    const int null = errors.empty() ? open("/dev/null", O_WRONLY)
                                    : open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null, 2);
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], null}) close(fd);
    execl(options.strike.c_str(), options.strike.c_str(), "--headless", "--profile",
          profile.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  child.in = toChild[1];
  child.out = fromChild[0];
  return child;
}

void writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;  // the game is gone: what it did not read, it did not acknowledge
    done += static_cast<size_t>(n);
  }
}

// Plays a script to its end; its standard output and exit status. Its standard error is kept in
// errors.
std::pair<std::string, int> playToEnd(const Options& options, const fs::path& profile,
                                      const std::string& script, const fs::path& errors) {
  Child child = spawn(options, profile, errors);
  writeAll(child.in, script);
  close(child.in);
  std::string out;
  char buffer[4096];
  ssize_t n;
  while ((n = read(child.out, buffer, sizeof buffer)) > 0) out.append(buffer, n);
  close(child.out);
  int status = 0;
  waitpid(child.pid, &status, 0);
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

// Plays the round until the delay is over, kills the game, and returns every line it printed.
std::vector<std::string> playAndKill(const Options& options, const fs::path& profile,
                                     const std::string& script, int delayMs, bool& ended) {
  Child child = spawn(options, profile);
  writeAll(child.in, script);
  close(child.in);
  std::string out;
  char buffer[4096];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
  ended = false;
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) break;
    pollfd p{child.out, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    const ssize_t n = read(child.out, buffer, sizeof buffer);
    if (n <= 0) {
      ended = true;
      break;
    }
    out.append(buffer, n);
  }
  kill(child.pid, SIGKILL);
  ssize_t n;
  while ((n = read(child.out, buffer, sizeof buffer)) > 0) out.append(buffer, n);
  close(child.out);
  waitpid(child.pid, nullptr, 0);
  std::vector<std::string> lines;
  std::istringstream in(out);
  // A last line without its line break was cut by the kill: it acknowledged nothing.
  for (std::string line; std::getline(in, line);)
    if (!in.eof()) lines.push_back(line);
  return lines;
}

void collect(const std::vector<std::string>& lines, Acknowledged& acks) {
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string& tag = lines[i];
    const int value = std::atoi(lines[i + 1].c_str());
    if (tag.rfind("ack ", 0) == 0) {
      acks.exact[tag.substr(4)] = value;
    } else if (tag.rfind("atleast ", 0) == 0) {
      int& floor = acks.atLeast[tag.substr(8)];
      floor = std::max(floor, value);
    } else if (tag == "count") {
      acks.count = value;
    } else if (tag.rfind("setting ", 0) == 0) {
      acks.settings[tag.substr(8)] = lines[i + 1];
    } else {
      continue;
    }
    ++i;
  }
}

// The launch counter's values from its answer on: each later menu start counts one, and the 11th
// shows the offer and starts again from 0 (unless both offered weapons are owned).
std::set<int> reachableCounts(int answered, int laterStarts) {
  std::set<int> reachable = {answered};
  std::set<int> current = {answered};
  for (int i = 0; i < laterStarts; ++i) {
    std::set<int> next;
    for (int c : current) {
      next.insert(c + 1);
      if (c + 1 == 11) next.insert(0);
    }
    reachable.insert(next.begin(), next.end());
    current = next;
  }
  return reachable;
}

// Checked on a copy of the file with the journals beside it, as the next writer finds them: a game
// killed in its first write leaves a journal that the next writer rolls back, which a read-only
// connection cannot do (it reports "attempt to write a readonly database" about a sound file).
// The profile itself is left as the kill left it, for the game's own restart.
std::string integrity(const fs::path& original) {
  const fs::path profile = original.parent_path() / "integrity-check.db";
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    const fs::path from = original.string() + suffix, to = profile.string() + suffix;
    std::error_code error;
    fs::remove(to, error);
    if (fs::exists(from, error)) fs::copy_file(from, to, error);
    if (error) return "cannot copy " + from.string() + ": " + error.message();
  }
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(profile.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    } else {
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return result;
}

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--strike")
      o.strike = value;
    else if (name == "--kills")
      o.kills = std::atoi(value.c_str());
    else if (name == "--seed")
      o.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    else if (name == "--dir")
      o.dir = value;
    else if (name == "--max-delay-ms")
      o.maxDelayMs = std::atoi(value.c_str());
    else
      return std::nullopt;
  }
  if (o.strike.empty() || argc % 2 == 0 || o.kills < 1 || o.maxDelayMs < 1) return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parse(argc, argv);
  if (!options) {
    std::cerr << "usage: crash_soak --strike PATH [--kills N] [--seed S] [--dir DIR] "
                 "[--max-delay-ms MS]\n";
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  fs::remove_all(options->dir);
  fs::create_directories(options->dir);
  const fs::path profile = options->dir / "profile.db";
  std::mt19937 random(options->seed);
  Acknowledged acks;
  int broken = 0, endedBeforeKill = 0, acknowledged = 0;

  for (int round = 1; round <= options->kills; ++round) {
    const Round r = makeRound(random, round);
    const int delay = static_cast<int>(random() % static_cast<uint32_t>(options->maxDelayMs));
    bool ended = false;
    Acknowledged fresh = acks;
    fresh.count.reset();
    const std::vector<std::string> said = playAndKill(*options, profile, r.script, delay, ended);
    collect(said, fresh);
    // A setting is written again by each step: a step killed before its answer may have written a
    // newer value than the last one answered, so only a setting whose every step was answered
    // still promises a value.
    for (const auto& [key, steps] : r.settingSteps) {
      // An answer is its tag and its value's line: a kill between the two answered nothing.
      const auto answered =
          std::count(said.begin(), said.empty() ? said.end() : said.end() - 1, "setting " + key);
      if (answered < steps) fresh.settings.erase(key);
    }
    if (fresh.count) {
      fresh.menuStartsAfterCount = r.menuStartsAfterCount;
    } else {
      fresh.count = acks.count;  // this round's counter answer was not printed: no new promise
      fresh.menuStartsAfterCount = acks.menuStartsAfterCount + 1 + r.menuStartsAfterCount;
    }
    acks = fresh;
    endedBeforeKill += ended;

    std::vector<std::string> problems;
    // A game killed before it made the file has promised nothing yet.
    const bool promised =
        !acks.exact.empty() || !acks.atLeast.empty() || acks.count || !acks.settings.empty();
    if (!fs::exists(profile)) {
      if (promised) problems.push_back("the profile is gone");
    } else if (const std::string health = integrity(profile); health != "ok") {
      problems.push_back("integrity check: " + health);
    }
    std::string check = "log\n";
    std::vector<std::pair<std::string, std::string>> asked;  // key, kind
    for (const auto& [key, value] : acks.exact) asked.push_back({key, "exact"});
    for (const auto& [key, value] : acks.atLeast) asked.push_back({key, "atleast"});
    if (acks.count) asked.push_back({"COUNT", "count"});
    for (const auto& [key, value] : acks.settings) asked.push_back({key, "setting"});
    for (const auto& [key, kind] : asked)
      check += (kind == "setting" ? "setting " : "pref int ") + key + "\n";
    const fs::path errors = options->dir / "restart-errors.txt";
    const auto [out, status] = playToEnd(*options, profile, check, errors);
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (status != 0 || lines.size() != asked.size() + 1) {
      std::ifstream said(errors);
      std::string firstLines, line;
      for (int n = 0; n < 5 && std::getline(said, line); ++n) firstLines += " | " + line;
      problems.push_back("the game did not start again on the file (exit " +
                         std::to_string(status) + ")" + firstLines);
    } else {
      if (lines[0] != "-") problems.push_back("the game said at start: " + lines[0]);
      for (size_t i = 0; i < asked.size(); ++i) {
        const auto& [key, kind] = asked[i];
        if (kind == "setting") {
          if (lines[i + 1] != acks.settings[key])
            problems.push_back("setting " + key + " acknowledged as " + acks.settings[key] +
                               ", found " + lines[i + 1]);
          continue;
        }
        const int got = std::atoi(lines[i + 1].c_str());
        bool ok;
        int wanted;
        if (kind == "exact") {
          wanted = acks.exact[key];
          ok = got == wanted;
        } else if (kind == "atleast") {
          wanted = acks.atLeast[key];
          ok = got >= wanted;
        } else {
          wanted = *acks.count;
          ok = reachableCounts(wanted, acks.menuStartsAfterCount).count(got) > 0;
        }
        if (!ok) {
          problems.push_back(key + " acknowledged as " + (kind == "atleast" ? ">= " : "") +
                             std::to_string(wanted) + ", found " + std::to_string(got));
        }
      }
    }
    acknowledged = static_cast<int>(asked.size());
    if (!problems.empty()) {
      ++broken;
      for (const std::string& p : problems)
        std::cout << "kill " << round << " (after " << delay << " ms): " << p << "\n";
    }
  }
  std::cout << "crash_soak: " << options->kills << " kills, " << broken << " broke something, "
            << endedBeforeKill << " rounds ended before their kill, " << acknowledged
            << " acknowledged values checked after the last\n";
  fs::remove_all(options->dir);
  return broken == 0 ? 0 : 1;
}
