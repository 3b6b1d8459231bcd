// The HUD parts the kit drives: the health bar, the head-shot notice and the sniper scope.
#include "game/common/scene_refs.h"
#include "game/mission/game_manager.h"

namespace mission {

namespace {

constexpr int kFirstSniperWeapon = 6;
constexpr int kLastSniperWeapon = 10;
constexpr float kDimmedAlpha = 0.4f;  // as a button that cannot be pressed looks

}  // namespace

// The bar's full scale is 100 hit points.
void GameManager::UpdatePlayerHealth(float hitPoints) {
  if (eng::Image* bar = healthFillImage.get()) bar->setFillAmount(hitPoints / 100);
}

// The kit button stays pressable (a press that cannot heal still clicks), so only its picture
// and count fade while a press would take nothing. The pause panel's full-health button is
// switched off while the video would give nothing.
void GameManager::showHealingButtons() {
  const float alpha = healthKitHelps() ? 1 : kDimmedAlpha;
  if (eng::Image* icon = healthKitIcon.get()) icon->color.a = alpha;
  if (eng::Text* count = healthKitAmountText.get()) count->color.a = alpha;
  if (eng::Button* video = videoHealthButton.get()) video->interactable = healingHelps();
}

// The notice hides itself again.
void GameManager::ShowHeadShotText() {
  game::setShown(headShotText, true);
}

// Called every frame while a sniper weapon is zoomed, so it holds no state of its own.
void GameManager::EnableScopeImage() {
  game::setShown(scopeImage.owner(), true);
  for (const eng::ObjectRef& object : scopes) game::setShown(object, false);
  const kit::Player* p = player.get();
  eng::Image* picture = scopeSprite.get();
  if (!p || !picture) return;
  const int weapon = p->weaponInHand();
  const size_t index = static_cast<size_t>(weapon - kFirstSniperWeapon);
  if (weapon >= kFirstSniperWeapon && weapon <= kLastSniperWeapon && index < scopeSprites.size())
    picture->sprite = scopeSprites[index];
}

void GameManager::DiableScopeImage() {
  game::setShown(scopeImage.owner(), false);
  for (const eng::ObjectRef& object : scopes) game::setShown(object, true);
}

}  // namespace mission
