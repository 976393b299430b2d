// Sequence: a handle to a timeline of tweens and callbacks that plays as one tween. Tweens placed
// in it are owned and driven by it (they no longer run on their own); a sequence can be placed in
// another. Build it before it first plays (the frame it was made in):
//   Sequence s = MakeSequence(scene);
//   s.Append(DOMove(t, a, 0.2f)).Join(DOScale(t, 0.5f, 0.2f)).AppendInterval(0.1f)
//    .AppendCallback([] { ... }).SetLoops(2, LoopType::Yoyo);
// The setters of Tween are repeated here so that chains keep the Sequence type.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {
class Scene;
}

namespace engine::tween {

namespace detail {
class SequenceCore;
}

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<detail::SequenceCore>& core);

  // After everything placed so far.
  Sequence& Append(const Tween& tween);
  // At the same time as the tween placed last.
  Sequence& Join(const Tween& tween);
  // At a time on the timeline, seconds from its start.
  Sequence& Insert(float atTime, const Tween& tween);
  // Before everything, which moves later by the tween's length.
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atTime, std::function<void()> callback);

  Sequence& SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
  Sequence& SetEase(Ease ease, float overshootOrAmplitude) {
    return Chain(Tween::SetEase(ease, overshootOrAmplitude));
  }
  Sequence& SetEase(EaseFunction curve) { return Chain(Tween::SetEase(std::move(curve))); }
  Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
  Sequence& SetLoops(int loops, LoopType loopType = LoopType::Restart) {
    return Chain(Tween::SetLoops(loops, loopType));
  }
  Sequence& SetLink(const GameObject& owner) { return Chain(Tween::SetLink(owner)); }
  Sequence& SetTarget(const Object& target) { return Chain(Tween::SetTarget(target)); }
  Sequence& SetUpdate(bool unscaledTime) { return Chain(Tween::SetUpdate(unscaledTime)); }
  Sequence& SetAutoKill(bool autoKill = true) { return Chain(Tween::SetAutoKill(autoKill)); }
  Sequence& OnStart(std::function<void()> f) { return Chain(Tween::OnStart(std::move(f))); }
  Sequence& OnUpdate(std::function<void()> f) { return Chain(Tween::OnUpdate(std::move(f))); }
  Sequence& OnStepComplete(std::function<void()> f) {
    return Chain(Tween::OnStepComplete(std::move(f)));
  }
  Sequence& OnComplete(std::function<void()> f) { return Chain(Tween::OnComplete(std::move(f))); }
  Sequence& OnKill(std::function<void()> f) { return Chain(Tween::OnKill(std::move(f))); }

 private:
  Sequence& Chain(Tween&) { return *this; }
  // The live sequence state, or null.
  std::shared_ptr<detail::SequenceCore> LiveSequence() const;
};

// A new, empty sequence on the scene's TweenManager; it starts playing this frame.
Sequence MakeSequence(Scene& scene);

}  // namespace engine::tween
