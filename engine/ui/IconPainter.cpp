/*
 * Turns an icon id into a series of pen strokes. Register fills one static table of function
 * pointers, indexed by the id's distance from Icon::FirstRegistered; Paint calls the entry found
 * there, or runs its own switch for lower ids. Art therefore has to be registered before the Paint
 * that should show it. Within an icon, darker details come after the shapes they lie on.
 */
#include "engine/ui/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/ui/IconPen.h"

namespace engine::ui {
namespace {

// Alpha stays as it was, so the dark details fade together with the rest of the icon.
Vec4 Shade(const Vec4& c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

void Speaker(IconPen& pen, const Vec4& c) {
  pen.Block({-0.62f, 0.0f}, {0.18f, 0.26f}, 0.04f, c);
  // The quarter turn swaps the half extents: the horn reaches 0.62 up and down, and from x -0.64
  // to 0.04, overlapping the block.
  pen.Triangle({-0.3f, 0.0f}, {0.62f, 0.34f}, 90.0f, c);
}

// The registered icons' art, by id from Icon::FirstRegistered.
std::vector<IconPainter::Art>& Registered() {
  // Built on the first call, so registration works even during static initialisation.
  static std::vector<IconPainter::Art> art;
  return art;
}

}  // namespace

void IconPainter::Register(Icon icon, Art art) {
  const int index = static_cast<int>(icon) - static_cast<int>(Icon::FirstRegistered);
  if (index < 0) throw ArgumentOutOfRangeException("icon", "The engine's own icons are built in.");
  if (!art) throw ArgumentNullException("art");
  auto& table = Registered();
  // Skipped ids become null entries, which IsRegistered reports as false: id 66 as the first
  // registration gives index 2 and a table of three.
  if (static_cast<size_t>(index) >= table.size()) table.resize(static_cast<size_t>(index) + 1);
  Art& slot = table[static_cast<size_t>(index)];
  if (slot && slot != art)
    throw InvalidOperationException("Another icon is registered under this id.");
  slot = art;
}

bool IconPainter::IsRegistered(Icon icon) {
  const int index = static_cast<int>(icon) - static_cast<int>(Icon::FirstRegistered);
  const auto& table = Registered();
  return index >= 0 && static_cast<size_t>(index) < table.size() && table[size_t(index)];
}

void IconPainter::Paint(Icon icon, const Rect& area, const Vec4& color, Painter& painter) {
  // A 200 by 100 area gives 50, so the icon takes the middle 100 by 100 square.
  const float half = std::min(area.width, area.height) * 0.5f;
  if (half <= 0.0f) return;
  IconPen pen(painter, center(area), half);
  const Vec4 dark = Shade(color, 0.55f);
  if (icon >= Icon::FirstRegistered) {
    // A game's icon; an id nobody registered draws nothing.
    if (IsRegistered(icon))
      Registered()[static_cast<size_t>(icon) - static_cast<size_t>(Icon::FirstRegistered)](pen,
                                                                                           color);
    return;
  }
  switch (icon) {
    case Icon::Arrow:
      // The round cap ends at y 0.28, inside the head, whose base lies at 0.0, so no gap shows.
      pen.Line({0.0f, -0.8f}, {0.0f, 0.1f}, 0.36f, color);
      pen.Triangle({0.0f, 0.45f}, {0.62f, 0.45f}, 0.0f, color);
      break;
    case Icon::CheckMark:
      pen.Line({-0.72f, 0.02f}, {-0.22f, -0.5f}, 0.28f, color);
      pen.Line({-0.22f, -0.5f}, {0.76f, 0.62f}, 0.28f, color);
      break;
    case Icon::Lock:
      pen.Ring({0.0f, 0.2f}, 0.5f, 0.18f, color);
      // The body's top edge is at y 0.18, so it covers the ring's lower half and leaves the
      // shackle.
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
      // The two triangles span y -0.52 to 0.96 and its mirror image, overlapping into six points.
      pen.Triangle({0.0f, 0.22f}, {0.86f, 0.74f}, 0.0f, color);
      pen.Triangle({0.0f, -0.22f}, {0.86f, 0.74f}, 180.0f, color);
      break;
    case Icon::FirstRegistered:
      break;
  }
}

}  // namespace engine::ui
