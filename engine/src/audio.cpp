#include "engine/audio.h"

#include "engine/engine.h"

namespace eng {

std::vector<std::string> SoundLog::takeNew() {
  std::vector<std::string> fresh(entries_.begin() + static_cast<std::ptrdiff_t>(taken_), entries_.end());
  taken_ = entries_.size();
  return fresh;
}

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
  t.field("mute", &AudioSource::mute).field("loop", &AudioSource::loop).property("isPlaying", &AudioSource::isPlaying);
}

void AudioSource::playOneShot(const AudioClip& oneShot) {
  if (oneShot.empty()) return;
  engine().sounds().record(oneShot.name, mute);
}

}  // namespace eng
