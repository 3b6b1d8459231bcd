/*
 * Refreshes the clock, ammunition, hit marker and damage arc on every update by reading the
 * mission manager and the player afresh, so nothing is cached between frames. A part is skipped
 * when the scene gives it no widget, and a missing manager, player or weapon blanks or hides the
 * part that needs it. The marker and the arc are timed in real time, so the moments the player
 * records for them must come from the same clock.
 */
#include "game/mission/hud_readouts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/kit/player.h"
#include "game/kit/player_weapons.h"
#include "game/kit/weapon.h"
#include "game/mission/game_manager.h"

namespace mission {

namespace {

using kit::Player;
using kit::PlayerWeapons;
using kit::Weapon;

// "3:07": minutes and seconds left, rounded up so 0:00 means the time is up.
std::string clockText(float seconds) {
  // The mission timer can end a little below 0, and the clamp keeps the clock at 0:00. 186.2
  // seconds round up to 187, shown as 3:07.
  const int whole = std::max(0, static_cast<int>(std::ceil(seconds)));
  const int s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

// Degrees the hit's source stands to the right of where the player faces.
float bearingOf(const eng::Vec3& from, const eng::Transform& player) {
  // Both angles are measured from +z towards +x, ignoring height. The difference may leave the
  // -180 to 180 range, which a rotation takes as the same turn: 170 - (-170) = 340 points where
  // -20 does.
  const eng::Vec3 way = from - player.position();
  const float towards = std::atan2(way.x, way.z) * eng::kRadToDeg;
  const float facing = std::atan2(player.forward().x, player.forward().z) * eng::kRadToDeg;
  return towards - facing;
}

}  // namespace

void HudReadouts::describe(eng::TypeBuilder<HudReadouts>& t) {
  t.field("timeText", &HudReadouts::timeText)
      .field("ammoText", &HudReadouts::ammoText)
      .field("hitMarker", &HudReadouts::hitMarker)
      .field("damageArc", &HudReadouts::damageArc)
      .field("damageArcs", &HudReadouts::damageArcs);
}

void HudReadouts::onUpdate() {
  const Player* player = engine().findComponent<Player>();
  const double now = engine().time().realTime();

  if (eng::Text* time = timeText.get()) {
    const GameManager* manager = GameManager::Instance.get();
    time->text = manager ? clockText(manager->remainingTime) : "";
  }

  if (eng::Text* ammo = ammoText.get()) {
    const PlayerWeapons* weapons = player ? player->sibling<PlayerWeapons>() : nullptr;
    const Weapon* weapon = weapons ? weapons->inHand() : nullptr;
    if (!weapon || weapon->isGrenade())
      ammo->text.clear();
    else if (weapon->reloading())
      ammo->text = "RELOADING";
    else
      ammo->text =
          std::to_string(weapon->bulletsLeft) + " / " + std::to_string(weapon->bulletsPerClip);
  }

  if (eng::Object* marker = hitMarker.get()) {
    marker->setActive(player && player->lastStrikeAt &&
                      now - *player->lastStrikeAt < kHitMarkerSeconds);
  }

  if (eng::Object* arc = damageArc.get()) {
    const auto& hit = player ? player->lastHitTaken : std::nullopt;
    const double age = hit ? now - hit->at : kDamageArcSeconds;
    const bool show = damageArcs && hit && hit->from && age < kDamageArcSeconds;
    arc->setActive(show);
    if (show) {
      // A source to the right turns the arc clockwise from the top, which is a negative turn.
      arc->transform().setLocalEulerAngles(
          {0, 0, -bearingOf(*hit->from, player->object().transform())});
      // show guarantees an age below the full span, so the alpha runs from 1 down towards 0: an
      // age of 0.3 gives 1 - 0.3 / 1.2 = 0.75.
      const float fade = static_cast<float>(1 - age / kDamageArcSeconds);
      for (eng::Object* picture : arc->children())
        if (auto* image = picture->get<eng::Image>()) image->color.a = fade;
    }
  }
}

}  // namespace mission
