#pragma once
// The mouse (or a finger) on the interface: a tap is a press and a release on the same button,
// found through the layout's hit test, so a panel on top blocks what is under it. It also says
// which button is under the pointer and which is held, for the renderer's hover and pressed looks.
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace eng {

class Engine;

class UiPointer {
 public:
  // The pointer at point (window pixels) with the button held or not this frame; a release on
  // the button the press went down on presses it, running its handlers.
  void update(Engine& engine, Vec2 window, Vec2 point, bool held);

  Button* hovered() const { return hovered_.get(); }
  // The button a press went down on, while it is held.
  Button* pressed() const { return pressed_.get(); }

 private:
  ComponentRef<Button> hovered_;
  ComponentRef<Button> pressed_;
  bool held_ = false;
};

}  // namespace eng
