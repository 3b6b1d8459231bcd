#pragma once
// The engine's own mixer: voices summed in floating point on buses with their own gains, a room
// (reverb and a slapback echo) that the world's buses send to, one bus that dips under the clips
// that ask for it, and a look-ahead limiter on the master, so no number of voices ever clips.
// The platform's sound device pulls stereo frames from render(); an offline render measures the
// same mix. Not thread-safe: the platform guards it between its main and audio threads.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio_output.h"

namespace eng {

struct MixerClip {
  std::vector<std::vector<float>> takes;  // mono; each play takes the next, never one twice running
  int bus = 0;
  float pitchSpread = 0;  // each play's rate lies within 1 ± this
  bool ducks = false;     // the ducked bus dips while it sounds
};

class Mixer : public AudioOutput {
 public:
  static constexpr int kBuses = 4;
  static constexpr float kCeiling = 0.891f;  // -1 dBFS, the master limiter's

  explicit Mixer(int sampleRate);

  void addClip(const std::string& name, MixerClip clip);
  bool hasClip(const std::string& name) const { return clips_.count(name) > 0; }
  void setBusGain(int bus, float gain);
  // How much of a bus reaches the room, 0 dry to 1.
  void setBusSend(int bus, float send);
  // The bus that dips by depthDb while a ducking clip sounds, back over releaseSeconds after.
  void setDucking(int bus, float depthDb, float releaseSeconds);

  VoiceId play(const SoundRequest& sound) override;
  void stop(VoiceId voice) override;
  void setMuted(VoiceId voice, bool muted) override;
  void setVolume(VoiceId voice, float volume) override;
  void setListener(const Listener& listener) override;
  void setRoom(const Room& room) override;

  bool playing(VoiceId voice) const;
  size_t voices() const { return voices_.size(); }
  // Interleaved left-right frames, added to nothing: out holds 2 * frames samples afterwards.
  void render(float* out, int frames);
  // The ducked bus's present gain, 1 when not dipped.
  float duckGain() const { return duck_; }

 private:
  struct Voice {
    VoiceId id;
    const MixerClip* clip;
    const std::vector<float>* take;
    double at = 0;  // position in the take, in samples
    double rate = 1;
    SoundRequest sound;
    float left = 1, right = 1;
  };
  void place(Voice& v);
  void limit(float* out, int frames);

  // A small feedback-delay reverb with a single early reflection, from the sends' sum.
  class Reverb {
   public:
    explicit Reverb(int sampleRate);
    void set(const Room& room);
    void process(const float* in, float* out, int frames);  // mono in, stereo added to out

   private:
    int rate_;
    Room room_;
    std::vector<std::vector<float>> lines_;
    std::vector<size_t> lengths_, heads_;
    std::vector<float> feedback_, damp_;
    std::vector<float> slap_;
    size_t slapHead_ = 0, slapLength_ = 0;
  };

  int rate_;
  std::map<std::string, MixerClip> clips_;
  std::map<const MixerClip*, size_t> lastTake_;
  std::vector<Voice> voices_;
  VoiceId next_ = kNoVoice;
  Listener listener_;
  uint32_t random_ = 0x2545F491u;
  float busGain_[kBuses] = {1, 1, 1, 1};
  float busSend_[kBuses] = {0, 0, 0, 0};
  int duckBus_ = -1;
  float duckDepth_ = 1, duckRelease_ = 0.5f, duck_ = 1;
  Reverb reverb_;
  std::vector<float> bus_, send_;
  // The limiter: the frames it looks ahead, the gain each needs, and the running minimum.
  int lookAhead_;
  std::vector<float> delay_;  // stereo frames held back by lookAhead_
  size_t delayHead_ = 0;
  std::deque<std::pair<uint64_t, float>> minimum_;
  std::vector<float> smooth_;  // the last lookAhead_ gains, averaged
  size_t smoothHead_ = 0;
  double smoothSum_ = 0;
  float release_ = 1;
  uint64_t frame_ = 0;
};

}  // namespace eng
