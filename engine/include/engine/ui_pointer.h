#pragma once
// The mouse (or a finger) on the interface: a tap is a press and a release on the same button,
// found through the layout's hit test, so a panel on top blocks what is under it. It also says
// which button is under the pointer and which is held, for the renderer's hover and pressed looks.
#include <cstdint>
#include <vector>

#include "engine/handle.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace eng {

class Engine;

class UiPointer {
 public:
  // The pointer at point (window pixels) with the button held or not this frame; a release on
  // the button the press went down on presses it, running its handlers.
  void update(Engine& engine, Vec2 window, Vec2 point, bool held);
  // The fingers on the interface, scale drawn pixels to a window pixel: each finger is a pointer
  // of its own, whose lift on the button it came down on presses it, so a thumb held elsewhere
  // does not stop another finger's tap. A finger that slid further than a tap's slop was
  // dragging, not tapping, and presses nothing. A finger hovers over nothing.
  void touch(Engine& engine, Vec2 window, const std::vector<Finger>& fingers, float scale = 1);

  Button* hovered() const { return hovered_.get(); }
  // The button a press went down on, while it is held.
  Button* pressed() const { return pressed_.get(); }

 private:
  ComponentRef<Button> hovered_;
  ComponentRef<Button> pressed_;
  bool held_ = false;
  struct Touch {
    int64_t finger;
    ComponentRef<Button> downOn;
    Vec2 start;
  };
  std::vector<Touch> touches_;
};

}  // namespace eng
