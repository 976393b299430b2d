/*
 * Pops one item per accepted call through the contributor, which lowers its own count, then
 * animates the loose object and destroys it at the end.
 */
#include "player/TrashBox.h"

#include "contribution/IContributor.h"
#include "data/ItemTypeExtension.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/Collectable.h"
#include "sound/ArrivalCue.h"

namespace tw = engine::tween;

void TrashBox::Update() {
  _receiveTimeout -= scene().time().deltaTime();
}

void TrashBox::OnContributorStay(IContributor& player) {
  if (_receiveTimeout > 0.0f) return;
  // Started before the backpack is looked at, so an empty one is also asked only once per
  // interval.
  _receiveTimeout = RECEIVE_COOL_TIME;
  // The bin takes whatever lies in the backpack; money is no pile entry.
  const auto& kinds = ItemTypeExtension::BackpackItemTypes();
  if (!player.CanPopAnyItem(kinds)) return;
  Collectable* item = player.PopAnyItem(kinds);
  if (!item) return;
  const ItemType kind = item->GetItemType();
  auto& t = item->transform();
  const engine::Vec3 target = transform().position() + engine::Vec3(0, 0.6f, 0);
  engine::Ref<engine::GameObject> itemRef(item->gameObject());
  auto sequence = tw::MakeSequence(scene());
  // The hop lasts 0.15 s; the shrink to 40% waits 0.075 s and takes as long, so both end together.
  sequence.Append(tw::DOJump(t, target, 0.6f, 1, 0.15f).SetEase(tw::Ease::Linear))
      .Join(
          tw::DOScale(t, t.localScale() * 0.4f, 0.075f).SetDelay(0.075f).SetEase(tw::Ease::Linear))
      .SetLink(item->gameObject())
      .OnComplete([itemRef] {
        ArrivalCue::Play(SE::Item1);
        if (auto* i = itemRef.Get()) i->scene().Destroy(*i);
      });
  // Reported at once, while the item is still in the air.
  player.OnDiscardItem(kind);
}
