// DonutsFactorySourceStorage: one source slot of a donut factory, a stack of the objects stored
// in it (last in, first out) in two columns running backward, layers stacked upward. Of the box
// objects in it only the top two show their contents.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

class Collectable;

class DonutsFactorySourceStorage : public engine::Behaviour {
 public:
  static constexpr float MoveSeconds = 0.15f;  // a source's hop into its place

  // The local position of the n-th stored object (0-based, in the order stored).
  static engine::Vec3 LocalPositionOf(int n);

  // Stacks source on top and moves it to its place; onComplete runs once it is there (at once
  // with skipMotion, which also plays no sound).
  void Add(Collectable& source, std::function<void()> onComplete, bool skipMotion, bool skipSound);
  // The object stored last, or null when the storage is empty.
  Collectable* Take();
  int count() const { return static_cast<int>(_sources.size()); }

 private:
  // From the top: the first two boxes show their contents, every deeper box hides them.
  void RefreshBoxContents();

  std::vector<engine::Ref<Collectable>> _sources;  // bottom first
};
