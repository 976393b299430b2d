// SeeThroughStack: the character's backpack stack turns see-through while it stands between the
// camera and the character (the character walking away from the camera has the stack on its
// back, towards the view). Judged each drawn frame (from ScreenFraming): while it covers at least
// coverShare of the character's screen box, every item's body is drawn with a faded copy of its
// material and its small parts not at all (one copy per material; neighbouring bodies share a
// draw, so the stack still draws in a few calls); an item that leaves the stack, or the whole
// stack once it covers no more, gets its own materials back.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace content {

class SeeThroughStack : public engine::Component {
 public:
  engine::Ref<engine::Transform> container;  // the stack's parent (the backpack container)
  float fadedOpacity = 0.35f;                // the stack's opacity while it covers
  float coverShare = 0.2f;                   // of the character's screen box, to count as covering
  std::string shownPart = "Body";            // the part of an item that shows faded; the others
                                             // are left out while the stack is see-through

  // Whether the stack is see-through now.
  bool Faded() const { return _faded; }

 protected:
  void Start() override;
  void OnDestroy() override { RestoreAll(); }

 private:
  // A stack item's renderer drawn with faded materials, and the materials it had.
  struct Swapped {
    engine::Ref<engine::MeshRenderer> renderer;                // the item's renderer
    std::vector<std::shared_ptr<engine::Material>> originals;  // its materials before
  };
  void Judge();
  bool Covers() const;
  void FadeStack();
  void RestoreAll();

  std::vector<Swapped> _swapped;  // renderers now faded
  // Each original material (kept alive here) and its faded copy, made once.
  std::unordered_map<const engine::Material*, std::pair<std::shared_ptr<engine::Material>,
                                                        std::shared_ptr<engine::Material>>>
      _copies;
  // The same for the parts left out: copies that draw nothing.
  std::unordered_map<const engine::Material*, std::pair<std::shared_ptr<engine::Material>,
                                                        std::shared_ptr<engine::Material>>>
      _hiddenCopies;
  std::unordered_set<const engine::Material*> _fadedCopies;  // the copies, to know them again
  bool _faded = false;                                       // the stack is see-through
};

}  // namespace content
