/*
 * Defines two icon ids with the functions that paint them. Coin and OilDrop register an id
 * together with its art on the first call and afterwards return the stored id, so an id obtained
 * through them can already be painted.
 */
#include "content/common/GameIcons.h"

#include "engine/ui/IconPainter.h"
#include "engine/ui/IconPen.h"

namespace content::GameIcons {
namespace {

using engine::Vec4;
using engine::ui::Icon;
using engine::ui::IconPainter;
using engine::ui::IconPen;

// The ids count up from FirstRegistered; each must stay distinct, since registration is looked up
// by id.
constexpr Icon CoinId = static_cast<Icon>(static_cast<int>(Icon::FirstRegistered) + 0);
constexpr Icon OilDropId = static_cast<Icon>(static_cast<int>(Icon::FirstRegistered) + 1);

void PaintCoin(IconPen& pen, const Vec4& color) {
  // The tint multiplies the coin's own colours, so white leaves them unchanged.
  const Vec4 gold = color * Vec4{1.0f, 0.8f, 0.18f, 1.0f};
  const Vec4 rim = color * Vec4{0.86f, 0.56f, 0.06f, 1.0f};
  pen.Disc({0, 0}, 1.0f, rim);
  pen.Disc({0, 0}, 0.84f, gold);
  pen.Ring({0, 0}, 0.7f, 0.08f, rim);
  pen.Block({0, 0}, {0.12f, 0.38f}, 0.1f, rim);
}

void PaintOilDrop(IconPen& pen, const Vec4& color) {
  pen.Disc({0.0f, -0.32f}, 0.62f, color);
  pen.Triangle({0.0f, 0.3f}, {0.53f, 0.68f}, 0.0f, color);
  // The highlight stays white whatever the tint, but fades with its alpha.
  pen.Disc({-0.24f, -0.4f}, 0.14f, Vec4{1.0f, 1.0f, 1.0f, 0.55f * color.a});
}

// The id, registered with its art on first use.
Icon Registered(Icon id, IconPainter::Art art) {
  if (!IconPainter::IsRegistered(id)) IconPainter::Register(id, art);
  return id;
}

}  // namespace

Icon Coin() {
  static const Icon id = Registered(CoinId, PaintCoin);
  return id;
}

Icon OilDrop() {
  static const Icon id = Registered(OilDropId, PaintOilDrop);
  return id;
}

}  // namespace content::GameIcons
