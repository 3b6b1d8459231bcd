/*
 * Writes each take of the game's synthesised clips to a WAV file and prints two tables: meter
 * readings for every take, then how far apart similar clips sound. dumpSounds synthesises the
 * clips once and uses that one set for the files, the readings and printDistances, so all three
 * come from the same samples. A folder or file that cannot be written ends the run at once,
 * leaving the files already made.
 */
#include "app/sound_dump.h"

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

#include "app/driver/driver.h"
#include "engine/sound_meter.h"
#include "engine/wav_file.h"
#include "game/sound/clip_catalogue.h"

namespace app {

namespace {

// How far apart the clips of a kind lie over third-octave spectra, every pair, first takes.
void printDistances(const std::vector<sound::SynthesisedClip>& clips, std::ostream& out) {
  out << "\nspectral distance dB (third-octave bands, first takes)\n";
  // Clips are grouped by the start of their name and compared only within a group; a clip with
  // none of these prefixes gets no row.
  for (std::string_view kind : {"shot_", "impact_", "footstep_"}) {
    std::vector<std::pair<std::string, eng::meter::Spectrum>> spectra;
    for (const sound::SynthesisedClip& clip : clips)
      if (clip.name.starts_with(kind))
        spectra.emplace_back(clip.name, eng::meter::thirdOctaveSpectrum(clip.pcm().samples));
    // j starts after i, so a pair is printed once and no clip meets itself: four clips give 3 + 2
    // + 1 = 6 rows.
    for (size_t i = 0; i < spectra.size(); ++i)
      for (size_t j = i + 1; j < spectra.size(); ++j) {
        char line[160];
        std::snprintf(line, sizeof line, "%s %s %.1f\n", spectra[i].first.c_str(),
                      spectra[j].first.c_str(),
                      eng::meter::spectralDistanceDb(spectra[i].second, spectra[j].second));
        out << line;
      }
  }
}

}  // namespace

int dumpSounds(const std::string& folder, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The result is checked as well as the error code, so a path that is not a folder is refused
  // before the synthesis.
  if (ec || !std::filesystem::is_directory(folder)) {
    err << "strike: cannot make the folder " << folder << "\n";
    return driver::kRunBadLine;
  }
  // Nine columns in the order of the snprintf below; the two must change together.
  out << "clip take group target seconds true-peak-dBTP loudest-100ms-LUFS loudest-3s-LUFS "
         "range-LU\n";
  const std::vector<sound::SynthesisedClip> clips = sound::synthesiseClips();
  for (const sound::SynthesisedClip& clip : clips) {
    const sound::GroupSound& group = sound::groupSound(clip.group);
    for (size_t take = 0; take < clip.takes.size(); ++take) {
      const auto& pcm = clip.takes[take];
      const std::string file = clip.takes.size() == 1
                                   ? clip.name + ".wav"
                                   : clip.name + "_" + std::to_string(take + 1) + ".wav";
      if (!eng::writeWav(std::filesystem::path(folder) / file, pcm.samples,
                         eng::synth::kSampleRate)) {
        err << "strike: cannot write " << file << " in " << folder << "\n";
        return driver::kRunBadLine;
      }
      char line[240];
      // The group's name is printed by its length, so it needs no terminating zero; the precision
      // of %.*s has to be an int, hence the cast.
      std::snprintf(line, sizeof line, "%s %zu %.*s %.0f %.2f %.1f %.1f %.1f %.1f\n",
                    clip.name.c_str(), take + 1, int(group.name.size()), group.name.data(),
                    group.target.lufs, pcm.seconds(), eng::meter::truePeakDb(pcm.samples),
                    eng::meter::loudestLufs(pcm.samples), eng::meter::loudestLufs(pcm.samples, 3),
                    eng::meter::loudnessRangeLu(pcm.samples, clip.loop));
      out << line;
    }
  }
  printDistances(clips, out);
  return driver::kRunPassed;
}

}  // namespace app
