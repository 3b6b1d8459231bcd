#include "game/shell/preloader.h"

namespace shell {

void Preloader::onAwake() {
  engine().busyIndicator().setStyle(eng::BusyIndicator::Style::InversedLarge);
  startSequence(LoadMainMenu());
}

// Nothing here hides the indicator again: the engine takes it down once the menu has loaded.
eng::Sequence Preloader::LoadMainMenu() {
  engine().busyIndicator().show();
  co_await eng::WaitSeconds{1.5};
  engine().scenes().load("MainMenu");
}

}  // namespace shell
