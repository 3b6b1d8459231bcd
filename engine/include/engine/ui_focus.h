#pragma once
// The interface without a pointer: one button holds the focus, the keyboard's arrows and Tab or a
// gamepad's d-pad and left stick move it to the neighbour in that direction on screen, Enter,
// Space or the pad's South button press it, and Escape or the pad's East button press the way
// back. Only buttons a tap at their centre would press can hold it, so the focus never sits
// behind a panel on top. When a new panel comes up, or the focused button goes, the focus goes to
// that panel's first useful button.
#include <optional>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace eng {

class Engine;
class RawInput;

enum class UiMove { Up, Down, Left, Right, Next, Previous };

class UiFocus {
 public:
  // The frame's menu keys and pad buttons from input, for a window of that size. A key or button
  // it acts on is taken from input, so whatever reads the input afterwards does not see it too.
  void update(Engine& engine, Vec2 window, RawInput& input, double realTime);

  // Moves the focus; false when there is no button that way.
  bool move(const Engine& engine, Vec2 window, UiMove move);
  // Presses the focused button, as a tap would; false when none holds the focus.
  bool press(const Engine& engine, Vec2 window);
  // Presses the way back of the panel on top; false when it has none.
  bool back(const Engine& engine, Vec2 window);

  // The focused button, after checking it can still take it (placing it anew when not); null
  // when no button on screen can.
  Button* focused(const Engine& engine, Vec2 window);
  // The focused button as last placed, without checking.
  Button* current() const { return focused_.get(); }

 private:
  struct Candidate {
    Button* button;
    Rect rect;
  };
  // Every button that can hold the focus now, in draw order, and the panel on top.
  std::vector<Candidate> candidates(const Engine& engine, Vec2 window, Object** top) const;
  // Keeps the focus where it is when it still may be there, else places it on the first useful.
  std::optional<Candidate> settle(const std::vector<Candidate>& all);
  bool stickMove(Engine& engine, Vec2 window, const RawInput& input, double realTime);

  ComponentRef<Button> focused_;
  ObjectRef top_;  // the panel on top when the focus was placed
  std::optional<UiMove> stickHeld_;
  double stickRepeatAt_ = 0;
};

}  // namespace eng
