/*
 * Keeps one canvas root and builds the banner, ad card, consent card and debugger beneath it when
 * they are first asked for. Hiding switches an object off, and the next show reuses it with fresh
 * handlers, texts and state. Buttons are subscribed once, when built, to lambdas that look up the
 * currently stored handler, so a later show swaps the handler without subscribing again. The
 * full-screen pieces move to the end of the sibling order when shown, while the banner is put at
 * the start. Countdown and debugger text are pushed in from outside; nothing here keeps time.
 */
#include "engine/services/AdOverlay.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

using ui::RectTransform;
using ui::Sprite;
using ui::TextAnchor;

// The overlay's look, in canvas units (density-independent pixels) and rgba.
constexpr int kSortingOrder = 32000;                 // above every canvas of the game
const Vec4 kShade{0.04f, 0.05f, 0.09f, 0.9f};        // behind the full-screen cards
const Vec4 kCardColor{1.0f, 1.0f, 1.0f, 1.0f};       // the cards' face
const Vec4 kInk{0.13f, 0.14f, 0.18f, 1.0f};          // text on the cards
const Vec4 kMutedInk{0.45f, 0.47f, 0.52f, 1.0f};     // secondary text
const Vec4 kAccent{0.98f, 0.55f, 0.1f, 1.0f};        // the "AD" mark
const Vec4 kButtonColor{0.16f, 0.47f, 0.96f, 1.0f};  // accept, learn more
const Vec4 kDiscColor{0.18f, 0.19f, 0.24f, 0.92f};   // behind the countdown
const Vec4 kBannerBorder{0.78f, 0.8f, 0.84f, 1.0f};  // the banner's edge line
const Vec4 kQuietDisc{0.91f, 0.92f, 0.94f, 1.0f};    // a close button on a white card
constexpr float kCornerRadius = 18.0f;               // of the cards
constexpr float kCornerButton = 56.0f;               // the countdown and close discs
constexpr float kCornerMargin = 16.0f;               // from the screen's corner

GameObject& Child(GameObject& parent, std::string name) {
  GameObject& go = parent.scene().CreateGameObject(std::move(name), &parent.transform());
  RectTransform::Of(go);
  return go;
}

// A child rectangle spanning the anchors, inset by the offsets.
GameObject& Span(GameObject& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax,
                 Vec2 offsetMin = Vec2{0.0f}, Vec2 offsetMax = Vec2{0.0f}) {
  // The offsets go last because they define the final edges; the zero size delta before them makes
  // the rectangle match its anchors exactly. offsetMin counts from the lower-left anchor and
  // offsetMax from the upper-right, so an inset needs a positive minimum and a negative maximum.
  GameObject& go = Child(parent, std::move(name));
  RectTransform& rt = RectTransform::Of(go);
  rt.SetAnchors(anchorMin, anchorMax);
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition({0.0f, 0.0f});
  rt.SetSizeDelta({0.0f, 0.0f});
  rt.SetOffsetMin(offsetMin);
  rt.SetOffsetMax(offsetMax);
  return go;
}

// A child rectangle of a fixed size whose pivot sits at position from the anchor.
GameObject& Place(GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                  Vec2 size) {
  // Both anchors are the same point, so the size delta is the size itself. With anchor and pivot
  // {1, 1} and position {-16, -16}, a 56-unit disc covers the span from 72 to 16 units inside the
  // right and top edges.
  GameObject& go = Child(parent, std::move(name));
  RectTransform& rt = RectTransform::Of(go);
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(pivot);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return go;
}

// catchesPointer decides whether the image stops a press or lets it through to what lies beneath.
// Purely decorative images pass false so that they don't steal taps from the button under them.
ui::Image& Paint(GameObject& go, const Sprite& sprite, const Vec4& color, bool catchesPointer) {
  auto& image = go.AddComponent<ui::Image>(sprite);
  image.SetColor(color);
  image.SetRaycastTarget(catchesPointer);
  return image;
}

ui::Text& Label(GameObject& go, std::string text, float size, TextAnchor alignment, bool bold,
                const Vec4& color) {
  auto& label = go.AddComponent<ui::Text>(std::move(text), size);
  label.SetAlignment(alignment);
  label.SetBold(bold);
  label.SetColor(color);
  // Text never takes the pointer; otherwise a press on a button's caption would hit the label
  // instead of the button's image.
  label.SetRaycastTarget(false);
  return label;
}

// A button on the object's image; presses keep its colour unless it shrinks a little.
ui::Button& MakeButton(GameObject& go, bool shrinks) {
  // The callers paint the object first, so the image is already there when the button is added.
  auto& button = go.AddComponent<ui::Button>();
  button.SetPressScale(shrinks ? 0.95f : 1.0f);
  if (!shrinks) button.SetPressedColor(Vec4{1.0f});
  return button;
}

// A round close button with a cross, on a disc of the given colour.
ui::Button& CloseButton(GameObject& parent, std::string name, float side, const Vec4& disc) {
  GameObject& go = Place(parent, std::move(name), {1.0f, 1.0f}, {1.0f, 1.0f},
                         {-kCornerMargin, -kCornerMargin}, Vec2{side});
  Paint(go, Sprite::Round(), disc, true);
  // The cross covers the middle 40 percent of the disc, about 22 units of a 56-unit button, and
  // ignores the pointer so that the disc gets the press.
  GameObject& cross = Span(go, "Cross", {0.3f, 0.3f}, {0.7f, 0.7f});
  Paint(cross, Sprite::OfIcon(ui::Icon::Cross), kInk, false);
  return MakeButton(go, true);
}

// Handlers may be empty, and calling an empty std::function throws, hence the test.
void Run(const AdOverlay::Action& action) {
  if (action) action();
}

}  // namespace

AdOverlay::AdOverlay(Scene& scene) : scene_(scene) {}

// At 320 dpi this gives 2 pixels per unit, so a 50-unit banner is 100 pixels high. A screen that
// reports no dpi falls back to one pixel per unit, which also keeps the scale factor from becoming
// 0.
float AdOverlay::Density() const {
  const float dpi = ui::Canvas::ScreenOf(scene_).dpi();
  return dpi > 0.0f ? dpi / 160.0f : 1.0f;
}

GameObject& AdOverlay::Root() {
  if (GameObject* root = root_.Get()) {
    // The scale is set again on each call because the density may have changed since the canvas
    // was made; each Show method comes through here.
    root->GetComponent<ui::CanvasScaler>()->SetScaleFactor(Density());
    return *root;
  }
  GameObject& root = scene_.CreateGameObject("AdMediationOverlay");
  root.AddComponent<ui::Canvas>().SetSortingOrder(kSortingOrder);
  auto& scaler = root.AddComponent<ui::CanvasScaler>();
  scaler.SetUiScaleMode(ui::CanvasScaler::ScaleMode::ConstantPixelSize);
  scaler.SetScaleFactor(Density());
  RectTransform::Of(root);
  scene_.DontDestroyOnLoad(root);
  root_ = &root;
  return root;
}

// Must be called before the card's face is added: later siblings lie on top, so the shade has to
// be the first child or it would cover the face and take its presses.
GameObject& AdOverlay::Blocker(GameObject& parent) {
  GameObject& shade = Span(parent, "Shade", {0.0f, 0.0f}, {1.0f, 1.0f});
  Paint(shade, Sprite::Solid(), kShade, true);
  MakeButton(shade, false);  // takes every press that misses the card
  return shade;
}

// ---- the full-screen card ----

void AdOverlay::ShowCard(const std::string& kindLabel, bool testAd, Action onClick,
                         Action onClose) {
  // The handlers are replaced even when the card already exists, since the button subscriptions
  // read these members at the moment of the press.
  onCardClick_ = std::move(onClick);
  onCardClose_ = std::move(onClose);
  GameObject& root = Root();
  if (!card_) {
    GameObject& card = Span(root, "AdCard", {0.0f, 0.0f}, {1.0f, 1.0f});
    Blocker(card);
    GameObject& face = Span(card, "Face", {0.07f, 0.2f}, {0.93f, 0.78f});
    Paint(face, Sprite::Rounded(kCornerRadius), kCardColor, true);
    face_ = &MakeButton(face, false);
    face_->onClick().Subscribe([this] { Run(onCardClick_); });
    Label(Span(face, "Mark", {0.0f, 0.56f}, {1.0f, 0.92f}), "AD", 110.0f, TextAnchor::MiddleCenter,
          true, kAccent);
    cardKind_ = &Label(Span(face, "Kind", {0.0f, 0.42f}, {1.0f, 0.56f}), kindLabel, 30.0f,
                       TextAnchor::MiddleCenter, true, kInk);
    cardTest_ = &Label(Span(face, "Test", {0.0f, 0.32f}, {1.0f, 0.42f}), "Test ad", 20.0f,
                       TextAnchor::MiddleCenter, false, kMutedInk);
    GameObject& more =
        Place(face, "LearnMore", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 36.0f}, {240.0f, 60.0f});
    // The image lets presses through to the face, so a tap on LEARN MORE counts as a click on the
    // ad like a tap anywhere else on the face.
    Paint(more, Sprite::Rounded(30.0f), kButtonColor, false);
    Label(more, "LEARN MORE", 22.0f, TextAnchor::MiddleCenter, true, Vec4{1.0f});

    GameObject& disc = Place(card, "Countdown", {1.0f, 1.0f}, {1.0f, 1.0f},
                             {-kCornerMargin, -kCornerMargin}, Vec2{kCornerButton});
    Paint(disc, Sprite::Round(), kDiscColor, false);
    countdown_ = &Label(disc, "", 28.0f, TextAnchor::MiddleCenter, true, Vec4{1.0f});
    countdownDisc_ = &disc;
    // Sits in the same corner, at the same size, as the countdown disc; SetCountdown shows one or
    // the other. White stands out here because the button lies on the dark shade.
    close_ = &CloseButton(card, "Close", kCornerButton, kCardColor);
    close_->onClick().Subscribe([this] { Run(onCardClose_); });
    // Stored last, once the parts are in place, because the other methods test card_ alone before
    // using the countdown and close button.
    card_ = &card;
  }
  cardKind_->SetText(kindLabel);
  cardTest_->gameObject().SetActive(testAd);
  // A reused card still has its close button showing from the last countdown, so both discs are
  // reset. The number itself is not touched here; SetCountdown has to follow to write it.
  close_->gameObject().SetActive(false);
  countdownDisc_->SetActive(true);
  card_->SetActive(true);
  // Brings the card above the other overlay pieces, whichever was built or shown last.
  card_->transform().SetAsLastSibling();
}

// With 3 left the disc reads "3" and the close button is off; with 0 or less the disc goes and the
// close button comes. Before the card is first built the call does nothing.
void AdOverlay::SetCountdown(int secondsLeft) {
  if (!card_) return;
  const bool closable = secondsLeft <= 0;
  if (!closable) countdown_->SetText(std::to_string(secondsLeft));
  countdownDisc_->SetActive(!closable);
  close_->gameObject().SetActive(closable);
}

void AdOverlay::HideCard() {
  if (GameObject* card = card_.Get()) card->SetActive(false);
}

bool AdOverlay::cardShown() const {
  return card_ && card_->activeSelf();
}

// The card is tested first because hiding it leaves the close button's own active flag as it was;
// the flag alone would still offer a button on a hidden card.
ui::Button* AdOverlay::closeButton() const {
  return cardShown() && close_->gameObject().activeSelf() ? close_.Get() : nullptr;
}

ui::Button* AdOverlay::cardFace() const {
  return cardShown() ? face_.Get() : nullptr;
}

// ---- the banner ----

void AdOverlay::ShowBanner(const Vec4& backgroundColor, bool atTop, float heightUnits, bool testAd,
                           Action onClick) {
  // Stored on each call, so showing a banner that is already up replaces its tap handler along
  // with its colour, place, height and label.
  onBannerClick_ = std::move(onClick);
  GameObject& root = Root();
  if (!banner_) {
    GameObject& banner = Child(root, "Banner");
    Paint(banner, Sprite::Solid(), backgroundColor, true);
    MakeButton(banner, false).onClick().Subscribe([this] { Run(onBannerClick_); });
    bannerLabel_ = &Label(Span(banner, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), "", 18.0f,
                          TextAnchor::MiddleCenter, false, kMutedInk);
    banner.transform().SetSiblingIndex(0);  // under the full-screen cards
    banner_ = &banner;
  }
  GameObject& banner = *banner_;
  banner.GetComponent<ui::Image>()->SetColor(backgroundColor);
  // The edge line faces the game: above a bottom banner, below a top one.
  if (!bannerEdge_) {
    bannerEdge_ = &Child(banner, "Edge");
    Paint(*bannerEdge_, Sprite::Solid(), kBannerBorder, false);
  }
  // Anchors and pivot share the same y, so the one-unit line stays inside the strip: y is 1 for a
  // bottom banner and 0 for a top one. It is laid out on each call because the banner may change
  // sides.
  RectTransform& edge = RectTransform::Of(*bannerEdge_);
  edge.SetAnchors({0.0f, atTop ? 0.0f : 1.0f}, {1.0f, atTop ? 0.0f : 1.0f});
  edge.SetPivot({0.5f, atTop ? 0.0f : 1.0f});
  edge.SetAnchoredPosition({0.0f, 0.0f});
  edge.SetSizeDelta({0.0f, 1.0f});
  RectTransform& rt = RectTransform::Of(banner);
  // The anchors span the full width, so a size delta of 0 in x keeps the strip as wide as the
  // canvas, while y is the plain height. The pivot lies on the screen edge, so the strip grows
  // inward from it.
  rt.SetAnchors({0.0f, atTop ? 1.0f : 0.0f}, {1.0f, atTop ? 1.0f : 0.0f});
  rt.SetPivot({0.5f, atTop ? 1.0f : 0.0f});
  rt.SetAnchoredPosition({0.0f, 0.0f});
  rt.SetSizeDelta({0.0f, heightUnits});
  bannerLabel_->SetText(testAd ? "Test banner ad" : "Banner ad");
  banner.SetActive(true);
}

void AdOverlay::HideBanner() {
  if (GameObject* banner = banner_.Get()) banner->SetActive(false);
}

bool AdOverlay::bannerShown() const {
  return banner_ && banner_->activeSelf();
}

// ---- the consent card ----

void AdOverlay::ShowConsent(Action onAccept) {
  onAccept_ = std::move(onAccept);
  GameObject& root = Root();
  if (!consent_) {
    GameObject& consent = Span(root, "Consent", {0.0f, 0.0f}, {1.0f, 1.0f});
    Blocker(consent);
    GameObject& face = Span(consent, "Face", {0.07f, 0.3f}, {0.93f, 0.7f});
    Paint(face, Sprite::Rounded(kCornerRadius), kCardColor, true);
    // Both vertical anchors are at the top, so the offsets alone give the height: from 84 to 24
    // units below the edge, a 60-unit line.
    Label(Span(face, "Title", {0.0f, 1.0f}, {1.0f, 1.0f}, {24.0f, -84.0f}, {-24.0f, -24.0f}),
          "Your privacy", 30.0f, TextAnchor::MiddleCenter, true, kInk);
    // The body ends 96 units below the top, 12 under the title, and starts 110 above the bottom.
    // The accept button reaches up to 28 + 64 = 92, which leaves 18 units between them; change
    // these numbers together.
    ui::Text& body =
        Label(Span(face, "Body", {0.0f, 0.0f}, {1.0f, 1.0f}, {28.0f, 110.0f}, {-28.0f, -96.0f}),
              "This game shows ads. Our ad partners may use your device's "
              "advertising identifier to choose ads for you.",
              21.0f, TextAnchor::UpperCenter, false, kInk);
    body.SetWrapping(true);
    GameObject& accept =
        Place(face, "Accept", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 28.0f}, {260.0f, 64.0f});
    Paint(accept, Sprite::Rounded(32.0f), kButtonColor, true);
    Label(accept, "Accept", 24.0f, TextAnchor::MiddleCenter, true, Vec4{1.0f});
    accept_ = &MakeButton(accept, true);
    accept_->onClick().Subscribe([this] { Run(onAccept_); });
    consent_ = &consent;
  }
  consent_->SetActive(true);
  consent_->transform().SetAsLastSibling();
}

void AdOverlay::HideConsent() {
  if (GameObject* consent = consent_.Get()) consent->SetActive(false);
}

bool AdOverlay::consentShown() const {
  return consent_ && consent_->activeSelf();
}

ui::Button* AdOverlay::consentButton() const {
  return consentShown() ? accept_.Get() : nullptr;
}

// ---- the mediation debugger ----

void AdOverlay::ShowDebugger(const std::vector<std::string>& lines, Action onClose) {
  onDebuggerClose_ = std::move(onClose);
  GameObject& root = Root();
  if (!debugger_) {
    GameObject& debugger = Span(root, "MediationDebugger", {0.0f, 0.0f}, {1.0f, 1.0f});
    Blocker(debugger);
    GameObject& face = Span(debugger, "Face", {0.04f, 0.04f}, {0.96f, 0.96f});
    Paint(face, Sprite::Rounded(kCornerRadius), kCardColor, true);
    // The right inset of 96 keeps the title clear of the close button, which takes 16 + 56 = 72
    // units from that edge.
    Label(Span(face, "Title", {0.0f, 1.0f}, {1.0f, 1.0f}, {24.0f, -88.0f}, {-96.0f, -24.0f}),
          "Mediation Debugger", 28.0f, TextAnchor::MiddleLeft, true, kInk);
    ui::Text& list =
        Label(Span(face, "Units", {0.0f, 0.0f}, {1.0f, 1.0f}, {24.0f, 24.0f}, {-24.0f, -104.0f}),
              "", 20.0f, TextAnchor::UpperLeft, false, kInk);
    list.SetWrapping(true);
    list.SetLineSpacing(1.25f);
    debuggerLines_ = &list;
    debuggerClose_ = &CloseButton(face, "Close", kCornerButton, kQuietDisc);
    debuggerClose_->onClick().Subscribe([this] { Run(onDebuggerClose_); });
    debugger_ = &debugger;
  }
  // Comes after the build, since SetDebuggerLines does nothing until the list exists.
  SetDebuggerLines(lines);
  debugger_->SetActive(true);
  debugger_->transform().SetAsLastSibling();
}

// Line breaks go in only once there is some text, so empty lines at the start vanish: "", "a", "b"
// becomes "a" and "b" on two lines. An empty list clears the text.
void AdOverlay::SetDebuggerLines(const std::vector<std::string>& lines) {
  if (!debuggerLines_) return;
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  // The list may be refreshed every frame, so the label is touched only when its text really
  // differs.
  if (debuggerLines_->text() != text) debuggerLines_->SetText(std::move(text));
}

void AdOverlay::HideDebugger() {
  if (GameObject* debugger = debugger_.Get()) debugger->SetActive(false);
}

bool AdOverlay::debuggerShown() const {
  return debugger_ && debugger_->activeSelf();
}

ui::Button* AdOverlay::debuggerCloseButton() const {
  return debuggerShown() ? debuggerClose_.Get() : nullptr;
}

// Still returns the last text after the debugger is hidden, and an empty string before it is first
// built.
std::string AdOverlay::debuggerText() const {
  return debuggerLines_ ? debuggerLines_->text() : std::string();
}

}  // namespace engine
