#pragma once
// The cross-promotion banner: cycles through pictures of three of the maker's other games at a
// fixed interval of real time (so it keeps turning on a pause panel), and opens the store page
// of the game it shows when tapped.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace host {

class IAP : public eng::Behaviour<IAP> {
 public:
  static constexpr std::string_view kTypeName = "IAP";
  static void describe(eng::TypeBuilder<IAP>& t);

  float delayTime = 3;           // real seconds between two pictures
  eng::ObjectRef ad;             // the object whose image shows the current picture
  std::vector<std::string> ads;  // pictures of the promoted games, in store-page order
  int adIndex = 0;               // the game shown, 0 to 2

  void onEnable() override;
  void onDisable() override;

  void _IAPButton();

 private:
  eng::Sequence RandomAd();
  void showPicture();
};

}  // namespace host
