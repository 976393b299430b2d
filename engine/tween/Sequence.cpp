/*
 * Forwards building calls from a lightweight handle to the shared SequenceCore that holds the
 * timeline. Each call looks the core up again and silently does nothing when it is no longer live,
 * yet still returns the handle so that a chain can go on.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Scene.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

Sequence::Sequence(const std::shared_ptr<detail::SequenceCore>& core)
    : Tween(std::weak_ptr<detail::TweenCore>(core)) {}

// The cast is unchecked, so the handle's core must really be a SequenceCore.
std::shared_ptr<detail::SequenceCore> Sequence::LiveSequence() const {
  auto c = Live();
  return c ? std::static_pointer_cast<detail::SequenceCore>(c) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto s = LiveSequence()) s->Append(tween.core().lock());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto s = LiveSequence()) s->Join(tween.core().lock());
  return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
  if (auto s = LiveSequence()) s->Insert(atTime, tween.core().lock());
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  if (auto s = LiveSequence()) s->Prepend(tween.core().lock());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = LiveSequence()) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto s = LiveSequence()) s->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // The callback takes no time, so a tween appended next starts at this same moment and sits
  // behind it in the item order.
  if (auto s = LiveSequence()) s->InsertCallback(s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
  if (auto s = LiveSequence()) s->InsertCallback(atTime, std::move(callback));
  return *this;
}

Sequence MakeSequence(Scene& scene) {
  auto core = std::make_shared<detail::SequenceCore>();
  // The handle is made from a weak reference, so the core needs the manager as its owner once this
  // function returns.
  TweenManager::Of(scene).Add(core);
  return Sequence(core);
}

}  // namespace engine::tween
