// Count rows and balloons.
#include "ui/ItemCountRow.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "ui/NumberFormat.h"
#include "ui/SalesGoalBalloon.h"

namespace {

// Checks how counts become text and how a count row and a sales goal balloon choose what is
// visible. A row picks its icon by item kind and writes either a plain count or a fraction, with
// the same grouping of thousands that FormatGrouped gives. It also remembers what it showed last,
// so an identical call touches nothing; several tests depend on the order of calls for that
// reason.
TEST(NumberFormat, ThousandsSeparators) {
  struct Case {
    long long value;
    const char* text;
  };
  // 999 and 1234 lie on either side of the first separator, and -5000 shows that the sign is not
  // counted as a digit.
  for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1234, "1,234"}, Case{-5000, "-5,000"},
                        Case{1234567, "1,234,567"}})
    EXPECT_EQ(UI::FormatGrouped(c.value), c.text);
}

class ItemCountRowTest : public ::testing::Test {
 protected:
  engine::Scene scene;
  ItemCountRow* row = nullptr;
  engine::GameObject *money = nullptr, *wheat = nullptr, *flour = nullptr;
  engine::ui::Text* text = nullptr;
  void SetUp() override {
    auto& go = scene.CreateGameObject("Row");
    row = &go.AddComponent<ItemCountRow>();
    money = &scene.CreateGameObject("Money", &go.transform());
    wheat = &scene.CreateGameObject("Wheat", &go.transform());
    flour = &scene.CreateGameObject("Flour", &go.transform());
    text = &scene.CreateGameObject("Text", &go.transform()).AddComponent<engine::ui::Text>();
    row->iconMoney = money;
    row->iconWheat = wheat;
    row->iconFlour = flour;
    row->countText = text;
  }
};

TEST_F(ItemCountRowTest, ShowsTheKindsIconAndAFraction) {
  row->ShowAsFraction(ItemType::Flour, 1234, 5000);
  EXPECT_EQ(text->text(), "1,234/5,000");
  EXPECT_TRUE(flour->activeSelf());
  EXPECT_FALSE(wheat->activeSelf());
  EXPECT_FALSE(money->activeSelf());
  // This kind has no icon, so the flour icon of the previous call must go and none may replace it.
  row->Show(ItemType::Unchi, 3);
  EXPECT_FALSE(flour->activeSelf()) << "no icon for other kinds";
  EXPECT_EQ(text->text(), "3");
}

TEST_F(ItemCountRowTest, UnchangedTextsAndKindsAreNotTouched) {
  row->Show(ItemType::Wheat, 7);
  wheat->SetActive(false);  // would be switched back on by a re-apply
  // Both the icon and the text are now altered behind the row's back; applying 7 again would undo
  // the changes and reveal itself.
  text->SetText("changed elsewhere");
  row->Show(ItemType::Wheat, 7);
  EXPECT_FALSE(wheat->activeSelf());
  EXPECT_EQ(text->text(), "changed elsewhere");
}

TEST_F(ItemCountRowTest, AFractionIsShownAgainAfterAPlainCountAndFollowsItsNumbers) {
  row->ShowAsFraction(ItemType::Wheat, 1, 5);
  row->ShowAsFraction(ItemType::Wheat, 1, 5);
  EXPECT_EQ(text->text(), "1/5");
  // Same kind and same count as the fraction before it. Show must still replace the text and
  // forget the fraction, or the next ShowAsFraction would pass for unchanged and leave "1"
  // standing.
  row->Show(ItemType::Wheat, 1);
  EXPECT_EQ(text->text(), "1");
  row->ShowAsFraction(ItemType::Wheat, 1, 5);
  EXPECT_EQ(text->text(), "1/5");
  // Changes only the second number, and the later call only the first, so each must trigger an
  // update by itself.
  row->ShowAsFraction(ItemType::Wheat, 1, 6);
  EXPECT_EQ(text->text(), "1/6");
  row->ShowAsFraction(ItemType::Wheat, 2000, 6);
  EXPECT_EQ(text->text(), "2,000/6");
}

TEST(SalesGoalBalloon, ShowPicksTheBackgroundForTheNumberOfLines) {
  engine::Scene scene;
  auto& go = scene.CreateGameObject("Balloon");
  auto& balloon = go.AddComponent<SalesGoalBalloon>();
  auto& one = scene.CreateGameObject("One", &go.transform());
  auto& two = scene.CreateGameObject("Two", &go.transform());
  // The list is ordered by number of lines, so Show(2) picks the second entry.
  balloon.balloons = {&one, &two};
  balloon.Show(2);
  EXPECT_TRUE(two.activeSelf());
  EXPECT_FALSE(one.activeSelf());
  // Without lines the balloon's own object is switched off, not just its backgrounds.
  balloon.Show(0);
  EXPECT_FALSE(go.activeSelf());
}

}  // namespace
