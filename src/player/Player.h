// Player: the idle-phase character and its backpack — an ordered pile of item objects whose counts
// live in the saved player record. It picks items up when it touches them, hands sources to
// factories, empties oil into the goal tank, discards at the trash box, contributes items and
// money, shows the model of its grade, can walk itself to a point and, at stage clear, pours its
// oil into the jetpack. The pile's layout is BackpackPile's; the statistics of pick-ups are
// ProgressRecorder's.
#pragma once

#include <functional>
#include <vector>

#include "contribution/IContributor.h"
#include "data/ItemType.h"
#include "data/Tags.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "player/BackpackPile.h"

namespace Store {
struct PlayerState;
}
class Collectable;
class HumanAnimation;
class IdleGameRegistry;
class Jetpack;
class IReceiver;
class PlayerMove;

class Player : public engine::Behaviour, public IContributor {
 public:
  static constexpr const char* Tag = PlayerTag;      // the tag of the character's collider object
  static constexpr float AUTO_MOVING_SPEED = 10.0f;  // GoTo's walking speed

  engine::Ref<PlayerMove> playerMove;                           // the swipe movement
  engine::Ref<HumanAnimation> modelNormal1;                     // model at player grade 0
  engine::Ref<HumanAnimation> modelNormal2;                     // model at player grade 1
  engine::Ref<HumanAnimation> modelNormal3;                     // model at player grade 2
  engine::Ref<engine::GameObject> backpackContainer;            // parent of every backpack item
  engine::Vec3 backpackContainerLocalPositionGrade1{0.0f};      // container position at grade 0
  engine::Vec3 backpackContainerLocalPositionGrade2{0.0f};      // at grade 1
  engine::Vec3 backpackContainerLocalPositionGrade3{0.0f};      // at grade 2
  engine::Ref<engine::Transform> backpackLockedRotationAnchor;  // parent of an item flying in
  bool handCarry = false;  // the pile is held between the hands instead of on the back

  float Speed() const;
  int MaxStock() const;
  int MaxStackHeight() const;

  bool CanPutItem(ItemType itemType, int count) const;
  // Puts one unit; a new object is made when item is null (none for money).
  void PutItem(ItemType itemType, Collectable* item);
  bool CanPopItem(ItemType itemType, int count) const override;
  Collectable* PopItem(ItemType itemType) override;
  bool CanPopAnyItem(const std::vector<ItemType>& itemTypes) const override;
  // The topmost pile entry of any listed kind, or null.
  Collectable* PopAnyItem(const std::vector<ItemType>& itemTypes) override;
  void AddMoney(int count) override { AddStock(ItemType::Money, count); }
  // Adds a fractional amount; fractions that add up to within 1e-6 of a whole count as it.
  void AddMoney(double value);
  bool PlaySoundWhenContributing() const override { return true; }

  void UpdateCapacityGrade(int grade);
  void UpdateSpeedGrade(int grade);
  // Flies an object to the pile (not added to it); onComplete runs when it has arrived.
  void GatherAroundBackpack(engine::GameObject& item, bool topOfStack, float duration,
                            std::function<void()> onComplete);
  // Walks to a point at AUTO_MOVING_SPEED with swipe input off; input stays off afterwards.
  void GoTo(const engine::Vec3& worldPosition, std::function<void()> onComplete);
  // Hands every oil unit of the pile to the jetpack within duration.
  void PutOilInJetpack(Jetpack& jetpack, float duration);
  void TemporarilyDisableContribution(float durationSecs);
  void OnSellItemToDonutsShop(ItemType itemType);
  void OnSellDonut(int donutIndex);
  void OnDiscardItem(ItemType itemType) override;
  void GetOffVehicle();
  void PlayStandbyMotion();
  engine::AnimatorStateInfo GetAnimatorState() const;
  void CarryJetpack(Jetpack& jetpack);

  // ---- read by tests and tools ----
  int backpackCount() const { return _backpack.Count(); }
  ItemType BackpackKindAt(int index) const { return _backpack.KindAt(index); }
  Collectable* BackpackItemAt(int index) const { return _backpack.ItemAt(index); }
  HumanAnimation* activeModel() const { return _activeModel.Get(); }
  bool isAutoMoving() const { return _isAutoMoving; }
  bool isPendingContribution() const { return _isPendingContribution; }
  bool IsPendingContribution() const override { return _isPendingContribution; }
  double moneyFraction() const { return _moneyFraction; }
  float stockUnchiCount() const { return _stockUnchiCount; }
  // The local position, rotation and scale a pile entry is laid out at.
  using Placement = BackpackPile::Placement;
  Placement PlacementOf(int index) const { return _backpack.PlacementOf(index, MaxStackHeight()); }

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // The saved player record, looked up at each use.
  static Store::PlayerState& SavedState();
  // The saved grades once started; grade 0 before.
  int SpeedGrade() const;
  int CapacityGrade() const;
  void PutToBackpack(ItemType itemType, Collectable& item, bool skipMotion, bool skipSound);
  void AddStock(ItemType itemType, int count);
  void UpdatePlayerModel(HumanAnimation* forceNextModel);
  void PlayBackpackSound(ItemType itemType);

  engine::Ref<IdleGameRegistry> _idleGame;   // the idle controller
  bool _started = false;                     // Start ran: the saved record is in use
  engine::Ref<HumanAnimation> _activeModel;  // the model shown
  BackpackPile _backpack;                    // the pile on the back
  float _stockUnchiCount = 0.0f;             // waste carried; not saved
  bool _isAutoMoving = false;                // GoTo is running
  engine::Vec3 _autoMovingDirection{0.0f};   // unit direction of GoTo
  double _moneyFraction = 0.0;               // fractional money left by AddMoney(double)
  bool _isPendingContribution = false;       // contributions are suspended
  // The receiver found on a trigger the character stands in, looked up once per stay instead of
  // at every physics step (the lookup casts every component of the trigger's object).
  struct ReceiverContact {
    engine::Ref<engine::Collider> trigger;     // the trigger stood in
    engine::Ref<engine::Component> component;  // its receiver's component; null for none
    IReceiver* receiver = nullptr;             // the same object, valid while component is
  };
  std::vector<ReceiverContact> _receivers;  // one entry per trigger stood in
};
