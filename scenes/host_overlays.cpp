/*
 * Each overlay is put together in the same order: open makes the canvas and its HostOverlay, the
 * show function stores what that kind needs, then the widgets are added below the root. Buttons
 * are bound by handler name to the HostOverlay on that root, so a tap comes back to the overlay it
 * belongs to. The video, the interstitial and the notice get a closing time when shown; the
 * sign-in and the question get none here and offer a cancel button instead.
 */
#include "scenes/host_overlays.h"

#include <utility>

#include "game/common/scene_refs.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes {

namespace {

using host::HostOverlay;

// Above every scene's canvases.
constexpr int kOverlaySortOrder = 100;
// Rects hold a centre offset and a size, with y growing downwards: this panel spans -180 to 180,
// so a title at -130 sits near its top and a button at 125 near its bottom.
constexpr eng::Rect kPanel{0, 0, 640, 360};
constexpr eng::Color kDim{0, 0, 0, 0.6f};
constexpr eng::Color kSlate{0x14 / 255.0f, 0x18 / 255.0f, 0x1F / 255.0f, 0.85f};
// A dialog over the game's own panels hides them: through a translucent one their buttons would
// read as its own.
constexpr eng::Color kSolidSlate{kSlate.r, kSlate.g, kSlate.b, 1};
constexpr eng::Color kSignalOrange{1, 0x8A / 255.0f, 0x1F / 255.0f, 1};
constexpr eng::Color kQuiet{0.35f, 0.38f, 0.42f, 1};

// Marking the root persistent keeps the overlay, and what it still has to report, through a scene
// change.
HostOverlay& open(eng::Engine& engine, HostOverlay::Kind kind) {
  eng::Object& root = menu::addCanvas(engine, "HostOverlay", kOverlaySortOrder);
  engine.markPersistent(root);
  HostOverlay& overlay = root.add<HostOverlay>();
  overlay.kind = kind;
  return overlay;
}

// The handler is looked up by name, so a misspelt one still compiles. The recolouring relies on
// addButton having put an Image on the button's object.
eng::Button& button(eng::Object& parent, std::string name, std::string caption, eng::Rect rect,
                    eng::Color color, HostOverlay& overlay, std::string handler) {
  eng::Button& b =
      menu::addButton(parent, std::move(name), std::move(caption), rect, overlay.object(),
                      std::string(HostOverlay::kTypeName), std::move(handler));
  b.object().get<eng::Image>()->color = color;
  return b;
}

// A dimmed backdrop that takes every tap meant for the game under it, and a panel with a title.
eng::Object& backdropAndPanel(HostOverlay& overlay, std::string title) {
  // The panel must stay a direct child of the backdrop: showInterstitialOverlay reaches the
  // backdrop as the panel's parent.
  eng::Object& backdrop = menu::addPanel(overlay.object(), "Backdrop", kDim);
  eng::Image& panel = menu::addPicture(backdrop, "Panel", "", kPanel);
  panel.color = kSolidSlate;
  menu::addLabel(panel.object(), "Title", std::move(title), {0, -130, 600, 50}, 28);
  return panel.object();
}

}  // namespace

HostOverlay& showVideoOverlay(eng::Engine& engine, int reward) {
  HostOverlay& o = open(engine, HostOverlay::Kind::RewardedVideo);
  o.reward = reward;
  // An absolute moment, not a duration: shown at real time 40, the overlay gets 40 plus
  // kVideoSeconds.
  o.closesAt = engine.time().realTime() + HostOverlay::kVideoSeconds;
  eng::Object& panel = backdropAndPanel(o, "Advertisement");
  eng::Image& picture =
      menu::addPicture(panel, "Picture", "host_video_picture", {0, -10, 160, 160});
  picture.fillMethod = eng::FillMethod::Radial;
  o.picture = picture.object();
  o.countdown = menu::addLabel(panel, "Countdown", std::to_string(int(HostOverlay::kVideoSeconds)),
                               {0, 125, 200, 40}, 22);
  o.skipButton =
      button(panel, "SkipButton", "Skip", {220, -130, 160, 64}, kQuiet, o, "_Skip").object();
  o.closeButton =
      button(panel, "CloseButton", "Close", {0, 125, 220, 64}, kSignalOrange, o, "_Close").object();
  // The close button shares its centre, {0, 125}, with the countdown, so it starts hidden to keep
  // the number readable.
  game::setShown(o.closeButton, false);
  return o;
}

HostOverlay& showInterstitialOverlay(eng::Engine& engine) {
  HostOverlay& o = open(engine, HostOverlay::Kind::Interstitial);
  o.closesAt = engine.time().realTime() + HostOverlay::kInterstitialSeconds;
  eng::Object& panel = backdropAndPanel(o, "Advertisement");
  menu::addPicture(panel, "Picture", "host_video_picture", {0, 20, 160, 160});
  // A click anywhere closes it: the backdrop is its button.
  eng::Object& backdrop = *panel.parent();
  backdrop.add<eng::Button>().bind(o.object(), std::string(HostOverlay::kTypeName), "_Cancel");
  return o;
}

HostOverlay& showSignInOverlay(eng::Engine& engine, const std::string& service, int reward) {
  HostOverlay& o = open(engine, HostOverlay::Kind::SignIn);
  o.reward = reward;
  eng::Object& panel = backdropAndPanel(o, "Sign in with " + service);
  menu::addLabel(panel, "Message", "Your progress stays on this computer.", {0, -30, 600, 40}, 22);
  button(panel, "SignInButton", "Sign in", {-130, 100, 220, 64}, kSignalOrange, o, "_SignIn");
  button(panel, "CancelButton", "Cancel", {130, 100, 220, 64}, kQuiet, o, "_Cancel");
  return o;
}

HostOverlay& showConfirmOverlay(eng::Engine& engine, std::string question, std::string yes,
                                std::function<void()> onConfirm) {
  HostOverlay& o = open(engine, HostOverlay::Kind::Confirm);
  // The callback is kept until the overlay is done, possibly past a scene change, so whatever it
  // captures must live that long.
  o.onConfirm = std::move(onConfirm);
  eng::Object& panel = backdropAndPanel(o, "Are you sure?");
  menu::addLabel(panel, "Message", std::move(question), {0, -30, 600, 80}, 22);
  button(panel, "ConfirmButton", std::move(yes), {-130, 100, 220, 64}, kSignalOrange, o,
         "_Confirm");
  button(panel, "CancelButton", "Cancel", {130, 100, 220, 64}, kQuiet, o, "_Cancel");
  return o;
}

HostOverlay& showNoticeOverlay(eng::Engine& engine, std::string text) {
  HostOverlay& o = open(engine, HostOverlay::Kind::Notice);
  o.closesAt = engine.time().realTime() + HostOverlay::kNoticeSeconds;
  // No backdrop: a notice informs and leaves the game under it playable.
  eng::Image& panel = menu::addPicture(o.object(), "Panel", "", {0, 280, 900, 80});
  panel.color = kSlate;
  // Otherwise the panel's picture would take taps meant for the game beneath it.
  panel.raycastTarget = false;
  menu::addLabel(panel.object(), "Message", std::move(text), {0, 0, 880, 60}, 22);
  return o;
}

}  // namespace scenes
