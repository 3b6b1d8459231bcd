/*
 * Checks the synthesised sound clips by measuring their samples, and the mapping from surfaces to
 * clip names. The clips are made once, on first use, and shared by the tests through a lookup by
 * name. Effects are checked for length and audible ringing, loops for a smooth join and ambiences
 * for movement, while weapon shots are compared with one another. The lists of expected clips are
 * partly built from the weapon and environment tables, so a new entry there is tested without a
 * change here.
 */
#include "game/sound/clip_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/sound_meter.h"
#include "game/profile/weapon_catalogue.h"
#include "game/sound/clip_names.h"
#include "game/sound/environment_sounds.h"

namespace sound {
namespace {

using eng::synth::kSampleRate;

// Synthesis runs only on the first call; later calls return the same map, so the references handed
// out stay valid between tests.
const std::map<std::string, SynthesisedClip>& catalogue() {
  static const std::map<std::string, SynthesisedClip> byName = [] {
    std::map<std::string, SynthesisedClip> m;
    for (SynthesisedClip& c : synthesiseClips()) m.emplace(c.name, std::move(c));
    return m;
  }();
  return byName;
}

// An unknown name gives a default clip instead of ending the run. Tests that need the clip to
// exist therefore compare its name with the one asked for first.
const SynthesisedClip& clip(const std::string& name) {
  static const SynthesisedClip missing;
  auto it = catalogue().find(name);
  return it == catalogue().end() ? missing : it->second;
}

// Seconds until the sound has died below 1% of its peak for good.
float ringTime(const eng::synth::Pcm& pcm) {
  float threshold = pcm.peak() * 0.01f;
  // Scans from the end, so a quiet gap in the middle does not cut the result short. The index is
  // tested before it is decremented, which stops the unsigned counter at 0. An all-zero clip has
  // no sample above its threshold and gives 0.
  for (size_t i = pcm.samples.size(); i-- > 0;)
    if (std::fabs(pcm.samples[i]) > threshold) return float(i) / kSampleRate;
  return 0;
}

// Both bounds are inclusive, and the lower one also sets how long the clip must keep ringing.
struct Expected {
  std::string name;
  float minSeconds, maxSeconds;
};

std::vector<Expected> everyEffect() {
  std::vector<Expected> e = {
      {"button", 0.02f, 0.15f},
      {"bonus", 0.2f, 1.0f},
      {"powerup", 0.3f, 1.0f},
      {"headshot", 0.2f, 1.0f},
      {"reload", 0.5f, 1.5f},
      {"empty_click", 0.02f, 0.2f},
      {"weapon_switch", 0.15f, 0.6f},
      {"grenade_throw", 0.2f, 0.6f},
      {"grenade_bounce", 0.05f, 0.4f},
      {"explosion", 1.0f, 3.0f},
      {"enemy_shot", 0.2f, 0.8f},
      {"player_hurt", 0.15f, 0.6f},
      {"sniper_bullet_fire", 0.8f, 3.0f},
      {"sniper_bullet_hit", 0.3f, 1.5f},
      {"mission_start", 0.8f, 2.5f},
      {"mission_complete", 1.0f, 2.5f},
      {"mission_failed", 1.0f, 3.0f},
  };
  // Shots, impacts and footsteps take their names from the same functions that ClipNames tests, so
  // a name those functions build without a clip behind it is caught.
  for (const auto& w : profile::allWeapons()) e.push_back({clips::shot(w.name), 0.15f, 1.5f});
  for (std::string_view m :
       {"Concrete", "Metal", "Wood", "Sand", "Snow", "Water", "Glass", "Canvas", "Skin"})
    e.push_back({clips::impact(m), 0.05f, 1.0f});
  for (std::string_view g : {"Asphalt", "Rust", "Wood", "Mud", "Snow", "Water"})
    for (int step : {0, 1}) e.push_back({clips::footstep(g, step), 0.05f, 0.5f});
  return e;
}

// Length alone would accept a short blip padded with silence, so the sound must also ring for more
// than half its minimum. An explosion of at least 1.0 s must still be above 1% of its peak after
// 0.5 s.
TEST(ClipCatalogue, EveryEffectExistsIsAudibleAndHasItsLength) {
  for (const Expected& e : everyEffect()) {
    SCOPED_TRACE(e.name);
    const SynthesisedClip& c = clip(e.name);
    ASSERT_EQ(c.name, e.name) << "not synthesised";
    EXPECT_NE(c.bus(), Bus::Music);
    EXPECT_FALSE(c.loop);
    EXPECT_GE(c.pcm().seconds(), e.minSeconds);
    EXPECT_LE(c.pcm().seconds(), e.maxSeconds);
    EXPECT_GT(ringTime(c.pcm()), e.minSeconds * 0.5f) << "dies away at once";
  }
}

// Menu music is expected to last 8 s and each environment's ambience 10 s, within a millisecond.
std::vector<std::pair<std::string, float>> everyLoop() {
  std::vector<std::pair<std::string, float>> loops = {{std::string(clips::kMenuMusic), 8.0f}};
  for (const EnvironmentSound& e : environmentSounds())
    loops.emplace_back(std::string(e.ambience), 10.0f);
  return loops;
}

TEST(ClipCatalogue, LoopsJoinWithoutAClick) {
  for (const auto& [name, seconds] : everyLoop()) {
    SCOPED_TRACE(name);
    const SynthesisedClip& c = clip(name);
    ASSERT_EQ(c.name, name);
    EXPECT_EQ(c.bus(), Bus::Music);
    EXPECT_TRUE(c.loop);
    EXPECT_NEAR(c.pcm().seconds(), seconds, 1e-3);
    // The seam (last sample to first) steps no further than neighbouring samples do inside.
    const auto& s = c.pcm().samples;
    float largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i)
      largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    // If the largest step inside the loop is 0.02, going from 0.01 at the end to -0.02 at the
    // start is a jump of 0.03 and fails.
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep);
    // Something sounds across the seam, so the join is heard and not hidden by silence.
    EXPECT_GT(std::fabs(s.back()) + std::fabs(s[s.size() / 2]), 0);
  }
}

// An ambience that never changes is heard as a hum and then not at all: each one moves by at
// least 3 LU over its loop, as it plays round and round.
TEST(ClipCatalogue, EveryEnvironmentHasAnAmbienceThatMoves) {
  for (const EnvironmentSound& e : environmentSounds()) {
    const SynthesisedClip& c = clip(std::string(e.ambience));
    ASSERT_EQ(c.name, e.ambience);
    EXPECT_GE(eng::meter::loudnessRangeLu(c.pcm().samples, true), 3.0f) << e.environment;
  }
}

// Comparing the longest ring of one group with the shortest of the next puts every weapon of the
// first below every weapon of the second, not just their averages.
TEST(ClipCatalogue, SnipersRingLongerThanAssaultRiflesAndTheAutomaticsAreQuickest) {
  auto ring = [](std::string_view weapon) { return ringTime(clip(clips::shot(weapon)).pcm()); };
  float longestAutomatic = std::max(ring("MP5"), ring("AK47"));
  float shortestAssault = std::min({ring("M4"), ring("C46"), ring("MK16")});
  float longestAssault = std::max({ring("M4"), ring("C46"), ring("MK16")});
  float shortestSniper =
      std::min({ring("AS50"), ring("S32A"), ring("KSR29"), ring("DragonOv"), ring("MSR")});
  EXPECT_LT(longestAutomatic, shortestAssault);
  EXPECT_LT(longestAssault, shortestSniper);
}

// Compares each pair once, sample by sample; ten weapons would make 45 comparisons.
TEST(ClipCatalogue, EachWeaponHasItsOwnShot) {
  const auto weapons = profile::allWeapons();
  for (size_t i = 0; i < weapons.size(); ++i)
    for (size_t j = i + 1; j < weapons.size(); ++j)
      EXPECT_NE(clip(clips::shot(weapons[i].name)).pcm().samples,
                clip(clips::shot(weapons[j].name)).pcm().samples)
          << weapons[i].name << " and " << weapons[j].name;
}

TEST(ClipNames, MaterialsPickTheirFamilysClip) {
  struct Case {
    std::string_view material;
    std::string impact, footstep;
  };
  // Impact and footstep families are chosen separately: Glass has its own impact but the hard
  // footstep. A material the mapping does not know falls back to the hard family for both.
  const Case cases[] = {
      {"Brick", "impact_hard", "footstep_hard_1"},
      {"Rust", "impact_metal", "footstep_metal_1"},
      {"Mud", "impact_dirt", "footstep_dirt_1"},
      {"Glass", "impact_glass", "footstep_hard_1"},
      {"Skin", "impact_flesh", "footstep_hard_1"},
      {"Unobtainium", "impact_hard", "footstep_hard_1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clips::impact(c.material), c.impact) << c.material;
    EXPECT_EQ(clips::footstep(c.material, 0), c.footstep) << c.material;
  }
  // Steps count from 0 and clip names from 1, with two clips to a surface: step 1 gives clip 2,
  // and step 2 comes round to clip 1.
  EXPECT_EQ(clips::footstep("Snow", 1), "footstep_snow_2");
  EXPECT_EQ(clips::footstep("Snow", 2), "footstep_snow_1");
}

}  // namespace
}  // namespace sound
