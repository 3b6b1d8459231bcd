#pragma once
// Runs the strike executable as a process of its own, as a player or a tool would start it: its
// environment, a script on standard input, its output and exit code; stopped with SIGTERM (a
// window closed) after a time when it is still running.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace strike_process {

struct Ran {
  int exitCode = -1;  // 128 + the signal when a signal ended it
  std::string out, err;
};

struct Launch {
  std::vector<std::string> args;
  std::string input;
  std::map<std::string, std::string> env;  // set on top of this process's
  std::vector<std::string> unset;          // taken out of it
  double stopAfterSeconds = 60;
};

inline std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Starts the run and returns at once; wait() collects it.
class Started {
 public:
  explicit Started(const Launch& run) : run_(run) {
    static int counter = 0;
    base_ = std::filesystem::temp_directory_path() /
            ("strike_process-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::ofstream(base_.string() + ".in") << run.input;
    pid_ = fork();
    if (pid_ == 0) {
      for (const auto& [name, value] : run.env) setenv(name.c_str(), value.c_str(), 1);
      for (const auto& name : run.unset) unsetenv(name.c_str());
      const int in = open((base_.string() + ".in").c_str(), O_RDONLY);
      const int out = open((base_.string() + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open((base_.string() + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      std::vector<char*> argv{const_cast<char*>(STRIKE_EXECUTABLE)};
      for (const std::string& a : run.args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(STRIKE_EXECUTABLE, argv.data());
      _exit(127);
    }
  }

  Ran wait() {
    using Clock = std::chrono::steady_clock;
    const auto deadline =
        Clock::now() + std::chrono::milliseconds(static_cast<long>(run_.stopAfterSeconds * 1000));
    int status = 0;
    bool stopped = false;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (!stopped && Clock::now() >= deadline) {
        kill(pid_, SIGTERM);
        stopped = true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Ran ran;
    ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ran.out = readAll(base_.string() + ".out");
    ran.err = readAll(base_.string() + ".err");
    for (const char* suffix : {".in", ".out", ".err"})
      std::filesystem::remove(base_.string() + suffix);
    return ran;
  }

 private:
  Launch run_;
  std::filesystem::path base_;
  pid_t pid_ = -1;
};

// A run whose script is written while it plays, answer by answer, for a test that changes the
// world around the game between lines (fills its disk, frees it again).
class Conversation {
 public:
  explicit Conversation(std::vector<std::string> args) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    errors_ = std::filesystem::temp_directory_path() /
              ("strike_conversation-" + std::to_string(getpid()) + ".err");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      const int err = open(errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(err, 2);
      for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], err}) close(fd);
      std::vector<char*> argv{const_cast<char*>(STRIKE_EXECUTABLE)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(STRIKE_EXECUTABLE, argv.data());
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
  }

  // Sends lines, then reads answers up to and with the line `until`: the answers before it.
  std::vector<std::string> say(const std::string& lines, const std::string& until) {
    if (!send(lines + "echo " + until + "\n")) return {};
    std::vector<std::string> answers;
    for (;;) {
      const size_t end = pending_.find('\n');
      if (end != std::string::npos) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        if (line == until) return answers;
        answers.push_back(std::move(line));
        continue;
      }
      char buffer[4096];
      const ssize_t got = ::read(out_, buffer, sizeof buffer);
      if (got <= 0) return answers;
      pending_.append(buffer, static_cast<size_t>(got));
    }
  }

  // Ends the script and waits for the game to end.
  Ran finish(const std::string& lastLines = "") {
    send(lastLines);
    close(in_);
    Ran ran;
    char buffer[4096];
    ssize_t got;
    ran.out = pending_;
    while ((got = ::read(out_, buffer, sizeof buffer)) > 0) ran.out.append(buffer, got);
    close(out_);
    int status = 0;
    waitpid(pid_, &status, 0);
    ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ran.err = readAll(errors_);
    std::filesystem::remove(errors_);
    return ran;
  }

 private:
  bool send(const std::string& text) {
    return text.empty() ||
           ::write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string pending_;
  std::filesystem::path errors_;
};

inline Ran run(const Launch& what) {
  return Started(what).wait();
}

// The game's window on SDL's offscreen driver, with no sound device: it plays until stopped.
inline Launch inWindow(std::vector<std::string> args, double seconds) {
  Launch r;
  r.args = std::move(args);
  r.env = {{"DISPLAY", ":strike-test"},
           {"SDL_VIDEODRIVER", "offscreen"},
           {"SDL_AUDIODRIVER", "dummy"},
           {"LP_NUM_THREADS", "2"}};
  // As for the frames drawn offscreen: Mesa's software renderer and the desktop's bus library
  // leave allocations behind that the leak checker cannot name; every other fault is checked.
  const char* asan = std::getenv("ASAN_OPTIONS");
  r.env["ASAN_OPTIONS"] = std::string(asan ? asan : "") + (asan ? ":" : "") + "detect_leaks=0";
  r.stopAfterSeconds = seconds;
  return r;
}

}  // namespace strike_process
