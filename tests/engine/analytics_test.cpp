#include "engine/analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A long life of play keeps the events file and its two older copies, each near 1 MiB at most,
// the newest events in the file itself.
TEST(Analytics, TheEventsFileIsRotatedAtOneMebibyteKeepingTwoOlderFiles) {
  const fs::path dir = fs::temp_directory_path() / ("analytics_test-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "events.log";
  eng::Analytics analytics;
  analytics.setFile(file);
  const std::string event(1000, 'e');  // a line of 1001 bytes
  for (int i = 0; i < 4000; ++i) analytics.customEvent(event);
  analytics.customEvent("last");

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
    EXPECT_LE(fs::file_size(entry.path()), (1u << 20) + event.size() + 1);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"events.log", "events.log.1", "events.log.2"}));
  std::ifstream in(file);
  std::string line, lastLine;
  while (std::getline(in, line)) lastLine = line;
  EXPECT_EQ(lastLine, "last");
  fs::remove_all(dir);
}

}  // namespace
