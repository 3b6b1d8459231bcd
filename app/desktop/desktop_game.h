#pragma once
// The desktop front ends: the game in a window on the player's profile, and the real renderer
// offscreen behind the headless driver.
#include <iosfwd>
#include <memory>
#include <string>

#include "app/desktop/scene_view.h"
#include "app/options.h"
#include "platform/sdl/sdl_platform.h"

namespace app::desktop {

// Opens the window and plays from the boot scene until the player closes it or quits. Returns
// the exit code: 2, with one line on err, when no window can be opened.
int playInWindow(const Options& options, std::ostream& err);

// A GL context on SDL's offscreen driver with the renderer on it, for the driver's frames.
struct OffscreenRenderer {
  platform::sdl::SdlPlatform platform{true};
  std::unique_ptr<SceneView> view;
};
// Null, with the reason in error, when no offscreen context can be had. With gles, the context
// is OpenGL ES 3.0, as on phones.
std::unique_ptr<OffscreenRenderer> openOffscreen(int width, int height, std::string& error,
                                                 bool gles = false);

}  // namespace app::desktop
