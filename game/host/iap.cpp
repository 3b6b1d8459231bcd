#include "game/host/iap.h"

#include "game/common/store_pages.h"

namespace host {

namespace {
constexpr int kPromotedGames = static_cast<int>(game::store_pages::kPromotedGames.size());
}

void IAP::describe(eng::TypeBuilder<IAP>& t) {
  t.field("delayTime", &IAP::delayTime)
      .field("ad", &IAP::ad)
      .field("ads", &IAP::ads)
      .naming(eng::AssetKind::Sprite);
  t.field("adIndex", &IAP::adIndex);
  t.handler("_IAPButton", &IAP::_IAPButton);
}

// Every activation starts over at the first game, and shows its picture at once so the picture
// and the page a tap opens always agree.
void IAP::onEnable() {
  adIndex = 0;
  showPicture();
  startSequence(RandomAd());
}

// Deactivating the object stops the rotation by itself; this also covers a disabled component,
// so a later enable never leaves two rotations running.
void IAP::onDisable() {
  stopSequences();
}

eng::Sequence IAP::RandomAd() {
  while (true) {
    co_await eng::WaitRealSeconds{delayTime};
    adIndex = (adIndex + 1) % kPromotedGames;
    showPicture();
  }
}

// A list shorter than three leaves the picture as it is for the games it has no picture for.
void IAP::showPicture() {
  eng::Object* banner = ad.get();
  if (!banner || adIndex < 0 || adIndex >= static_cast<int>(ads.size())) return;
  if (eng::Image* image = banner->get<eng::Image>()) image->sprite = ads[adIndex];
}

void IAP::_IAPButton() {
  if (adIndex < 0 || adIndex >= kPromotedGames) return;
  engine().host().openUrl(game::store_pages::kPromotedGames[adIndex]);
}

}  // namespace host
