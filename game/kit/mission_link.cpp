/*
 * Keeps one link for the whole kit, where a later call replaces the earlier one. A linked
 * component that does not implement MissionLink reads as no mission.
 */
#include "game/kit/mission_link.h"

namespace kit {

namespace {
eng::ComponentRef<eng::Component>& link() {
  static eng::ComponentRef<eng::Component> linked;
  return linked;
}
}  // namespace

void linkMission(eng::Component& component) {
  link() = eng::ComponentRef<eng::Component>(&component);
}

MissionLink* linkedMission() {
  return dynamic_cast<MissionLink*>(link().get());
}

}  // namespace kit
