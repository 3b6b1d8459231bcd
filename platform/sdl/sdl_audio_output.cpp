/*
 * Plays the engine mixer's sound on an SDL2_mixer device. The constructor opens the device, builds
 * the mixer at the rate the device reports and hooks fill, which SDL then calls on its own thread
 * for each buffer. The game's calls reach the same mixer under lock_, so they never overlap a
 * render. If opening fails, open_ stays false, and later calls do nothing or return an empty
 * answer.
 */
#include "platform/sdl/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency

// Linear: the clips are made at the usual device rate, so this rarely runs.
std::vector<float> resampled(const std::vector<float>& samples, int from, int to) {
  // Past this return samples has at least one element, which the size() - 1 below relies on.
  if (from == to || samples.empty()) return samples;
  std::vector<float> out(size_t(double(samples.size()) * to / from));
  for (size_t f = 0; f < out.size(); ++f) {
    // From 22050 to 44100, four samples become eight: frame 3 reads at 1.5, halfway between
    // samples 1 and 2, and frame 7 at 3.5, where the clamped index repeats the last sample.
    double at = double(f) * from / to;
    size_t i = size_t(at);
    float frac = float(at - double(i));
    float a = samples[std::min(i, samples.size() - 1)];
    float b = samples[std::min(i + 1, samples.size() - 1)];
    out[f] = a + (b - a) * frac;
  }
  return out;
}

}  // namespace

SdlAudioOutput::SdlAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem_ = SDL_GetError();
    return;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
    problem_ = Mix_GetError();
    // The destructor skips an output that never opened, so the subsystem is released here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_);
  mixer_ = std::make_unique<eng::Mixer>(deviceRate_);
  Mix_AllocateChannels(0);  // every voice is the engine mixer's
  // Hooked last, since fill may run at once and needs mixer_ and the channel count.
  Mix_HookMusic(&SdlAudioOutput::fill, this);
  open_ = true;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (!open_) return;
  // Unhooked first, so the device's thread no longer calls into this object while its members go.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The device's thread asks for a buffer: the mixer's frames in 16 bits over its channels.
void SdlAudioOutput::fill(void* self, uint8_t* stream, int bytes) {
  auto& out = *static_cast<SdlAudioOutput*>(self);
  const int channels = std::max(1, out.deviceChannels_);
  // 4096 bytes over two channels make 1024 frames.
  const int frames = bytes / int(sizeof(int16_t)) / channels;
  auto* pcm = reinterpret_cast<int16_t*>(stream);
  {
    std::lock_guard<std::mutex> guard(out.lock_);
    out.frames_.resize(size_t(2 * frames));
    out.mixer_->render(out.frames_.data(), frames);
  }
  for (int f = 0; f < frames; ++f) {
    float left = out.frames_[size_t(2 * f)], right = out.frames_[size_t(2 * f + 1)];
    for (int c = 0; c < channels; ++c) {
      // One channel gets the average of left and right; channels past the second get silence.
      float v = channels == 1 ? (left + right) / 2 : c == 0 ? left : c == 1 ? right : 0.0f;
      // Clamped before scaling, so a loud 1.5 becomes 32767 instead of wrapping round to a
      // negative sample.
      pcm[f * channels + c] = int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
    }
  }
}

void SdlAudioOutput::addClip(const std::string& name, const std::vector<float>& samples,
                             int sampleRate) {
  addClip(name, eng::MixerClip{{samples}}, sampleRate);
}

void SdlAudioOutput::addClip(const std::string& name, eng::MixerClip clip, int sampleRate) {
  if (!open_) return;
  // Resampled before the lock is taken, so a long clip doesn't hold up the device's thread.
  for (std::vector<float>& take : clip.takes) take = resampled(take, sampleRate, deviceRate_);
  std::lock_guard<std::mutex> guard(lock_);
  mixer_->addClip(name, std::move(clip));
}

bool SdlAudioOutput::hasClip(const std::string& name) const {
  std::lock_guard<std::mutex> guard(lock_);
  return mixer_ && mixer_->hasClip(name);
}

void SdlAudioOutput::configure(const std::function<void(eng::Mixer&)>& change) {
  if (!open_) return;
  std::lock_guard<std::mutex> guard(lock_);
  // Runs with lock_ held: change must work on the mixer it is given, as calling this object's
  // locking methods from it would deadlock.
  change(*mixer_);
}

eng::VoiceId SdlAudioOutput::play(const eng::SoundRequest& sound) {
  if (!open_) return eng::kNoVoice;
  std::lock_guard<std::mutex> guard(lock_);
  return mixer_->play(sound);
}

void SdlAudioOutput::stop(eng::VoiceId voice) {
  if (!open_) return;
  std::lock_guard<std::mutex> guard(lock_);
  mixer_->stop(voice);
}

void SdlAudioOutput::setMuted(eng::VoiceId voice, bool muted) {
  if (!open_) return;
  std::lock_guard<std::mutex> guard(lock_);
  mixer_->setMuted(voice, muted);
}

void SdlAudioOutput::setVolume(eng::VoiceId voice, float volume) {
  if (!open_) return;
  std::lock_guard<std::mutex> guard(lock_);
  mixer_->setVolume(voice, volume);
}

void SdlAudioOutput::setListener(const eng::Listener& listener) {
  if (!open_) return;
  std::lock_guard<std::mutex> guard(lock_);
  mixer_->setListener(listener);
}

void SdlAudioOutput::setRoom(const eng::Room& room) {
  if (!open_) return;
  std::lock_guard<std::mutex> guard(lock_);
  mixer_->setRoom(room);
}

bool SdlAudioOutput::playing(eng::VoiceId voice) const {
  if (!open_) return false;
  std::lock_guard<std::mutex> guard(lock_);
  return mixer_->playing(voice);
}

}  // namespace platform::sdl
