#pragma once
// Audio sources that play one-shot clips and can be muted. Without an audio device the engine
// records what was played (the driver's `sounds` query); a desktop mixer plays the same calls.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/journal.h"

namespace eng {

// A sound asset, named.
struct AudioClip {
  std::string name;
  bool empty() const { return name.empty(); }
};

// Every one-shot played, as "name" or "name (muted)".
class SoundLog {
 public:
  void record(const std::string& clip, bool muted) {
    entries_.add(muted ? clip + " (muted)" : clip);
  }
  std::vector<std::string> takeNew() { return entries_.takeNew(); }

 private:
  Journal entries_;
};

class AudioSource : public Behaviour<AudioSource> {
 public:
  static constexpr std::string_view kTypeName = "AudioSource";
  static void describe(TypeBuilder<AudioSource>& t);

  bool mute = false;
  bool loop = false;
  AudioClip clip;  // what play() plays, for music

  // Starts the clip once, mixing with anything still sounding.
  void playOneShot(const AudioClip& oneShot);
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }

 private:
  bool playing_ = false;
};

}  // namespace eng
