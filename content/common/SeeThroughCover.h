// SeeThroughCover: a roof or an awning that fades while it stands between the camera and the
// character, so a character under it stays in sight. Each drawn frame (from ScreenFraming) it
// compares where its parts and the character fall on the screen and eases the parts' opacity,
// by the game time gone since it last looked, down to fadedOpacity while they cover it and back
// to opaque once they do not. While it is not opaque its parts draw with faded copies of their
// materials, so parts elsewhere that share a material with them stay as they are; back at full
// opacity they get their own materials back (and batch with their kin again).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace content {

class SeeThroughCover : public engine::Component {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> parts;  // what fades together
  float fadedOpacity = 0.3f;                             // while the character is under it
  float fadeSeconds = 0.2f;                              // from opaque to faded or back

  // Whether the parts cover the character now.
  bool Covering() const { return _covering; }

 protected:
  void Start() override;

 private:
  void Judge();

  // Swaps the parts to the faded copies (faded) or back to their own materials.
  void Swap(bool faded);

  // A part's own materials, kept while it draws with the faded copies.
  struct Own {
    engine::Ref<engine::MeshRenderer> renderer;                // the part
    std::vector<std::shared_ptr<engine::Material>> materials;  // its own materials
  };
  std::vector<Own> _own;  // one per part, taken at start
  // The faded copy of each of the parts' materials, once each, in the order first met.
  std::vector<std::pair<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Material>>>
      _copies;
  bool _swapped = false;   // the parts draw with the copies
  float _opacity = 1.0f;   // the parts' opacity now
  bool _covering = false;  // as judged this frame
  double _judgedAt = 0.0;  // game time of the last look
};

}  // namespace content
