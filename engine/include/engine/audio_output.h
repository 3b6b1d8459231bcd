#pragma once
// Where the engine's audio sources play: the platform's mixer on a desktop, a recording without
// one. Voices are started with everything a mixer needs to place them; a voice id lets a looping
// one be muted, turned down or stopped later.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/journal.h"
#include "engine/math.h"

namespace eng {

struct SoundRequest {
  std::string clip;
  float volume = 1;              // 0 to 1
  std::optional<Vec3> position;  // in the world, heard from the listener; none: not placed
  float pan = 0;                 // -1 left to 1 right, for a sound not placed in the world
  bool loop = false;             // plays until stopped
  bool muted = false;            // plays silently: a muted source still runs its clip
};

// Where the player's ears are, each frame.
struct Listener {
  Vec3 position;
  Vec3 forward{0, 0, 1};
  Vec3 up{0, 1, 0};
};

// The acoustics the world is heard in: a reverberant tail and an echo off near walls.
struct Room {
  float decaySeconds = 0;  // for the tail to fall by 60 dB; 0 for none
  float wet = 0;           // the tail's level against the dry sound
  float damping = 0.3f;    // 0 bright to 1 dull: how much faster the highs die in the tail
  float echoSeconds = 0;   // the slapback's delay; 0 for none
  float echoGain = 0;
};

using VoiceId = uint32_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual VoiceId play(const SoundRequest& sound) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setMuted(VoiceId voice, bool muted) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual void setListener(const Listener& listener) = 0;
  virtual void setRoom(const Room&) {}
};

// The headless output: every one-shot played, as "name" or "name (muted)" (the driver's `sounds`
// query), and the looping voices sounding now.
class RecordingAudio : public AudioOutput {
 public:
  VoiceId play(const SoundRequest& sound) override;
  void stop(VoiceId voice) override;
  void setMuted(VoiceId voice, bool muted) override;
  void setVolume(VoiceId voice, float volume) override;
  void setListener(const Listener& listener) override { listener_ = listener; }
  void setRoom(const Room& room) override { room_ = room; }

  // One-shots since the previous call.
  std::vector<std::string> takeNew() { return oneShots_.takeNew(); }
  // The looping voices still playing, in the order they started.
  std::vector<SoundRequest> looping() const;
  const Listener& listener() const { return listener_; }
  const Room& room() const { return room_; }

 private:
  Journal oneShots_;
  std::vector<std::pair<VoiceId, SoundRequest>> loops_;
  VoiceId next_ = kNoVoice;
  Listener listener_;
  Room room_;
};

}  // namespace eng
