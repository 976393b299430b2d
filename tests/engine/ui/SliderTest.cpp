/*
 * Tests a slider through pointer input and through its setters. The fixture builds the track, a
 * fill area and a fill rectangle, and records each value the slider reports. The drag test turns
 * screen positions into values and checks the fill along with them; the parameterised cases check
 * clamping, rounding and when listeners are told.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

// A 1000-unit track from x = 40 to 1040, at scale 1 (1080 x 1920 screen).
struct SliderScene : UiTestScene {
  SliderScene() {
    RectTransform& rt = AddRect("Slider", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {1000, 60});
    rt.gameObject().AddComponent<Image>();
    slider = &rt.gameObject().AddComponent<Slider>();
    RectTransform& fillArea =
        AddRect("FillArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &rt.gameObject());
    fill = &AddRect("Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &fillArea.gameObject());
    // The fill lies on top of the track, so it is kept out of hit testing.
    fill->gameObject().AddComponent<Image>().SetRaycastTarget(false);
    slider->SetFillRect(fill);
    slider->onValueChanged().Subscribe([this](float v) { values.push_back(v); });
  }
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> values;
};

TEST(SliderDrag, PressAndDragSetTheValueAlongTheTrack) {
  SliderScene s;
  s.slider->SetMinValue(0);
  s.slider->SetMaxValue(2);
  // (290 - 40) / 1000 = 0.25 of the track, times the range of 2 gives 0.5.
  s.Down({290, 960});  // a quarter along
  EXPECT_NEAR(s.slider->value(), 0.5f, 1e-4f);
  EXPECT_TRUE(s.input.IsPointerClaimedByUI());
  s.Move({790, 960});
  EXPECT_NEAR(s.slider->value(), 1.5f, 1e-4f);
  // x = 790 is 0.75 along the track, so the fill covers 750 of its 1000 pixels.
  EXPECT_NEAR(s.fill->screenRect().width, 750.0f, 0.01f);
  s.Move({2000, 300});  // past the end and off the slider: still dragging, clamped
  EXPECT_FLOAT_EQ(s.slider->value(), 2.0f);
  // Goes straight to the input without running a frame, so the release has to apply the final
  // position itself: (540 - 40) / 1000 * 2 = 1.
  s.input.PointerMove({540, 960});  // moved and released between two frames: ends in the middle
  s.Up({540, 960});
  EXPECT_NEAR(s.slider->value(), 1.0f, 1e-4f);
  s.Move({40, 960});  // moves after the release change nothing
  EXPECT_NEAR(s.slider->value(), 1.0f, 1e-4f);
  // The four changes are 0.5, 1.5, 2 and 1; setting the range reported nothing because the value
  // stayed at 0.
  ASSERT_EQ(s.values.size(), 4u);
  EXPECT_NEAR(s.values.back(), 1.0f, 1e-4f);
}

struct ValueCase {
  float min, max;
  bool whole;
  float set;
  float expected;
  bool notified;
};

class SliderValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SliderValues, ClampRoundAndNotifyOnlyOnChange) {
  const ValueCase& c = GetParam();
  SliderScene s;
  // The maximum goes first so that a minimum such as 2 is applied when the upper end is already 5.
  s.slider->SetMaxValue(c.max);
  s.slider->SetMinValue(c.min);
  s.slider->SetWholeNumbers(c.whole);
  // Drops reports caused by the range setup, for example the value moving from 0 to a minimum of
  // 2, so that only SetValue is judged.
  s.values.clear();
  s.slider->SetValue(c.set);
  EXPECT_FLOAT_EQ(s.slider->value(), c.expected);
  EXPECT_EQ(!s.values.empty(), c.notified);
}

// With whole numbers 3.6 rounds to 4. NaN is ignored: the value stays at 0 and nobody is notified.
INSTANTIATE_TEST_SUITE_P(Values, SliderValues,
                         ::testing::Values(ValueCase{0, 1, false, 0.25f, 0.25f, true},
                                           ValueCase{0, 1, false, 7.0f, 1.0f, true},
                                           ValueCase{0, 1, false, -3.0f, 0.0f, false},  // already 0
                                           ValueCase{0, 10, true, 3.6f, 4.0f, true},
                                           ValueCase{2, 5, false, 1.0f, 2.0f,
                                                     false},  // min moved it already
                                           ValueCase{0, 1, false, NAN, 0.0f, false}));

}  // namespace
}  // namespace engine::ui
