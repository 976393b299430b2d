/*
 * Runs one parameterised test over a table of scaler settings and screen sizes, comparing the
 * computed factor with a known value. The reference resolution is 1080 x 1920 throughout, so each
 * expected factor follows from the ratios of screen width and height to it.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::ui {
namespace {

struct ScaleCase {
  CanvasScaler::ScaleMode mode;
  CanvasScaler::ScreenMatchMode match;
  float matchValue;
  Vec2 screen;
  float expected;
};

class CanvasScalerCases : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalerCases, ScaleFactor) {
  const ScaleCase& c = GetParam();
  CanvasScaler scaler;
  scaler.SetUiScaleMode(c.mode);
  scaler.SetScreenMatchMode(c.match);
  scaler.SetReferenceResolution({1080.0f, 1920.0f});
  scaler.SetMatchWidthOrHeight(c.matchValue);
  // Set in every case, though only the constant pixel size mode returns it; the other rows show
  // that it is ignored there.
  scaler.SetScaleFactor(1.5f);
  EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-5f);
}

using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;
// A 540 x 960 screen is half the reference both ways, so the match value makes no difference. A
// 1080 x 2400 one has ratios 1 and 2400 / 1920 = 1.25: match 0 takes the width's, match 1 the
// height's, Expand the smaller and Shrink the larger.
INSTANTIATE_TEST_SUITE_P(
    Modes, CanvasScalerCases,
    ::testing::Values(
        ScaleCase{Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, {540, 960}, 1.5f},
        ScaleCase{Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {540, 960}, 0.5f},
        ScaleCase{Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, {540, 960}, 0.5f},
        ScaleCase{Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {1080, 2400}, 1.0f},
        ScaleCase{Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, {1080, 2400}, 1.25f},
        // Half-way blends in log space: the geometric mean of both ratios.
        ScaleCase{Mode::ScaleWithScreenSize,
                  Match::MatchWidthOrHeight,
                  0.5f,
                  {1080, 2400},
                  std::sqrt(1.25f)},
        ScaleCase{Mode::ScaleWithScreenSize, Match::Expand, 0, {1080, 2400}, 1.0f},
        ScaleCase{Mode::ScaleWithScreenSize, Match::Shrink, 0, {1080, 2400}, 1.25f},
        // A zero-sized screen (a minimised window) must not give a zero or infinite factor.
        ScaleCase{Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {0, 0}, 1.0f}));

}  // namespace
}  // namespace engine::ui
