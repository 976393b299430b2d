/*
 * Drives a text input field the way a user would: a tap at its centre gives it focus, then text,
 * backspace and enter are fed through the UI system, which passes them to the focused field. The
 * tests read the field's own text, the string shown by its Text component and the values reported
 * when an edit ends. The parameterised cases cover filtering by content type and length.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

// A 400 x 80 field centred on the 1080 x 1920 screen, so it spans 340..740 x 920..1000. The text
// and the placeholder are children stretched over it; neither is a raycast target, so presses go
// to the field's own image.
struct FieldScene : UiTestScene {
  FieldScene() {
    RectTransform& rt =
        AddRect("Field", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 80});
    rt.gameObject().AddComponent<Image>();
    field = &rt.gameObject().AddComponent<InputField>();
    RectTransform& textRect =
        AddRect("Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &rt.gameObject());
    text = &textRect.gameObject().AddComponent<Text>();
    text->SetRaycastTarget(false);
    RectTransform& hint =
        AddRect("Placeholder", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &rt.gameObject());
    placeholder = &hint.gameObject().AddComponent<Text>("Stage");
    placeholder->SetRaycastTarget(false);
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    // The scene outlives this fixture's fields and ends the edit once more when it is torn down.
    field->onEndEdit().Subscribe([ended = ended](const std::string& t) { ended->push_back(t); });
  }
  void Tap(Vec2 p) {
    Down(p);
    Up(p);
  }
  InputField* field = nullptr;
  Text* text = nullptr;
  Text* placeholder = nullptr;
  // Shared with the subscriber, which holds its own reference and can therefore still append after
  // this member is gone.
  std::shared_ptr<std::vector<std::string>> ended = std::make_shared<std::vector<std::string>>();
};

TEST(InputFieldEditing, TapFocusesThenKeysEditAndEnterEnds) {
  FieldScene s;
  s.ui.FeedText("9");  // not focused yet: ignored
  EXPECT_EQ(s.field->text(), "");
  s.Tap({540, 960});
  ASSERT_EQ(s.ui.focusedInputField(), s.field);
  s.ui.FeedText("12");
  s.ui.FeedText("é");
  EXPECT_EQ(s.field->text(), "12é");
  // The caret exists only in the displayed string; the field's own text stays without it.
  EXPECT_EQ(s.text->text(), "12é|");  // with the caret, which blinks on unscaled time
  EXPECT_FALSE(s.placeholder->enabled());
  s.scene.time().SetTimeScale(0.0f);  // a paused game (the debug menu) still blinks
  // Enough frames to bring the blink into its hidden phase, so the caret is missing below although
  // the text is unchanged.
  for (int i = 0; i < 15; ++i)
    s.Frame();
  EXPECT_EQ(s.text->text(), "12é");
  s.scene.time().SetTimeScale(1.0f);
  s.ui.FeedBackspace();  // removes the whole two-byte character
  EXPECT_EQ(s.field->text(), "12");
  s.ui.FeedEnter();
  EXPECT_EQ(*s.ended, (std::vector<std::string>{"12"}));
  EXPECT_FALSE(s.field->isFocused());
  EXPECT_EQ(s.text->text(), "12");
  // Enter took the focus away, so this input is dropped just like the text fed before the first
  // tap.
  s.ui.FeedText("3");
  EXPECT_EQ(s.field->text(), "12");
}

TEST(InputFieldEditing, APressElsewhereEndsTheEdit) {
  FieldScene s;
  s.Tap({540, 960});
  s.ui.FeedText("4");
  // y = 200 is far below the field's lower edge at 920, so this press hits nothing of the field.
  s.Tap({540, 200});
  EXPECT_EQ(*s.ended, (std::vector<std::string>{"4"}));
  EXPECT_EQ(s.ui.focusedInputField(), nullptr);
}

struct ContentCase {
  InputField::ContentType type;
  int limit;
  std::string typed;
  std::string kept;
};

class InputFieldContent : public ::testing::TestWithParam<ContentCase> {};

TEST_P(InputFieldContent, KeepsOnlyAllowedCharactersUpToTheLimit) {
  const ContentCase& c = GetParam();
  FieldScene s;
  s.field->SetContentType(c.type);
  // A limit of 0 means no limit, as the seven characters of \"Stage 3\" show.
  s.field->SetCharacterLimit(c.limit);
  s.Tap({540, 960});
  s.ui.FeedText(c.typed);
  EXPECT_EQ(s.field->text(), c.kept);
}

using Type = InputField::ContentType;
// In \"-1a2-3\" the leading minus stays while the letter and the later minus are dropped; in
// \"1.5.2\" only the first point stays. Standard text still loses line breaks and tabs.
INSTANTIATE_TEST_SUITE_P(Types, InputFieldContent,
                         ::testing::Values(ContentCase{Type::Standard, 0, "Stage 3", "Stage 3"},
                                           ContentCase{Type::IntegerNumber, 0, "-1a2-3", "-123"},
                                           ContentCase{Type::DecimalNumber, 0, "1.5.2", "1.52"},
                                           ContentCase{Type::Standard, 3, "abcdef", "abc"},
                                           ContentCase{Type::Standard, 0, "a\nb\tc", "abc"}));

}  // namespace
}  // namespace engine::ui
