// What the oil jack and the oil changer share: the bursts, the tap and the report of a grade-up.
#include "production/OilFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/ConfigStore.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/Haptics.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "sound/Sound.h"
#include "tests/src/support/IdleField.h"

namespace {

using engine::Vec3;
using testing_support::IdleField;

// A burst whose template is already scaled, so that a size change shows as a product.
engine::PrefabRef Burst(const char* name) {
  return engine::Prefab::Make(name, [](engine::GameObject& root) {
    root.transform().SetLocalScale(Vec3(1.5f));
    root.AddComponent<engine::ParticleSystem>();
  });
}

struct Machine {
  const char* name;  // the test's name for it
  // Adds the machine to its object and registers it with the idle controller.
  OilFactory& (*add)(engine::GameObject&, IdleGameController&);
  float burstScale;               // the grade-up burst's local scale: the template's 1.5 times
                                  // 2 for the jack, 2.4 for the changer
  const char* eventOfThirdGrade;  // what a grade-up to grade 3 on the first stage reports
};

const Machine kMachines[] = {
    {"OilJack",
     [](engine::GameObject& go, IdleGameController& idle) -> OilFactory& {
       auto& jack = go.AddComponent<OilJack>();
       idle.oilJack = &jack;
       return jack;
     },
     3.0f, "Event:Stage01_GradeUpRedFactory_Lv03"},
    {"OilChanger",
     [](engine::GameObject& go, IdleGameController& idle) -> OilFactory& {
       auto& changer = go.AddComponent<OilChanger>();
       idle.oilChanger = &changer;
       return changer;
     },
     3.6f, "Event:Stage01_GradeUpYellowFactory_Lv03"},
};

class OilFactoryGradeUp : public testing::TestWithParam<Machine> {
 protected:
  void SetUp() override {
    Store::ConfigStore::Instance().vibrationEnabled = true;
    Sound::Attach(field.scene, engine::Resources(testing_support::ShippedResources()),
                  engine::AudioDevice::OpenSilent());
    events = GameAnalyticsEventTracker::Sink().Subscribe(
        [this](const std::string& e) { sent.push_back(e); });
  }
  void TearDown() override {
    GameAnalyticsEventTracker::Sink().Unsubscribe(events);
    Sound::Shutdown();
  }

  // Raises the grade as the contribution area does, and tells the machine.
  void GradeUpTo(int grade) {
    machine->SetGrade(grade);
    static_cast<BaseContributable*>(machine)->OnGradeUp(grade);
  }
  std::vector<engine::GameObject*> Named(const char* name) const {
    std::vector<engine::GameObject*> found;
    for (auto* p : field.scene.FindObjectsOfType<engine::ParticleSystem>())
      if (p->gameObject().name() == name) found.push_back(&p->gameObject());
    return found;
  }

  OilFactory* machine = nullptr;
  IdleField field{[this](engine::Scene& s, IdleGameController& idle) {
    idle.activatedParticle = Burst("ActivatedBurst");
    idle.gradeUpParticle = Burst("GradeUpBurst");
    auto& go = s.CreateGameObject("Machine");
    go.transform().SetPosition({4, 0, -2});
    machine = &GetParam().add(go, idle);
  }};
  engine::Haptics& haptics = field.scene.Emplace<engine::Haptics>(true);
  std::vector<std::string> sent;      // analytics events, in order
  engine::SubscriptionId events = 0;  // the subscription to the analytics sink
};

TEST_P(OilFactoryGradeUp, TheFirstGradeShowsOnlyTheActivatedBurst) {
  GradeUpTo(1);
  const auto activated = Named("ActivatedBurst");
  ASSERT_EQ(activated.size(), 1u);
  EXPECT_NEAR(glm::distance(activated[0]->transform().position(), Vec3(4, 0, -2)), 0.0f, 1e-5f);
  EXPECT_NEAR(activated[0]->transform().localScale().x, 1.5f, 1e-5f) << "its own size";
  EXPECT_TRUE(Named("GradeUpBurst").empty());
  EXPECT_TRUE(haptics.requests().empty());
  EXPECT_TRUE(sent.empty());
}

TEST_P(OilFactoryGradeUp, LaterGradesShowAScaledBurstTapAndReportTheGradeBelow) {
  GradeUpTo(3);
  const auto burst = Named("GradeUpBurst");
  ASSERT_EQ(burst.size(), 1u);
  EXPECT_NEAR(glm::distance(burst[0]->transform().position(), Vec3(4, 0, -2)), 0.0f, 1e-5f);
  const Vec3 scale = burst[0]->transform().localScale();
  EXPECT_NEAR(glm::distance(scale, Vec3(GetParam().burstScale)), 0.0f, 1e-5f);
  EXPECT_EQ(burst[0]->transform().parent(), nullptr) << "left in the scene, not on the machine";
  EXPECT_TRUE(Named("ActivatedBurst").empty());
  EXPECT_EQ(haptics.requests(), std::vector<std::int64_t>{6});
  EXPECT_EQ(sent, std::vector<std::string>{GetParam().eventOfThirdGrade});
}

INSTANTIATE_TEST_SUITE_P(Machines, OilFactoryGradeUp, testing::ValuesIn(kMachines),
                         [](const testing::TestParamInfo<Machine>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
