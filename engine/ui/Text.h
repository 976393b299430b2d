// Text: a Graphic that draws a string in its rectangle — font size, nine-way alignment, word
// wrapping, line spacing, the bold face, and rich-text tags (<size=133%>, <color=#rrggbb>, <b>).
// Its measurement (preferred width and height, the laid-out lines) works without GL.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Font;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string text, float fontSize = 14.0f)
      : text_(std::move(text)), fontSize_(fontSize) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor anchor) { alignment_ = anchor; }
  // Wraps lines at the rectangle's width (otherwise they run past it).
  bool wrapping() const { return wrapping_; }
  void SetWrapping(bool value);
  bool richText() const { return richText_; }
  void SetRichText(bool value);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  bool bold() const { return bold_; }
  void SetBold(bool value);
  // Uses other faces than the scene's default ones (bold may be null: the regular face is used).
  void SetFont(std::shared_ptr<const Font> regular, std::shared_ptr<const Font> bold = nullptr);

  // The width of the text on one line per explicit line break (no wrapping).
  float preferredWidth();
  // The height of the text as laid out in the current rectangle.
  float preferredHeight();
  // The text laid out for the current rectangle.
  const TextLayoutResult& layout();
  // The styled runs the text parses into.
  const std::vector<TextRun>& runs();

  void Populate(Painter& painter) override;

  // A few main fields, for the development inspector.
  void InspectFields(FieldSink& fields) override;

 private:
  void EnsureFonts();
  void Invalidate() { layoutValid_ = runsValid_ = unwrappedValid_ = false; }
  const TextLayoutResult& LayoutFor(float wrapWidth, TextLayoutResult& cache, float& cachedWidth,
                                    bool& valid);

  std::string text_;                              // the string with its markup
  float fontSize_ = 14.0f;                        // em size, canvas units
  TextAnchor alignment_ = TextAnchor::UpperLeft;  // placement in the rectangle
  bool wrapping_ = true;                          // wrap at the rectangle width
  bool richText_ = true;                          // read markup tags
  float lineSpacing_ = 1.0f;                      // multiple of the line height
  bool bold_ = false;                             // whole text in the bold face
  std::shared_ptr<const Font> regular_;           // face for plain runs
  std::shared_ptr<const Font> boldFace_;          // face for bold runs

  std::vector<TextRun> runs_;     // parsed text
  bool runsValid_ = false;        // runs_ matches the settings
  TextLayoutResult layout_;       // laid out at layoutWidth_
  float layoutWidth_ = -1.0f;     // wrap width of layout_
  bool layoutValid_ = false;      // layout_ matches the settings
  TextLayoutResult unwrapped_;    // laid out without wrapping
  float unwrappedWidth_ = -1.0f;  // always infinity once valid
  bool unwrappedValid_ = false;   // unwrapped_ matches the settings
};

}  // namespace engine::ui
