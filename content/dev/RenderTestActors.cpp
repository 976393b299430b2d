/*
 * Adds a walking humanoid, two virtual cameras and sounds to the render-test scene. A press on the
 * ground passes through WalkToPointer to the NavAgent, whose speed then drives the Animator. The
 * camera button exchanges the priorities of the wide and the close camera. AddRenderTestActors
 * wires everything together and looks up the existing "Button" and "Toggle" objects by name, so
 * the test UI has to be built before it runs for them to get their sounds.
 */
#include "content/dev/RenderTestActors.h"

#include <cmath>
#include <memory>

#include "data/store/ConfigStore.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "animation/HumanoidController.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavField.h"
#include "engine/render/Color32.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "sound/Sound.h"

namespace content {
namespace {

using engine::Vec3;
using engine::render::Rgb;

// Sends the agent to the point of the ground under a press that the UI did not take.
class WalkToPointer : public engine::Behaviour {
 public:
  engine::Ref<engine::NavAgent> agent;     // the walker
  engine::Ref<engine::Animator> animator;  // its animation, fed with the walking speed

 protected:
  // A press sets a new destination, while the animation speed is refreshed on every update.
  // Keeping the two apart lets the walk animation follow the agent as it speeds up, slows down and
  // stops.
  void Update() override {
    auto* input = scene().Get<engine::Input>();
    auto* camera = engine::Camera::main(scene());
    if (input && camera && agent && input->GetMouseButtonDown(0) &&
        !input->IsPointerClaimedByUI()) {
      const engine::Ray ray = camera->ScreenPointToRay(input->mousePosition());
      // The ground is the plane y = 0, which the ray meets where origin.y + distance * direction.y
      // = 0. From a height of 8.5 with direction.y = -0.5 the distance is 17. Rays that are level
      // or point upwards are skipped: they would divide by nearly zero or give a point behind the
      // camera.
      if (ray.direction.y < -1e-4f) {
        const float distance = -ray.origin.y / ray.direction.y;
        agent->SetDestination(ray.GetPoint(distance));
        Sound::PlaySE(SE::Item1);
      }
    }
    if (animator && agent) animator->SetFloat("Speed", glm::length(agent->velocity()));
  }
};

// Capsules and a sphere on the rig's bones, so the walk can be seen.
void DressHumanoid(engine::Scene& scene, engine::HumanoidRig& rig, engine::Vec4 color) {
  using engine::HumanBone;
  // Hangs one mesh on a bone. The new object is a child of the bone's transform, so it moves with
  // the animation; a bone the rig does not have is skipped.
  auto part = [&](HumanBone bone, engine::Mesh mesh, Vec3 offset, engine::Vec4 c) {
    engine::Transform* t = rig.GetBoneTransform(bone);
    if (!t) return;
    auto& go = scene.CreateGameObject("Body", t);
    go.transform().SetLocalPosition(offset);
    go.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)),
                                          engine::Material::Create(c))
        .SetCastShadows(true);
  };
  const auto& d = rig.dimensions();
  const engine::Vec4 skin = Rgb(0xffd7b0);
  part(HumanBone::Chest, engine::Shapes::Capsule(0.17f, 0.5f), {0, 0.1f, 0}, color);
  part(HumanBone::Head, engine::Shapes::Sphere(0.16f), {0, 0.14f, 0}, skin);
  // A limb's capsule is centred half its length below the joint, so it hangs down from the bone's
  // origin. A length of 0.3 puts the centre at -0.15.
  for (HumanBone b : {HumanBone::LeftUpperArm, HumanBone::RightUpperArm, HumanBone::LeftLowerArm,
                      HumanBone::RightLowerArm})
    part(b, engine::Shapes::Capsule(0.055f, d.upperArm), {0, -d.upperArm * 0.5f, 0}, color);
  for (HumanBone b : {HumanBone::LeftUpperLeg, HumanBone::RightUpperLeg, HumanBone::LeftLowerLeg,
                      HumanBone::RightLowerLeg})
    part(b, engine::Shapes::Capsule(0.07f, d.upperLeg), {0, -d.upperLeg * 0.5f, 0}, Rgb(0x3b4a6b));
}

engine::VirtualCamera& AddVirtualCamera(engine::Scene& scene, const char* name, int priority) {
  auto& go = scene.CreateGameObject(name);
  auto& vcam = go.AddComponent<engine::VirtualCamera>();
  vcam.SetPriority(priority);
  return vcam;
}

// A button at the bottom of the screen that swaps the two cameras' priorities.
void AddCameraButton(engine::Scene& scene, engine::VirtualCamera& wide,
                     engine::VirtualCamera& close) {
  auto& canvasObject = scene.CreateGameObject("CameraCanvas");
  canvasObject.AddComponent<engine::ui::Canvas>().SetSortingOrder(10);
  canvasObject.AddComponent<engine::ui::RectTransform>();
  auto& buttonObject = scene.CreateGameObject("CameraButton", &canvasObject.transform());
  auto& rect = buttonObject.AddComponent<engine::ui::RectTransform>();
  // Anchored and pivoted at the bottom centre, so the 300 by 70 button keeps its lower edge 30
  // units above the screen's bottom at any width.
  rect.SetAnchorMin({0.5f, 0.0f});
  rect.SetAnchorMax({0.5f, 0.0f});
  rect.SetPivot({0.5f, 0.0f});
  rect.SetAnchoredPosition({0.0f, 30.0f});
  rect.SetSizeDelta({300.0f, 70.0f});
  auto& face = buttonObject.AddComponent<engine::ui::Image>();
  face.SetColor(Rgb(0x3b6bd6));
  auto& button = buttonObject.AddComponent<engine::ui::Button>();
  auto& labelObject = scene.CreateGameObject("Label", &buttonObject.transform());
  auto& labelRect = labelObject.AddComponent<engine::ui::RectTransform>();
  // Anchors at opposite corners with a zero size delta make the label exactly as large as the
  // button.
  labelRect.SetAnchorMin({0, 0});
  labelRect.SetAnchorMax({1, 1});
  labelRect.SetSizeDelta({0, 0});
  auto& label = labelObject.AddComponent<engine::ui::Text>("Switch camera", 30.0f);
  label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  // The handler holds Refs and does nothing if either camera is gone.
  engine::Ref<engine::VirtualCamera> a(wide), b(close);
  button.onClick().Subscribe(button, [a, b] {
    if (!a || !b) return;
    // The first priority is saved before it is overwritten. The first press turns 20 and 10 into
    // 10 and 20, and the second press restores them; equal priorities would make the button
    // useless.
    const int p = a->priority();
    a->SetPriority(b->priority());
    b->SetPriority(p);
    Sound::PlaySE(SE::GradeUp);
  });
}

}  // namespace

void AddRenderTestActors(engine::Scene& scene) {
  // The test scene plays its sounds while the "Sound on" toggle is on (in memory, not saved).
  Store::ConfigStore::Instance().soundEnabled = true;
  // A missing object or component is skipped, so the scene also works without the test UI.
  if (auto* tapObject = scene.Find("Button"))
    if (auto* tap = tapObject->GetComponent<engine::ui::Button>())
      tap->onClick().Subscribe(*tap, [] { Sound::PlaySE(SE::Coin, false, true); });
  if (auto* toggleObject = scene.Find("Toggle"))
    if (auto* toggle = toggleObject->GetComponent<engine::ui::Toggle>())
      toggle->onValueChanged().Subscribe(
          *toggle, [](bool on) { Store::ConfigStore::Instance().soundEnabled = on; });

  scene.GetOrEmplace<engine::AnimatorSystem>();
  scene.GetOrEmplace<engine::CameraBrain>(scene);
  // The walkable area is given by its x and z corners: 20 by 20 units, with the walker's start at
  // x = 1.5, z = -1 inside it.
  engine::NavField::Of(scene).SetArea({-10.0f, -8.0f}, {10.0f, 12.0f});

  auto& walker = scene.CreateGameObject("Walker");
  walker.transform().SetPosition({1.5f, 0.0f, -1.0f});
  auto& rig = engine::HumanoidRig::Build(walker);
  DressHumanoid(scene, rig, Rgb(0xff5a36));
  auto& animator = walker.AddComponent<engine::Animator>(HumanoidController::Build());
  auto& agent = walker.AddComponent<engine::NavAgent>();
  // At this acceleration the walker needs about 3.5 / 12 = 0.29 seconds to reach full speed.
  agent.SetSpeed(3.5f);
  agent.SetAcceleration(12.0f);
  agent.SetAngularSpeed(540.0f);
  auto& walk = walker.AddComponent<WalkToPointer>();
  // WalkToPointer tests both links before using them; without the agent it would do nothing.
  walk.agent = &agent;
  walk.animator = &animator;

  // The wide camera starts with the higher priority, 20 against 10, so it is the one shown first.
  auto& wide = AddVirtualCamera(scene, "WideCamera", 20);
  wide.transform().SetPosition({0.0f, 8.5f, -9.0f});
  wide.transform().LookAt(Vec3(0.0f, 0.6f, 2.2f));
  wide.SetFieldOfView(50.0f);
  auto& close = AddVirtualCamera(scene, "CloseCamera", 10);
  // The close camera both follows and looks at the walker. The follow offset places it 3 units up
  // and 4.5 back along z, and the target offset aims it 1 unit above the walker's origin instead
  // of at the ground.
  close.SetFollow(&walker.transform());
  close.SetLookAt(&walker.transform());
  close.SetBodyMode(engine::VirtualCamera::BodyMode::Transposer);
  close.SetFollowOffset({0.0f, 3.0f, -4.5f});
  close.SetTargetOffset({0.0f, 1.0f, 0.0f});
  close.SetFieldOfView(45.0f);
  AddCameraButton(scene, wide, close);
}

}  // namespace content
