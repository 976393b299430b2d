/*
 * Builds each icon from a few primitive shapes laid out in a square from -1 to 1, y up. Paint fits
 * that square into the given area, and IconPen scales and shifts every shape into the painter's
 * local units. Shapes are emitted back to front, so the order of the pen calls decides which part
 * covers which.
 */
#include "engine/ui/IconPainter.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Shapes in icon units: the icon square spans -1..1 on both axes.
class IconPen {
 public:
  IconPen(Painter& painter, Vec2 center, float halfSide) : p_(painter), c_(center), k_(halfSide) {}

  // A disc is a square box whose corner radius equals its half side.
  void Disc(Vec2 at, float r, const Vec4& color) {
    p_.Shape(PrimitiveShape::Box, Map(at), Vec2{r * k_}, color, r * k_);
  }
  void Ring(Vec2 at, float r, float width, const Vec4& color) {
    p_.Shape(PrimitiveShape::Ring, Map(at), Vec2{r * k_}, color, 0.0f, width * k_);
  }
  void Block(Vec2 at, Vec2 half, float radius, const Vec4& color) {
    p_.Shape(PrimitiveShape::Box, Map(at), half * k_, color, radius * k_);
  }
  // A bar with round caps from a to b.
  void Line(Vec2 a, Vec2 b, float width, const Vec4& color) {
    // The bar is a box turned about its middle, longer by half a width at each end for the caps.
    // From (0, -0.8) to (0, 0.1) at width 0.36, the half size is 0.63 by 0.18 and the angle 90
    // degrees.
    const Vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float angle = std::atan2(d.y, d.x) * math::Rad2Deg;
    p_.Shape(PrimitiveShape::Box, Map((a + b) * 0.5f),
             Vec2{length * 0.5f + width * 0.5f, width * 0.5f} * k_, color, width * 0.5f * k_, 0.0f,
             angle);
  }
  // A triangle whose apex points along angleDegrees from "up".
  void Triangle(Vec2 at, Vec2 half, float angleDegrees, const Vec4& color) {
    p_.Shape(PrimitiveShape::Triangle, Map(at), half * k_, color, 0.0f, 0.0f, angleDegrees);
  }
  // An arc of bars around at, from angle a0 to a1 (degrees, 0 = right).
  void Arc(Vec2 at, float r, float a0, float a1, float width, const Vec4& color) {
    // Three straight bars stand in for the curve: -45 to 45 degrees splits at -15 and 15.
    // Neighbours share an end point, where their round caps close the joint.
    constexpr int kSegments = 3;
    for (int i = 0; i < kSegments; ++i) {
      const float t0 = (a0 + (a1 - a0) * i / kSegments) * math::Deg2Rad;
      const float t1 = (a0 + (a1 - a0) * (i + 1) / kSegments) * math::Deg2Rad;
      Line(at + r * Vec2{std::cos(t0), std::sin(t0)}, at + r * Vec2{std::cos(t1), std::sin(t1)},
           width, color);
    }
  }

 private:
  Vec2 Map(Vec2 u) const { return c_ + u * k_; }
  Painter& p_;  // where shapes go
  Vec2 c_;      // icon centre, local units
  float k_;     // local units per icon unit
};

// Alpha stays as it is, so dark details fade together with the rest of the icon.
Vec4 Shade(const Vec4& c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

void Speaker(IconPen& pen, const Vec4& c) {
  // The block is the speaker's back and the triangle its cone. Turned by 90 degrees, the apex
  // points left, so the half width 0.62 becomes the cone's half height and its wide side faces
  // right.
  pen.Block({-0.62f, 0.0f}, {0.18f, 0.26f}, 0.04f, c);
  pen.Triangle({-0.3f, 0.0f}, {0.62f, 0.34f}, 90.0f, c);
}

}  // namespace

void IconPainter::Paint(Icon icon, const Rect& area, const Vec4& color, Painter& painter) {
  // The shorter side sets the scale: a 60 by 40 area gives 20 units per icon unit. An empty area
  // draws nothing.
  const float half = std::min(area.width, area.height) * 0.5f;
  if (half <= 0.0f) return;
  IconPen pen(painter, center(area), half);
  const Vec4 dark = Shade(color, 0.55f);
  switch (icon) {
    case Icon::Coin: {
      // The metal tones are multiplied by the colour, so white shows them unchanged.
      const Vec4 gold = color * Vec4{1.0f, 0.8f, 0.18f, 1.0f};
      const Vec4 rim = color * Vec4{0.86f, 0.56f, 0.06f, 1.0f};
      pen.Disc({0, 0}, 1.0f, rim);
      pen.Disc({0, 0}, 0.84f, gold);
      pen.Ring({0, 0}, 0.7f, 0.08f, rim);
      pen.Block({0, 0}, {0.12f, 0.38f}, 0.1f, rim);
      break;
    }
    case Icon::OilDrop:
      pen.Disc({0.0f, -0.32f}, 0.62f, color);
      // The triangle's base, at y -0.38, lies inside the disc, so only the tip shows above it.
      pen.Triangle({0.0f, 0.3f}, {0.53f, 0.68f}, 0.0f, color);
      // The highlight stays white whatever the colour, but follows its alpha.
      pen.Disc({-0.24f, -0.4f}, 0.14f, Vec4{1.0f, 1.0f, 1.0f, 0.55f * color.a});
      break;
    case Icon::Arrow:
      pen.Line({0.0f, -0.8f}, {0.0f, 0.1f}, 0.36f, color);
      pen.Triangle({0.0f, 0.45f}, {0.62f, 0.45f}, 0.0f, color);
      break;
    case Icon::CheckMark:
      pen.Line({-0.72f, 0.02f}, {-0.22f, -0.5f}, 0.28f, color);
      pen.Line({-0.22f, -0.5f}, {0.76f, 0.62f}, 0.28f, color);
      break;
    case Icon::Lock:
      pen.Ring({0.0f, 0.2f}, 0.5f, 0.18f, color);
      // The body reaches up to y 0.18 and covers the ring's lower half, leaving a shackle; it must
      // come after the ring.
      pen.Block({0.0f, -0.38f}, {0.72f, 0.56f}, 0.16f, color);
      pen.Disc({0.0f, -0.3f}, 0.14f, dark);
      pen.Block({0.0f, -0.5f}, {0.06f, 0.18f}, 0.04f, dark);
      break;
    case Icon::Cross:
      pen.Line({-0.68f, -0.68f}, {0.68f, 0.68f}, 0.3f, color);
      pen.Line({-0.68f, 0.68f}, {0.68f, -0.68f}, 0.3f, color);
      break;
    case Icon::Speaker:
      Speaker(pen, color);
      pen.Arc({-0.1f, 0.0f}, 0.45f, -45.0f, 45.0f, 0.12f, color);
      pen.Arc({-0.1f, 0.0f}, 0.8f, -45.0f, 45.0f, 0.12f, color);
      break;
    case Icon::SpeakerMuted:
      Speaker(pen, color);
      pen.Line({0.3f, -0.3f}, {0.85f, 0.3f}, 0.14f, color);
      pen.Line({0.3f, 0.3f}, {0.85f, -0.3f}, 0.14f, color);
      break;
    case Icon::Vibration:
    case Icon::VibrationOff:
      pen.Block({0.0f, 0.0f}, {0.36f, 0.7f}, 0.12f, color);
      pen.Block({0.0f, 0.04f}, {0.26f, 0.52f}, 0.04f, dark);
      // Both icons share the device body; this one adds two bars per side, the outer ones shorter,
      // and the other a diagonal stroke.
      if (icon == Icon::Vibration) {
        for (float side : {-1.0f, 1.0f}) {
          pen.Line({side * 0.6f, -0.35f}, {side * 0.6f, 0.35f}, 0.1f, color);
          pen.Line({side * 0.84f, -0.2f}, {side * 0.84f, 0.2f}, 0.1f, color);
        }
      } else {
        pen.Line({-0.8f, -0.8f}, {0.8f, 0.8f}, 0.14f, color);
      }
      break;
    case Icon::Star:
      // Two opposed triangles, shifted 0.22 up and down, overlap into a six-pointed star.
      pen.Triangle({0.0f, 0.22f}, {0.86f, 0.74f}, 0.0f, color);
      pen.Triangle({0.0f, -0.22f}, {0.86f, 0.74f}, 180.0f, color);
      break;
  }
}

}  // namespace engine::ui
