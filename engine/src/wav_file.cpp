/*
 * Writes samples as a mono 16-bit WAV file: a 44-byte header, then the data, each number low byte
 * first whatever the machine's own order.
 */
#include "engine/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace eng {

namespace {

void put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool writeWav(const std::filesystem::path& path, std::span<const float> samples, int sampleRate) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const uint32_t data = uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  // Counts the bytes after this field: 100 samples make 200 bytes of data, so 236 here and 244 in
  // the file.
  put(out, 36 + data, 4);
  out.write("WAVEfmt ", 8);
  put(out, 16, 4);  // the format chunk's size
  put(out, 1, 2);   // integer PCM
  put(out, 1, 2);   // mono
  put(out, uint32_t(sampleRate), 4);
  put(out, uint32_t(sampleRate) * 2, 4);  // bytes a second
  put(out, 2, 2);                         // bytes a frame
  put(out, 16, 2);                        // bits a sample
  out.write("data", 4);
  put(out, data, 4);
  // Scaled by 32767 so that 1.0 still fits in 16 bits; louder samples are clipped instead of
  // wrapping round.
  for (float s : samples)
    put(out, uint32_t(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)))), 2);
  return bool(out);
}

}  // namespace eng
