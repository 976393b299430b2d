// InputField: a Selectable that edits a line of text. A click focuses it; the host's keyboard
// feeds characters, backspace and enter through UiSystem (or directly); enter or a press
// elsewhere ends the edit. The text shows in its text component (with a blinking caret while
// focused), the placeholder while the text is empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;
class Graphic;

class InputField : public Selectable {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber };

  const std::string& text() const { return text_; }
  // Replaces the text (cut to the character limit); raises onValueChanged when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type) { contentType_ = type; }
  // Most code points kept; 0 means no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }

  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* graphic);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the edit and raises onEndEdit.
  void DeactivateInputField();

  // ---- keyboard input (ignored unless focused) ----
  // Typed text, UTF-8; characters the content type does not allow are dropped.
  void FeedText(std::string_view utf8);
  void FeedBackspace();
  void FeedEnter() { DeactivateInputField(); }

  Event<const std::string&>& onValueChanged() { return onValueChanged_; }
  Event<const std::string&>& onEndEdit() { return onEndEdit_; }

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Blinks the caret while focused (on unscaled time, so it also blinks in a paused game).
  void Update() override;

 private:
  bool Accepts(char32_t c, const std::u32string& sofar) const;
  std::string Sanitize(std::string_view text) const;
  void Show();

  std::string text_;                                 // current text, UTF-8
  ContentType contentType_ = ContentType::Standard;  // which characters are allowed
  int characterLimit_ = 0;                           // 0: unlimited
  Ref<Text> textComponent_;                          // shows the text
  Ref<Graphic> placeholder_;                         // shown while empty
  bool focused_ = false;                             // takes keyboard input
  bool caretShown_ = false;                          // the text component ends in the caret
  Event<const std::string&> onValueChanged_;         // every change of the text
  Event<const std::string&> onEndEdit_;              // the edit ended
};

}  // namespace engine::ui
