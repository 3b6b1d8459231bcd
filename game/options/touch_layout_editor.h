#pragma once
// The OPTIONS → TOUCH layout editor: the on-screen buttons drawn where they sit in play, over a
// dim screen. A finger or the mouse drags a button to a new place, and the smaller and larger
// buttons resize the one last touched; each button stays on the frame and at least the size a
// thumb hits. A drag is kept when it lets go, and reset puts every button back.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/controls/touch_layout.h"

namespace options {

class TouchLayoutEditor : public eng::Behaviour<TouchLayoutEditor> {
 public:
  static constexpr std::string_view kTypeName = "TouchLayoutEditor";
  static void describe(eng::TypeBuilder<TouchLayoutEditor>& t);

  eng::ObjectRef editorPanel;
  std::vector<eng::ObjectRef> buttons;        // by controls::TouchButton
  eng::ComponentRef<eng::Text> selectedText;  // the name of the button last touched
  eng::ComponentRef<eng::Text> sizeText;      // and its size

  // Resizing steps by this much, in frame units.
  static constexpr float kSizeStep = 8;

  void onEnable() override;
  void onUpdate() override;

  void _OpenTouchLayout();
  void _CloseTouchLayout();
  void _TouchButtonSmaller();
  void _TouchButtonLarger();
  void _ResetTouchLayout();

 private:
  void show();
  void resize(float by);
  void keep();
  std::optional<size_t> buttonAt(eng::Vec2 point) const;

  controls::TouchLayout layout_ = controls::defaultTouchLayout();
  size_t selected_ = 0;
  std::optional<size_t> dragging_;
  std::optional<int64_t> finger_;  // the finger dragging, or none for the mouse
  eng::Vec2 last_;
};

// The place dragged by (dx, dy) frame units on the screen (x right, y down), kept on the frame.
controls::TouchPlace dragged(controls::TouchPlace place, bool fromLeft, float dx, float dy);

}  // namespace options
