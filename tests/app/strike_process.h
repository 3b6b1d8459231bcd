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
  r.stopAfterSeconds = seconds;
  return r;
}

}  // namespace strike_process
