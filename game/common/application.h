#pragma once
// This application's identity: the version text (from the build) that names its analytics
// events, and the identifier its store page is found by.
#include <string_view>

namespace game {

struct Application {
  std::string_view version;
  std::string_view identifier;
};

inline constexpr Application kApplication{STRIKE_VERSION, "com.strikecampaign.game"};

}  // namespace game
