#pragma once
// The desktop's own side of the host activity: store pages open in the system's browser through
// SDL's URL opener (never a shell). The host calls themselves have nothing to reach on a desktop:
// the desktop host (app/desktop_host.h) answers them with the game's overlays before passing them
// on here, where they are written to the log.
#include "engine/host.h"

namespace eng {
class Log;
}

namespace platform {

class SdlHost : public eng::HostActivity {
 public:
  explicit SdlHost(eng::Log& log) : log_(log) {}
  void call(std::string_view method, const std::vector<std::string>& args) override;
  void openUrl(std::string_view address) override;

 private:
  eng::Log& log_;
};

}  // namespace platform
