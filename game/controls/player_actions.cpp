#include "game/controls/player_actions.h"

namespace controls {

const Actions& PlayerActions::current() {
  const long long frame = engine().time().frameCount();
  if (frame == mappedFrame_) return actions_;
  mappedFrame_ = frame;
  actions_ = {};
  if (driver_)
    driver_->drive(actions_);
  else
    actions_ = mapActions(engine().input(), bindings, look, engine().time().unscaledDeltaTime());
  return actions_;
}

const Actions& actionsOf(const eng::Component& component) {
  static const Actions kNone;
  auto* actions = component.sibling<PlayerActions>();
  return actions ? actions->current() : kNone;
}

}  // namespace controls
