// Fadeable: something whose opacity a fade tween can animate (UI graphics, materials). The object
// implementing it must also be an engine::Object so that the tween can follow its lifetime.
#pragma once

namespace engine::tween {

class Fadeable {
 public:
  virtual ~Fadeable() = default;
  // The current opacity, 0 (invisible) to 1 (opaque).
  virtual float fadeAlpha() const = 0;
  virtual void SetFadeAlpha(float alpha) = 0;
};

}  // namespace engine::tween
