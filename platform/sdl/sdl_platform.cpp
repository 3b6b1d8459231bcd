#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "platform/sdl/sdl_audio_output.h"

namespace platform::sdl {

namespace {

using eng::Key;

// The keys the game can bind, by their place on the keyboard (WASD stays WASD on any layout).
constexpr std::array<std::pair<SDL_Scancode, Key>, 53> kKeys = {{
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_B, Key::B},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_G, Key::G},
    {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_I, Key::I},
    {SDL_SCANCODE_J, Key::J},
    {SDL_SCANCODE_K, Key::K},
    {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_M, Key::M},
    {SDL_SCANCODE_N, Key::N},
    {SDL_SCANCODE_O, Key::O},
    {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_U, Key::U},
    {SDL_SCANCODE_V, Key::V},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_Y, Key::Y},
    {SDL_SCANCODE_Z, Key::Z},
    {SDL_SCANCODE_0, Key::Num0},
    {SDL_SCANCODE_1, Key::Num1},
    {SDL_SCANCODE_2, Key::Num2},
    {SDL_SCANCODE_3, Key::Num3},
    {SDL_SCANCODE_4, Key::Num4},
    {SDL_SCANCODE_5, Key::Num5},
    {SDL_SCANCODE_6, Key::Num6},
    {SDL_SCANCODE_7, Key::Num7},
    {SDL_SCANCODE_8, Key::Num8},
    {SDL_SCANCODE_9, Key::Num9},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UNKNOWN, Key::Unknown},
}};

// Takes the first match in the table. Several scancodes may share a key, as Return and keypad
// Enter both give Key::Enter. A code missing from the table gives Key::Unknown, which pollEvents
// still passes on.
Key keyOf(SDL_Scancode code) {
  for (auto [scancode, key] : kKeys)
    if (scancode == code) return key;
  return Key::Unknown;
}

std::optional<eng::MouseButton> buttonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return eng::MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return eng::MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return eng::MouseButton::Middle;
    case SDL_BUTTON_X1:
      return eng::MouseButton::Back;
    case SDL_BUTTON_X2:
      return eng::MouseButton::Forward;
    default:
      return std::nullopt;
  }
}

using PadButton = eng::GamepadButton;

// The controller's buttons by their place, as SDL's controller database names them.
constexpr std::array<std::pair<SDL_GameControllerButton, PadButton>, 14> kPadButtons = {{
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
}};

// The event carries the button as a plain byte, compared here with SDL's enum values. One outside
// the table, such as the guide button, gives nullopt and pollEvents drops it.
std::optional<PadButton> padButtonOf(Uint8 button) {
  for (auto [sdl, pad] : kPadButtons)
    if (sdl == button) return pad;
  return std::nullopt;
}

using PadAxis = eng::GamepadAxis;

constexpr std::array<std::pair<SDL_GameControllerAxis, PadAxis>, 6> kPadAxes = {{
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::RightTrigger},
}};

std::optional<PadAxis> padAxisOf(Uint8 axis) {
  for (auto [sdl, pad] : kPadAxes)
    if (sdl == axis) return pad;
  return std::nullopt;
}

// SDL's sticks run -32768 to 32767 with y down, its triggers 0 to 32767.
float padAxisValue(Sint16 value) {
  // Dividing by 32767 takes the positive end to exactly 1, while -32768 would give about -1.00003
  // and is held at -1. The sign of y is kept as SDL reports it.
  return std::max(-1.f, float(value) / 32767.f);
}

// A finger's place in window pixels: SDL gives it as fractions of the window it touched (the
// platform's own window when the event names none it knows).
std::pair<float, float> fingerAt(const SDL_TouchFingerEvent& e, SDL_Window* own) {
  SDL_Window* window = SDL_GetWindowFromID(e.windowID);
  if (!window) window = own;
  int w = 0, h = 0;
  if (window) SDL_GetWindowSize(window, &w, &h);
  return {e.x * float(w), e.y * float(h)};
}

// Records the game's host calls (the desktop host answers them) and opens addresses in the
// desktop's browser.
class BrowserHost : public eng::RecordingHost {
 public:
  void openUrl(std::string_view address) override {
    eng::RecordingHost::openUrl(address);
    // A string_view need not end in a null, so a temporary string supplies the C string and lives
    // until the call returns.
    SDL_OpenURL(std::string(address).c_str());
  }
};

}  // namespace

// Keeps the SDL handles out of the header. videoUp and padsUp record which subsystems this object
// started, so that the destructor quits just those.
struct SdlPlatform::Impl {
  bool offscreen = false;
  bool videoUp = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Uint64 start = 0;
  // Negative until the first beginFrame, which has no earlier start to measure from.
  double lastFrame = -1;
  BrowserHost host;
  // The mixer plays in a window; offscreen, and where no sound device opens, the sounds are
  // recorded instead, so the driver's `sounds` keeps working.
  std::unique_ptr<SdlAudioOutput> mixer;
  eng::RecordingAudio recording;
  // The game controllers plugged in, by their joystick's instance; all of them play as one pad.
  bool padsUp = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads;

  void plugPad(int deviceIndex);
  void unplugPad(SDL_JoystickID instance, eng::RawInput& input);
};

// SDL announces the controllers present at start as plugged in, so one path serves both.
void SdlPlatform::Impl::plugPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  // The added event names a device index but the removed event an instance id, so the pad is filed
  // under the instance for unplugPad to find.
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // SDL counts repeated opens of one controller, so this close drops the extra count and leaves
  // the stored handle usable.
  if (!pads.emplace(instance, pad).second) SDL_GameControllerClose(pad);  // already open
}

// A pad pulled out mid-press must not leave the player running or firing (nor a mission running
// that its player can no longer play).
void SdlPlatform::Impl::unplugPad(SDL_JoystickID instance, eng::RawInput& input) {
  auto it = pads.find(instance);
  if (it == pads.end()) return;
  SDL_GameControllerClose(it->second);
  pads.erase(it);
  // Runs even if other pads stay plugged in, because they all feed the same pad state.
  input.unplugGamepad();
}

SdlPlatform::SdlPlatform(bool offscreen) : impl_(std::make_unique<Impl>()) {
  impl_->offscreen = offscreen;
  impl_->start = SDL_GetPerformanceCounter();
  // Controllers are optional: if this fails, padsUp stays false and the platform carries on
  // without them.
  if (!offscreen) impl_->padsUp = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

// Dependents go before what they rest on: pads before their subsystem, the context before its
// window, the window before video. The mixer is released afterwards with impl_, once this body has
// finished.
SdlPlatform::~SdlPlatform() {
  for (auto [instance, pad] : impl_->pads) SDL_GameControllerClose(pad);
  if (impl_->padsUp) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlPlatform::showError(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(),
                                  impl_->window) == 0;
}

bool SdlPlatform::openWindow(const WindowSettings& settings) {
  Impl& p = *impl_;
  const Uint32 fullscreen = settings.mode == WindowMode::Fullscreen ? SDL_WINDOW_FULLSCREEN
                            : settings.mode == WindowMode::Borderless
                                ? SDL_WINDOW_FULLSCREEN_DESKTOP
                                : 0;
  if (p.window) {
    // Reshaping the open window: its size and mode.
    SDL_SetWindowSize(p.window, settings.width, settings.height);
    SDL_SetWindowFullscreen(p.window, fullscreen);
    setVsync(settings.vsync);
    return true;
  }
  if (p.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  p.videoUp = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      settings.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, settings.gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The renderer draws into its own multisampled frame and resolves it into the window's, which
  // needs no depth of its own. OpenGL ES resolves only into the frame's own format, 8-bit RGBA.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr channel :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen;
  if (!p.offscreen) flags |= SDL_WINDOW_RESIZABLE;
  p.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
  if (!p.window) {
    error_ = SDL_GetError();
    return false;
  }
  p.context = SDL_GL_CreateContext(p.window);
  if (!p.context) {
    error_ = std::string(settings.gles ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 context: ") +
             SDL_GetError();
    return false;
  }
  setVsync(settings.vsync);
  if (!p.offscreen) p.mixer = std::make_unique<SdlAudioOutput>();
  return true;
}

void SdlPlatform::setVsync(bool on) {
  // The swap interval belongs to the current GL context, so there is nothing to set without one.
  if (impl_->context && !impl_->offscreen) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

bool SdlPlatform::pollEvents(eng::RawInput& input) {
  input.beginFrame();
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (!e.key.repeat) input.setKey(keyOf(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
        break;
      // SDL also turns a touch into mouse events; the fingers' own events stand for it here.
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.movePointer(float(e.motion.x), float(e.motion.y), float(e.motion.xrel),
                          float(e.motion.yrel));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (auto button = buttonOf(e.button.button))
          input.setMouseButton(*button, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        input.scroll(float(e.wheel.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const auto [x, y] = fingerAt(e.tfinger, impl_->window);
        const int64_t id = e.tfinger.fingerId;
        if (e.type == SDL_FINGERDOWN) input.touchDown(id, x, y);
        if (e.type == SDL_FINGERMOTION) input.touchMove(id, x, y);
        if (e.type == SDL_FINGERUP) input.touchUp(id, x, y);
        break;
      }
      case SDL_TEXTINPUT:
        input.type(e.text.text);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        impl_->plugPad(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        impl_->unplugPad(e.cdevice.which, input);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (auto button = padButtonOf(e.cbutton.button))
          input.setGamepadButton(*button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (auto axis = padAxisOf(e.caxis.axis))
          input.setGamepadAxis(*axis, padAxisValue(e.caxis.value));
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.setFocused(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.setFocused(true);
        break;
      default:
        break;
    }
  }
  return open;
}

// Relative mode hides the pointer, keeps it in the window and reports the mouse's own motion,
// unclamped by the screen's edges.
void SdlPlatform::capturePointer(bool captured) {
  if (impl_->window && !impl_->offscreen) SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

double SdlPlatform::beginFrame() {
  double t = now();
  // The first frame counts as 1/60 s, as there is no earlier one. After that the time is not
  // capped: a two-second stall returns 2.0.
  double elapsed = impl_->lastFrame < 0 ? 1.0 / 60 : t - impl_->lastFrame;
  impl_->lastFrame = t;
  return elapsed;
}

double SdlPlatform::now() const {
  // Subtracting as integers first keeps precision, since the raw counter may be too large for a
  // double to hold every tick.
  return double(SDL_GetPerformanceCounter() - impl_->start) / double(SDL_GetPerformanceFrequency());
}

// A time already past returns at once. For a target 10 ms away, one-millisecond delays cover
// roughly the first 8 ms, then the second loop spins on the clock, keeping a core busy.
void SdlPlatform::sleepUntil(double time) {
  // Sleeps the coarse part and waits out the last two milliseconds, which SDL_Delay overshoots.
  while (now() < time - 0.002) SDL_Delay(1);
  while (now() < time) {
  }
}

DrawableSize SdlPlatform::drawableSize() const {
  // Without a window the size is 0 by 0 at scale 1, so callers must cope with an empty target.
  if (!impl_->window) return {};
  int w = 0, h = 0, ww = 0, wh = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  SDL_GetWindowSize(impl_->window, &ww, &wh);
  // A window 1280 wide with a drawable 2560 wide gives scale 2. A window width of 0 gives 1
  // instead of a division by zero.
  return {w, h, ww > 0 ? float(w) / float(ww) : 1.0f};
}

void SdlPlatform::present() {
  if (impl_->window) SDL_GL_SwapWindow(impl_->window);
}

eng::HostActivity& SdlPlatform::host() {
  return impl_->host;
}

eng::AudioOutput& SdlPlatform::audio() {
  if (SdlAudioOutput* m = mixer()) return *m;
  return impl_->recording;
}

SdlAudioOutput* SdlPlatform::mixer() {
  // Impl keeps ownership; the pointer is good for as long as the platform lives.
  return impl_->mixer && impl_->mixer->open() ? impl_->mixer.get() : nullptr;
}

}  // namespace platform::sdl
