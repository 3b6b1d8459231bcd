#pragma once
// The player's actions for the running frame, on the player's object: mapped once a frame from
// the devices through the running settings (the binding table, the look's sensitivities, zoom held
// or toggled) with what the fingers ask of the on-screen controls, or set by a driver (the
// autoplay bot) instead. The kit's movement and weapon
// controls and the mission's health-kit and pause keys read them.
#include <string_view>

#include "engine/engine.h"
#include "game/controls/actions.h"
#include "game/controls/bindings.h"
#include "game/controls/touch_controls.h"

namespace controls {

// Something that plays instead of the devices.
class ActionDriver {
 public:
  virtual ~ActionDriver() = default;
  // Sets this frame's actions (they start cleared).
  virtual void drive(Actions& actions) = 0;
};

class PlayerActions : public eng::Behaviour<PlayerActions> {
 public:
  static constexpr std::string_view kTypeName = "PlayerActions";
  static void describe(eng::TypeBuilder<PlayerActions>& t);

  eng::ComponentRef<TouchControls> touchControls;  // the HUD's on-screen controls, if any

  // This frame's actions; the first read in a frame maps them.
  const Actions& current();
  // Puts a driver on the controls (null gives them back to the devices). It must stay alive
  // while it drives.
  void setDriver(ActionDriver* driver) {
    driver_ = driver;
    mappedFrame_ = -1;
  }
  // With zoom on a toggle: zooms in or out from the next frame, as a press of the zoom control
  // that left it so would.
  void setZoomToggled(bool on) { zoomToggled_ = on; }

 private:
  // What the view is doing, from the kit: zoomed, and (for the pad's aim slow-down, when the
  // player wants it and the stick is turning) whether an enemy is in the sights.
  Sights sights(const eng::RawInput& raw) const;
  // With zoom on a toggle, each press of the zoom control flips it; a weapon change lets go.
  void toggleZoom();
  // The fingers' share: the stick adds to the walk, the drag to the look, the buttons press.
  void addTouch(const TouchFrame& touch);

  Actions actions_;
  long long mappedFrame_ = -1;
  ActionDriver* driver_ = nullptr;
  bool zoomToggled_ = false;
  bool aimWasHeld_ = false;
  bool touchZoom_ = false;  // the on-screen aim button toggles at each tap
};

// The actions of the player whose object carries component, cleared when there is none.
const Actions& actionsOf(const eng::Component& component);

}  // namespace controls
