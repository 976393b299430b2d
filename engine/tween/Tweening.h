// Tweening: everything game code needs from the tween module in one include — the manager, the
// handles, eases, and the tween factories for transforms, fades and plain values.
//
// How tweens behave, in short:
//   made        by a factory (DOMove, To, MakeSequence ...); plays at once, on the manager of the
//               scene; first advanced in the frame it was made (after Update), unless it was made
//               inside a tween callback, then in the next frame
//   delay       counts before the first loop; OnStart fires when it is over, and the from-values
//               are read then
//   loops       Restart, Yoyo (odd loops run back) or Incremental; -1 loops is endless
//   ease        OutQuad unless set (TweenManager::SetDefaultEase); sequences default to Linear
//   callbacks   OnStart, OnUpdate, OnStepComplete (every loop end), OnComplete, OnKill; a large
//               step (ManualUpdate) runs every callback due on the way, in time order
//   kill        Kill() stops at once (OnKill only); Kill(true) / Complete() first jump to the end
//               and run what is due (OnComplete); an endless tween completes at its end value
//   lifetime    a tween ends silently (no callbacks) when its target or linked object is freed,
//               and every tween ends silently when the scene is reloaded
//   sequences   own the tweens placed in them; those run only as the sequence passes them
//   time        scaled frame time, or unscaled with SetUpdate(true)
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
