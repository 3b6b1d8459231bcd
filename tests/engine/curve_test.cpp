/*
 * Checks the value of keyframe curves at chosen times, against numbers that follow from cubic
 * Hermite interpolation. A key is written as time, value, incoming tangent and outgoing tangent.
 * Times before the first key or after the last give that key's value, and a curve without keys
 * gives 0.
 */
#include "engine/curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

struct Sample {
  float time, value;
};

void expectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
  for (const Sample& s : samples) {
    EXPECT_NEAR(curve.evaluate(s.time), s.value, 1e-5f) << "at t=" << s.time;
  }
}

TEST(AnimationCurveTest, EaseOutRisesFastThenSettles) {
  const AnimationCurve easeOut({{0, 0, 0, 2}, {1, 1, 0, 0}});
  // At 0.5 the rise gives 0.5 and the starting slope of 2 adds an eighth of itself, 0.25, which
  // makes 0.75.
  expectSamples(easeOut, {{-1, 0}, {0, 0}, {0.25f, 0.4375f}, {0.5f, 0.75f}, {1, 1}, {3, 1}});
}

TEST(AnimationCurveTest, EaseInOutIsSymmetricAndFlatAtTheEnds) {
  const AnimationCurve curve = AnimationCurve::easeInOut(2, 10, 4, 20);
  // A quarter of the way along, 3/16 - 2/64 = 0.15625 of the rise from 10 to 20 is done, hence
  // 11.5625.
  expectSamples(curve,
                {{0, 10}, {2, 10}, {2.5f, 11.5625f}, {3, 15}, {3.5f, 18.4375f}, {4, 20}, {9, 20}});
}

TEST(AnimationCurveTest, LinearIsAStraightLine) {
  expectSamples(AnimationCurve::linear(1, 4, 3, 0),
                {{0, 4}, {1, 4}, {1.5f, 3}, {2, 2}, {2.9f, 0.2f}, {3, 0}, {5, 0}});
}

TEST(AnimationCurveTest, EachSegmentUsesItsOwnKeys) {
  // Added out of order, and each key's in and out tangents differ, so a segment that took the
  // wrong key or the wrong side's tangent would miss.
  AnimationCurve curve;
  curve.addKey({2, 0, -1, 7});
  curve.addKey({0, 0, 5, 1});
  curve.addKey({1, 1, 0, 2});
  // At 1.5 the segment gives half of 1, plus 2/8 for leaving with slope 2, plus 1/8 for arriving
  // with slope -1: 0.875.
  expectSamples(curve, {{0, 0}, {0.5f, 0.625f}, {1, 1}, {1.5f, 0.875f}, {2, 0}});
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
  expectSamples(AnimationCurve(), {{-5, 0}, {0, 0}, {5, 0}});
  expectSamples(AnimationCurve({{1, 7, 3, 3}}), {{-5, 7}, {1, 7}, {5, 7}});
}

TEST(AnimationCurveTest, KeysAtTheSameTimeMakeAStep) {
  const AnimationCurve step({{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}});
  // At the shared time itself the later key counts, so the step has already been taken at 1.
  expectSamples(step, {{0.999f, 0}, {1, 5}, {1.5f, 5}});
}

TEST(AnimationCurveTest, NanTimeGivesAKeyValue) {
  // NaN compares false with every key time, so a search by comparison has no natural answer; the
  // first key's value is expected.
  EXPECT_EQ(AnimationCurve::linear(0, 3, 1, 4).evaluate(std::nanf("")), 3.0f);
}

}  // namespace
}  // namespace eng
