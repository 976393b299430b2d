// The idle phase as a player sees it, through the camera's projection, over a whole stage played
// by the bot from a fresh record (the tutorial, the oil chain, the clear and the walk to the
// gate), on a 540 × 960 screen and on a 1080 × 2400 one with a notch and a home bar: every
// balloon and sign that shows lies inside the safe area and clear of the money pill, the gear,
// the hint card, DEBUG and the timer; no balloon, no opaque roof or awning and no opaque part of
// its stack covers more than half of the character; the guide arrow covers neither a balloon nor
// the character; and the character's head stays below the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/HumanAnimation.h"
#include "player/Player.h"
#include "stage/IdleGameController.h"
#include "tests/content/support/SandboxDriver.h"
#include "tests/content/support/ScreenBox.h"
#include "tools/bot/Bot.h"
#include "ui/IdleGameStartPanel.h"
#include "ui/IdleTutorialPanel.h"

namespace {

using engine::Rect;
using testing_support::Overlap;
using testing_support::SandboxDriver;
using testing_support::ScreenBox;
using testing_support::ScreenBoxOf;

struct Phone {
  const char* name;  // for messages
  int width;         // pixels
  int height;        // pixels
  Rect safe;         // from the bottom-left; empty: the whole screen
};

void PrintTo(const Phone& phone, std::ostream* os) {
  *os << phone.name;
}

const Phone kPhones[] = {{"540x960", 540, 960, {}},
                         {"1080x2400_notched", 1080, 2400, {0, 60, 1080, 2250}}};

float Area(const Rect& r) {
  return std::max(0.0f, r.width) * std::max(0.0f, r.height);
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Union(const Rect& a, const Rect& b) {
  if (Area(a) <= 0.0f) return b;
  if (Area(b) <= 0.0f) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width);
  const float y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// What a world board shows: the union of its shown images.
void ShownImages(engine::Transform& t, Rect& into) {
  if (!t.gameObject().activeSelf()) return;
  if (auto* image = t.gameObject().GetComponent<engine::ui::Image>(); image && image->enabled())
    into = Union(into, image->rectTransform().screenRect());
  for (engine::Transform* child : t.children())
    ShownImages(*child, into);
}

std::string Describe(const Rect& r) {
  return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
         std::to_string(int(r.width)) + "x" + std::to_string(int(r.height));
}

// The game on phone, the bot playing stage 1 from a fresh record.
struct BotStage {
  explicit BotStage(const Phone& phone) : d(nullptr, /*closeStartPanel=*/false) {
    engine::Screen& screen = *d.scene.Get<engine::Screen>();
    screen.SetSize(phone.width, phone.height);
    screen.SetSafeArea(phone.safe);
    bot::BotOptions options;
    options.stages = 1;
    options.skill = bot::Skill::Perfect;
    options.progressSeconds = 1e9;  // no progress lines
    d.scene.Emplace<bot::Bot>(options);
  }

  // Steps the stage frame by frame, drawing each (without a GL context: the draw lists are built
  // and the marks placed, nothing is drawn), while the idle field is on the screen (from the start
  // panel's close to the cut to the run field), calling check on each; the frames checked.
  template <typename Check>
  int Play(Check check) {
    IdleGameController& idle = *IdleGameController::Instance();
    int checked = 0;
    const engine::Screen& screen = *d.scene.Get<engine::Screen>();
    for (int frame = 0; frame < int(300.0f / SandboxDriver::kDt); ++frame) {
      d.Frames(1);
      d.scene.Render(screen.width(), screen.height());  // as a host draws each frame
      if (idle.gameStartPanel->gameObject().activeInHierarchy()) continue;
      if (!d.player->gameObject().activeInHierarchy()) break;  // in the run phase
      const engine::Camera& camera = *engine::Camera::main(d.scene);
      if (camera.transform().position().x > 200.0f) break;  // the run field, far to the east
      ++checked;
      check(frame, camera);
    }
    return checked;
  }

  // The HUD's rectangles shown now.
  std::vector<std::pair<std::string, Rect>> Hud() {
    std::vector<std::pair<std::string, Rect>> hud;
    for (const char* name : {"PlayerBalancePanel", "SettingsButton", "DebugButton", "DebugTimer"})
      if (engine::GameObject* go = d.scene.Find(name); go && go->activeInHierarchy())
        hud.emplace_back(name, engine::ui::RectTransform::Of(*go).screenRect());
    if (auto* card = IdleGameController::Instance()->idleTutorialPanel->background.Get();
        card && card->gameObject().activeInHierarchy())
      hud.emplace_back("hint card", card->rectTransform().screenRect());
    return hud;
  }

  // Every world board shown at least partly on the screen, by name.
  std::vector<std::pair<std::string, Rect>> Boards() {
    const engine::Screen& screen = *d.scene.Get<engine::Screen>();
    const Rect whole{0, 0, float(screen.width()), float(screen.height())};
    std::vector<std::pair<std::string, Rect>> boards;
    for (engine::ui::Canvas* canvas : d.scene.FindObjectsOfType<engine::ui::Canvas>()) {
      if (canvas->renderMode() != engine::ui::Canvas::RenderMode::WorldSpace) continue;
      if (!canvas->gameObject().activeInHierarchy()) continue;
      Rect r{};
      ShownImages(canvas->transform(), r);
      if (Area(r) > 0.0f && Overlap(r, whole)) boards.emplace_back(canvas->gameObject().name(), r);
    }
    return boards;
  }

  ScreenBox Character(const engine::Camera& camera) {
    for (auto* model :
         {d.player->modelNormal1.Get(), d.player->modelNormal2.Get(), d.player->modelNormal3.Get()})
      if (model && model->gameObject().activeInHierarchy())
        return ScreenBoxOf(camera, model->gameObject());
    return {};
  }

  SandboxDriver d;  // the game
};

class IdleFraming : public testing::TestWithParam<Phone> {};

TEST_P(IdleFraming, EveryBalloonShownIsInsideTheSafeAreaAndClearOfTheHud) {
  BotStage s(GetParam());
  const Rect safe = s.d.scene.Get<engine::Screen>()->safeArea();
  int failures = 0;
  const int checked = s.Play([&](int frame, const engine::Camera&) {
    const auto hud = s.Hud();
    for (const auto& [name, r] : s.Boards()) {
      const bool inside = r.x >= safe.x - 1 && r.y >= safe.y - 1 &&
                          r.x + r.width <= safe.x + safe.width + 1 &&
                          r.y + r.height <= safe.y + safe.height + 1;
      if (!inside && failures++ < 5)
        ADD_FAILURE() << "frame " << frame << ": " << name << " " << Describe(r) << " is cut";
      for (const auto& [part, h] : hud)
        if (Area(Intersection(r, h)) > 1.0f && failures++ < 5)
          ADD_FAILURE() << "frame " << frame << ": " << name << " " << Describe(r) << " under "
                        << part << " " << Describe(h);
    }
  });
  EXPECT_GT(checked, 1500) << "the bot's first stage runs for more than fifty seconds";
  EXPECT_EQ(failures, 0);
}

TEST_P(IdleFraming, TheCharacterIsNeverMoreThanHalfCoveredAndKeepsBelowTheHud) {
  BotStage s(GetParam());
  // The roofs and awnings of the field, and the stack on the character's back.
  std::vector<engine::MeshRenderer*> covers;
  for (engine::MeshRenderer* r : s.d.scene.FindObjectsOfType<engine::MeshRenderer>())
    if (r->gameObject().name() == "Roof" || r->gameObject().name() == "Awning") covers.push_back(r);
  ASSERT_GE(covers.size(), 2u);
  engine::GameObject& stack = *s.d.player->backpackContainer;
  int failures = 0, stacked = 0;
  auto fail = [&](int frame, const std::string& what) {
    if (failures++ < 5) ADD_FAILURE() << "frame " << frame << ": " << what;
  };
  const int checked = s.Play([&](int frame, const engine::Camera& camera) {
    const ScreenBox character = s.Character(camera);
    if (!character.visible) return fail(frame, "the character is out of view");
    const float body = Area(character.rect);
    const float depth = 0.5f * (character.nearest + character.furthest);
    auto opaqueInFront = [&](engine::MeshRenderer& r, const ScreenBox& box) {
      return box.nearest < depth && r.sharedMaterial() && r.sharedMaterial()->finalColor().a > 0.5f;
    };
    for (const auto& [name, r] : s.Boards())
      if (Area(Intersection(r, character.rect)) > 0.5f * body)
        fail(frame, name + " " + Describe(r) + " covers " + Describe(character.rect));
    for (engine::MeshRenderer* part : covers) {
      const ScreenBox box = ScreenBoxOf(camera, part->gameObject());
      if (opaqueInFront(*part, box) && Area(Intersection(box.rect, character.rect)) > 0.5f * body)
        fail(frame, part->gameObject().name() + " covers the character");
    }
    Rect inFront{};
    for (engine::MeshRenderer* item : stack.GetComponentsInChildren<engine::MeshRenderer>()) {
      const ScreenBox box = ScreenBoxOf(camera, item->gameObject());
      if (opaqueInFront(*item, box)) inFront = Union(inFront, box.rect);
    }
    if (!stack.transform().children().empty()) ++stacked;
    if (Area(Intersection(inFront, character.rect)) > 0.5f * body)
      fail(frame, "the stack " + Describe(inFront) + " covers " + Describe(character.rect));
    // The head below the HUD's lowest display along the top, wherever the camera follows the
    // character (a focus on a place, and the blends to and from it, leave it where it stands).
    const engine::CameraBrain& brain = *s.d.scene.Get<engine::CameraBrain>();
    const engine::VirtualCamera* live = brain.activeVirtualCamera();
    if (brain.isBlending() || (live && live->gameObject().name().starts_with("TemporarilyFocus")))
      return;
    for (const auto& [name, h] : s.Hud())
      if (name != "DebugButton" && name != "DebugTimer" && Overlap(h, character.rect))
        fail(frame, "the character " + Describe(character.rect) + " is under " + name + " " +
                        Describe(h) + " (" + (live ? live->gameObject().name() : "-") + ")");
  });
  EXPECT_GT(checked, 1500);
  EXPECT_GT(stacked, 300) << "the character carries oil for a good part of the stage";
  EXPECT_EQ(failures, 0);
}

TEST_P(IdleFraming, AfterTheTutorialTheGuideArrowShowsAndCoversNoBalloonNorTheCharacter) {
  BotStage s(GetParam());
  int failures = 0, shown = 0;
  const int checked = s.Play([&](int frame, const engine::Camera& camera) {
    engine::GameObject* mark = s.d.scene.Find("GuideMark");
    if (!mark || !mark->activeInHierarchy()) return;
    ++shown;
    const Rect r = engine::ui::RectTransform::Of(*mark).screenRect();
    const ScreenBox character = s.Character(camera);
    if (Overlap(r, character.rect) && failures++ < 5)
      ADD_FAILURE() << "frame " << frame << ": the arrow " << Describe(r)
                    << " covers the character " << Describe(character.rect);
    for (const auto& [name, b] : s.Boards())
      if (Area(Intersection(r, b)) > 1.0f && failures++ < 5)
        ADD_FAILURE() << "frame " << frame << ": the arrow " << Describe(r) << " covers " << name
                      << " " << Describe(b);
  });
  EXPECT_GT(checked, 1500);
  EXPECT_GT(shown, 300) << "the arrow leads the way for ten seconds and more after the tutorial";
  EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Phones, IdleFraming, testing::ValuesIn(kPhones),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
