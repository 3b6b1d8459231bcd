#pragma once
// The desktop's audio output: SDL2_mixer plays each voice on a channel of its own, placed by the
// listener (distance falloff and stereo pan for sounds in the world). Clips are added by name as
// mono samples (the game synthesises its own) and converted to the device's format once.
// Without an audio device (a machine with no sound card) the output stays silent and problem()
// says why.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_output.h"

struct Mix_Chunk;

namespace platform::sdl {

class SdlAudioOutput : public eng::AudioOutput {
 public:
  SdlAudioOutput();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool open() const { return open_; }
  const std::string& problem() const { return problem_; }
  // A clip the voices can play, from mono samples in -1..1 at sampleRate.
  void addClip(const std::string& name, const std::vector<float>& samples, int sampleRate);
  bool hasClip(const std::string& name) const { return clips_.count(name) > 0; }

  eng::VoiceId play(const eng::SoundRequest& sound) override;
  void stop(eng::VoiceId voice) override;
  void setMuted(eng::VoiceId voice, bool muted) override;
  void setVolume(eng::VoiceId voice, float volume) override;
  void setListener(const eng::Listener& listener) override;

  // Whether the voice is still sounding.
  bool playing(eng::VoiceId voice) const;

 private:
  struct Clip {
    std::vector<int16_t> pcm;  // the device's format, kept for the chunk that points into it
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    eng::VoiceId id = eng::kNoVoice;
    eng::SoundRequest sound;
  };

  // The channel a voice still owns, or -1 once the channel has moved on to another voice.
  int channelOf(eng::VoiceId voice) const;
  void place(int channel, const eng::SoundRequest& sound);

  bool open_ = false;
  std::string problem_;
  int deviceRate_ = 0;
  int deviceChannels_ = 0;
  std::map<std::string, Clip> clips_;
  std::vector<Voice> channels_;  // by mixer channel
  eng::VoiceId next_ = eng::kNoVoice;
  eng::Listener listener_;
};

}  // namespace platform::sdl
