#pragma once
// What the player asks of the game in one frame, whatever device asked it: the binding table
// turns the devices' raw state into these, and a bot sets them directly.
#include <optional>
#include <string_view>

namespace controls {

// Every action a binding can trigger. Move and look also come from sticks and the mouse.
enum class Action {
  MoveForward,
  MoveBack,
  MoveLeft,
  MoveRight,
  Fire,
  Aim,
  Reload,
  Jump,
  Sprint,
  Grenade,
  Weapon1,  // the primary weapon
  Weapon2,  // the secondary weapon
  NextWeapon,
  PreviousWeapon,
  HealthKit,
  Pause,
  Count
};

// The action's name as an options screen shows it and a binding file stores it.
std::string_view actionName(Action action);
std::optional<Action> actionNamed(std::string_view name);

struct Actions {
  float moveX = 0, moveY = 0;  // strafe and walk, -1 to 1
  float lookX = 0, lookY = 0;  // degrees to turn this frame (yaw right, pitch down)
  // Held.
  bool fire = false, aim = false, jump = false, sprint = false;
  // Pressed this frame.
  bool reload = false, grenade = false, weapon1 = false, weapon2 = false;
  bool nextWeapon = false, previousWeapon = false, healthKit = false, pause = false;
};

}  // namespace controls
