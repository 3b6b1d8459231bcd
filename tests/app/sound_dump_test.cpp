/*
 * Runs the game's --dump-sounds command into a temporary folder, then checks the file names, the
 * header of one WAV file and the printed level table, and last that a folder which cannot be made
 * ends in an error.
 */
#include "app/sound_dump.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/strike_command.h"

namespace {

namespace fs = std::filesystem;

// Reads a little-endian number from the highest byte down: 0x44 0xAC gives 0xAC44, which is 44100.
// The cast to uint8_t keeps a negative char from filling the upper bits.
uint32_t little(const std::vector<char>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(b[at + size_t(i)]);
  return v;
}

TEST(SoundDump, WritesEveryClipAsSixteenBitWavNamedAfterItWithItsLevels) {
  const fs::path folder = fs::temp_directory_path() / ("sound-dump-" + std::to_string(getpid()));
  fs::remove_all(folder);
  std::istringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(app::runStrike({"--dump-sounds", folder.string()}, in, out, err), 0) << err.str();
  // One file per take of a clip with several, one for a clip with one.
  for (const char* name : {"button.wav", "shot_M4_1.wav", "shot_M4_3.wav", "impact_flesh_2.wav",
                           "footstep_snow_2.wav", "ambience_forest_outpost.wav"})
    EXPECT_TRUE(fs::exists(folder / name)) << name;
  std::ifstream file(folder / "button.wav", std::ios::binary);
  const std::vector<char> wav{std::istreambuf_iterator<char>(file), {}};
  // The plain WAV header takes 44 bytes, so this also guards the fixed offsets read below.
  ASSERT_GT(wav.size(), 44u);
  EXPECT_EQ(std::string(wav.data(), 4), "RIFF");
  EXPECT_EQ(std::string(wav.data() + 8, 8), "WAVEfmt ");
  EXPECT_EQ(little(wav, 22, 2), 1u);      // mono
  EXPECT_EQ(little(wav, 24, 4), 44100u);  // samples a second
  EXPECT_EQ(little(wav, 34, 2), 16u);     // bits a sample
  // The data size in the header must match what follows it: a file of 1,044 bytes has to say
  // 1,000.
  EXPECT_EQ(little(wav, 40, 4), wav.size() - 44);
  EXPECT_NE(out.str().find("\nshot_AK47 1 gunfire -17 "), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("\nshot_AK47 shot_M4 "), std::string::npos) << out.str();
  fs::remove_all(folder);

  // A folder that cannot be made is an error, said plainly.
  std::ostringstream out2, err2;
  // /proc refuses new folders even to the superuser, so this fails for whoever runs the tests.
  EXPECT_EQ(app::runStrike({"--dump-sounds", "/proc/no-such/folder"}, in, out2, err2), 2);
  EXPECT_NE(err2.str().find("cannot make the folder"), std::string::npos) << err2.str();
}

}  // namespace
