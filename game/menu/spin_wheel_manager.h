#pragma once
// The prize wheel of the menu: a free spin every 12 hours or a spin for 10 gold. A spin picks a
// segment at random, turns the wheel for 5 seconds so that it stops on that segment, then shows
// the reward panel, whose collect button pays the prize. A spin cut short by leaving the panel
// keeps its prize in the profile: the wheel shows it the next time it opens. The controller sits
// on the wheel object itself, so turning its own object turns the wheel.
#include <vector>

#include "engine/curve.h"
#include "engine/engine.h"

namespace menu {

class SpinWheelManager : public eng::Behaviour<SpinWheelManager> {
 public:
  static constexpr std::string_view kTypeName = "SpinWheelManager";
  static void describe(eng::TypeBuilder<SpinWheelManager>& t);

  static constexpr int kSpinPrice = 10;  // gold
  static constexpr float kSpinSeconds = 5;

  // Set by the panel layout.
  eng::ObjectRef rewardPanel;  // holds the four prize panels and the collect button
  eng::ObjectRef grenadePanel, cashPanel, goldPanel, energyPanel;
  eng::ComponentRef<eng::Text> timeText;  // free-spin countdown
  std::vector<int> prize;                 // prize kind of each segment, in segment order
  // Fraction of the spin's time (0 to 1) to fraction of the turn done (0 to 1). Authored in code:
  // the inspector has no curve values, so it is not registered.
  eng::AnimationCurve animationCurve;

  // Per load of the menu scene.
  bool spinning = false;
  int anglePerItem = 0;  // 360 / segments, whole degrees
  int itemNumber = 0;    // segment picked by the last spin

  // Hides the four prize panels in a fixed order, then shows panelToShow.
  void ShowPanel(eng::ObjectRef panelToShow);
  // Turns the wheel over `time` seconds of game time to the absolute angle maxAngle (degrees),
  // then shows the prize of segment itemNumber.
  eng::Sequence SpinWheel(float time, float maxAngle);

  void _FreeButton();
  void FreeActcall();
  void _SpinButton();
  void SpinActcall();
  void _CollectButton();

  void onAwake() override;
  void onEnable() override;
  void onUpdate() override;
  void onDisable() override;

 private:
  bool canStartSpin() const;
  void freeSpin();
  void paidSpin();
  void startSpin();
  void showPendingPrize();
  void showFreeSpinCountdown();
  int pickedKind() const;
  eng::ObjectRef panelFor(int kind) const;
};

}  // namespace menu
