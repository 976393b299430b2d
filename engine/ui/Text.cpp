/*
 * Draws a string through a chain of caches: the text is parsed into runs, the runs are laid out at
 * a wrap width, and Populate turns the placed glyphs into quads. Setters that affect parsing or
 * measuring drop all the caches together, and the next query rebuilds what it needs. The unwrapped
 * layout has its own cache, so asking for the preferred width does not throw away the layout used
 * for drawing.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/core/FieldSink.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

void Text::SetFontSize(float size) {
  if (size == fontSize_) return;
  // Written so that NaN ends up as zero, like a negative size.
  fontSize_ = size > 0.0f ? size : 0.0f;
  Invalidate();
}

void Text::SetWrapping(bool value) {
  if (value == wrapping_) return;
  wrapping_ = value;
  Invalidate();
}

void Text::SetRichText(bool value) {
  if (value == richText_) return;
  richText_ = value;
  Invalidate();
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  Invalidate();
}

void Text::SetBold(bool value) {
  if (value == bold_) return;
  bold_ = value;
  Invalidate();
}

void Text::SetFont(std::shared_ptr<const Font> regular, std::shared_ptr<const Font> bold) {
  regular_ = std::move(regular);
  // With both arguments null both faces are cleared, and EnsureFonts takes the scene's again.
  boldFace_ = bold ? std::move(bold) : regular_;
  Invalidate();
}

void Text::EnsureFonts() {
  if (regular_ && boldFace_) return;
  FontLibrary& library = FontLibrary::Of(scene());
  if (!regular_) regular_ = library.regular();
  if (!boldFace_) boldFace_ = library.bold();
}

const std::vector<TextRun>& Text::runs() {
  if (!runsValid_) {
    TextStyle base;
    base.size = fontSize_;
    base.bold = bold_;
    runs_ = RichText::Parse(text_, base, richText_);
    runsValid_ = true;
  }
  return runs_;
}

const TextLayoutResult& Text::LayoutFor(float wrapWidth, TextLayoutResult& cache,
                                        float& cachedWidth, bool& valid) {
  // The width is part of the key because the rectangle can be resized without a call to
  // Invalidate.
  if (valid && cachedWidth == wrapWidth) return cache;
  EnsureFonts();
  TextLayout::Settings settings;
  settings.wrapWidth = wrapWidth;
  settings.lineSpacing = lineSpacing_;
  settings.emptyLineSize = fontSize_;
  cache = TextLayout::Layout(runs(), *regular_, *boldFace_, settings);
  cachedWidth = wrapWidth;
  valid = true;
  return cache;
}

const TextLayoutResult& Text::layout() {
  const float width = wrapping_ ? std::max(0.0f, rectTransform().rect().width)
                                : std::numeric_limits<float>::infinity();
  return LayoutFor(width, layout_, layoutWidth_, layoutValid_);
}

float Text::preferredWidth() {
  return LayoutFor(std::numeric_limits<float>::infinity(), unwrapped_, unwrappedWidth_,
                   unwrappedValid_)
      .width;
}

float Text::preferredHeight() {
  return layout().height;
}

void Text::Populate(Painter& painter) {
  // Must come first: it fills runs_ and both faces, which the loop below reads directly.
  const TextLayoutResult& laid = layout();
  if (laid.glyphs.empty()) return;
  const Rect r = rectTransform().rect();
  const int a = static_cast<int>(alignment_);
  // Relies on the order of TextAnchor, three columns to a row: LowerCenter is 7, so 7 % 3 = 1
  // gives 0.5 and 7 / 3 = 2 gives the lower row.
  const float across = float(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
  const int row = a / 3;                     // 0 upper, 1 middle, 2 lower
  const float top = row == 0   ? yMax(r)
                    : row == 1 ? center(r).y + laid.height * 0.5f
                               : r.y + laid.height;
  const Vec4 base = drawColor();
  const Vec4 shade = tint();
  for (const PlacedGlyph& g : laid.glyphs) {
    const TextRun& run = runs_[size_t(g.run)];
    const std::shared_ptr<const Font>& font = run.style.bold ? boldFace_ : regular_;
    const AtlasGlyph* image = font->AtlasGlyphFor(g.codepoint);
    // The layout has already counted this glyph's advance, so skipping it leaves a gap and moves
    // nothing else.
    if (!image) continue;
    const TextLine& line = laid.lines[size_t(g.line)];
    const float penX = r.x + (r.width - line.width) * across + g.x;
    const float baseline = top + line.baseline;
    const float f = run.style.size / Font::kAtlasEm;
    const Rect quad{penX + image->box.x * f, baseline + image->box.y * f, image->box.width * f,
                    image->box.height * f};
    Vec4 color = base;
    if (run.style.color) {
      const Vec4& c = *run.style.color;
      // A colour tag replaces the text's own rgb but is still multiplied by the tint, and its
      // alpha by that of the draw colour, so tagged words fade with the rest.
      color = {c.r * shade.r, c.g * shade.g, c.b * shade.b, c.a * base.a};
    }
    painter.Glyph(quad, image->uv, color, font);
  }
}

void Text::InspectFields(FieldSink& fields) {
  fields.Text("text", text_);
  float size = fontSize_;
  // Edits a copy, so that a change goes through the setter and drops the caches.
  if (fields.Float("font size", size, 1.0f, 400.0f)) SetFontSize(size);
  Graphic::InspectFields(fields);
}

}  // namespace engine::ui
