// Contributions are the saved record's own list: what is changed through it is what gets saved.
#include "contribution/BaseContributable.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "tests/src/support/TempPrefs.h"

namespace {

// A contributable whose record is the oil jack's in the permanent store, or none.
class Contributable : public BaseContributable {
 public:
  // Clearing this makes ContributableState return null, so one component can be tested with and
  // without a record.
  bool attached = true;  // the record is attached

  // The base hands out a reference, so the empty list has to be a member; a temporary would
  // dangle.
  const std::vector<ContributionList>& RequiredContributions() const override { return _none; }
  GradeUpTargetList GradeUpTargets() const override { return {}; }
  void OnGradeUp(int) override {}
  bool IsContributable() const override { return true; }

 protected:
  // Points into the permanent store's own record and passes on no ownership.
  Store::BaseContributableState* ContributableState() const override {
    return attached ? &Store::PermanentStore::Instance().oilJack : nullptr;
  }

 private:
  std::vector<ContributionList> _none;  // no requirements
};

TEST(BaseContributableTest, AnInPlaceChangeOfTheContributionsIsSaved) {
  // Declared before the scene, so it is destroyed after it.
  testing_support::TempPrefs prefs;
  engine::Scene scene;
  prefs.Install(scene);
  auto& c = scene.CreateGameObject("Machine").AddComponent<Contributable>();
  c.SetContributions({4, 0});
  // Both edits go through the returned list, with no setter call afterwards: {4, 0} becomes {5,
  // 0}, then {5, 0, 7}, and Save has to write exactly that.
  c.Contributions()[0] += 1;
  c.Contributions().push_back(7);
  Store::PermanentStore::Instance().Save(false);
  const auto saved = nlohmann::json::parse(
      prefs.store().GetString(Store::PermanentStore::PlayerPrefsKey))["oilJack"]["contributions"];
  EXPECT_EQ(saved, nlohmann::json::parse("[5, 0, 7]"));
}

TEST(BaseContributableTest, WithoutARecordReadsAreEmptyAndChangesAreRefused) {
  engine::Scene scene;
  auto& c = scene.CreateGameObject("Machine").AddComponent<Contributable>();
  c.attached = false;
  // The const view selects the reading overload, which gives an empty list; the same call on the
  // non-const object is the one whose change must throw.
  const BaseContributable& view = c;
  EXPECT_TRUE(view.Contributions().empty());
  EXPECT_THROW(c.Contributions().push_back(1), engine::InvalidOperationException);
  EXPECT_TRUE(view.Contributions().empty()) << "nothing was written anywhere";
}

TEST(BaseContributableTest, AtMaxGradeWhenTheGradeReachesTheMaxOrThereIsNoRecord) {
  testing_support::TempPrefs prefs;
  engine::Scene scene;
  prefs.Install(scene);
  auto& c = scene.CreateGameObject("Machine").AddComponent<Contributable>();
  struct Case {
    int grade, maxGrade;
    bool atMax;
  };
  // The grade counts as max from equality upwards, so 4 of 3 is at max, and so is 0 of 0.
  for (const Case& k : {Case{0, 0, true}, Case{1, 3, false}, Case{3, 3, true}, Case{4, 3, true}}) {
    c.SetGrade(k.grade);
    c.SetMaxGrade(k.maxGrade);
    EXPECT_EQ(c.IsMaxGrade(), k.atMax) << k.grade << " of " << k.maxGrade;
  }
  // The max is still 3 from the last case, so grade 1 would not be at max with its record; only
  // detaching can make the check true.
  c.SetGrade(1);
  c.attached = false;
  EXPECT_TRUE(c.IsMaxGrade()) << "no record reads as grade 0 of 0";
}

}  // namespace
