#pragma once
// The mission's on-screen controls on the HUD, shown while a finger was the device used last and
// hidden for the mouse, keyboard and pad: the floating move stick on the left half, the look drag
// on the right half and the buttons, placed and coloured as the player's touch settings say. The
// player's actions read what the fingers ask from here, so touch plays through the same actions
// as the mouse and the pad.
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/controls/touch_reader.h"

namespace controls {

class TouchControls : public eng::Behaviour<TouchControls> {
 public:
  static constexpr std::string_view kTypeName = "TouchControls";
  static void describe(eng::TypeBuilder<TouchControls>& t);

  eng::ObjectRef controls;              // shown while touch is the device in hand
  std::vector<eng::ObjectRef> buttons;  // by TouchButton
  eng::ObjectRef stickBase;             // where the thumb landed
  eng::ObjectRef stickThumb;            // under the thumb

  // Whether the controls are on screen.
  bool shown() const;
  // What the fingers ask this frame (read once a frame; nothing while the controls are hidden),
  // a drag turning by zoomFactor while the scope is up.
  const TouchFrame& frame(float zoomFactor = 1);

  void onUpdate() override;
  void onLateUpdate() override;
  void onDisable() override;

 private:
  void showForDevice();
  void place(const TouchSettings& settings);
  TouchScreen screen() const;
  void showStick();

  TouchReader reader_;
  TouchFrame frame_;
  long long readFrame_ = -1;
};

}  // namespace controls
