#pragma once
// A bot that plays a mission through the player's own actions, knowing only what a player
// would: the enemies his camera shows with nothing in the line (less far at night and in fog),
// where he last saw each of them, roughly which way and how far enemy gunfire came from, the
// bearing of a hit as the HUD's arc shows it, and the lie of the land (the level's walkable
// ground). Each frame it sets the controls a player would: walk the level to where it last saw
// or heard an enemy, or sweep the map when it knows of none, looking about as it goes; turn the
// view at a limited rate with an aim that strays a little and a reaction time; zoom, fire
// (stepping side to side with an unzoomed weapon), reload, switch between the two carried
// weapons, throw a grenade into a bunched group, fall back out of sight when badly hurt with no
// health kit left, and tap the health-kit button when hurt. It never moves anything or deals
// damage itself, so what it achieves measures the mission, not the bot.
#include <optional>
#include <string_view>
#include <vector>

#include "bot/autoplay_steering.h"
#include "engine/engine.h"
#include "game/controls/player_actions.h"

namespace kit {
class Enemy;
class NavMesh;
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
  float fallBackBelow = 30;       // ... under which, out of kits, it backs off out of sight
  float sniperFrom = 20;          // enemies at least this far are taken with the sniper rifle
  float assaultEngage = 25;       // it stops and fires from this far with an assault weapon
  float sniperEngage = 55;        // ... and with a sniper rifle
  double memorySeconds = 20;      // how long it goes on looking for an enemy it lost sight of
  // Never leaves the spot it starts on: it only turns, looks and fires, and with no enemy in
  // sight it looks round on the spot.
  bool standStill = false;
};

// Three players to measure a mission with: the standard bot, and one whose hands are slower and
// shakier and who answers later, and one quicker and steadier. By name: "weaker", "standard",
// "stronger"; none for another name.
std::optional<BotSkill> botSkillNamed(std::string_view name);

class AutoplayBot : public controls::ActionDriver {
 public:
  // frameSeconds: the real time of each frame, over which the turn rate is spread. seed varies
  // the bot's own unsteadiness.
  AutoplayBot(eng::Engine& engine, double frameSeconds, uint32_t seed, BotSkill skill = {});
  void drive(controls::Actions& input) override;

  // The enemies it has seen and still remembers, with where it saw them last.
  struct Memory {
    eng::ComponentRef<kit::Enemy> enemy;
    eng::Vec3 seenAt;  // the body's centre
    double when = 0;   // its real-time clock
  };
  const std::vector<Memory>& memory() const { return memory_; }
  // Standing still, whether it has looked all the way round since it last saw an enemy.
  bool lookedRoundInVain() const { return sweptDegrees_ >= 360; }

 private:
  // What it fights or goes after this frame.
  struct Sight {
    kit::Enemy* enemy = nullptr;  // null when it only heard something, or explores
    eng::Vec3 aimPoint;
    float distance = 0;
    bool visible = false;  // on screen with a clear shot at aimPoint
  };

  void play(kit::Player& player, controls::Actions& input);
  void heal(const kit::Player& player, controls::Actions& input);
  bool onScreen(const kit::Player& player, eng::Vec3 point) const;
  // Looks at what the camera shows; returns the visible enemies, nearest first.
  std::vector<Sight> lookAround(const kit::Player& player, bool preferHead);
  void listen(const kit::Player& player);
  Sight chooseGoal(const kit::Player& player, const std::vector<Sight>& visible);
  int chooseWeapon(const kit::PlayerWeapons& inventory, const Sight& sight) const;
  bool throwAtGroup(const kit::Player& player, const std::vector<Sight>& visible,
                    controls::Actions& input);
  void aimAndFire(const kit::Player& player, const Sight& sight, controls::Actions& input);
  void walk(const kit::Player& player, const Sight& sight, controls::Actions& input);
  eng::Vec3 nextStep(const kit::Player& player, eng::Vec3 goal);
  const kit::NavMesh* navMesh() const;
  eng::Vec3 explorePoint(const kit::Player& player);
  Sight lookRound(const kit::Player& player);

  eng::Engine& engine_;
  double frameSeconds_;
  BotSkill skill_;
  eng::Random random_;
  double clock_ = 0;  // real seconds the bot has played

  std::vector<Memory> memory_;
  std::optional<eng::Vec3> heard_;  // where enemy fire last came from
  double heardWhen_ = -1e9;
  double lastShotHeard_ = -1e9;  // game time of the newest enemy shot taken in
  std::vector<eng::Vec3> unexplored_;
  bool mapped_ = false;
  float sweptDegrees_ = 0;  // turned on the spot since it last saw an enemy
  std::optional<float> sweptFrom_;

  std::vector<eng::Vec3> route_;
  eng::Vec3 routeGoal_;
  double routeAt_ = -1e9;

  eng::ComponentRef<kit::Enemy> target_;
  double seenSince_ = 0;
  bool seeing_ = false;
  ViewAngles wobble_;
  double wobbleUntil_ = 0;
  double healReadyAt_ = 0;
  double grenadeReadyAt_ = 0;
  double fallBackUntil_ = 0;
  double hitTakenAt_ = -1;  // the newest hit it has felt, by the player's record
  double hitFeltUntil_ = -1e9;
  eng::Vec3 hitArc_;
  float strafeSide_ = 1;
  double strafeUntil_ = 0;
  eng::Vec3 fallBackTo_;

  eng::Vec3 lastPlace_;
  double lastPlaceAt_ = 0;
  eng::Vec3 unstickWay_;
  double unstickUntil_ = 0;
};

}  // namespace bot
