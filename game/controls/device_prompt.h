#pragma once
// A prompt that names the controls of the device the player used last: the keyboard's keys while
// the keyboard or mouse was, the pad's buttons once the pad was.
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace controls {

class DevicePrompt : public eng::Behaviour<DevicePrompt> {
 public:
  static constexpr std::string_view kTypeName = "DevicePrompt";
  static void describe(eng::TypeBuilder<DevicePrompt>& t);

  eng::ComponentRef<eng::Text> label;
  std::string keyboardText;
  std::string padText;

  void onEnable() override { onUpdate(); }
  void onUpdate() override;
};

}  // namespace controls
