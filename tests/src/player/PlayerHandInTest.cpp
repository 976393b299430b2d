// The hand-in protocol: the player serves whatever receiver it stands in through IReceiver, and a
// receiver that serves only a standing carrier is skipped while the player is swiped along.
#include <gtest/gtest.h>

#include "contribution/IContributor.h"
#include "contribution/IReceiver.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "player/Player.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TestPlayer.h"

namespace {

using testing_support::IdleField;

// Counts the stays it is offered and takes one red oil each time.
class CountingReceiver : public engine::Behaviour, public IReceiver {
 public:
  bool standingOnly = false;  // answer of ServesStandingContributorsOnly
  int stays = 0;              // OnContributorStay calls so far

  bool ServesStandingContributorsOnly() const override { return standingOnly; }
  void OnContributorStay(IContributor& contributor) override {
    ++stays;
    if (contributor.CanPopItem(ItemType::Wheat, 1)) contributor.PopItem(ItemType::Wheat);
  }
};

struct Case {
  const char* name;   // what the row shows
  bool standingOnly;  // the receiver's kind
  bool swiping;       // the player is dragged along by the pointer
  bool served;        // the receiver is offered stays
};

class PlayerHandIn : public ::testing::TestWithParam<Case> {};

TEST_P(PlayerHandIn, ServesTheReceiverItStandsInUnlessItAsksForAStandingCarrier) {
  const Case c = GetParam();
  Player* player = nullptr;
  CountingReceiver* receiver = nullptr;
  IdleField field([&](engine::Scene& s, IdleGameController& idle) {
    player = &testing_support::AddTestPlayer(s, idle);
    player->gameObject().AddComponent<engine::CapsuleCollider>(engine::Vec3(0, 1, 0), 0.5f, 2.0f,
                                                               1);
    auto& r = s.CreateGameObject("Receiver");  // no tag: the interface alone decides
    r.AddComponent<engine::BoxCollider>(engine::Vec3(0), engine::Vec3(3)).SetIsTrigger(true);
    receiver = &r.AddComponent<CountingReceiver>();
    receiver->standingOnly = c.standingOnly;
  });
  player->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);  // held inside the trigger
  auto& input = engine::Input::Of(field.scene);
  if (c.swiping) {
    input.PointerDown({100, 100});
    input.PointerMove({100, 300});  // a long drag asks for full speed
  }
  field.Frames(1);  // the drag is under way
  receiver->stays = 0;
  for (int i = 0; i < 3; ++i)
    player->PutItem(ItemType::Wheat, nullptr);
  field.Seconds(0.5, 0.02f);
  if (c.served) {
    EXPECT_GT(receiver->stays, 0);
    EXPECT_EQ(player->backpackCount(), 0) << "each stay took one red oil";
  } else {
    EXPECT_EQ(receiver->stays, 0);
    EXPECT_EQ(player->backpackCount(), 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Receivers, PlayerHandIn,
                         ::testing::Values(Case{"MachineOrGoalWhileStanding", false, false, true},
                                           Case{"MachineOrGoalWhileSwiping", false, true, true},
                                           Case{"AreaOrBinWhileStanding", true, false, true},
                                           Case{"AreaOrBinWhileSwiping", true, true, false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
