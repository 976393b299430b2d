/*
 * Keeps the edited text valid and its display in step. Typed text and backspace build a whole new
 * string and pass it through SetText, which filters it, stores it, refreshes the display and then
 * notifies. Focus gates the keyboard input, and Show derives the caret and the placeholder from
 * focus, text and time.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Scene.h"

#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

bool InputField::Accepts(char32_t c, const std::u32string& sofar) const {
  if (c < 0x20 || c == 0x7F) return false;  // control characters never go into the text
  switch (contentType_) {
    case ContentType::Standard:
      return true;
    case ContentType::IntegerNumber:
      return (c >= U'0' && c <= U'9') || (c == U'-' && sofar.empty());
    case ContentType::DecimalNumber:
      return (c >= U'0' && c <= U'9') || (c == U'-' && sofar.empty()) ||
             (c == U'.' && sofar.find(U'.') == std::u32string::npos);
  }
  return false;
}

std::string InputField::Sanitize(std::string_view text) const {
  std::u32string kept;
  // Each character is judged against those already kept, so "1-2.5" as an integer becomes "125".
  // The limit counts code points, not bytes.
  for (char32_t c : utf8::Decode(text)) {
    if (characterLimit_ > 0 && int(kept.size()) >= characterLimit_) break;
    if (Accepts(c, kept)) kept.push_back(c);
  }
  return utf8::Encode(kept);
}

void InputField::SetText(std::string text) {
  std::string clean = Sanitize(text);
  // Comparing after the filter means that a rejected keystroke raises no event.
  if (clean == text_) return;
  text_ = std::move(clean);
  Show();
  onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = Sanitize(text);
  Show();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Show();
}

void InputField::SetPlaceholder(Graphic* graphic) {
  placeholder_ = graphic;
  Show();
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
  Show();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Focus is cleared before the event, so a listener that ends the edit again returns early.
  focused_ = false;
  Show();
  onEndEdit_.Invoke(text_);
}

void InputField::FeedText(std::string_view utf8Text) {
  if (!focused_ || !IsInteractable()) return;
  SetText(text_ + std::string(utf8Text));
}

void InputField::FeedBackspace() {
  if (!focused_ || !IsInteractable() || text_.empty()) return;
  std::string shorter = text_;
  utf8::PopBack(shorter);
  SetText(std::move(shorter));
}

void InputField::OnPointerClick(const PointerEventData&) {
  ActivateInputField();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::Update() {
  if (!focused_) return;
  // The caret shows in the first half of each second; the display is rebuilt only when that flips.
  const bool caret = std::fmod(scene().time().unscaledTime(), 1.0) < 0.5;
  if (caret != caretShown_) Show();
}

void InputField::Show() {
  caretShown_ = focused_ && std::fmod(scene().time().unscaledTime(), 1.0) < 0.5;
  if (Text* t = textComponent_.Get()) {
    // Rich text is off so that typed tags appear as plain characters.
    t->SetRichText(false);
    t->SetText(caretShown_ ? text_ + "|" : text_);
  }
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty() && !focused_);
}

}  // namespace engine::ui
