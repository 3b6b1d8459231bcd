#pragma once
// A bot that plays a mission through the player's own actions. Each frame, as they are read, it
// reads the fight (where the living enemies are, which of them a shot from the eye would reach, the
// state of the weapons) and sets the controls a player would: walk a route across the level
// towards the nearest enemy, turn the view at a limited rate with an aim that strays a little,
// zoom, fire, reload, switch between the two carried weapons, and tap the health-kit button when
// hurt. It never moves anything or deals damage itself, so what it achieves measures the
// mission, not the bot.
#include <optional>
#include <vector>

#include "bot/autoplay_route.h"
#include "bot/autoplay_steering.h"
#include "engine/engine.h"
#include "game/controls/player_actions.h"

namespace kit {
class Enemy;
class Player;
class PlayerWeapons;
}  // namespace kit

namespace bot {

// How well the bot plays: a practised player's hands and habits.
struct BotSkill {
  float turnRate = 180;           // degrees per real second
  float aimWobble = 1.5f;         // degrees the aim strays at most, at the unzoomed view
  float wobbleSeconds = 0.5f;     // real seconds one stray lasts
  float fireTolerance = 0.4f;     // degrees off its aim at which it fires, at the unzoomed view
  float reactionSeconds = 0.35f;  // real seconds from first seeing an enemy to the first shot
  float healBelow = 35;           // hit points under which it uses a health kit
  float sniperFrom = 20;          // enemies at least this far are taken with the sniper rifle
  float assaultEngage = 25;       // it stops and fires from this far with an assault weapon
  float sniperEngage = 55;        // ... and with a sniper rifle
};

class AutoplayBot : public controls::ActionDriver {
 public:
  // frameSeconds: the real time of each frame, over which the turn rate is spread. seed varies
  // the bot's own unsteadiness.
  AutoplayBot(eng::Engine& engine, double frameSeconds, uint32_t seed, BotSkill skill = {});
  void drive(controls::Actions& input) override;

 private:
  struct Sight {
    kit::Enemy* enemy = nullptr;
    eng::Vec3 aimPoint;
    float distance = 0;
    bool visible = false;  // a shot from the eye would reach aimPoint
  };

  void play(kit::Player& player, controls::Actions& input);
  void heal(const kit::Player& player, controls::Actions& input);
  Sight chooseTarget(const kit::Player& player, bool preferHead);
  int chooseWeapon(const kit::PlayerWeapons& inventory, const Sight& sight) const;
  void aimAndFire(const kit::Player& player, const Sight& sight, controls::Actions& input);
  void walk(const kit::Player& player, const Sight& sight, controls::Actions& input);
  eng::Vec3 nextStep(const kit::Player& player, eng::Vec3 goal);
  const WalkGrid& grid(const kit::Player& player);

  eng::Engine& engine_;
  double frameSeconds_;
  BotSkill skill_;
  eng::Random random_;
  double clock_ = 0;  // real seconds the bot has played

  std::optional<WalkGrid> grid_;
  std::vector<eng::Vec3> route_;
  eng::Vec3 routeGoal_;
  double routeAt_ = -1e9;

  eng::ComponentRef<kit::Enemy> target_;
  double seenSince_ = 0;
  bool seeing_ = false;
  ViewAngles wobble_;
  double wobbleUntil_ = 0;
  double healReadyAt_ = 0;

  eng::Vec3 lastPlace_;
  double lastPlaceAt_ = 0;
  eng::Vec3 unstickWay_;
  double unstickUntil_ = 0;
};

}  // namespace bot
