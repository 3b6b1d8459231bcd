// Every clip as a meter reads it: levelled to its group's loudness with headroom to spare, and
// the sounds of one kind told apart by their spectra.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/sound_meter.h"
#include "game/profile/weapon_catalogue.h"
#include "game/sound/clip_catalogue.h"
#include "game/sound/clip_names.h"

namespace sound {
namespace {

using eng::synth::Pcm;

const std::vector<SynthesisedClip>& catalogue() {
  static const std::vector<SynthesisedClip> clips = synthesiseClips();
  return clips;
}

const SynthesisedClip& clip(const std::string& name) {
  for (const SynthesisedClip& c : catalogue())
    if (c.name == name) return c;
  static const SynthesisedClip missing{"", Group::Interface, false, {Pcm{}}};
  return missing;
}

float distance(const Pcm& a, const Pcm& b) {
  return eng::meter::spectralDistanceDb(eng::meter::thirdOctaveSpectrum(a.samples),
                                        eng::meter::thirdOctaveSpectrum(b.samples));
}

TEST(ClipLevels, EveryTakeSitsAtItsGroupsLoudnessUnderTheCeilingAndStartsAndEndsClean) {
  for (const SynthesisedClip& c : catalogue())
    for (size_t take = 0; take < c.takes.size(); ++take) {
      SCOPED_TRACE(c.name + " take " + std::to_string(take + 1));
      const std::vector<float>& s = c.takes[take].samples;
      const GroupSound& group = groupSound(c.group);
      EXPECT_LE(eng::meter::truePeakDb(s), -1.0f);
      EXPECT_NEAR(eng::meter::loudestLufs(s, group.target.windowSeconds), group.target.lufs, 3.0f);
      double sum = 0;
      for (float v : s) sum += v;
      EXPECT_LT(std::fabs(sum / double(s.size())), 1e-3) << "carries DC";
      if (c.loop) continue;
      EXPECT_LT(std::fabs(s.front()), 0.01f);
      EXPECT_LT(std::fabs(s.back()), 0.01f);
    }
}

// A shot or a blast whose top is flattened against a limit has lost its punch: only a few
// samples may come within half a decibel of its peak.
TEST(ClipLevels, ShotsAndBlastsKeepTheirPeaksSharp) {
  for (const SynthesisedClip& c : catalogue()) {
    if (c.group != Group::Gunfire && c.group != Group::Blasts) continue;
    for (const Pcm& take : c.takes) {
      const float near = take.peak() * std::pow(10.0f, -0.5f / 20);
      int flat = 0;
      for (float v : take.samples) flat += std::fabs(v) >= near;
      EXPECT_LT(flat, 60) << c.name;
    }
  }
}

TEST(ClipLevels, RiflesOfOneClassAreToldApartAndEveryShotHasSeveralTakes) {
  const Pcm& ak = clip(clips::shot("AK47")).pcm();
  EXPECT_GE(distance(ak, clip(clips::shot("M4")).pcm()), 4.0f);
  EXPECT_GE(distance(ak, clip(clips::shot("MP5")).pcm()), 4.0f);
  for (const auto& w : profile::allWeapons()) {
    const SynthesisedClip& shot = clip(clips::shot(w.name));
    ASSERT_GE(shot.takes.size(), 2u) << w.name;
    EXPECT_NE(shot.takes[0].samples, shot.takes[1].samples) << w.name;
  }
}

// Every pair of surfaces, every take against every take.
struct SurfaceTakes {
  std::string name;
  std::vector<const Pcm*> takes;
};
void expectApart(const std::vector<SurfaceTakes>& surfaces, float dB) {
  for (size_t i = 0; i < surfaces.size(); ++i)
    for (size_t j = i + 1; j < surfaces.size(); ++j)
      for (const Pcm* a : surfaces[i].takes)
        for (const Pcm* b : surfaces[j].takes)
          EXPECT_GE(distance(*a, *b), dB) << surfaces[i].name << " and " << surfaces[j].name;
}

TEST(ClipLevels, ImpactsAndFootstepsOfEverySurfaceAreToldApartWithTwoTakesOrMore) {
  std::vector<SurfaceTakes> impacts;
  for (Surface s : impactFamilies()) {
    const SynthesisedClip& c = clip(clips::impact(s));
    EXPECT_GE(c.takes.size(), 2u) << c.name;
    impacts.push_back({c.name, {}});
    for (const Pcm& take : c.takes) impacts.back().takes.push_back(&take);
  }
  expectApart(impacts, 4);
  // Footsteps come as two named takes per ground, one for each foot; the two differ.
  std::vector<SurfaceTakes> steps;
  for (Surface g : groundFamilies()) {
    const Pcm &left = clip(clips::footstep(g, 0)).pcm(), &right = clip(clips::footstep(g, 1)).pcm();
    EXPECT_NE(left.samples, right.samples) << familyName(g);
    steps.push_back({std::string(familyName(g)), {&left, &right}});
  }
  expectApart(steps, 4);
}

}  // namespace
}  // namespace sound
