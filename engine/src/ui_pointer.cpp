/*
 * Turns held state into presses: a button fires on release, and only if the hold began on that
 * same button.
 */
#include "engine/ui_pointer.h"

#include "engine/engine.h"
#include "engine/ui_layout.h"

namespace eng {

void UiPointer::update(Engine& engine, Vec2 window, Vec2 point, bool held) {
  Button* under = buttonAt(engine, window, point);
  hovered_ = under;
  if (held && !held_) pressed_ = under;
  if (!held && held_) {
    Button* downOn = pressed_.get();
    pressed_ = nullptr;
    if (downOn && downOn == under) downOn->press();
  }
  held_ = held;
}

}  // namespace eng
