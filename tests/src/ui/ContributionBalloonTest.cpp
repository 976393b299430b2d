// The contribution balloon: which frame, level text and icon each grade-up shows, its rows, and
// the targets it refuses.
#include "ui/ContributionBalloon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "ui/ItemCountRow.h"
#include "ui/SmoothScaler.h"

namespace {

using Parts = std::vector<engine::Ref<engine::GameObject>>;

// Shows grade-up costs in a balloon and compares the names of the parts that are then visible. The
// target and grade passed to Show decide the family of frames, the level text and the icon, while
// the number of entries decides which frame of the family appears and how many rows are filled.
// Shown() gathers the visible parts into one list that is compared whole, so a part left over from
// an earlier call fails a test just as a missing one does.
class ContributionBalloonTest : public testing::Test {
 protected:
  ContributionBalloonTest() {
    scene.Emplace<engine::tween::TweenManager>();
    // Keeps the components from waking until the constructor ends, when the icons, frames and rows
    // are all assigned.
    engine::Scene::BuildScope build(scene);
    auto& root = scene.CreateGameObject("Balloon");
    root.AddComponent<SmoothScaler>();
    balloon = &root.AddComponent<ContributionBalloon>();
    auto part = [&](const std::string& name) {
      return engine::Ref<engine::GameObject>(scene.CreateGameObject(name, &root.transform()));
    };
    balloon->iconPlayerGrade2 = part("IconPlayerGrade2");
    balloon->iconPlayerGrade3 = part("IconPlayerGrade3");
    balloon->gradeText = &part("Level")->AddComponent<engine::ui::Text>("", 40.0f);
    // The frames are pushed in order of size, so n entries use index n - 1: three entries show
    // GradeUp3.
    for (int k = 1; k <= 3; ++k) {
      balloon->balloonsPlain.push_back(part("Plain" + std::to_string(k)));
      balloon->balloonsForGradeUp.push_back(part("GradeUp" + std::to_string(k)));
      balloon->balloonsForFacility.push_back(part("Facility" + std::to_string(k)));
    }
    // Four rows are one more than the tests fill at most, so Row3 has to stay hidden even with
    // three entries.
    for (int i = 0; i < 4; ++i) {
      auto& row = part("Row" + std::to_string(i))->AddComponent<ItemCountRow>();
      // The count text hangs below its row and is hidden with it, so Shown() lists only the row.
      row.countText = &scene.CreateGameObject("Count", &row.transform())
                           .AddComponent<engine::ui::Text>("", 40.0f);
      balloon->itemCountRows.emplace_back(&row);
    }
  }

  // The names of the frames, icons and rows shown, in field order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    // Reads the object's own flag and not its parents', so the list says what is on screen only
    // while the balloon itself is active. Null references are skipped.
    auto add = [&](const engine::GameObject* go) {
      if (go && go->activeSelf()) names.push_back(go->name());
    };
    add(balloon->iconPlayerGrade2.Get());
    add(balloon->iconPlayerGrade3.Get());
    add(&balloon->gradeText->gameObject());
    // Expected lists must keep this order: icons, level text, plain, grade-up and facility frames,
    // then rows.
    for (const Parts* frames :
         {&balloon->balloonsPlain, &balloon->balloonsForGradeUp, &balloon->balloonsForFacility})
      for (const auto& f : *frames)
        add(f.Get());
    for (const auto& row : balloon->itemCountRows)
      add(&row->gameObject());
    return names;
  }

  engine::Scene scene;
  ContributionBalloon* balloon = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(ContributionBalloonTest, AFirstSelfGradeUpShowsThePlainFrameWithoutALevel) {
  balloon->Show(GradeUpTarget::SelfGrade, 1, {{ItemType::Money, 150}});
  EXPECT_TRUE(balloon->gameObject().activeSelf());
  EXPECT_EQ(Shown(), (Names{"Plain1", "Row0"}));
  EXPECT_EQ(balloon->itemCountRows[0]->currentText(), "150");
  EXPECT_EQ(balloon->itemCountRows[0]->currentItemType(), ItemType::Money);
}

TEST_F(ContributionBalloonTest, LaterSelfGradeUpsShowTheGradeUpFrameAndTheLevel) {
  balloon->Show(GradeUpTarget::SelfGrade, 1, {{ItemType::Money, 150}});
  // The balloon is still open from grade 1, so this call must also take Plain1 away and replace
  // 150 in the row.
  balloon->Show(GradeUpTarget::SelfGrade, 2, {{ItemType::Money, 300}});
  EXPECT_EQ(Shown(), (Names{"Level", "GradeUp1", "Row0"}));
  EXPECT_EQ(balloon->gradeText->text(), "LEVEL<size=133%>2</size>");
  EXPECT_EQ(balloon->itemCountRows[0]->currentText(), "300");
}

TEST_F(ContributionBalloonTest, ThreeEntriesShowTheThirdFrameAndThreeRowsWithZeroCountsKept) {
  // Wheat costs 0 but still counts as an entry: it takes the second row, and the list length of 3
  // picks the third frame.
  balloon->Show(GradeUpTarget::SelfGrade, 3,
                {{ItemType::Money, 40}, {ItemType::Wheat, 0}, {ItemType::Flour, 2}});
  EXPECT_EQ(Shown(), (Names{"Level", "GradeUp3", "Row0", "Row1", "Row2"}));
  EXPECT_EQ(balloon->gradeText->text(), "LEVEL<size=133%>3</size>");
  EXPECT_EQ(balloon->itemCountRows[1]->currentText(), "0");
  EXPECT_EQ(balloon->itemCountRows[1]->currentItemType(), ItemType::Wheat);
  EXPECT_EQ(balloon->itemCountRows[2]->currentText(), "2");
}

// One table row: the grade handed to Show and the complete list of parts expected afterwards.
struct IconCase {
  int grade;    // the player grade the row grants
  Names shown;  // what the balloon then shows
};

// Runs the balloon test once for each IconCase, with a newly built scene every time.
class PlayerGradeIcons : public ContributionBalloonTest,
                         public testing::WithParamInterface<IconCase> {};

TEST_P(PlayerGradeIcons, APlayerGradeUpShowsTheIconOfTheGradeItGrants) {
  balloon->Show(GradeUpTarget::PlayerSpeed, GetParam().grade, {{ItemType::Money, 300}});
  EXPECT_EQ(Shown(), GetParam().shown);
}

// The icon's number is one above the grade passed: 1 gives IconPlayerGrade2 and 2 gives
// IconPlayerGrade3. Grade 3 has no icon, but the facility frame and the row still appear.
INSTANTIATE_TEST_SUITE_P(ContributionBalloonTest, PlayerGradeIcons,
                         testing::Values(IconCase{1, {"IconPlayerGrade2", "Facility1", "Row0"}},
                                         IconCase{2, {"IconPlayerGrade3", "Facility1", "Row0"}},
                                         IconCase{3, {"Facility1", "Row0"}}));

TEST_F(ContributionBalloonTest, AnEmptyListHidesTheBalloon) {
  // Opens the balloon first, so that the empty list has something to hide.
  balloon->Show(GradeUpTarget::SelfGrade, 2, {{ItemType::Money, 300}});
  balloon->Show(GradeUpTarget::SelfGrade, 2, {});
  EXPECT_FALSE(balloon->gameObject().activeSelf());
}

TEST_F(ContributionBalloonTest, ShowRestoresTheRestSizeAtOnce) {
  // Puts the balloon half way into a shrink, with ratio and scale both at 0.5. No scene step
  // follows Show, so the rest size of 0.75 must be set by the call itself and not by an animation.
  balloon->_shrinkRatio = 0.5f;
  balloon->transform().SetLocalScale(engine::Vec3(0.5f));
  balloon->Show(GradeUpTarget::None, 0, {{ItemType::Money, 5}});
  EXPECT_FLOAT_EQ(balloon->_shrinkRatio, 0.75f);
  EXPECT_FLOAT_EQ(balloon->transform().localScale().x, 0.75f);
}

TEST_F(ContributionBalloonTest, TargetsThatNothingGradesUpAreRefusedNamingTarget) {
  for (GradeUpTarget target :
       {GradeUpTarget::BuildMill, GradeUpTarget::MillMaxGrade, GradeUpTarget::BuildDonutsFactory,
        GradeUpTarget::DonutsFactoryMaxGrade, GradeUpTarget::AddWorker}) {
    SCOPED_TRACE(static_cast<int>(target));
    try {
      balloon->Show(target, 1, {{ItemType::Money, 10}});
      // Reached only when Show returns normally, which is a failure for these targets.
      ADD_FAILURE() << "no exception";
    } catch (const engine::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "target");
      EXPECT_NE(std::string(e.what()).find(std::to_string(static_cast<int>(target))),
                std::string::npos)
          << "the message carries the value";
    }
    // The same balloon serves the whole loop, so a row filled by one refused call would still be
    // visible in the next round.
    EXPECT_FALSE(balloon->itemCountRows[0]->gameObject().activeSelf()) << "rows not filled";
  }
}

}  // namespace
