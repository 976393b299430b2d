// Helper: small tools shared across the game: the delayed call used for every timed step, scene
// reload, number texts with unit suffixes, weighted random choice, an exponential approach, a
// character's constant-speed walk and two scene-tree utilities.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/Decimal.h"

namespace engine {
class Scene;
}

class Helper {
 public:
  // A routine that waits `seconds` of game time and then calls callback; with seconds <= 0 it
  // calls it in its first step. Start it with scheduler().StartRoutine(owner, ...).
  static engine::Routine DelayCoroutine(float seconds, std::function<void()> callback);

  // Ends every running tween, then loads the scene again from its builder.
  static void Reload(engine::Scene& scene);

  // 999 -> "999", 1500 -> "1.5K", -2500000 -> "-2.5M"; K, M, G, T with one decimal digit
  // (midpoint away from zero); 10^15 and above -> "undefined". Exact decimal arithmetic.
  static std::string ToSiSuffixedString(const Decimal& value);

  // The first T on the transform itself or on its nearest ancestor, or nullptr.
  template <class T>
  static T* FindLowestAncestor(const engine::Transform& transform) {
    for (const engine::Transform* t = &transform; t; t = t->parent())
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
  }

  // to + (from - to) * (1 - c)^(time / baseTime), c = coefficient clamped to 0 ... 1: after each
  // baseTime the remaining distance shrinks by the factor 1 - c.
  static float Gradually(float time, float coefficient, float baseTime, float from, float to);

  // Switches off every renderer on the container and its active descendants.
  template <class RendererT = engine::MeshRenderer>
  static void DisableAllRenderersInside(engine::Transform& containerTransform) {
    for (RendererT* renderer : containerTransform.gameObject().GetComponentsInChildren<RendererT>())
      renderer->SetEnabled(false);
  }

  // A key drawn with probability weight / total, walking the container in its own order (so a
  // vector of pairs keeps the authored order). The default key when no weight is positive.
  template <class Map>
  static auto WeightedRandomChoice(const Map& weights, engine::Random& random) {
    using Key = std::decay_t<decltype(weights.begin()->first)>;
    int total = 0;
    for (const auto& [key, weight] : weights)
      total += weight;
    const int r = random.Range(0, total);
    int sum = 0;
    for (const auto& [key, weight] : weights) {
      sum += weight;
      if (sum > r) return Key(key);
    }
    return Key{};
  }
  // An index drawn with probability weights[i] / total; 0 when no weight is positive.
  static int WeightedRandomChoice(const std::vector<int>& weights, engine::Random& random);

  // A character's walk at constant speed: it is placed at from, turns to face to over 0.2 s
  // (in-out sine) while it moves there linearly. Tied to the character's object. An empty
  // sequence, with no move or turn, when from and to (nearly) coincide.
  static engine::tween::Sequence DOMoveHumanLinearly(engine::Transform& humanTransform,
                                                     const engine::Vec3& from,
                                                     const engine::Vec3& to, float speed);
};
