// The shooter kit from a script: fatal hits on the nearest enemy and enemy hits on the player
// through the kit's own damage paths, the player's weapon controls, the enemies' behaviour
// switch, a bot that plays the mission with the real controls, and where the fight stands.
#include <cctype>
#include <climits>
#include <cmath>
#include <optional>

#include "app/driver/command_families.h"
#include "app/driver/driver.h"
#include "app/driver/script_error.h"
#include "app/driver/value_text.h"
#include "bot/autoplay_bot.h"
#include "engine/physics.h"
#include "game/controls/player_actions.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/enemy_body.h"
#include "game/kit/enemy_role.h"
#include "game/kit/fatal_blow.h"
#include "game/kit/grenade_throw.h"
#include "game/kit/head_shot.h"
#include "game/kit/hit_part.h"
#include "game/kit/layers.h"
#include "game/kit/player.h"
#include "game/kit/player_controller.h"
#include "game/kit/player_weapons.h"
#include "game/kit/queries.h"
#include "game/kit/weapon.h"
#include "game/mission/game_manager.h"
#include "game/options/running_settings.h"

namespace app::driver {

namespace {

// A "near" hit that is not near already comes from here, a "far" one from there.
constexpr float kNearDistance = 5;
constexpr float kFarDistance = 30;
constexpr double kAutoplaySeconds = 600;
// How far ahead an enemy can be brought, and how far below the eye its ground is looked for.
constexpr double kMinAheadMetres = 1, kMaxAheadMetres = 80;
constexpr float kGroundSearch = 10;
// Slow motion stretches game time over more frames; a game frozen for good still ends the run.
constexpr double kFramesPerGameSecondAllowance = 10;

kit::Player& requirePlayer(Driver& driver) {
  kit::Player* player = kit::findPlayer(driver.engine());
  if (!player) throw ScriptError("no player in the loaded scenes (load Game first)");
  return *player;
}

kit::PlayerWeapons& requireWeapons(kit::Player& player) {
  auto* inventory = player.sibling<kit::PlayerWeapons>();
  if (!inventory) throw ScriptError("the player carries no weapons");
  return *inventory;
}

kit::Enemy& requireNearestEnemy(Driver& driver, const kit::Player& player) {
  kit::Enemy* enemy = kit::nearestLivingEnemy(driver.engine(), kit::playerEye(player));
  if (!enemy) throw ScriptError("no living enemy");
  return *enemy;
}

using kit::Blow;

struct KillOrder {
  Blow blow = Blow::Body;
  std::optional<bool> near;  // none: from where the player stands
};

KillOrder readKillOrder(const Args& args) {
  args.require(0, 2);
  KillOrder order;
  bool blowGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (!blowGiven && (word == "head" || word == "body" || word == "grenade")) {
      order.blow = word == "head" ? Blow::Head : word == "body" ? Blow::Body : Blow::Grenade;
      blowGiven = true;
    } else if (!order.near && (word == "near" || word == "far")) {
      order.near = word == "near";
    } else {
      args.usageError();
    }
  }
  return order;
}

// The distance the kill's rules see: where the player stands when that already answers the
// order, else a stand-in of the right kind on the same line.
float hitDistance(float real, std::optional<bool> near) {
  if (!near) return real;
  bool isNear = real < kit::kHeadShotDistance;
  if (*near) return isNear ? real : kNearDistance;
  return isNear ? kFarDistance : real;
}

void killNearest(Driver& driver, const Args& args) {
  const KillOrder order = readKillOrder(args);
  kit::Player& player = requirePlayer(driver);
  kit::Enemy& enemy = requireNearestEnemy(driver, player);
  kit::HitPart* part =
      order.blow == Blow::Grenade ? nullptr : kit::hitPartOf(enemy, order.blow == Blow::Head);
  const eng::Vec3 point = (part ? part->object() : enemy.object()).transform().position();
  const float distance = hitDistance(eng::distance(kit::playerEye(player), point), order.near);
  if (!kit::dealFatalBlow(player, enemy, order.blow, distance))
    throw ScriptError("the nearest enemy has no such part");
}

// The role a script names: "rifleman", "marksman" or "rusher".
kit::EnemyRole readRole(const std::string& name) {
  for (kit::EnemyRole role :
       {kit::EnemyRole::Rifleman, kit::EnemyRole::Marksman, kit::EnemyRole::Rusher}) {
    std::string roleName(kit::traitsOf(role).name);
    for (char& c : roleName) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (roleName == name) return role;
  }
  throw ScriptError("kit enemy-ahead knows rifleman, marksman and rusher, not " + name);
}

kit::Enemy& requireNearestOfRole(Driver& driver, const kit::Player& player, kit::EnemyRole role,
                                 const std::string& name) {
  kit::Enemy* nearest = nullptr;
  float best = 0;
  const eng::Vec3 eye = kit::playerEye(player);
  for (kit::Enemy* enemy : kit::livingEnemies(driver.engine())) {
    const auto* ai = enemy->sibling<kit::EnemyAI>();
    if (!ai || ai->role() != role) continue;
    const float d = eng::distance(enemy->object().transform().position(), eye);
    if (!nearest || d < best) nearest = enemy, best = d;
  }
  if (!nearest) throw ScriptError("no living " + name);
  return *nearest;
}

// Stages a close-up: the nearest enemy (of the role named, if one is) stands on the ground metres
// ahead of the player along the view's heading, turned to face him, or turned degrees from that
// (90: his right side to the player). Only the level's ground is looked for, so a spot inside a
// wall puts him inside it: the script chooses where the player looks.
void bringEnemyAhead(Driver& driver, const Args& args) {
  args.require(1, 3);
  const double metres = args.number(0);
  if (!(metres >= kMinAheadMetres && metres <= kMaxAheadMetres))
    throw ScriptError("kit enemy-ahead takes " + formatDouble(kMinAheadMetres) + " to " +
                      formatDouble(kMaxAheadMetres) + " metres, not " + args[0]);
  const std::optional<kit::EnemyRole> role =
      args.size() >= 2 ? std::optional(readRole(args[1])) : std::nullopt;
  const double turned = args.size() == 3 ? args.number(2) : 0;
  if (!std::isfinite(turned)) args.usageError();
  kit::Player& player = requirePlayer(driver);
  kit::Enemy& enemy = role ? requireNearestOfRole(driver, player, *role, args[1])
                           : requireNearestEnemy(driver, player);
  const eng::Vec3 eye = kit::eyeObject(player).transform().position();
  const eng::Vec3 forward = kit::eyeObject(player).transform().forward();
  const eng::Vec3 heading = eng::Vec3{forward.x, 0, forward.z}.normalized();
  const eng::Vec3 above = eye + heading * float(metres);
  const auto ground = eng::raycast(driver.engine(), above, {0, -1, 0}, kGroundSearch,
                                   kit::layers::bit(kit::layers::kLevel));
  if (!ground) throw ScriptError("no ground " + args[0] + " metres ahead");
  eng::Transform& body = enemy.object().transform();
  body.setPosition(ground->point + eng::Vec3{0, kit::kEnemyBodyHeight / 2, 0});
  const float facing = std::atan2(-heading.x, -heading.z) * eng::kRadToDeg;
  body.setEulerAngles({0, facing + float(turned), 0});
}

// Puts the player's feet on the point X Y Z (his body stands as high over it as over the ground
// he stood on), looking at LX LY LZ if given: a view from a roof or a tower for a picture.
void standAt(Driver& driver, const Args& args) {
  if (args.size() != 3 && args.size() != 6) args.usageError();
  kit::Player& player = requirePlayer(driver);
  eng::Transform& body = player.object().transform();
  const auto under = eng::raycast(driver.engine(), body.position(), {0, -1, 0}, kGroundSearch,
                                  kit::layers::bit(kit::layers::kLevel));
  const float standing = under ? under->distance : 0;
  const eng::Vec3 feet{float(args.number(0)), float(args.number(1)), float(args.number(2))};
  body.setPosition(feet + eng::Vec3{0, standing, 0});
  if (args.size() == 6)
    kit::lookAt(player, {float(args.number(3)), float(args.number(4)), float(args.number(5))});
}

void setEnemiesActing(Driver& driver, bool acting) {
  for (eng::Component* c : driver.engine().componentsOfType(kit::EnemyAI::kTypeName)) {
    const auto* enemy = c->sibling<kit::Enemy>();
    c->setEnabled(acting && !(enemy && enemy->dead()));
  }
}

// Puts the bot on the controls until the mission ends or the game time runs out, and always
// takes it off again, leaving no control held.
class BotAtControls {
 public:
  BotAtControls(Driver& driver, kit::Player& player, bot::AutoplayBot& bot)
      : driver_(driver), actions_(player.sibling<controls::PlayerActions>()) {
    if (!actions_) throw ScriptError("the player has no controls");
    actions_->setDriver(&bot);
  }
  ~BotAtControls() {
    if (controls::PlayerActions* actions = actions_.get()) actions->setDriver(nullptr);
    driver_.engine().input().releaseAll();  // the engine of now: a wipe may have replaced it
  }
  BotAtControls(const BotAtControls&) = delete;
  BotAtControls& operator=(const BotAtControls&) = delete;

 private:
  Driver& driver_;
  eng::ComponentRef<controls::PlayerActions> actions_;
};

std::string autoplay(Driver& driver, const Args& args) {
  args.require(0, 2);
  const double seconds = args.size() >= 1 ? args.number(0) : kAutoplaySeconds;
  if (!(seconds > 0 && seconds <= kMaxSimulatedSeconds))
    throw ScriptError("kit autoplay takes up to " + formatDouble(kMaxSimulatedSeconds) +
                      " seconds, not " + args[0]);
  const std::optional<bot::BotSkill> skill =
      bot::botSkillNamed(args.size() == 2 ? args[1] : "standard");
  if (!skill) throw ScriptError("kit autoplay plays weaker, standard or stronger, not " + args[1]);
  eng::Engine& engine = driver.engine();
  if (!mission::GameManager::Instance.get())
    throw ScriptError("no mission is running (load Game first)");

  bot::AutoplayBot bot(engine, driver.frameLength(),
                       static_cast<uint32_t>(engine.random().range(0, INT_MAX)), *skill);
  BotAtControls controls(driver, requirePlayer(driver), bot);
  const double until = engine.time().gameTime() + seconds;
  const auto frameBudget = static_cast<long long>(
      std::ceil(seconds * kFramesPerGameSecondAllowance / driver.frameLength()));
  for (long long frame = 0;; ++frame) {
    const mission::GameManager* gm = mission::GameManager::Instance.get();
    if (!gm) break;  // the mission scene was left
    if (gm->isLevelComplete) return "complete";
    if (gm->isLevelFail) return "failed";
    if (engine.time().gameTime() >= until || frame >= frameBudget) break;
    driver.runFrames(1);
  }
  return "timeout";
}

}  // namespace

void registerKitCommands(CommandTable& table) {
  table.addAction("kit kill [head|body|grenade] [near|far]", killNearest);

  table.addAction("kit enemy-ahead METRES [ROLE [DEGREES]]", bringEnemyAhead);

  table.addAction("kit stand-at X Y Z [LX LY LZ]", standAt);

  table.addAction("kit hit-player DAMAGE", [](Driver& driver, const Args& args) {
    args.require(1);
    const double damage = args.number(0);
    if (!(damage >= 0) || std::isinf(damage)) args.usageError();
    requirePlayer(driver).takeHit(static_cast<float>(damage));
  });

  // Held from now on, as the zoom control would be; the scope takes effect at once.
  table.addAction("kit zoom on|off", [](Driver& driver, const Args& args) {
    args.require(1);
    if (args[0] != "on" && args[0] != "off") args.usageError();
    const bool on = args[0] == "on";
    kit::Player& player = requirePlayer(driver);
    kit::PlayerWeapons& inventory = requireWeapons(player);
    const options::ControlSettings& settings = options::current().controls;
    const auto aim = settings.bindings.inputsOf(controls::Action::Aim);
    if (aim.empty()) throw ScriptError("no control is bound to aim");
    if (settings.zoomToggles) {
      if (auto* actions = player.sibling<controls::PlayerActions>()) actions->setZoomToggled(on);
    } else {
      aim.front().set(driver.engine().input(), on);
    }
    kit::Weapon* hand = inventory.inHand();
    inventory.zoomed = on && hand && hand->canZoom();
    inventory.aiming = on && hand && !hand->canZoom() && !hand->isGrenade();
  });

  // How the weapon in hand is held: from the hip, aimed down its sights, or through its scope.
  table.addQuery("kit view", [](Driver& driver, const Args& args) {
    args.require(0);
    const kit::PlayerWeapons& inventory = requireWeapons(requirePlayer(driver));
    return std::string(inventory.zoomed ? "scoped" : inventory.aiming ? "aiming" : "hip");
  });

  // With N, draws weapon N first if the player carries it; prints the weapon in hand either way.
  table.addQuery("kit weapon [N]", [](Driver& driver, const Args& args) {
    args.require(0, 1);
    kit::Player& player = requirePlayer(driver);
    if (args.size() == 1) requireWeapons(player).draw(args.integer(0));
    return std::to_string(player.weaponInHand());
  });

  table.addAction("kit throw-grenade", [](Driver& driver, const Args& args) {
    args.require(0);
    kit::Player& player = requirePlayer(driver);
    auto* thrower = player.sibling<kit::GrenadeThrow>();
    if (!thrower) throw ScriptError("the player cannot throw grenades");
    if (player.alive()) thrower->throwOne();
  });

  // One pull of the trigger on the weapon in hand, along the view, zoomed or not.
  table.addAction("kit fire", [](Driver& driver, const Args& args) {
    args.require(0);
    kit::Player& player = requirePlayer(driver);
    kit::PlayerWeapons& inventory = requireWeapons(player);
    kit::Weapon* hand = inventory.inHand();
    if (!hand || !player.alive()) return;
    if (!hand->isGrenade()) {
      hand->fire(inventory.aimed());
    } else if (auto* thrower = player.sibling<kit::GrenadeThrow>()) {
      thrower->throwOne();
    }
  });

  table.addAction("kit aim [head]", [](Driver& driver, const Args& args) {
    args.require(0, 1);
    if (args.size() == 1 && args[0] != "head") args.usageError();
    kit::Player& player = requirePlayer(driver);
    kit::Enemy& enemy = requireNearestEnemy(driver, player);
    kit::HitPart* part = kit::hitPartOf(enemy, args.size() == 1);
    kit::lookAt(player, (part ? part->object() : enemy.object()).transform().position());
  });

  table.addQuery("kit enemies", [](Driver& driver, const Args& args) {
    args.require(0);
    return std::to_string(kit::livingEnemies(driver.engine()).size());
  });

  // Each living enemy as "ROLE TACTIC in-cover|open", one per "; ".
  table.addQuery("kit squad", [](Driver& driver, const Args& args) {
    args.require(0);
    std::string text;
    for (const kit::SquadMember& m : kit::squadMembers(driver.engine())) {
      if (!text.empty()) text += "; ";
      text +=
          std::string(m.role) + " " + std::string(m.tactic) + (m.inCover ? " in-cover" : " open");
    }
    return text;
  });

  // The riflemen's game seconds alerted and, of those, in cover, over every enemy brought in.
  table.addQuery("kit cover-time", [](Driver& driver, const Args& args) {
    args.require(0);
    const kit::CoverTime time = kit::riflemenCoverTime(driver.engine());
    return formatDouble(time.alerted) + " " + formatDouble(time.covered);
  });

  // Game seconds from the enemies' coming in to the first that knew of the player, or "none".
  table.addQuery("kit first-contact", [](Driver& driver, const Args& args) {
    args.require(0);
    const double seconds = kit::firstContactSeconds(driver.engine());
    return seconds < 0 ? std::string("none") : formatDouble(seconds);
  });

  table.addQuery("kit position", [](Driver& driver, const Args& args) {
    args.require(0);
    const eng::Vec3 p = requirePlayer(driver).object().transform().position();
    return formatFloat(p.x) + " " + formatFloat(p.y) + " " + formatFloat(p.z);
  });

  // Degrees: the view's heading in the world, and the eye's pitch (down positive).
  table.addQuery("kit look", [](Driver& driver, const Args& args) {
    args.require(0);
    const kit::Player& player = requirePlayer(driver);
    const auto* controller = player.sibling<kit::PlayerController>();
    const eng::Object* view = controller ? controller->view.get() : nullptr;
    const eng::Object& eye = kit::eyeObject(player);
    const float yaw = (view ? *view : player.object()).transform().eulerAngles().y;
    return formatFloat(yaw) + " " + formatFloat(eye.transform().localEulerAngles().x);
  });

  table.addQuery("kit hp", [](Driver& driver, const Args& args) {
    args.require(0);
    return formatFloat(requirePlayer(driver).hitPoints);
  });

  // Off: every enemy stands still and holds its fire (hits from a script still land).
  table.addAction("kit ai off|on", [](Driver& driver, const Args& args) {
    args.require(1);
    if (args[0] != "on" && args[0] != "off") args.usageError();
    setEnemiesActing(driver, args[0] == "on");
  });

  table.addQuery("kit autoplay [SECONDS [weaker|standard|stronger]]", autoplay);
}

}  // namespace app::driver
