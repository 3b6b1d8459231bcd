/*
 * Turns a scene object's sound settings into requests to the engine's audio output. A source
 * remembers the voice that play started, sends later changes of mute or volume to it, and gives it
 * up in stop; the listener reports its position and axes on each late update.
 */
#include "engine/audio.h"

#include "engine/engine.h"

namespace eng {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
  t.field("mute", &AudioSource::mute)
      .field("loop", &AudioSource::loop)
      .field("volume", &AudioSource::volume)
      .field("spatial", &AudioSource::spatial)
      .property("isPlaying", &AudioSource::isPlaying);
}

SoundRequest AudioSource::request(const AudioClip& which) const {
  SoundRequest sound;
  sound.clip = which.name;
  sound.volume = volume;
  // Taken once, when the request is made; onUpdate sends no later position.
  if (spatial) sound.position = object().transform().position();
  sound.muted = mute;
  return sound;
}

void AudioSource::playOneShot(const AudioClip& oneShot) {
  if (oneShot.empty()) return;
  engine().audio().play(request(oneShot));
}

void AudioSource::play() {
  stop();
  // Set before the clip check, so playing_ is true even for a source with no clip and no voice.
  playing_ = true;
  if (clip.empty()) return;
  SoundRequest sound = request(clip);
  sound.loop = loop;
  voice_ = engine().audio().play(sound);
  sentMute_ = mute;
  sentVolume_ = volume;
}

void AudioSource::stop() {
  playing_ = false;
  if (voice_ == kNoVoice) return;
  engine().audio().stop(voice_);
  voice_ = kNoVoice;
}

void AudioSource::onUpdate() {
  if (voice_ == kNoVoice) return;
  if (mute != sentMute_) engine().audio().setMuted(voice_, sentMute_ = mute);
  if (volume != sentVolume_) engine().audio().setVolume(voice_, sentVolume_ = volume);
}

void AudioListener::onLateUpdate() {
  const Transform& t = object().transform();
  engine().audio().setListener({t.position(), t.forward(), t.up()});
}

}  // namespace eng
