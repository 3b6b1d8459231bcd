/*
 * Assembles the small pieces of content that scenes have in common. Each function creates its
 * object, canvas or picture, adds the component that drives it and hands that component the
 * widgets or clip names it works on. Nothing is returned and no state is shared between the
 * functions.
 */
#include "scenes/shared_content.h"

#include "game/options/frame_rate_counter.h"
#include "game/shell/music_controller.h"
#include "game/shell/rotate.h"
#include "game/shell/save_notice.h"
#include "game/shell/target_frame.h"
#include "game/sound/music_loop.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes {

void addSaveNotice(eng::Engine& engine) {
  // Under the host's overlays, over every canvas of the game's own.
  constexpr int kSortOrder = 90;
  eng::Object& canvas = menu::addCanvas(engine, "SaveNotice", kSortOrder);
  // Sits on the canvas rather than on the plate, so hiding the plate leaves this component's own
  // object active.
  auto& notice = canvas.add<shell::SaveNotice>();
  // Low in the middle of the frame: clear of the balance bar and the menu's buttons, and of the
  // mission's health, ammo and crosshair.
  eng::Image& plate = menu::addPicture(canvas, "Panel", "", {0, 0, 760, 56});
  // Anchored to the middle of the bottom edge, so the negative y lifts the plate up from it.
  menu::place(plate.object(), {0, -134, 760, 56}, {0.5f, 1});
  plate.color = {0x14 / 255.0f, 0x18 / 255.0f, 0x1F / 255.0f, 0.92f};
  eng::Text& line = menu::addLabel(plate.object(), "Message", "", {0, 0, 740, 50}, 26);
  line.color = {1, 0x8A / 255.0f, 0x1F / 255.0f, 1};
  plate.object().setActive(false);
  notice.panel = plate.object();
  notice.message = line;
}

void addSoundEffectPlayer(eng::Engine& engine) {
  eng::Object& object = engine.createObject("MusicController");
  object.add<eng::AudioSource>();
  auto& player = object.add<shell::MusicController>();
  player.buttonAudioClip = "button";
  player.bonusAudioClip = "bonus";
  player.powerUpAudioClip = "powerup";
  player.headShotClip = "headshot";
}

void addBackgroundMusic(eng::Engine& engine, std::string_view clip) {
  eng::Object& music = engine.createObject("BackgroundMusic");
  // Copies the name into a string of its own, so the caller's text need not outlive this call.
  music.add<eng::AudioSource>().clip = eng::AudioClip{std::string(clip)};
  music.add<sound::MusicLoop>();
}

void addFrameRateCap(eng::Engine& engine, int framesPerSecond) {
  engine.createObject("FrameRate").add<shell::TargetFrame>(framesPerSecond);
}

void addFrameRateCounter(eng::Engine& engine) {
  // Above the save notice's 90, so the counter stays on top where both show.
  constexpr int kOverEverything = 100;
  eng::Object& canvas = menu::addCanvas(engine, "FrameRateCanvas", kOverEverything);
  auto& counter = canvas.add<options::FrameRateCounter>();
  eng::Text& label = menu::addLabel(canvas, "FrameRateText", "", {60, 14, 110, 26}, 18);
  menu::pin(label, menu::kTopLeft);
  label.align = eng::TextAlign::Left;
  label.outline = true;
  label.color = {0.42f, 0.8f, 0.47f, 1};
  // Hidden at first; the counter, on the canvas, holds the label.
  label.object().setActive(false);
  counter.label = label;
}

void addLoadingSpinner(eng::Object& panel) {
  constexpr int kDegreesPerFrame = -6;  // clockwise, one turn a second at 60 frames a second
  eng::Image& spinner = menu::addPicture(panel, "Spinner", "loading_spinner", {0, 90, 80, 80});
  // The step is per frame, not per second: at 30 frames a second a turn takes two seconds.
  spinner.object().add<shell::Rotate>().speed = kDegreesPerFrame;
}

}  // namespace scenes
