#include "engine/audio.h"

#include "engine/engine.h"

namespace eng {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
  t.field("mute", &AudioSource::mute)
      .field("loop", &AudioSource::loop)
      .property("isPlaying", &AudioSource::isPlaying);
}

void AudioSource::playOneShot(const AudioClip& oneShot) {
  if (oneShot.empty()) return;
  engine().sounds().record(oneShot.name, mute);
}

}  // namespace eng
