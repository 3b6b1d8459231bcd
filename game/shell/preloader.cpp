#include "game/shell/preloader.h"

namespace shell {

void Preloader::onAwake() {
  engine().busyIndicator().setStyle(eng::BusyIndicator::Style::InversedLarge);
  startSequence(LoadMainMenu());
}

// Nothing hides the indicator again: how long it lingers over the menu is the platform's affair.
eng::Sequence Preloader::LoadMainMenu() {
  engine().busyIndicator().show();
  co_await eng::WaitSeconds{1.5};
  engine().scenes().load("MainMenu");
}

}  // namespace shell
