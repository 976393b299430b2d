// RenderSettings: the look of a scene: the one directional light, ambient light, the sky
// gradient, blob shadows and the quality levels the frame-rate governor steps through
// (Time::qualityLevel picks one; the lowest drops shadows and renders at a lower scale).
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine::render {

struct QualityLevel {
  bool shadows = true;       // blob shadows drawn
  float renderScale = 1.0f;  // fraction of the framebuffer size the scene is drawn at
  bool particles = true;     // particle systems drawn
};

struct RenderSettings {
  Vec3 lightDirection = glm::normalize(Vec3(-0.35f, -1.0f, 0.45f));  // the way the light travels
  Vec3 lightColor{1.0f, 0.97f, 0.92f};                               // direct light, rgb
  float lightIntensity = 0.62f;                                      // direct light strength
  Vec3 ambientSky{0.44f, 0.47f, 0.54f};                              // ambient on faces pointing up
  Vec3 ambientGround{0.30f, 0.27f, 0.26f};    // ambient on faces pointing down
  Vec4 skyTop{0.33f, 0.62f, 0.95f, 1.0f};     // sky straight up
  Vec4 skyHorizon{0.80f, 0.91f, 1.0f, 1.0f};  // sky at the horizon
  Vec4 skyBottom{0.62f, 0.70f, 0.78f, 1.0f};  // below the horizon
  float shadowPlaneY = 0.0f;                  // height of the ground shadows fall on
  float shadowStrength = 0.45f;               // darkness at a shadow's centre, 0..1
  float shadowRadiusScale = 1.1f;             // shadow radius over the caster's half width
  // Indexed by Time::qualityLevel (clamped): 0 lowest.
  std::vector<QualityLevel> quality{{false, 0.7f, true}, {true, 0.85f, true}, {true, 1.0f, true}};

  // The level for a quality index, clamped to the table (full quality when it is empty).
  QualityLevel Level(int index) const {
    if (quality.empty()) return QualityLevel{};
    return quality[std::size_t(glm::clamp(index, 0, int(quality.size()) - 1))];
  }
};

}  // namespace engine::render
