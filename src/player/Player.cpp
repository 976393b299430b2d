/*
 * Keeps two things in step: the carried counts, most of them in the saved record, and the pile of
 * item objects in _backpack. PutItem and PopItem change both, with AddStock doing the counting and
 * refreshing the displayed numbers, while Start rebuilds the objects from the counts. Trigger
 * callbacks feed the pile and drive the receivers the player stands in; Update turns the body and
 * places the pile when it is held in the hands. Grades are read from the record on demand, so a
 * stored grade affects speed and limits at the next call.
 */
#include "player/Player.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "contribution/IReceiver.h"
#include "data/ItemTypeExtension.h"
#include "data/MasterData.h"
#include "data/TableLookup.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/Collectable.h"
#include "game/Helper.h"
#include "game/IdleGameRegistry.h"
#include "player/HumanAnimation.h"
#include "player/PlayerMove.h"
#include "player/ProgressRecorder.h"
#include "production/BaseFactory.h"
#include "production/Jetpack.h"
#include "sound/ArrivalCue.h"

namespace tw = engine::tween;
namespace math = engine::math;
using engine::Vec3;

namespace {
// The grade's entry of a per-grade table; 0 while the table is empty.
template <class T>
T AtGrade(const std::vector<T>& table, int grade) {
  const T* row = TableLookup::ClampedRow(table, grade);
  return row ? *row : T{};
}
}  // namespace

Store::PlayerState& Player::SavedState() {
  return Store::PermanentStore::Instance().player;
}
int Player::SpeedGrade() const {
  return _started ? SavedState().speedGrade : 0;
}
int Player::CapacityGrade() const {
  return _started ? SavedState().capacityGrade : 0;
}

float Player::Speed() const {
  return AtGrade(MasterData::PlayerSpeedOfGrade(), SpeedGrade());
}
int Player::MaxStock() const {
  return AtGrade(MasterData::PlayerMaxStocksOfGrade(), CapacityGrade());
}
// The floor of 1 covers an empty table, where AtGrade gives 0, so the pile code is always handed a
// usable height.
int Player::MaxStackHeight() const {
  return std::max(1, AtGrade(MasterData::PlayerMaxStackHeightOfGrade(), CapacityGrade()));
}

// ---- start and frame ----

void Player::Start() {
  _idleGame = IdleGameRegistry::Instance();
  // Must be set before the model is chosen: SpeedGrade() answers 0 until then, so a saved grade of
  // 2 would show the grade 0 model.
  _started = true;
  UpdateSpeedGrade(SavedState().speedGrade);
  for (auto* m : {modelNormal1.Get(), modelNormal2.Get(), modelNormal3.Get()})
    if (m) m->gameObject().SetActive(false);
  // The loop above has also hidden the model that UpdateSpeedGrade had just shown, so it is chosen
  // and switched on again.
  UpdatePlayerModel(nullptr);
  if (!_idleGame) return;
  // The saved counts stand; only the objects are made again.
  auto rebuild = [&](ItemType kind, int count) {
    // Uses PutToBackpack and not PutItem, which would add each unit to the saved count once more:
    // 3 saved wheat would become 6.
    for (int i = 0; i < count; ++i)
      PutToBackpack(kind, _idleGame->InstantiateCollectable(kind, nullptr, false), true, true);
  };
  const auto& stock = SavedState().stock;
  // The pile comes back grouped by kind, wheat first, whatever order it had before, because it is
  // rebuilt from counts alone.
  rebuild(ItemType::Wheat, stock.wheat);
  rebuild(ItemType::Flour, stock.flour);
  for (size_t i = 0; i < stock.donuts.size(); ++i)
    rebuild(IdleGameRegistry::ItemTypeOfDonutIndex(static_cast<int>(i)), stock.donuts[i]);
  for (size_t i = 0; i < stock.toppings.size(); ++i)
    rebuild(IdleGameRegistry::ItemTypeOfToppingIndex(static_cast<int>(i)), stock.toppings[i]);
}

void Player::Update() {
  if (!playerMove) return;
  playerMove->SetSpeed(Speed());
  const Vec3 v =
      _isAutoMoving ? _autoMovingDirection * AUTO_MOVING_SPEED : playerMove->GetMoveVector();
  // Squared speed; the limit of 0.0001 means slower than 0.01 units per second, where the
  // direction is too weak to turn towards and the old facing stays.
  const float s = glm::dot(v, v);
  if (s > 0.0001f) {
    const float dt = scene().time().deltaTime();
    const float k = _isAutoMoving ? 0.9f : 0.8f;
    // Makes the turn independent of the frame rate. With k = 0.8 a frame of 0.01 s closes 0.2 of
    // the gap and one of 0.02 s closes 1 - 0.64 = 0.36, as two short frames would.
    const float t = 1.0f - std::min(1.0f, std::pow(k, dt / 0.01f));
    Vec3 forward = math::Slerp(transform().forward(), v, t);
    transform().SetForward(forward);
    forward = transform().forward();
    // Keep the character leaning one degree forward.
    const float a = math::Angle(forward, math::Up);
    // A level forward has a = 90 and is turned by 1 degree; at a = 91 the turn is 0, so the lean
    // does not build up from frame to frame.
    forward = math::AngleAxis(1.0f - (a - 90.0f), transform().right()) * forward;
    transform().SetForward(forward);
  }
  if (auto* model = _activeModel.Get()) model->SetSqrSpeed(s);
  if (handCarry && _activeModel && backpackContainer) {
    _activeModel->SetIsHandCarrying(!_backpack.Empty());
    auto& container = backpackContainer->transform();
    // Moved first, because the rotation below comes from the new place: its direction from the
    // player's origin, without depth, becomes the pile's up axis. A local offset of (0, 1.2, 0.5)
    // gives (0, 1, 0), so no tilt.
    container.SetPosition(_activeModel->GetPositionBetweenHands());
    const Vec3 p = transform().InverseTransformPoint(container.position());
    Vec3 d(p.x, p.y, 0.0f);
    d = glm::length(d) > 1e-5f ? glm::normalize(d) : Vec3(0.0f);
    container.SetLocalRotation(math::FromToRotation(math::Up, d));
  }
}

// ---- contacts ----

void Player::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(Collectable::Tag)) return;
  auto* c = other.gameObject().GetComponent<Collectable>();
  // An item that does not fit is left untouched, still owned by its factory and with its collider
  // on.
  if (!c || !CanPutItem(c->GetItemType(), 1)) return;
  // The factory lets go of the unit and the collider goes off before the item joins the pile, so
  // the unit is not counted in both places and the carried object does not set off another
  // pick-up.
  if (BaseFactory* owner = c->BelongsToFactory()) owner->ReleaseDistribution(*c);
  c->DisableCollider();
  PutItem(c->GetItemType(), c);
}

void Player::OnTriggerStay(engine::Collider& other) {
  auto contact = std::find_if(_receivers.begin(), _receivers.end(),
                              [&](const ReceiverContact& c) { return c.trigger.Get() == &other; });
  if (contact == _receivers.end()) {
    // Entries whose trigger has been destroyed are dropped here, when a new one is about to be
    // added. This invalidates the iterator, which the insert below sets again.
    std::erase_if(_receivers, [](const ReceiverContact& c) { return !c.trigger; });
    // The entry is stored even when no receiver is found, so a trigger without one is not searched
    // again at the next step.
    ReceiverContact found{engine::Ref<engine::Collider>(other), {}, nullptr};
    for (const auto& component : other.gameObject().components())
      if (auto* r = dynamic_cast<IReceiver*>(component.get())) {
        found.component = engine::Ref<engine::Component>(*component);
        found.receiver = r;
        break;
      }
    contact = _receivers.insert(_receivers.end(), found);
  }
  engine::Component* component = contact->component.Get();
  // Checked before the raw receiver pointer is used, since that pointer is only good while its
  // component lives.
  if (!component || component->IsDestroyRequested()) return;
  IReceiver* receiver = contact->receiver;
  // Without a playerMove the player never counts as standing, so receivers that serve only
  // standing contributors are not called.
  const bool standing = playerMove && playerMove->IsSlowerThan(1.0f);
  if (receiver->ServesStandingContributorsOnly() && !standing) return;
  receiver->OnContributorStay(*this);
}

void Player::OnTriggerExit(engine::Collider& other) {
  std::erase_if(_receivers,
                [&](const ReceiverContact& c) { return !c.trigger || c.trigger.Get() == &other; });
}

// ---- the pile ----

bool Player::CanPutItem(ItemType itemType, int count) const {
  if (itemType == ItemType::Money) return true;
  // Waste and saved stock share one limit. With MaxStock 10 and 9 units carried, a count of 1 fits
  // and a count of 2 does not.
  const float carried = _stockUnchiCount + static_cast<float>(SavedState().stock.Total());
  return carried + static_cast<float>(count) <= static_cast<float>(MaxStock());
}

// Does not check the room, so callers ask CanPutItem first. A null item of a kind other than money
// needs the registry that Start looks up. An object made here skips the flight into the pile but
// still plays its sound.
void Player::PutItem(ItemType itemType, Collectable* item) {
  if (itemType != ItemType::Money) {
    const bool made = item == nullptr;
    if (made) item = &_idleGame->InstantiateCollectable(itemType, nullptr, false);
    PutToBackpack(itemType, *item, made, false);
  }
  AddStock(itemType, 1);
}

void Player::PutToBackpack(ItemType itemType, Collectable& item, bool skipMotion, bool skipSound) {
  engine::Transform* container = backpackContainer ? &backpackContainer->transform() : nullptr;
  // The callback may run after the player is gone, so it holds a reference it can test and not a
  // bare pointer.
  engine::Ref<Player> self(this);
  _backpack.Put(itemType, item, container, MaxStackHeight(), skipMotion,
                [self, itemType, skipSound] {
                  if (self && !skipSound) self->PlayBackpackSound(itemType);
                });
}

// Each kind is checked where its count lives: money in the store, waste in this object, the rest
// in the saved stock. A kind for which the stock finds no counter cannot be popped.
bool Player::CanPopItem(ItemType itemType, int count) const {
  if (itemType == ItemType::Money) return Store::PermanentStore::Instance().money - count >= 0;
  if (itemType == ItemType::Unchi) return _stockUnchiCount - static_cast<float>(count) >= 0.0f;
  const int* held = SavedState().stock.Find(itemType);
  return held && *held - count >= 0;
}

Collectable* Player::PopItem(ItemType itemType) {
  Collectable* result =
      itemType == ItemType::Money ? nullptr : _backpack.PopTop(itemType, MaxStackHeight());
  // Runs whatever the pile gave back, so CanPopItem must have agreed before the call. For money
  // this is the whole effect and the result is null.
  AddStock(itemType, -1);
  return result;
}

bool Player::CanPopAnyItem(const std::vector<ItemType>& itemTypes) const {
  return std::any_of(itemTypes.begin(), itemTypes.end(),
                     [&](ItemType t) { return CanPopItem(t, 1); });
}

// Asks the pile, whereas CanPopAnyItem asks the counts. Money passes there but has no object here,
// so callers must be ready for null.
Collectable* Player::PopAnyItem(const std::vector<ItemType>& itemTypes) {
  const std::optional<ItemType> top = _backpack.TopmostKindOf(itemTypes);
  return top ? PopItem(*top) : nullptr;
}

void Player::AddStock(ItemType itemType, int count) {
  auto& store = Store::PermanentStore::Instance();
  if (itemType == ItemType::Money) {
    store.AddMoney(count);
  } else if (itemType == ItemType::Unchi) {
    _stockUnchiCount += static_cast<float>(count);
  } else {
    store.player.stock.CountOf(itemType) += count;
    const bool oil = itemType == ItemType::Wheat || itemType == ItemType::Flour;
    // Only gains are recorded; handing oil on or discarding it leaves the statistics as they are.
    if (oil && count > 0) ProgressRecorder::OnPickedUp(itemType, count);
  }
  if (_idleGame) _idleGame->UpdateDisplayCounts();
}

void Player::AddMoney(double value) {
  const double total = _moneyFraction + value;
  // The small margin absorbs rounding: a total of 0.9999999 pays out 1, and the remainder of
  // -0.0000001 is snapped to 0. A total of 1.2 pays 1 and keeps 0.2; a total of -0.3 takes 1 away
  // and keeps 0.7.
  const int whole = static_cast<int>(std::floor(total + 0.000001));
  _moneyFraction = std::abs(total - whole) <= 0.000001 ? 0.0 : total - whole;
  AddStock(ItemType::Money, whole);
}

// ---- grades and models ----

void Player::UpdateCapacityGrade(int grade) {
  SavedState().capacityGrade = grade;
}

void Player::UpdateSpeedGrade(int grade) {
  // Saved first, because UpdatePlayerModel picks the model and the container's place by reading
  // the grade back.
  SavedState().speedGrade = grade;
  UpdatePlayerModel(nullptr);
  _backpack.ReseatAll(MaxStackHeight());
}

void Player::UpdatePlayerModel(HumanAnimation* forceNextModel) {
  const int grade = SpeedGrade();
  HumanAnimation* next = forceNextModel;
  if (!next) {
    switch (grade) {
      case 0:
        next = modelNormal1.Get();
        break;
      case 1:
        next = modelNormal2.Get();
        break;
      case 2:
        next = modelNormal3.Get();
        break;
      default:
        // A grade without a model of its own keeps the one already shown.
        next = _activeModel.Get();
        break;
    }
  }
  if (_activeModel && _activeModel.Get() != next) _activeModel->gameObject().SetActive(false);
  if (next) {
    next->gameObject().SetActive(true);
    next->SetJetpackVisibility(false, -1);
  }
  _activeModel = next;
  if (!backpackContainer) return;
  Vec3 target(0.0f);
  // The place follows the saved speed grade even when the caller forces a model.
  if (grade == 0) target = backpackContainerLocalPositionGrade1;
  if (grade == 1) target = backpackContainerLocalPositionGrade2;
  if (grade == 2) target = backpackContainerLocalPositionGrade3;
  auto& container = backpackContainer->transform();
  // A move still running from an earlier change would pull the container towards the old place.
  tw::TweenManager::Of(scene()).Kill(container);
  tw::DOLocalMove(container, target, 0.15f).SetEase(tw::Ease::Linear);
}

void Player::GetOffVehicle() {
  // If modelNormal1 is not set this passes null, and the model is chosen by grade instead.
  UpdatePlayerModel(modelNormal1.Get());
}

void Player::PlayStandbyMotion() {
  if (_activeModel) _activeModel->Standby();
}

engine::AnimatorStateInfo Player::GetAnimatorState() const {
  // There is no state to return without a model, so this throws, while the motion calls beside it
  // simply do nothing.
  if (!_activeModel) throw engine::InvalidOperationException("The player shows no model.");
  return _activeModel->GetAnimatorState();
}

void Player::CarryJetpack(Jetpack& jetpack) {
  if (_activeModel) _activeModel->CarryJetpack(jetpack);
}

// ---- motions ----

void Player::GatherAroundBackpack(engine::GameObject& item, bool topOfStack, float duration,
                                  std::function<void()> onComplete) {
  Vec3 target =
      backpackContainer ? backpackContainer->transform().position() : transform().position();
  if (topOfStack)
    if (Collectable* top = _backpack.Top()) target = top->transform().position();
  // Remembered before the item changes parent, so it can be given back on arrival with its world
  // position kept.
  engine::Ref<engine::Transform> previousParent(item.transform().parent());
  engine::Transform* anchor = backpackLockedRotationAnchor.Get();
  if (anchor) item.transform().SetParent(anchor, true);
  // In the anchor's space the end point moves with the anchor, so the item still meets the pile if
  // the player walks during the flight.
  const Vec3 local = anchor ? anchor->InverseTransformPoint(target) : target;
  engine::Ref<engine::GameObject> itemRef(item);
  tw::DOLocalMove(item.transform(), local, duration)
      .SetEase(tw::Ease::InSine)
      .SetLink(item)
      .OnComplete([itemRef, previousParent, onComplete] {
        if (auto* i = itemRef.Get()) i->transform().SetParent(previousParent.Get(), true);
        if (onComplete) onComplete();
      });
}

void Player::GoTo(const Vec3& worldPosition, std::function<void()> onComplete) {
  // Returns without calling onComplete, so a caller waiting for the arrival gets no answer.
  if (!playerMove) return;
  auto& mover = playerMove->transform();
  const Vec3 start = mover.position();
  const Vec3 delta = worldPosition - start;
  _isAutoMoving = true;
  _autoMovingDirection = glm::length(delta) > 1e-5f ? glm::normalize(delta) : Vec3(0.0f);
  // The tween moves the body, so the stick must not push against it; GetMoveVector now gives zero.
  playerMove->SetInputEnabled(false);
  engine::Ref<Player> self(this);
  // Distance over speed gives the time: 25 units take 2.5 s. _autoMovingDirection only serves
  // Update, for the facing and the model's speed.
  tw::DOMove(mover, worldPosition, glm::length(delta) / AUTO_MOVING_SPEED)
      .SetEase(tw::Ease::Linear)
      .SetLink(playerMove->gameObject())
      .OnComplete([self, onComplete] {
        if (self) self->_isAutoMoving = false;
        if (onComplete) onComplete();
      });
}

void Player::PutOilInJetpack(Jetpack& jetpack, float duration) {
  const int n = backpackCount();
  engine::Ref<Player> self(this);
  engine::Ref<Jetpack> target(jetpack);
  for (int i = 0; i < n; ++i) {
    // Starts are 0.1 s apart, or closer when the pile is large, leaving 0.2 s for the last unit.
    // With duration 2 and 30 entries the step is 1.8 / 30 = 0.06, so the last starts at 1.74. An
    // empty pile never reaches the division.
    const float delay = std::min(0.1f * i, (duration - 0.2f) / n * i);
    scene().scheduler().StartRoutine(*this, Helper::DelayCoroutine(delay, [self, target] {
      if (!self) return;
      // The number of routines comes from the whole pile, so those that run after the oil is used
      // up get null and do nothing.
      Collectable* oil = self->PopAnyItem({ItemType::Wheat, ItemType::Flour});
      if (oil && target) target->ReceiveOil(oil->gameObject(), 0.2f);
    }));
  }
}

void Player::TemporarilyDisableContribution(float durationSecs) {
  // Only the flag changes; OnTriggerStay goes on calling receivers, which can ask
  // IsPendingContribution.
  _isPendingContribution = true;
  engine::Ref<Player> self(this);
  scene().scheduler().StartRoutine(*this, Helper::DelayCoroutine(durationSecs, [self] {
    if (self) self->_isPendingContribution = false;
  }));
}

// ---- sales, discards, sounds ----

void Player::OnSellDonut(int donutIndex) {
  // An index outside the table throws. The stock is not touched here, as PopItem lowers it when
  // the unit leaves the pile.
  SavedState().soldDonuts.at(static_cast<size_t>(donutIndex)) += 1;
  if (_idleGame) _idleGame->UpdateDisplayCounts();
}

void Player::OnSellItemToDonutsShop(ItemType itemType) {
  if (ItemTypeExtension::IsDonut(itemType)) {
    OnSellDonut(ItemTypeExtension::GetDonutIndex(itemType));
  } else if (itemType == ItemType::Flour && _idleGame) {
    _idleGame->UpdateDisplayCounts();
  }
}

void Player::OnDiscardItem(ItemType) {
  if (_idleGame) _idleGame->UpdateDisplayCounts();
}

void Player::PlayBackpackSound(ItemType itemType) {
  ArrivalCue::PlayForItem(itemType);
}
