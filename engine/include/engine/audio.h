#pragma once
// Audio sources that play clips through the engine's audio output (the platform's mixer, or the
// headless recording), and can be muted; the listener is where they are heard from.
#include <string>

#include "engine/audio_output.h"
#include "engine/component.h"

namespace eng {

// A sound asset, named.
struct AudioClip {
  std::string name;
  bool empty() const { return name.empty(); }
};

class AudioSource : public Behaviour<AudioSource> {
 public:
  static constexpr std::string_view kTypeName = "AudioSource";
  static void describe(TypeBuilder<AudioSource>& t);

  bool mute = false;
  bool loop = false;
  float volume = 1;      // 0 to 1
  bool spatial = false;  // heard from where its object stands; else not placed (menus, music)
  AudioClip clip;        // what play() plays, for music

  // Starts the clip once, mixing with anything still sounding.
  void playOneShot(const AudioClip& oneShot);
  // Starts the source's own clip (looping when loop is set); a playing one starts again.
  void play();
  void stop();
  bool isPlaying() const { return playing_; }

  // A change of mute or volume reaches the playing clip.
  void onUpdate() override;
  void onDisable() override { stop(); }

 private:
  SoundRequest request(const AudioClip& which) const;

  bool playing_ = false;
  VoiceId voice_ = kNoVoice;
  bool sentMute_ = false;
  float sentVolume_ = 1;
};

// The player's ears: the audio output hears placed sounds from this object, each frame.
class AudioListener : public Behaviour<AudioListener> {
 public:
  static constexpr std::string_view kTypeName = "AudioListener";
  static void describe(TypeBuilder<AudioListener>&) {}
  void onLateUpdate() override;
};

}  // namespace eng
