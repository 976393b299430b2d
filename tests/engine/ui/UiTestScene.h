// A small UI scene for tests: a screen, input, the UI system and one screen-space canvas scaled
// from a 1080 x 1920 reference; helpers add anchored rectangles and drive the pointer frame by
// frame.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui::testing {

struct UiTestScene {
  explicit UiTestScene(int width = 1080, int height = 1920, float match = 0.0f) {
    screen.SetSize(width, height);
    canvasObject = &scene.CreateGameObject("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
    scaler = &canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetMatchWidthOrHeight(match);
    RectTransform::Of(*canvasObject);
  }

  // A rectangle under parent (the canvas when null).
  RectTransform& AddRect(const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                         Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    GameObject& go = scene.CreateGameObject(name, &(parent ? parent : canvasObject)->transform());
    RectTransform& rt = RectTransform::Of(go);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return rt;
  }

  void Frame() { scene.Step(1.0f / 30.0f); }
  void Down(Vec2 p) {
    input.PointerDown(p);
    Frame();
  }
  void Move(Vec2 p) {
    input.PointerMove(p);
    Frame();
  }
  void Up(Vec2 p) {
    input.PointerUp(p);
    Frame();
  }

  Scene scene;
  Screen& screen = scene.Emplace<Screen>();
  Input& input = scene.Emplace<Input>();
  UiSystem& ui = scene.Emplace<UiSystem>(scene);
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
};

}  // namespace engine::ui::testing
