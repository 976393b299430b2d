#include "player/TrashBox.h"

#include "data/Collectable.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/IdleGameController.h"
#include "player/Player.h"
#include "production/GoalOilReceiver.h"
#include "sound/Sound.h"

namespace tw = engine::tween;

void TrashBox::Start() {
  if (auto* idle = IdleGameController::Instance()) _player = idle->GetPlayer();
}

void TrashBox::Update() {
  _receiveTimeout -= scene().time().deltaTime();
}

void TrashBox::OnPlayerStay() {
  if (_receiveTimeout > 0.0f || !_player) return;
  _receiveTimeout = RECEIVE_COOL_TIME;
  // The bin takes what the goal tank takes; money never.
  const auto& kinds = GoalOilReceiver::AcceptedItemTypes();
  if (!_player->CanPopAnyItem(kinds)) return;
  Collectable* item = _player->PopAnyItem(kinds);
  if (!item) return;
  const ItemType kind = item->GetItemType();
  auto& t = item->transform();
  const engine::Vec3 target = transform().position() + engine::Vec3(0, 0.6f, 0);
  engine::Ref<engine::GameObject> itemRef(item->gameObject());
  auto sequence = tw::MakeSequence(scene());
  sequence.Append(tw::DOJump(t, target, 0.6f, 1, 0.15f).SetEase(tw::Ease::Linear))
      .Join(
          tw::DOScale(t, t.localScale() * 0.4f, 0.075f).SetDelay(0.075f).SetEase(tw::Ease::Linear))
      .SetLink(item->gameObject())
      .OnComplete([itemRef] {
        Sound::PlaySE(SE::Item1, false, false);
        Sound::PlayVibration(6);
        if (auto* i = itemRef.Get()) i->scene().Destroy(*i);
      });
  _player->OnDiscardItem(kind);
}
