/*
 * Fills an empty scene with still shapes, particle effects and endlessly looping material tweens,
 * then adds the UI and the moving actors. The renderer and the tween manager are installed before
 * anything that draws or animates. AddShape makes the casting shapes and hands back the renderer,
 * through which the fades reach the material they animate.
 */
#include "content/dev/RenderTestScene.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/Color32.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

#include "content/dev/RenderTestActors.h"
#include "content/dev/RenderTestUi.h"

namespace content {

namespace {

using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::ParticleSystem;
using engine::Vec3;
using engine::Vec4;
using engine::render::Rgb;

// The position is the shape's centre, so a shape stands on the ground when its y is half its
// height. The mesh is moved into shared ownership, and the returned renderer belongs to the new
// object.
MeshRenderer& AddShape(engine::Scene& scene, const char* name, Mesh mesh, Vec4 color, Vec3 position,
                       Vec3 euler = Vec3(0.0f)) {
  auto& go = scene.CreateGameObject(name);
  go.transform().SetPosition(position);
  go.transform().SetEulerAngles(euler);
  auto& r = go.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)),
                                          Material::Create(color));
  r.SetCastShadows(true);
  return r;
}

// Confetti thrown up every 1.5 s, falling and fading.
void AddConfetti(engine::Scene& scene) {
  auto& go = scene.CreateGameObject("Confetti");
  go.transform().SetPosition(Vec3(0.0f, 0.6f, 3.0f));
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.main().duration = 1.5f;
  ps.main().loop = true;
  // The longest life, 1.4 s, is shorter than the 1.5 s loop, so one burst is gone before the next
  // appears.
  ps.main().startLifetime = {1.0f, 1.4f};
  ps.main().startSpeed = {3.5f, 5.5f};
  ps.main().startSize = {0.12f, 0.22f};
  ps.main().startColor = Rgb(0xff3b6b);
  ps.main().startColor2 = Rgb(0x3bd1ff);
  ps.main().gravityModifier = 0.6f;
  // A zero rate leaves the burst as the only source of particles.
  ps.emission().rateOverTime = 0.0f;
  ps.emission().bursts = {{0.0f, 60, 1, 0.1f}};
  ps.shape().shapeType = ParticleSystem::ShapeType::Cone;
  ps.shape().angle = 35.0f;
  ps.shape().radius = 0.2f;
  ps.overLifetime().endAlpha = 0.0f;
}

// Grey smoke rising from a chimney, growing as it thins out.
void AddChimneySmoke(engine::Scene& scene) {
  AddShape(scene, "Chimney", engine::Shapes::Cylinder(0.25f, 1.6f, 16), Rgb(0x8a5a44),
           Vec3(3.2f, 0.8f, 4.0f));
  auto& go = scene.CreateGameObject("Smoke");
  // The chimney is 1.6 high and centred at 0.8, so its top is at 1.6 and the smoke starts just
  // above it.
  go.transform().SetPosition(Vec3(3.2f, 1.7f, 4.0f));
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.main().startLifetime = {2.0f, 2.6f};
  ps.main().startSpeed = {0.7f, 1.0f};
  ps.main().startSize = {0.35f, 0.5f};
  ps.main().startColor = Vec4(0.85f, 0.85f, 0.88f, 0.8f);
  ps.main().startColor2 = Vec4(0.65f, 0.65f, 0.7f, 0.8f);
  // With lives of 2.0 to 2.6 s, this rate keeps roughly 12 to 16 puffs in the air.
  ps.emission().rateOverTime = 6.0f;
  ps.shape().angle = 12.0f;
  ps.shape().radius = 0.1f;
  ps.overLifetime().endSize = 2.5f;
  ps.overLifetime().endAlpha = 0.0f;
}

// A box that fades out and back in, and a sphere that dissolves and comes back.
void AddFades(engine::Scene& scene) {
  auto& box = AddShape(scene, "FadingBox", engine::Shapes::RoundedBox(Vec3(1.0f), 0.12f),
                       Rgb(0x36c26e), Vec3(-2.6f, 0.5f, 3.6f));
  Material& fade = box.material();
  fade.SetTransparent(true);
  // The tween runs from the current opacity to 0.1 and back without end. Its lambdas refer to the
  // box's material, so it is linked to the box and must not outlive it.
  engine::tween::To<float>(
      scene, [&fade] { return fade.opacity(); }, [&fade](float v) { fade.SetOpacity(v); }, 0.1f,
      1.5f)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetLink(box.gameObject());

  auto& sphere = AddShape(scene, "DissolvingSphere", engine::Shapes::Sphere(0.55f, 32, 20),
                          Rgb(0xb07cff), Vec3(2.6f, 0.55f, 1.2f));
  Material& dissolve = sphere.material();
  dissolve.SetShader(engine::ShaderKind::Dissolve);
  // The tween below reads its starting value through the getter, so the parameter is set first. It
  // then swings between 0 and 0.7, which stops short of a full 1.
  dissolve.SetFloat("_Dissolve", 0.0f);
  engine::tween::To<float>(
      scene, [&dissolve] { return dissolve.GetFloat("_Dissolve"); },
      [&dissolve](float v) { dissolve.SetFloat("_Dissolve", v); }, 0.7f, 2.5f)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetLink(sphere.gameObject());
}

}  // namespace

void BuildRenderTestScene(engine::Scene& scene) {
  scene.GetOrEmplace<engine::render::Renderer>(scene);
  scene.GetOrEmplace<engine::tween::TweenManager>();

  auto& cam = scene.CreateGameObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<engine::Camera>().SetFieldOfView(50.0f);
  cam.transform().SetPosition(Vec3(0.0f, 8.5f, -9.0f));
  cam.transform().LookAt(Vec3(0.0f, 0.6f, 2.2f));

  auto& ground = scene.CreateGameObject("Ground");
  // The ground is built without AddShape because that helper would make it cast a shadow.
  ground.AddComponent<MeshRenderer>(std::make_shared<Mesh>(engine::Shapes::Plane(40.0f, 40.0f)),
                                    Material::Create(Rgb(0x9fd47a)));

  // The standing shapes use half their height as y: 0.5 for this box of 1.0, 0.6 for the cylinder
  // of 1.2, 0.75 for the capsule of 1.5 and 0.55 for the cone of 1.1.
  AddShape(scene, "Box", engine::Shapes::Box(Vec3(1.0f)), Rgb(0xe63b2e), Vec3(-2.4f, 0.5f, 0.0f),
           Vec3(0, 20, 0));
  AddShape(scene, "Canister", engine::Shapes::RoundedBox(Vec3(0.7f, 1.0f, 0.5f), 0.12f),
           Rgb(0xf7c51e), Vec3(-0.8f, 0.5f, 0.2f), Vec3(0, -15, 0));
  AddShape(scene, "Cylinder", engine::Shapes::Cylinder(0.45f, 1.2f, 24), Rgb(0xe63b2e),
           Vec3(0.8f, 0.6f, 0.0f));
  AddShape(scene, "Capsule", engine::Shapes::Capsule(0.35f, 1.5f, 24, 8), Rgb(0xff8c2e),
           Vec3(2.4f, 0.75f, -0.6f));
  AddShape(scene, "Cone", engine::Shapes::Cone(0.5f, 1.1f, 24), Rgb(0x4f7bff),
           Vec3(-1.4f, 0.55f, 2.0f));
  AddShape(scene, "Torus", engine::Shapes::Torus(0.5f, 0.16f, 32, 14), Rgb(0x2ec4b6),
           Vec3(0.6f, 0.9f, 2.2f), Vec3(60, 0, 0));
  // The ball's underside is at 1.9 - 0.4 = 1.5, so its shadow falls well apart from it.
  AddShape(scene, "FloatingBall", engine::Shapes::Sphere(0.4f), Rgb(0xffffff),
           Vec3(-0.2f, 1.9f, -1.4f));

  AddConfetti(scene);
  AddChimneySmoke(scene);
  AddFades(scene);

  // The UI has to come before the actors, which look up its button and toggle by name to attach
  // sounds.
  AddRenderTestUi(scene);
  AddRenderTestActors(scene);
}

}  // namespace content
