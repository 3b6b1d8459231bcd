#include <string>

#include "engine/curve.h"
#include "game/menu/spin_prizes.h"
#include "game/menu/spin_wheel_manager.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes::menu {

namespace {

using ::menu::SpinWheelManager;

constexpr const char* kController = "SpinWheelManager";
constexpr float kWheelRadius = 230;
constexpr float kWheelX = -170;  // the wheel on the left, its buttons on the right
constexpr float kWheelY = 40;
constexpr float kButtonsX = 300;

// Prize kinds in segment order; every kind appears once.
const std::vector<int> kSegmentKinds{3, 1, 5, 2, 7, 6, 8, 4};

// Fast at the start, settling gently on the segment: 1 - (1 - t)^3, which never overshoots, so
// the wheel never turns back.
eng::AnimationCurve easeOut() {
  return eng::AnimationCurve({{0.0f, 0.0f, 3.0f, 3.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

// "+200 CASH", from the table the collect button pays from.
std::string prizeCaption(int kind) {
  const std::optional<::menu::SpinPrize> prize = ::menu::spinPrize(kind);
  if (!prize) return "";
  return "+" + std::to_string(prize->amount) + " " + std::string(prize->balanceKey);
}

// Labelled with what a kind shown on this panel pays; both kinds of a panel pay the same.
eng::ObjectRef addPrizePanel(eng::Object& rewardPanel, const char* name, int kind) {
  eng::Image& picture = addPicture(rewardPanel, name, "prize_panel", {0, -60, 400, 200});
  addLabel(picture.object(), "PrizeText", prizeCaption(kind), {0, 70, 400, 60}, 36);
  picture.object().setActive(false);
  return picture.object();
}

// The picture of what a kind pays: the balance's own icon.
std::string prizeIcon(int kind) {
  const std::optional<::menu::SpinPrize> prize = ::menu::spinPrize(kind);
  if (!prize) return "";
  const std::string key(prize->balanceKey);
  if (key == "CASH") return "icon_cash";
  if (key == "GOLD") return "icon_gold";
  if (key == "ENERGY") return "icon_energy";
  return "grenade_icon";
}

// Segment i stands at -i x anglePerItem on the wheel, so turning the wheel to
// i x anglePerItem degrees brings it under the pointer at the top. Each segment covers the
// wheel and turns about its centre; its prize sits towards the rim at its top.
void addSegments(eng::Object& wheel, const std::vector<int>& kinds) {
  const float step = 360.0f / static_cast<float>(kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) {
    eng::Object& segment = addGroup(wheel, "Segment-" + std::to_string(i));
    segment.transform().setLocalEulerAngles({0, 0, -step * static_cast<float>(i)});
    addPicture(segment, "PrizeIcon", prizeIcon(kinds[i]), {0, -kWheelRadius * 0.5f, 64, 64})
        .raycastTarget = false;
    addLabel(segment, "PrizeText", prizeCaption(kinds[i]), {0, -kWheelRadius * 0.74f, 130, 36}, 22);
  }
}

}  // namespace

void buildSpinWheelPanel(eng::Engine& engine, const MenuLayout& layout) {
  eng::Object* panel = layout.menu().spinWheelPanel.get();
  if (!panel) return;
  addLabel(*panel, "Title", "SPIN WHEEL", {kButtonsX, -140, 400, 60}, 40);

  eng::Object& wheel = engine.createObject("Wheel", panel);
  place(wheel, {kWheelX, kWheelY, 2 * kWheelRadius, 2 * kWheelRadius});
  wheel.add<eng::Image>().sprite = "spin_wheel";
  addSegments(wheel, kSegmentKinds);
  auto& manager = wheel.add<SpinWheelManager>();
  manager.prize = kSegmentKinds;
  manager.animationCurve = easeOut();
  addPicture(*panel, "Pointer", "wheel_pointer", {kWheelX, kWheelY - kWheelRadius - 10, 40, 60});

  manager.timeText = addLabel(*panel, "TimeText", "00:00:00", {kButtonsX, -60, 240, 50}, 32);
  mainAction(addButton(*panel, "FreeButton", "FREE SPIN", {kButtonsX, 10, 240, 80}, wheel,
                       kController, "_FreeButton"));
  addButton(*panel, "SpinButton",
            "SPIN FOR " + std::to_string(SpinWheelManager::kSpinPrice) + " GOLD",
            {kButtonsX, 110, 240, 80}, wheel, kController, "_SpinButton");
  addBackButton(*panel, layout.menuController, "MainMenuManager", "_BackToMainMenu");

  // Over the wheel, hidden until a spin ends; one prize panel shows at a time.
  eng::Image& reward = blocking(addPicture(*panel, "RewardPanel", "reward_panel", {}));
  reward.object().get<eng::RectTransform>()->stretch();
  eng::Object& rewardPanel = reward.object();
  manager.rewardPanel = rewardPanel;
  manager.grenadePanel = addPrizePanel(rewardPanel, "GrenadePanel", 5);
  manager.cashPanel = addPrizePanel(rewardPanel, "CashPanel", 3);
  manager.goldPanel = addPrizePanel(rewardPanel, "GoldPanel", 2);
  manager.energyPanel = addPrizePanel(rewardPanel, "EnergyPanel", 1);
  mainAction(addButton(rewardPanel, "CollectButton", "COLLECT", {0, 150, 240, 80}, wheel,
                       kController, "_CollectButton"));
  rewardPanel.setActive(false);
}

}  // namespace scenes::menu
