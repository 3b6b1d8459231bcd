#pragma once
// A panel of pages that a finger's sideways swipe turns, as the panel's own arrow or tab buttons
// do: a swipe to the left shows the next page, to the right the previous one. The swipe must
// start on the panel itself (not on a panel opened over it) and run mostly sideways; the buttons
// a swipe crosses are not tapped (see eng::UiPointer).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace game {

class SwipePages : public eng::Behaviour<SwipePages> {
 public:
  static constexpr std::string_view kTypeName = "SwipePages";
  static void describe(eng::TypeBuilder<SwipePages>& t);

  // The pages in order, and by page what shows the page after it and the one before it (a binding
  // with no handler for none). The page shown is the first of them that is.
  std::vector<eng::ObjectRef> pages;
  std::vector<eng::ButtonBinding> toNext;
  std::vector<eng::ButtonBinding> toPrevious;

  // The sideways travel, in frame units, that makes a swipe.
  static constexpr float kSwipe = 90;

  void onUpdate() override;
  void onDisable() override { starts_.clear(); }

 private:
  struct Start {
    int64_t finger;
    eng::Vec2 at;
  };
  void turn(bool forward);
  std::vector<Start> starts_;
};

}  // namespace game
