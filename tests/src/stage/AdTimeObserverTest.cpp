// The idle game gets back the time a full-screen ad took: the real time less the game time that
// passed while it was up, at most 180 s, goes to the oil jack's and the oil changer's catch-up.
#include "stage/AdTimeObserver.h"

#include <gtest/gtest.h>

#include <vector>

#include "production/BaseFactory.h"
#include "production/FactoryController.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "publishing/LumbraPublishing.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/Publishing.h"

namespace {

using Lumbra::LumbraPublishing;
using testing_support::IdleField;

// A factory that only adds up the time it is told to catch up.
class CatchUpFactory : public BaseFactory {
 public:
  Store::BaseFactoryState state;
  Store::Stock max{{10}, 3, 5};
  std::vector<ItemType> kinds{ItemType::Wheat};
  double advanced = 0.0;  // seconds of ForceAdvanceTime

  const std::vector<ItemType>& SourceItemTypes() const override { return kinds; }
  Store::BaseFactoryState* State() const override {
    return const_cast<Store::BaseFactoryState*>(&state);
  }
  const Store::Stock& MaxStock() const override { return max; }
  const std::vector<ContributionList>& RequiredContributions() const override { return none; }
  GradeUpTargetList GradeUpTargets() const override { return {}; }
  void OnGradeUp(int) override {}
  bool IsContributable() const override { return false; }
  void AddToSources(Collectable*, Action, bool, bool) override {}
  void MoveSourcesToDistribution(Action done, bool) override { done(); }
  Collectable* FindLastDistributionIfExists() const override { return nullptr; }
  void ReleaseDistribution(Collectable&) override {}
  void ForceAdvanceTime(float dt) override { advanced += dt; }

 private:
  std::vector<ContributionList> none;
};

// The idle game with publishing: the jack's and the changer's controllers pace catch-up
// factories (the machines themselves stay switched off), the observer and the facade with an
// interstitial unit.
class AdTimeObserverTest : public testing::Test {
 protected:
  CatchUpFactory* jackFactory = nullptr;
  CatchUpFactory* changerFactory = nullptr;
  IdleField field{[this](engine::Scene& s, IdleGameController& idle) {
    testing_support::InstallPublishingStandIns(s);
    testing_support::AddPublishing(s, [](LumbraPublishing& f) {
      f.maxAndroidInterstitialAdUnitId = testing_support::kInterstitialId;
    });
    s.CreateGameObject("AdTimeObserver").AddComponent<AdTimeObserver>();
    jackFactory = &Machine<OilJack>(s, idle.oilJack);
    changerFactory = &Machine<OilChanger>(s, idle.oilChanger);
  }};

  template <class M>
  CatchUpFactory& Machine(engine::Scene& s, engine::Ref<M>& slot) {
    auto& paced = s.CreateGameObject("Paced");
    auto& factory = paced.AddComponent<CatchUpFactory>();
    factory.state.isActive = true;
    factory.state.grade = 1;
    auto& controller = paced.AddComponent<FactoryController>();
    controller.factory = &factory;
    auto& machineObject = s.CreateGameObject("Machine");
    machineObject.SetActive(false);
    auto& machine = machineObject.AddComponent<M>();
    machine.factoryController = &controller;
    slot = &machine;
    return factory;
  }
};

TEST_F(AdTimeObserverTest, AnAdOnScreenForFiveMinutesGivesTheIdleGameOneHundredAndEightySeconds) {
  field.Seconds(2.0);
  ASSERT_TRUE(LumbraPublishing::IsInterstitialAdReady());
  LumbraPublishing::ShowInterstitialAd();
  for (int minute = 0; minute < 5; ++minute)
    field.scene.Step(60.0f);  // real time runs while the ad is up; game time does not
  const double gameTime = field.scene.time().time();
  testing_support::TapButton(
      field.scene, field.scene.Require<engine::AdMediationService>().overlay().closeButton(),
      1.0f / 30.0f);
  EXPECT_EQ(jackFactory->advanced, 0.0) << "the game hears of the hide once it runs again";
  field.Frames(1);
  EXPECT_EQ(jackFactory->advanced, 180.0);
  EXPECT_EQ(changerFactory->advanced, 180.0);
  EXPECT_NEAR(field.scene.time().time() - gameTime, 1.0 / 30.0, 1e-6);
}

TEST_F(AdTimeObserverTest, AnAdDuringWhichGameTimeRanGivesOnlyTheDifference) {
  field.scene.time().SetTimeScale(0.5f);
  LumbraPublishing::OnBeforeShowRewardedAdEvent().Invoke();
  field.Frames(10, 0.1f);  // 1 s of real time, 0.5 s of game time
  LumbraPublishing::OnAfterHideRewardedAdEvent().Invoke();
  EXPECT_NEAR(jackFactory->advanced, 0.5, 1e-5);
  EXPECT_NEAR(changerFactory->advanced, 0.5, 1e-5);
  LumbraPublishing::OnAfterHideInterstitialEvent().Invoke();
  EXPECT_NEAR(jackFactory->advanced, 0.5, 1e-5) << "a hide without a show gives nothing back";
}

TEST(AdTimeObserver, TheLostTimeIsRealLessGameTimeClampedToZeroToOneHundredAndEighty) {
  struct Case {
    double realShown, timeShown, realHidden, timeHidden, lost;
  };
  for (const Case& c : {Case{0, 0, 300, 0, 180}, Case{10, 4, 11, 4.5, 0.5}, Case{2, 2, 7, 7, 0},
                        Case{0, 0, 1, 3, 0}, Case{5, 1, 185, 1, 180}})
    EXPECT_DOUBLE_EQ(
        AdTimeObserver::LostSeconds(c.realShown, c.timeShown, c.realHidden, c.timeHidden), c.lost)
        << c.realShown << " " << c.timeShown << " " << c.realHidden << " " << c.timeHidden;
}

}  // namespace
