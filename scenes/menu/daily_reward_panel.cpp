#include <string>

#include "game/menu/daily_reward_manager.h"
#include "game/menu/daily_rewards.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes::menu {

namespace {

// Two rows of three tiles, within the middle 960 units.
constexpr int kTilesPerRow = 3;
constexpr float kTileWidth = 240;
constexpr float kTileHeight = 220;
constexpr float kTileSpacingX = 260;
constexpr float kTileSpacingY = 240;

std::string twoDigits(int day) {
  return (day < 10 ? "0" : "") + std::to_string(day);
}

// "+200 CASH": what the day pays, from the table the controller pays from.
std::string rewardCaption(int day) {
  const ::menu::DayReward reward = ::menu::dailyReward(day);
  return "+" + std::to_string(reward.amount) + " " + std::string(reward.balanceKey);
}

}  // namespace

// Each day is a tile with its reward; the receive button and the received marker start hidden
// and the controller shows them from the profile. The marker comes after the button so it is
// drawn over it: a claimed day keeps its button in the state it had.
void buildDailyRewardPanel(eng::Engine&, const MenuLayout& layout) {
  eng::Object* panel = layout.menu().dailyRewardPanel.get();
  if (!panel) return;
  auto& manager = panel->add<::menu::DailyRewardManager>();
  addLabel(*panel, "Title", "DAILY REWARD", {0, -250, 500, 60}, 40);

  eng::ObjectRef controllerObject = *panel;
  eng::ObjectRef* received[] = {&manager.day01Received, &manager.day02Received,
                                &manager.day03Received, &manager.day04Received,
                                &manager.day05Received, &manager.day06Received};
  eng::ObjectRef* buttons[] = {&manager.day01ReceiveButton, &manager.day02ReceiveButton,
                               &manager.day03ReceiveButton, &manager.day04ReceiveButton,
                               &manager.day05ReceiveButton, &manager.day06ReceiveButton};
  for (int day = 1; day <= ::menu::kDailyRewardDays; ++day) {
    const std::string name = "Day" + twoDigits(day);
    const float x = static_cast<float>((day - 1) % kTilesPerRow - 1) * kTileSpacingX;
    const float y = static_cast<float>((day - 1) / kTilesPerRow) * kTileSpacingY - 40;
    eng::Image& tile = addPicture(*panel, name, "daily_tile", {x, y, kTileWidth, kTileHeight});
    eng::Object& tileObject = tile.object();
    addLabel(tileObject, "DayText", "DAY " + std::to_string(day), {0, -80, kTileWidth, 40});
    addLabel(tileObject, "RewardText", rewardCaption(day), {0, -25, kTileWidth, 40});

    eng::Button& receive = mainAction(addButton(tileObject, name + "ReceiveButton", "CLAIM",
                                                {0, 60, kTileWidth - 40, 72}, controllerObject,
                                                "DailyRewardManager", "_ReceiveDailyRewardButton"));
    receive.object().setActive(false);
    *buttons[day - 1] = receive.object();

    eng::Image& marker = blocking(addPicture(tileObject, name + "Received", "received_tick",
                                             {0, 0, kTileWidth, kTileHeight}));
    marker.object().setActive(false);
    *received[day - 1] = marker.object();
  }

  addBackButton(*panel, layout.menuController, "MainMenuManager", "_BackToMainMenu");
}

}  // namespace scenes::menu
