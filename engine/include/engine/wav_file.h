#pragma once
// Writes mono samples as a 16-bit PCM WAV file, the form every sound editor and meter reads.
#include <filesystem>
#include <span>

namespace eng {

// False when the file cannot be written. Samples beyond -1..1 are held at full scale.
bool writeWav(const std::filesystem::path& path, std::span<const float> samples, int sampleRate);

}  // namespace eng
