#pragma once
// The daily reward panel: a six-day cycle of cash and gold. Day 1 is claimable on the first
// visit; each further day becomes claimable at the first daily check that finds a whole day
// (24 hours) passed since the stored check time. The check runs once per load of the menu scene,
// when the panel's controller is created. All of the cycle's state lives in the profile.
#include "engine/engine.h"

namespace menu {

class DailyRewardManager : public eng::Behaviour<DailyRewardManager> {
 public:
  static constexpr std::string_view kTypeName = "DailyRewardManager";
  static void describe(eng::TypeBuilder<DailyRewardManager>& t);

  // Received markers and receive buttons, one per day, set by the panel layout. Every receive
  // button calls _ReceiveDailyRewardButton.
  eng::ObjectRef day01Received, day02Received, day03Received, day04Received, day05Received,
      day06Received;
  eng::ObjectRef day01ReceiveButton, day02ReceiveButton, day03ReceiveButton, day04ReceiveButton,
      day05ReceiveButton, day06ReceiveButton;

  // Unlocks the day named by "NEXTDAY" when a whole day has passed since "PLAYDATE".
  void CheckDay();
  // Shows each day's marker or button from its state in the profile.
  void ShowDays();
  // Claims the first claimable day.
  void _ReceiveDailyRewardButton();

  void onAwake() override;
};

}  // namespace menu
