// UiDrawList: what one frame of UI draws, as a list of shaped quads in screen pixels. Graphics
// emit shapes in their own rectangle's space through Painter; the list is plain data, so layout
// and drawing can be checked without a GL context.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/UiGeometry.h"

namespace engine::ui {

class Font;

// How the fragment shader turns a quad into coverage.
enum class PrimitiveShape {
  Box = 0,   // rectangle with rounded corners (radius 0: sharp; radius = half size: circle/pill)
  Ring = 1,  // circle outline of a given thickness
  Triangle = 2,  // isosceles triangle pointing up the quad
  Glyph = 3,     // signed-distance glyph from a font atlas
};

struct UiPrimitive {
  Quad2 corners;        // screen pixels: bottom-left, top-left, top-right, bottom-right
  Vec2 halfSize{0.0f};  // half the shape's size in its own units
  Vec2 quadHalf{0.0f};  // half the quad's size (shape plus an edge margin)
  PrimitiveShape shape = PrimitiveShape::Box;  // coverage function
  float radius = 0.0f;                         // corner radius (Box), in the quad's own units
  float thickness = 0.0f;                      // outline width (Ring), in the quad's own units
  Vec4 color{1.0f};                            // straight-alpha rgba, 0..1
  Vec4 uv{0.0f};                               // atlas rectangle (u0, v0, u1, v1) for glyphs
  const Font* font = nullptr;                  // the atlas a glyph samples
};

struct UiDrawList {
  std::vector<UiPrimitive> primitives;  // in drawing order, later on top
  // The fonts referenced above, kept alive until the list is drawn.
  std::vector<std::shared_ptr<const Font>> fonts;

  void Clear() {
    primitives.clear();
    fonts.clear();
  }
};

// Emits shapes given in a graphic's local space (canvas units, origin at its pivot) into a draw
// list, mapping them through the graphic's local-to-clip transform to screen pixels.
class Painter {
 public:
  Painter(UiDrawList& list, const Mat4& localToClip, Vec2 screenSize, float alpha = 1.0f)
      : list_(list), localToClip_(localToClip), screen_(screenSize), alpha_(alpha) {}

  // A shape centred at center with the given half size, turned by angleDegrees (counter-clockwise).
  void Shape(PrimitiveShape shape, Vec2 center, Vec2 halfSize, const Vec4& color,
             float radius = 0.0f, float thickness = 0.0f, float angleDegrees = 0.0f);
  void Box(const Rect& r, const Vec4& color, float radius = 0.0f) {
    Shape(PrimitiveShape::Box, ui::center(r), {r.width * 0.5f, r.height * 0.5f}, color, radius);
  }
  // A glyph quad over r with atlas coordinates uv (u0, v0 at r's top-left).
  void Glyph(const Rect& r, const Vec4& uv, const Vec4& color,
             const std::shared_ptr<const Font>& font);

  UiDrawList& list() { return list_; }

 private:
  UiDrawList& list_;  // where shapes go
  Mat4 localToClip_;  // graphic space to GL clip space
  Vec2 screen_;       // screen size in pixels
  float alpha_;       // extra opacity applied to every shape
};

}  // namespace engine::ui
