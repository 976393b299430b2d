/*
 * Builds the banner, an empty object for the camera to follow and the StageClearShow that drives
 * both, then wires them together. The banner is completed first and hidden last; the show switches
 * it on.
 */
#include "content/idle/StageClearShowBuilder.h"

#include "content/common/ScreenFraming.h"
#include "content/idle/StageClearShow.h"
#include "content/common/PopIn.h"
#include "content/ui/LayoutKit.h"
#include "content/ui/PanelKit.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "stage/IdleGameController.h"

namespace content {

StageClearShow& BuildStageClearShow(engine::Scene& scene, IdleGameController& idle,
                                    engine::VirtualCamera& camera,
                                    const StageClearBannerTuning& t) {
  using namespace panels;
  engine::GameObject& root = ScreenCanvas(scene, "StageClearBanner", 15);
  engine::GameObject& area = SafeArea(root);
  engine::ui::RectTransform& strip =
      Place(area, "Banner", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -t.top}, t.size);
  // A corner radius of half the height gives fully round ends: 85 for the default 170.
  Paint(strip, engine::ui::Sprite::Rounded(t.size.y * 0.5f), t.back);
  Label(Fill(strip.gameObject(), "Caption", 12.0f), t.caption, t.fontSize,
        engine::ui::TextAnchor::MiddleCenter, true, t.textColor);
  strip.gameObject().AddComponent<PopIn>();
  ScreenFraming::Of(scene).AddKeepOut(strip);  // the field's balloons keep clear of it

  engine::GameObject& view = scene.CreateGameObject("StageClearView");
  // On the stage-clear effect, which the idle controller shows when it clears the stage.
  engine::GameObject& host =
      idle.clearStageEffect
          ? scene.CreateGameObject("StageClearShow", &idle.clearStageEffect->transform())
          : idle.gameObject();
  // Without an effect object the show sits on the controller itself and may wake long before the
  // clear. That works because its Begin returns while idle is unset or the stage is not cleared,
  // and its Update tries again.
  auto& show = host.AddComponent<StageClearShow>();
  show.idle = &idle;
  show.clearCamera = &camera;
  show.view = &view.transform();
  show.banner = &root;
  root.SetActive(false);
  return show;
}

}  // namespace content
