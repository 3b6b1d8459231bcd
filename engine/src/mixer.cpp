/*
 * Mixes the playing voices into stereo buses, then joins the buses under their gains and ducking,
 * adds the room's echoes and limits the result. play() makes a voice that points into a stored
 * clip, place() turns its sound settings into left and right gains, and render() advances it block
 * by block. Voice positions, the duck gain, the reverb lines and the limiter's delay carry over
 * from one block to the next, so consecutive calls to render() continue one stream.
 */
#include "engine/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/spatial_audio.h"

namespace eng {

namespace {

constexpr int kBlock = 256;
constexpr size_t kMaxVoices = 64;  // past this the oldest one-shot gives way
constexpr float kLookAheadSeconds = 0.005f;
constexpr float kLimiterRelease = 0.15f;  // seconds for the gain to come most of the way back
constexpr float kDuckAttack = 0.02f;
// The room's four lines, in seconds: lengths with no common factor, so their echoes never line
// up into a flutter.
constexpr float kLineSeconds[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f};

StereoGain panned(float pan) {
  // Pan -1 to 1 becomes an angle from 0 to a quarter turn. In the centre both products come to 1,
  // so a centred sound keeps its full level on both sides, and the cap holds a side at 1 as the
  // pan moves towards it.
  float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * 0.785398163f;
  return {std::min(1.0f, 1.41421356f * std::cos(angle)),
          std::min(1.0f, 1.41421356f * std::sin(angle))};
}

float coefficient(float seconds, int rate) {
  // The share of the remaining gap that is left after one sample: after the given seconds about
  // 37% of it remains. A time of zero gives 0, a jump straight to the target.
  return seconds > 0 ? std::exp(-1.0f / (seconds * float(rate))) : 0.0f;
}

}  // namespace

Mixer::Reverb::Reverb(int sampleRate) : rate_(sampleRate) {
  for (float s : kLineSeconds) {
    // At least one sample, because the heads wrap by a modulo of this length.
    lengths_.push_back(std::max<size_t>(1, size_t(s * float(sampleRate))));
    lines_.emplace_back(lengths_.back(), 0.0f);
    heads_.push_back(0);
    feedback_.push_back(0);
    damp_.push_back(0);
  }
}

// Changing the room empties every line, so the old room's tail ends here instead of ringing on
// under the new settings.
void Mixer::Reverb::set(const Room& room) {
  room_ = room;
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::fill(lines_[i].begin(), lines_[i].end(), 0.0f);
    damp_[i] = 0;
    // Each pass through a line takes its length in time, so this factor loses 60 dB over
    // decaySeconds whatever the length. A line of 0.0297 s with a decay of 1 s keeps about 0.81
    // per pass.
    feedback_[i] =
        room.decaySeconds > 0
            ? std::pow(10.0f, -3 * float(lengths_[i]) / (float(rate_) * room.decaySeconds))
            : 0;
  }
  slapLength_ =
      room.echoSeconds > 0 ? std::max<size_t>(1, size_t(room.echoSeconds * float(rate_))) : 0;
  slap_.assign(slapLength_, 0.0f);
  slapHead_ = 0;
}

void Mixer::Reverb::process(const float* in, float* out, int frames) {
  const bool tail = room_.decaySeconds > 0 && room_.wet > 0;
  if (!tail && slapLength_ == 0) return;
  const float damping = std::clamp(room_.damping, 0.0f, 1.0f) * 0.7f;
  const size_t n = lines_.size();
  for (int f = 0; f < frames; ++f) {
    float left = 0, right = 0;
    if (tail) {
      // The four taps match the entries of kLineSeconds; another line would need a larger array
      // and a different factor than 0.5, which is 2 divided by the number of lines.
      float taps[4], sum = 0;
      for (size_t i = 0; i < n; ++i) {
        float v = lines_[i][heads_[i]];
        damp_[i] = v + damping * (damp_[i] - v);  // highs die faster than lows
        taps[i] = damp_[i];
        sum += taps[i];
      }
      // Householder feedback: every line feeds every other, energy kept.
      for (size_t i = 0; i < n; ++i) {
        // Written only after all taps were read, so each line gets the sum of the same moment.
        lines_[i][heads_[i]] = in[f] + feedback_[i] * (taps[i] - 0.5f * sum);
        heads_[i] = (heads_[i] + 1) % lengths_[i];
      }
      left = (taps[0] + taps[2]) * 0.5f * room_.wet;
      right = (taps[1] + taps[3]) * 0.5f * room_.wet;
    }
    if (slapLength_) {
      // The old sample is read before the new one replaces it, which makes the delay exactly
      // slapLength_ frames.
      float echo = slap_[slapHead_] * room_.echoGain;
      slap_[slapHead_] = in[f];
      slapHead_ = (slapHead_ + 1) % slapLength_;
      left += echo;
      right += echo * 0.8f;  // off the nearer wall on one side
    }
    out[2 * f] += left;
    out[2 * f + 1] += right;
  }
}

Mixer::Mixer(int sampleRate)
    : rate_(sampleRate),
      reverb_(sampleRate),
      lookAhead_(std::max(1, int(kLookAheadSeconds * float(sampleRate)))),
      delay_(size_t(2 * lookAhead_), 0.0f),
      smooth_(size_t(lookAhead_), 1.0f),
      smoothSum_(lookAhead_) {}

void Mixer::addClip(const std::string& name, MixerClip clip) {
  // play() takes a modulo by the number of takes and render() reads samples from them, so neither
  // may be empty. A clip with nothing left is not stored, and an earlier one of that name stays.
  std::erase_if(clip.takes, [](const std::vector<float>& t) { return t.empty(); });
  if (clip.takes.empty()) return;
  clip.bus = std::clamp(clip.bus, 0, kBuses - 1);
  // A replaced clip's voices would point into what is freed.
  auto it = clips_.find(name);
  if (it != clips_.end())
    std::erase_if(voices_, [&](const Voice& v) { return v.clip == &it->second; });
  clips_[name] = std::move(clip);
}

void Mixer::setBusGain(int bus, float gain) {
  if (bus >= 0 && bus < kBuses) busGain_[bus] = std::max(0.0f, gain);
}

void Mixer::setBusSend(int bus, float send) {
  if (bus >= 0 && bus < kBuses) busSend_[bus] = std::clamp(send, 0.0f, 1.0f);
}

void Mixer::setDucking(int bus, float depthDb, float releaseSeconds) {
  duckBus_ = bus;
  // The sign of the depth does not matter: 6 and -6 both give a gain of about 0.5.
  duckDepth_ = std::pow(10.0f, -std::fabs(depthDb) / 20);
  duckRelease_ = releaseSeconds;
}

VoiceId Mixer::play(const SoundRequest& sound) {
  auto it = clips_.find(sound.clip);
  if (it == clips_.end()) return kNoVoice;
  const MixerClip& clip = it->second;
  size_t take = 0;
  // Takes are played in turn. The modulo also covers a replaced clip that now has fewer takes than
  // the remembered index.
  if (auto last = lastTake_.find(&clip); last != lastTake_.end())
    take = (last->second + 1) % clip.takes.size();
  lastTake_[&clip] = take;
  // A state of zero would stay zero through these shifts, so random_ has to start nonzero.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  double spread = double(random_) / 4294967295.0 * 2 - 1;  // -1 to 1
  // Voices are appended and erased in order, so the first non-looping one is the oldest. When all
  // of them loop, the oldest loop goes instead.
  if (voices_.size() >= kMaxVoices) {
    auto oldest =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.sound.loop; });
    voices_.erase(oldest == voices_.end() ? voices_.begin() : oldest);
  }
  // The rate counts take samples per output frame: a pitchSpread of 0.05 gives 0.95 to 1.05.
  Voice v{++next_, &clip, &clip.takes[take], 0, 1 + spread * clip.pitchSpread, sound};
  place(v);
  voices_.push_back(v);
  return v.id;
}

// Has to run again after any change to the voice's sound or, for a positioned voice, the listener,
// as render() reads only the stored gains. A position takes precedence over pan.
void Mixer::place(Voice& v) {
  StereoGain gain =
      v.sound.position ? positionalGain(listener_, *v.sound.position) : panned(v.sound.pan);
  float level = v.sound.muted ? 0 : std::clamp(v.sound.volume, 0.0f, 1.0f);
  v.left = gain.left * level;
  v.right = gain.right * level;
}

void Mixer::stop(VoiceId voice) {
  std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

// A muted voice keeps its volume setting and goes on advancing in render(), so unmuting resumes
// where it would have been.
void Mixer::setMuted(VoiceId voice, bool muted) {
  for (Voice& v : voices_)
    if (v.id == voice) place((v.sound.muted = muted, v));
}

void Mixer::setVolume(VoiceId voice, float volume) {
  for (Voice& v : voices_)
    if (v.id == voice) place((v.sound.volume = volume, v));
}

void Mixer::setListener(const Listener& listener) {
  listener_ = listener;
  for (Voice& v : voices_)
    if (v.sound.position) place(v);
}

void Mixer::setRoom(const Room& room) {
  reverb_.set(room);
}

bool Mixer::playing(VoiceId voice) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

void Mixer::render(float* out, int frames) {
  for (int done = 0; done < frames;) {
    const int n = std::min(kBlock, frames - done);
    float* block = out + 2 * done;
    // The buses lie one after another, each with n interleaved stereo frames.
    bus_.assign(size_t(kBuses * 2 * n), 0.0f);
    send_.assign(size_t(n), 0.0f);

    bool ducking = false;
    for (Voice& v : voices_) {
      const std::vector<float>& take = *v.take;
      const double size = double(take.size());
      // Silent and muted voices do not duck the others.
      if (v.clip->ducks && v.left + v.right > 0) ducking = true;
      float* mix = bus_.data() + size_t(v.clip->bus * 2 * n);
      for (int f = 0; f < n && v.at < size; ++f) {
        size_t i = size_t(v.at);
        float frac = float(v.at - double(i));
        // The last sample of a loop blends into its first; a one-shot holds its last sample.
        size_t next = i + 1 < take.size() ? i + 1 : (v.sound.loop ? 0 : i);
        float s = take[i] + (take[next] - take[i]) * frac;
        mix[2 * f] += s * v.left;
        mix[2 * f + 1] += s * v.right;
        v.at += v.rate;
        // Subtracting the size instead of resetting to 0 keeps the fraction, so the loop's timing
        // does not drift.
        if (v.at >= size && v.sound.loop) v.at -= size;
      }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= double(v.take->size()); });

    const float duckTarget = ducking ? duckDepth_ : 1.0f;
    const float duckCoef =
        coefficient(duckTarget < duck_ ? kDuckAttack : std::max(0.001f, duckRelease_), rate_);
    for (int f = 0; f < n; ++f) {
      duck_ = duckTarget + duckCoef * (duck_ - duckTarget);
      float left = 0, right = 0, send = 0;
      for (int b = 0; b < kBuses; ++b) {
        float gain = busGain_[b] * (b == duckBus_ ? duck_ : 1.0f);
        const float* mix = bus_.data() + size_t(b * 2 * n);
        float l = mix[2 * f] * gain, r = mix[2 * f + 1] * gain;
        left += l;
        right += r;
        // Taken after bus gain and ducking, so a lowered bus also feeds the room less.
        send += (l + r) * 0.5f * busSend_[b];
      }
      block[2 * f] = left;
      block[2 * f + 1] = right;
      send_[size_t(f)] = send;
    }
    // The room is added before limiting, so its echoes count towards the ceiling too.
    reverb_.process(send_.data(), block, n);
    limit(block, n);
    done += n;
  }
}

// Each frame comes out lookAhead_ frames late, under a gain that has already fallen to what the
// loudest frame of the next stretch needs: the minimum of the needed gains over twice the
// look-ahead, recovering slowly, averaged over the look-ahead so it moves without a click.
void Mixer::limit(float* out, int frames) {
  const float releaseCoef = coefficient(kLimiterRelease, rate_);
  const uint64_t window = uint64_t(2 * lookAhead_);
  for (int f = 0; f < frames; ++f, ++frame_) {
    float l = out[2 * f], r = out[2 * f + 1];
    // One gain serves both channels, which keeps the stereo balance.
    float loudest = std::max(std::fabs(l), std::fabs(r));
    float need = loudest > kCeiling ? kCeiling / loudest : 1.0f;
    while (!minimum_.empty() && minimum_.back().second >= need) minimum_.pop_back();
    // Needs rise from front to back, so the front is the window's minimum. This entry also keeps
    // the queue from running empty in the next loop.
    minimum_.emplace_back(frame_, need);
    while (minimum_.front().first + window < frame_) minimum_.pop_front();
    // Falls at once to a lower need, but rises only by closing part of the gap to 1 each frame.
    release_ = std::min(minimum_.front().second, 1 - releaseCoef * (1 - release_));
    smoothSum_ += double(release_) - double(smooth_[smoothHead_]);
    smooth_[smoothHead_] = release_;
    smoothHead_ = (smoothHead_ + 1) % smooth_.size();
    // The mean can sit a hair above its smallest term from rounding; never above it.
    float gain = std::min(float(smoothSum_ / double(lookAhead_)), 1.0f);
    // The frame leaving now came in lookAhead_ frames ago. Every gain in the mean was computed
    // after it, while its need was still in the window, so the mean is low enough for it.
    out[2 * f] = delay_[2 * delayHead_] * gain;
    out[2 * f + 1] = delay_[2 * delayHead_ + 1] * gain;
    delay_[2 * delayHead_] = l;
    delay_[2 * delayHead_ + 1] = r;
    delayHead_ = (delayHead_ + 1) % size_t(lookAhead_);
  }
}

}  // namespace eng
