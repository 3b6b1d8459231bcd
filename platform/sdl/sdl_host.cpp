/*
 * Logs a host call as one line, the method and then its arguments separated by spaces, and logs
 * SDL's error when an address fails to open.
 */
#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <string>

#include "engine/log.h"

namespace platform {

void SdlHost::call(std::string_view method, const std::vector<std::string>& args) {
  std::string line = "host " + std::string(method);
  for (const std::string& a : args) line += " " + a;
  log_.write(line);
}

void SdlHost::openUrl(std::string_view address) {
  const std::string url(address);
  if (SDL_OpenURL(url.c_str()) != 0) log_.write("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace platform
