#include "content/idle/GuideArrowBuilder.h"

#include "content/idle/GuideArrow.h"
#include "content/ui/PanelKit.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "stage/IdleGameController.h"

namespace content {

GuideArrow& BuildGuideArrow(engine::Scene& scene, IdleGameController& idle,
                            const GuideArrowTuning& t) {
  using namespace panels;
  using engine::ui::Sprite;
  engine::GameObject& root = ScreenCanvas(scene, "GuideArrow", 12);
  // Placed by the guide in canvas units from the screen's bottom-left corner.
  engine::ui::RectTransform& mark =
      Place(root, "GuideMark", {0.0f, 0.0f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  engine::ui::RectTransform& rim = Fill(mark.gameObject(), "Outline");
  rim.SetOffsetMin(engine::Vec2(-50.0f * (t.outlineGrowth - 1.0f)));
  rim.SetOffsetMax(engine::Vec2(50.0f * (t.outlineGrowth - 1.0f)));
  Paint(rim, Sprite::OfIcon(engine::ui::Icon::Arrow), t.outline);
  Paint(Fill(mark.gameObject(), "Face"), Sprite::OfIcon(engine::ui::Icon::Arrow), t.color);
  // The guide lives beside its canvas, which is switched on only while the arrow shows.
  auto& guide = scene.CreateGameObject("Guide").AddComponent<GuideArrow>();
  guide.idle = &idle;
  guide.canvas = root.GetComponent<engine::ui::Canvas>();
  guide.mark = &mark;
  guide.outlineGrowth = t.outlineGrowth;
  root.SetActive(false);
  return guide;
}

}  // namespace content
