/*
 * Checks where the player's profile and settings files go, given the XDG folder and the home
 * folder as plain strings. Nothing is read from the environment or the disk here.
 */
#include "app/player_data.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerData, ProfileLivesInTheXdgDataFolder) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  };
  // An absolute XDG folder wins over home. An empty or relative one is ignored in favour of
  // .local/share under home, and with no home either the path comes back empty.
  for (const Case& c : {
           Case{"/data", "/home/ada", "/data/strike/profile.db"},
           Case{"", "/home/ada", "/home/ada/.local/share/strike/profile.db"},
           Case{"relative/data", "/home/ada", "/home/ada/.local/share/strike/profile.db"},
           Case{"", "", ""},
       }) {
    EXPECT_EQ(app::playerProfilePath(c.xdgDataHome, c.home).string(), c.expected)
        << c.xdgDataHome << " | " << c.home;
  }
}

TEST(PlayerData, SettingsLiveInTheXdgConfigFolder) {
  EXPECT_EQ(app::playerSettingsPath("/conf", "/home/ada").string(), "/conf/strike/settings.json");
  EXPECT_EQ(app::playerSettingsPath("", "/home/ada").string(),
            "/home/ada/.config/strike/settings.json");
  EXPECT_EQ(app::playerSettingsPath("rel", "/home/ada").string(),
            "/home/ada/.config/strike/settings.json");
  EXPECT_EQ(app::playerSettingsPath("", "").string(), "");
}

}  // namespace
