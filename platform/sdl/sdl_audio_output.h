#pragma once
// The desktop's audio output: SDL2_mixer opens the sound device and hands every buffer it needs
// to the engine's mixer (voices on buses, the room, the master limiter), which is guarded here
// between the game's thread and the device's. Clips are added by name as mono samples (the game
// synthesises its own) and resampled to the device's rate once. Without an audio device (a
// machine with no sound card) the output stays silent and problem() says why.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/mixer.h"

namespace platform::sdl {

class SdlAudioOutput : public eng::AudioOutput {
 public:
  SdlAudioOutput();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool open() const { return open_; }
  const std::string& problem() const { return problem_; }
  // A clip the voices can play, from mono samples in -1..1 at sampleRate: one take on the first
  // bus, or the takes, bus and variation given.
  void addClip(const std::string& name, const std::vector<float>& samples, int sampleRate);
  void addClip(const std::string& name, eng::MixerClip clip, int sampleRate);
  bool hasClip(const std::string& name) const;
  // Changes the mix (bus gains, sends, ducking) while the device plays.
  void configure(const std::function<void(eng::Mixer&)>& change);

  eng::VoiceId play(const eng::SoundRequest& sound) override;
  void stop(eng::VoiceId voice) override;
  void setMuted(eng::VoiceId voice, bool muted) override;
  void setVolume(eng::VoiceId voice, float volume) override;
  void setListener(const eng::Listener& listener) override;
  void setRoom(const eng::Room& room) override;

  // Whether the voice is still sounding.
  bool playing(eng::VoiceId voice) const;

 private:
  static void fill(void* self, uint8_t* stream, int bytes);

  bool open_ = false;
  std::string problem_;
  int deviceRate_ = 0;
  int deviceChannels_ = 0;
  mutable std::mutex lock_;
  std::unique_ptr<eng::Mixer> mixer_;
  std::vector<float> frames_;  // the mixer's stereo, before the device's format
};

}  // namespace platform::sdl
