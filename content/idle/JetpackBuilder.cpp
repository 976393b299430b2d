/*
 * Builds a jetpack as a scaled root holding one complete model per grade. LookOf picks the colour,
 * size, tank count and fins, BuildModel turns them into parts and flames, and BuildJetpack stores
 * the models in grade order on the Jetpack component. Dimensions are worn-size values, and the
 * pose's scale enlarges everything under the root together.
 */
#include "content/idle/JetpackBuilder.h"

#include <array>

#include "content/common/Palette.h"
#include "content/idle/EffectPrefabs.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "production/Jetpack.h"

namespace content {

namespace {

using engine::Vec3;
using engine::Vec4;

// One grade's look: tank colour, size factor, tank count and whether it has fins.
struct GradeLook {
  Vec4 color;  // tank colour
  float size;  // multiplies the tank size
  int tanks;   // 2 or 3
  bool fins;   // side fins
};

// Grades count from zero and must not be negative, because the remainder is used as an array
// index. Grade 3 gives the gold look, and grade 4 would wrap round to the red one.
GradeLook LookOf(int grade) {
  static constexpr int kLooks = 4;
  const std::array<GradeLook, kLooks> looks = {{{palette::RedOil, 1.0f, 2, false},
                                                {palette::Teal, 1.1f, 2, true},
                                                {palette::Royal, 1.15f, 3, true},
                                                {palette::Gold, 1.25f, 3, true}}};
  return looks[static_cast<size_t>(grade % kLooks)];
}

JetpackModel& BuildModel(engine::GameObject& root, int grade, const JetpackTuning& t) {
  const GradeLook look = LookOf(grade);
  // The object's name counts from one, so grade 0 becomes "Grade1".
  engine::GameObject& go = AddAnchor(root, "Grade" + std::to_string(grade + 1), Vec3(0.0f));
  auto& model = go.AddComponent<JetpackModel>();
  const float r = t.tankRadius * look.size;
  const float h = t.tankHeight * look.size;
  auto tank = Share(engine::Shapes::Capsule(r, h, 16, 6));
  auto nozzle = Share(engine::Shapes::Cone(r * 0.8f, r * 1.2f, 14));
  auto tankColor = Lit(look.color);
  auto steel = Lit(palette::SteelDark);
  AddPart(go, "Frame", engine::Shapes::RoundedBox(Vec3(t.tankSpacing * 2.6f, h * 0.8f, r), 0.04f),
          palette::SteelLight, {Vec3(0, h * 0.5f, r * 0.4f)});
  for (int i = 0; i < look.tanks; ++i) {
    // Two tanks sit at plus and minus the spacing, 0.13 by default. Three are spread 1.1 times as
    // wide, at -0.143, 0 and 0.143.
    const float x = look.tanks == 2 ? (i == 0 ? -t.tankSpacing : t.tankSpacing)
                                    : (float(i) - 1.0f) * t.tankSpacing * 1.1f;
    // Only the middle tank of three is moved, by 0.6 of its radius towards -z, so it stands out
    // from the outer pair.
    const float z = look.tanks == 3 && i == 1 ? -r * 0.6f : 0.0f;
    AddPart(go, "Tank", tank, tankColor, {Vec3(x, h * 0.5f, z)});
    AddPart(go, "Nozzle", nozzle, steel, {Vec3(x, -r * 0.5f, z), Vec3(180, 0, 0)}, false);
    engine::GameObject& jet = AddAnchor(go, "Jet", Vec3(x, -r * 1.1f, z), Vec3(180, 0, 0));
    // The model keeps a pointer to each flame, one per tank. Flames grow with the look: the gold
    // one uses 0.35 * 1.25 = 0.4375.
    model.jetParticles.emplace_back(&AddJetFlame(jet, t.flameScale * look.size));
  }
  if (look.fins) {
    auto fin = Share(engine::Shapes::Box(Vec3(0.03f, h * 0.45f, r * 1.4f)));
    // The side factor mirrors both the offset and the 20 degree tilt, so one fin mesh serves both
    // sides.
    for (float side : {-1.0f, 1.0f})
      AddPart(go, "Fin", fin, steel,
              {Vec3(side * (t.tankSpacing * 1.6f + r), h * 0.2f, 0), Vec3(0, 0, side * 20.0f)});
  }
  return model;
}

}  // namespace

Jetpack& BuildJetpack(engine::GameObject& parent, std::string name, const LocalPose& pose,
                      const JetpackTuning& tuning) {
  engine::GameObject& root = AddAnchor(parent, std::move(name), pose.position, pose.euler);
  root.transform().SetLocalScale(pose.scale);
  auto& jetpack = root.AddComponent<Jetpack>();
  // Models are appended in grade order, so a model's index in modelsByGrade is its grade.
  for (int grade = 0; grade < tuning.gradeModels; ++grade)
    jetpack.modelsByGrade.emplace_back(&BuildModel(root, grade, tuning));
  // This point is a child of the scaled root, so it rises with the model: 0.42 * 1.2 = 0.504 at
  // scale 1, and 2.52 at scale 5.
  jetpack.receiveOilPosition =
      &AddAnchor(root, "ReceiveOil", Vec3(0, tuning.tankHeight * 1.2f, 0)).transform();
  return jetpack;
}

}  // namespace content
