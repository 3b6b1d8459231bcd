/*
 * Plays named clips through SDL_mixer and remembers, per mixer channel, the voice last started
 * there. addClip converts samples to the device's format, and play takes a free channel and stores
 * the request under a fresh id. Later calls find the channel through channelOf, change the stored
 * request and hand it to place, which turns it into panning and volume. If the constructor could
 * not open the device, clips are ignored and play returns kNoVoice.
 */
#include "platform/sdl/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/spatial_audio.h"

namespace platform::sdl {

namespace {

constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency
constexpr int kChannels = 32;       // voices sounding at once: a firefight and its echoes

// Equal-power pan for a sound not placed in the world, full level at the centre.
eng::StereoGain panned(float pan) {
  // Maps -1..1 onto 0..pi/2. Pan 0 gives pi/4, where both sides come to 1; pan 1 gives left 0 and
  // right 1.414, cut to 1.
  float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * 0.785398163f;
  return {std::min(1.0f, 1.41421356f * std::cos(angle)),
          std::min(1.0f, 1.41421356f * std::sin(angle))};
}

Uint8 byteLevel(float gain) {
  return Uint8(std::lround(std::clamp(gain, 0.0f, 1.0f) * 255));
}

}  // namespace

SdlAudioOutput::SdlAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem_ = SDL_GetError();
    return;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
    problem_ = Mix_GetError();
    // Undone here because the destructor returns early while open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Uint16 format = 0;
  // Clips are converted to the rate and channel count reported here, not to the requested
  // constants.
  Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_);
  channels_.resize(size_t(Mix_AllocateChannels(kChannels)));
  open_ = true;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // Chunks are freed after the halt, when no channel is reading them, and before the mixer closes.
  for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::addClip(const std::string& name, const std::vector<float>& samples,
                             int sampleRate) {
  if (!open_ || samples.empty()) return;
  Clip& clip = clips_[name];
  // Adding a name again frees its old chunk before the pcm it points into is overwritten.
  if (clip.chunk) Mix_FreeChunk(clip.chunk);
  // Resampled (linearly: the clips are made at the usual device rate, so this rarely runs) and
  // spread over the device's channels as 16-bit samples.
  size_t frames = size_t(double(samples.size()) * deviceRate_ / sampleRate);
  clip.pcm.assign(frames * size_t(deviceChannels_), 0);
  for (size_t f = 0; f < frames; ++f) {
    // With 22050 Hz samples on a 44100 Hz device, output frame 3 reads at 1.5, halfway between
    // samples 1 and 2. Reads past the end repeat the last sample.
    double at = double(f) * sampleRate / deviceRate_;
    size_t i = size_t(at);
    float frac = float(at - double(i));
    float a = samples[std::min(i, samples.size() - 1)];
    float b = samples[std::min(i + 1, samples.size() - 1)];
    auto value = int16_t(std::lround(std::clamp(a + (b - a) * frac, -1.0f, 1.0f) * 32767));
    for (int c = 0; c < deviceChannels_; ++c)
      clip.pcm[f * size_t(deviceChannels_) + size_t(c)] = value;
  }
  clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.data()),
                                 Uint32(clip.pcm.size() * sizeof(int16_t)));
}

eng::VoiceId SdlAudioOutput::play(const eng::SoundRequest& sound) {
  auto it = clips_.find(sound.clip);
  if (!open_ || it == clips_.end() || !it->second.chunk) return eng::kNoVoice;
  int channel = Mix_PlayChannel(-1, it->second.chunk, sound.loop ? -1 : 0);
  if (channel < 0 || channel >= int(channels_.size())) return eng::kNoVoice;
  // The new id makes handles to the channel's former voice stop matching.
  channels_[size_t(channel)] = {++next_, sound};
  place(channel, sound);
  return next_;
}

void SdlAudioOutput::place(int channel, const eng::SoundRequest& sound) {
  eng::StereoGain gain =
      sound.position ? eng::positionalGain(listener_, *sound.position) : panned(sound.pan);
  Mix_SetPanning(channel, byteLevel(gain.left), byteLevel(gain.right));
  Mix_Volume(
      channel,
      sound.muted ? 0 : int(std::lround(std::clamp(sound.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

int SdlAudioOutput::channelOf(eng::VoiceId voice) const {
  if (voice == eng::kNoVoice) return -1;
  // A finished voice keeps its entry until the channel is reused, so a matching id is not enough
  // and the mixer is asked too.
  for (size_t c = 0; c < channels_.size(); ++c)
    if (channels_[c].id == voice && Mix_Playing(int(c))) return int(c);
  return -1;
}

void SdlAudioOutput::stop(eng::VoiceId voice) {
  if (int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioOutput::setMuted(eng::VoiceId voice, bool muted) {
  if (int channel = channelOf(voice); channel >= 0) {
    channels_[size_t(channel)].sound.muted = muted;
    place(channel, channels_[size_t(channel)].sound);
  }
}

void SdlAudioOutput::setVolume(eng::VoiceId voice, float volume) {
  if (int channel = channelOf(voice); channel >= 0) {
    channels_[size_t(channel)].sound.volume = volume;
    place(channel, channels_[size_t(channel)].sound);
  }
}

// Placed voices still sounding follow the listener as the player moves and turns.
void SdlAudioOutput::setListener(const eng::Listener& listener) {
  listener_ = listener;
  if (!open_) return;
  for (size_t c = 0; c < channels_.size(); ++c)
    if (channels_[c].sound.position && Mix_Playing(int(c))) place(int(c), channels_[c].sound);
}

bool SdlAudioOutput::playing(eng::VoiceId voice) const {
  return channelOf(voice) >= 0;
}

}  // namespace platform::sdl
