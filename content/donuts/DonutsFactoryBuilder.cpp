/*
 * Assembles a donut factory as a tree of game objects and connects its components to one another.
 * BuildDonutsFactory creates the root with the controller and the factory, then adds a model per
 * grade, the storages, output grid, hand-in volume, balloons and build pad, storing pointers to
 * them in those components. The two model builders each fill a DonutsFactoryModel with the parts
 * it needs to animate. Many alternatives, such as workers and display donuts, are created inactive
 * on the same spot, to be switched on later. Objects that should vanish with the machine are
 * parented to the "Models" container, the rest directly to the root.
 */
#include "content/donuts/DonutsFactoryBuilder.h"

#include <array>
#include <memory>
#include <string>

#include "content/common/Balloons.h"
#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "content/donuts/DonutChainEffects.h"
#include "content/donuts/DonutChainFigures.h"
#include "content/donuts/DonutPalette.h"
#include "content/donuts/DonutPrefabs.h"
#include "content/common/ContributionAreaBuilder.h"
#include "data/ItemTypeExtension.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "production/DonutsFactory.h"
#include "production/DonutsFactoryModel.h"
#include "production/DonutsFactorySourceStorage.h"
#include "production/FactoryController.h"
#include "production/FactorySourceReceiver.h"
#include "sound/Vibrator.h"
#include "ui/ContributionBalloon.h"
#include "ui/ItemCountBalloon.h"

namespace content {

namespace {

using engine::Vec3;
using engine::Vec4;
namespace Shapes = engine::Shapes;
namespace dp = donut_palette;

// The index must match between the pose function, which moves this bone, and the BindBone call,
// which ties it to the nozzle object.
constexpr int NozzleBone = 0;  // the legacy machine's sauce nozzle

// The legacy machine's own motion: the nozzle dips once per "PutSauce".
std::shared_ptr<engine::AnimatorController> LegacyMachineController() {
  // Built on the first call and then shared by the animators of all legacy machines. That works
  // because the pose function captures nothing and writes only to the pose it is given.
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("Donut machine");
    c->SetBoneCount(1);
    c->AddTrigger(DonutsFactoryModel::PutSauceTrigger);
    c->AddFloat(DonutsFactoryModel::PutSauceSpeed, 1.0f);
    c->AddState("Idle", 1.0f, true);
    auto& pour =
        c->AddState("PutSauce", 0.6f, false, [](const engine::Animator&, float t, engine::Pose& p) {
          // Half a sine wave: the offset is 0 at t = 0, -0.25 at t = 0.5 and 0 again at t = 1, so
          // the dip joins the idle pose without a jump at either end.
          p.SetOffset(NozzleBone, Vec3(0, -0.25f * std::sin(t * engine::math::kPi), 0));
        });
    // The state's speed is read from this float parameter, so the model can match the dip to its
    // working pace; the parameter is added with 1.
    pour.speedParameter = engine::Animator::StringToHash(DonutsFactoryModel::PutSauceSpeed);
    c->AddTransition("Idle", "PutSauce",
                     {engine::AnimatorCondition::If(DonutsFactoryModel::PutSauceTrigger)});
    // The way back has no condition, only an exit time of 1, so a dip plays to its end before the
    // machine is idle again.
    auto& back = c->AddTransition("PutSauce", "Idle");
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    return c;
  }();
  return controller;
}

// The trim colour of each grade.
Vec4 TrimOfGrade(int grade) {
  // Grades count from 1 and the colours repeat: grades 1, 2 and 3 take the pink trim, teal and
  // gold, and grade 4 would be pink again.
  const std::array<Vec4, 3> trims = {dp::FactoryTrim, palette::Teal, palette::Gold};
  return trims[static_cast<size_t>(grade - 1) % trims.size()];
}

// The display donuts over a machine, one per donut index (the factory shows its own).
void AddDisplayDonuts(engine::GameObject& root, DonutsFactoryModel& model, const Vec3& at) {
  // The anchor is the top of the post: the post is 1.2 long and centred 0.6 below it.
  engine::GameObject& sign = AddAnchor(root, "DisplayDonuts", at);
  AddPart(sign, "Post", Shapes::Cylinder(0.08f, 1.2f, 8), palette::SteelDark, {Vec3(0, -0.6f, 0)},
          false);
  // The donuts are added in index order, so donutObjects[i] shows donut i. They share one position
  // and all start inactive; showing one means hiding the one shown before.
  for (size_t i = 0; i < ItemTypeExtension::DonutItemTypes().size(); ++i) {
    engine::GameObject& donut =
        AddShape(sign, *DonutShape(static_cast<int>(i)), 3.2f, "DisplayDonut" + std::to_string(i));
    // Stood up to face the camera.
    donut.transform().SetLocalEulerAngles(Vec3(-75.0f, 0, 0));
    donut.transform().SetLocalPosition(Vec3(0, 0.2f, 0));
    donut.SetActive(false);
    model.donutObjects.emplace_back(donut);
  }
}

// The vibrator starts disabled, so the machine stands still until it is enabled. It belongs on the
// "Machine" object: figures and display donuts hang from the model's root beside it and are not
// shaken along.
void AddVibrator(engine::GameObject& object, DonutsFactoryModel& model) {
  auto& vibrator = object.AddComponent<Vibrator>();
  vibrator.interval = 0.16f;
  vibrator.distance = 0.05f;
  vibrator.SetEnabled(false);
  model.vibrator = &vibrator;
}

// A legacy machine for one grade: a long pink housing under the belt, the sauce pot with its
// turning sauce and nozzle over the belt, the machine worker and the flavour workers behind it.
DonutsFactoryModel& BuildLegacyModel(engine::GameObject& models, int grade,
                                     const DonutsFactoryTuning& t, const FigureMeshes& people) {
  engine::GameObject& root = AddAnchor(models, "LegacyGrade" + std::to_string(grade), Vec3(0.0f));
  // Growth is linear from grade 1: with 0.05 per grade, grade 1 stays at 1.0 and grade 3 is 1.1.
  // Only this model is scaled; the storages, the output grid and the hand-in volume belong to the
  // factory's root and keep their size.
  root.transform().SetLocalScale(Vec3(1.0f + t.growthPerGrade * static_cast<float>(grade - 1)));
  auto& model = root.AddComponent<DonutsFactoryModel>();
  model.isChimneyVersion = false;

  engine::GameObject& machine = AddAnchor(root, "Machine", Vec3(0.0f));
  AddVibrator(machine, model);
  AddPart(machine, "Housing", Shapes::RoundedBox(Vec3(5.0f, 0.9f, 1.8f), 0.2f), dp::Factory,
          {Vec3(-0.1f, 0.45f, 0)});
  AddPart(machine, "Trim", Shapes::Box(Vec3(5.1f, 0.12f, 1.9f)), TrimOfGrade(grade),
          {Vec3(-0.1f, 0.86f, 0)}, false);
  AddPart(machine, "Belt", Shapes::Box(Vec3(5.4f, 0.08f, 1.0f)), dp::Belt, {Vec3(-0.1f, 0.96f, 0)},
          false);

  // The sauce pot on two legs over the belt; shown only for a flavoured donut.
  engine::GameObject& flavoring = AddAnchor(machine, "Flavoring", Vec3(-0.6f, 0.0f, 0.0f));
  // Everything belonging to the pot hangs from this one object, so switching it hides the legs,
  // pot, sauce and nozzle together.
  model.factoryPartsForFlavoring.emplace_back(flavoring);
  for (float z : {-0.75f, 0.75f})
    AddPart(flavoring, "Leg", Shapes::Cylinder(0.07f, 2.2f, 8), palette::SteelDark,
            {Vec3(0, 1.1f, z)}, false);
  AddPart(flavoring, "Pot", Shapes::Cylinder(0.6f, 0.55f, 24), palette::SteelLight,
          {Vec3(0, 2.3f, 0)});
  AddPart(flavoring, "Rim", Shapes::Torus(0.6f, 0.06f, 24, 8), palette::SteelDark,
          {Vec3(0, 2.58f, 0)}, false);
  // The turning pivot lies on the pot's axis, so the round sauce stays in place as it turns. The
  // swirl sits 0.28 off that axis, which is what makes the turning visible.
  engine::GameObject& sauce = AddAnchor(flavoring, "SauceInPot", Vec3(0, 2.6f, 0));
  model.sauceInPot = &sauce.transform();
  // This material also becomes the chocolate flavour's sauce further down; here its colour gives
  // the pot's sauce its starting look.
  auto chocolate = Lit(dp::Chocolate);
  for (engine::GameObject* part :
       {&AddPart(sauce, "Sauce", Shapes::Cylinder(0.52f, 0.05f, 24), chocolate->color(), {Vec3(0)},
                 false),
        &AddPart(sauce, "Swirl", Shapes::Sphere(0.16f, 10, 6), chocolate->color(),
                 {Vec3(0.28f, 0.03f, 0), Vec3(0), Vec3(1.4f, 0.35f, 0.8f)}, false)})
    model.sauceRenderers.emplace_back(part->GetComponent<engine::MeshRenderer>());
  engine::GameObject& nozzle = AddAnchor(flavoring, "Nozzle", Vec3(0, 1.95f, 0));
  engine::GameObject& drip = AddPart(nozzle, "Drip", Shapes::Cone(0.16f, 0.4f, 12), dp::Chocolate,
                                     {Vec3(0), Vec3(180, 0, 0)}, false);
  // The drip joins the sauce and the swirl in sauceRenderers, so a change of flavour has to
  // recolour three renderers. As a child of the nozzle it also follows the dip.
  model.sauceRenderers.emplace_back(drip.GetComponent<engine::MeshRenderer>());
  auto& animator = root.AddComponent<engine::Animator>(LegacyMachineController());
  // Bone 0 of the controller drives the nozzle object; without this binding the dip would have
  // nothing to move.
  animator.BindBone(NozzleBone, nozzle.transform());
  model.animator = &animator;
  using Flavor = DonutsFactoryModel::Flavor;
  // Each flavour's entry is filled in two steps: the sauce material here, the worker and its
  // animator in the loop over the flavours below.
  model.PartsOf(Flavor::Chocolate).sauceMaterial = chocolate;
  model.PartsOf(Flavor::Pink).sauceMaterial = Lit(dp::Pink);
  model.PartsOf(Flavor::White).sauceMaterial = Lit(dp::White);
  model.PartsOf(Flavor::Yellow).sauceMaterial = Lit(dp::Yellow);
  model.PartsOf(Flavor::Red).sauceMaterial = Lit(dp::Red);
  model.PartsOf(Flavor::Purple).sauceMaterial = Lit(dp::Purple);
  model.PartsOf(Flavor::Orange).sauceMaterial = Lit(dp::Orange);
  model.PartsOf(Flavor::Green).sauceMaterial = Lit(dp::Green);

  // The machine's worker (one look per human variant) behind the belt, facing the camera.
  const std::array<FigureOutfit, 4> workerLooks = {{
      {palette::Shirt, palette::Trousers, palette::White, true, false, true},
      {palette::ShirtGrade2, palette::Trousers, palette::Gold, true, false, true},
      {palette::ShirtGrade3, palette::Trousers, palette::White, false, false, true},
      {palette::RedOil, palette::Trousers, palette::White, true, false, false},
  }};
  // The slots run parallel to workerLooks: look v is stored through figures[v], so both arrays
  // must keep the same order and length.
  std::array<engine::Ref<engine::GameObject>*, 4> figures = {
      &model.workerDefault, &model.workerVariant1, &model.workerVariant2, &model.workerVariant3};
  for (size_t v = 0; v < workerLooks.size(); ++v) {
    engine::GameObject& figure = BuildFigure(root, "MachineWorker" + std::to_string(v),
                                             workerLooks[v], t.figureScale, people);
    // All four variants stand on the same spot and start inactive, so at most one should be shown.
    // The half turn makes them face -z, towards the camera.
    figure.transform().SetLocalPosition(Vec3(1.4f, 0, 1.6f));
    figure.transform().SetLocalEulerAngles(Vec3(0, 180.0f, 0));
    figure.SetActive(false);
    *figures[v] = &figure;
  }

  // One flavour worker per glaze, with a chef's hat and an apron in the glaze's colour.
  struct Glaze {
    Vec4 color;     // hat and apron
    Flavor flavor;  // the parts it fills in
  };
  // The order only decides the object names, for example "FlavorWorker2" for red. Entries are
  // looked up by flavour, so it need not follow the order of the glazes.
  const std::array<Glaze, 8> flavors = {{
      {dp::Chocolate, Flavor::Chocolate},
      {dp::Pink, Flavor::Pink},
      {dp::Red, Flavor::Red},
      {dp::Purple, Flavor::Purple},
      {dp::Yellow, Flavor::Yellow},
      {dp::Orange, Flavor::Orange},
      {dp::White, Flavor::White},
      {dp::Green, Flavor::Green},
  }};
  for (size_t i = 0; i < flavors.size(); ++i) {
    engine::GameObject& figure =
        BuildFigure(root, "FlavorWorker" + std::to_string(i),
                    {flavors[i].color, palette::Trousers, palette::White, true, true, false},
                    t.figureScale, people);
    figure.transform().SetLocalPosition(Vec3(-1.6f, 0, 1.5f));
    figure.transform().SetLocalEulerAngles(Vec3(0, 180.0f, 0));
    auto& flavorAnimator = figure.AddComponent<engine::Animator>(FlavorWorkerController());
    figure.SetActive(false);
    // The worker and its own animator are stored together in the flavour's entry, so whoever shows
    // the figure can drive its motion too.
    model.PartsOf(flavors[i].flavor).worker = &figure;
    model.PartsOf(flavors[i].flavor).animator = &flavorAnimator;
  }
  AddDisplayDonuts(root, model, Vec3(1.6f, 3.9f, 0.2f));
  return model;
}

// A chimney machine for one grade: a brick oven over the belt with a smoking chimney and the
// snapping arm over the exit that breaks each donut off.
DonutsFactoryModel& BuildChimneyModel(engine::GameObject& models, int grade,
                                      const DonutsFactoryTuning& t) {
  // Unlike the legacy model, this one has no figures, sauce or animator; the model's fields for
  // them are left as they were constructed, and isChimneyVersion tells the two kinds apart.
  engine::GameObject& root = AddAnchor(models, "ChimneyGrade" + std::to_string(grade), Vec3(0.0f));
  root.transform().SetLocalScale(Vec3(1.0f + t.growthPerGrade * static_cast<float>(grade - 1)));
  auto& model = root.AddComponent<DonutsFactoryModel>();
  model.isChimneyVersion = true;

  engine::GameObject& machine = AddAnchor(root, "Machine", Vec3(0.0f));
  AddVibrator(machine, model);
  AddPart(machine, "Base", Shapes::RoundedBox(Vec3(5.0f, 0.9f, 1.8f), 0.2f), palette::SteelLight,
          {Vec3(-0.1f, 0.45f, 0)});
  AddPart(machine, "Belt", Shapes::Box(Vec3(5.4f, 0.08f, 1.0f)), dp::Belt, {Vec3(-0.1f, 0.96f, 0)},
          false);
  // The oven spans y = 1.0 to 2.9, so it rests on the belt, whose top is at 0.96 + 0.04 = 1.0. A
  // change to either height has to be carried to the other.
  AddPart(machine, "Oven", Shapes::RoundedBox(Vec3(2.6f, 1.9f, 2.0f), 0.25f), dp::Brick,
          {Vec3(0.2f, 1.95f, 0)});
  // The mouth is a thin dark slab standing 0.07 proud of the oven's face at x = -1.1, on the side
  // the belt runs towards.
  AddPart(machine, "OvenMouth", Shapes::Box(Vec3(0.1f, 0.55f, 1.1f)), palette::CanisterCap,
          {Vec3(-1.12f, 1.3f, 0)}, false);
  AddPart(machine, "Roof", Shapes::Box(Vec3(2.9f, 0.18f, 2.3f)), TrimOfGrade(grade),
          {Vec3(0.2f, 2.95f, 0)}, false);
  AddPart(machine, "Chimney", Shapes::Cylinder(0.38f, 2.2f, 16), dp::Brick,
          {Vec3(0.9f, 4.0f, 0.4f)});
  AddPart(machine, "ChimneyCap", Shapes::Cylinder(0.46f, 0.2f, 16), palette::SteelDark,
          {Vec3(0.9f, 5.15f, 0.4f)}, false);
  // The smoke starts at 5.3, just above the cap, which ends at 5.25.
  engine::GameObject& smoke = AddAnchor(machine, "Smoke", Vec3(0.9f, 5.3f, 0.4f));
  model.smokeEffect = &AddChimneySmoke(smoke);

  // The snapping arm hangs from a mount over the belt's exit end; its pose is the model's.
  engine::GameObject& mount = AddAnchor(machine, "SnapperMount", Vec3(-1.9f, 1.0f, 0.0f));
  // The mount carries the placement on the machine and the arm its own local pose, so the arm can
  // be moved to another exit through the mount without touching its angles.
  engine::GameObject& arm =
      AddAnchor(mount, "SnappingDonutContainer", Vec3(0.009000064f, 0.7702875f, 0.3377466f),
                Vec3(0.0f, 90.0f, 24.771f));
  // The arm reaches from its pivot at z = 0 to z = -0.9, where the blade sits, so turning the
  // container swings the blade.
  AddPart(arm, "Arm", Shapes::Box(Vec3(0.14f, 0.14f, 0.9f)), palette::SteelDark,
          {Vec3(0, 0, -0.45f)}, false);
  AddPart(arm, "Blade", Shapes::Box(Vec3(0.5f, 0.06f, 0.2f)), palette::SteelLight,
          {Vec3(0, -0.05f, -0.9f)}, false);
  model.snappingDonutContainer = &arm;
  AddDisplayDonuts(root, model, Vec3(-0.7f, 4.3f, 0.2f));
  return model;
}

}  // namespace

DonutsFactoryParts BuildDonutsFactory(engine::GameObject& parent, const Vec3& position,
                                      const DonutsFactoryTuning& t) {
  engine::GameObject& root =
      AddAnchor(parent, t.chimney ? "DonutsFactoryChimney" : "DonutsFactory", position);
  // The controller and the factory point at each other, so both must exist before either is wired.
  auto& controller = root.AddComponent<FactoryController>();
  auto& factory = root.AddComponent<DonutsFactory>();
  controller.factory = &factory;
  factory.factoryController = &controller;
  factory.factoryIndex = t.factoryIndex;
  factory.donutIndex = t.donutIndex;

  // Shown while built: grade 0's bare frame, then one model per grade.
  engine::GameObject& shown = AddAnchor(root, "Models", Vec3(0.0f));
  factory.containerToHideModelsWhenInactive = &shown;
  engine::GameObject& bare = AddAnchor(shown, "ModelsForGrade1", Vec3(0.0f));
  AddPart(bare, "Frame", Shapes::Box(Vec3(5.2f, 0.25f, 2.0f)), palette::Concrete,
          {Vec3(-0.1f, 0.125f, 0)});
  // The posts stand at the corners of a rectangle centred on x = -0.1, the same centre as the
  // frame and the machine housings.
  for (float x : {-2.4f, 2.2f})
    for (float z : {-0.8f, 0.8f})
      AddPart(bare, "Post", Shapes::Cylinder(0.09f, 1.4f, 8), palette::SteelLight,
              {Vec3(x, 0.7f, z)}, false);
  factory.modelsContainerForGrade1 = &bare;
  engine::GameObject& models = AddAnchor(shown, "ModelsContainer", Vec3(0.0f));
  factory.modelsContainer = &models;
  // One set of figure meshes serves the workers of every grade; the chimney models do not use it.
  const FigureMeshes people;
  // The empty first entry keeps index equal to grade: with gradeLooks = 3 the list has four
  // entries and modelsByGrade[3] is the model of grade 3. Dropping it would shift each model by
  // one grade.
  factory.modelsByGrade.emplace_back();  // grade 0 is the bare frame
  for (int grade = 1; grade <= t.gradeLooks; ++grade)
    factory.modelsByGrade.emplace_back(t.chimney ? &BuildChimneyModel(models, grade, t)
                                                 : &BuildLegacyModel(models, grade, t, people));

  // Shown while not built: a painted site.
  engine::GameObject& site = AddAnchor(root, "InactiveShadow", Vec3(0.0f));
  AddPart(site, "Pad", Shapes::Box(Vec3(5.6f, 0.05f, 2.4f)), palette::SteelDark,
          {Vec3(-0.1f, 0.025f, 0)}, false);
  AddPart(site, "Frame", Shapes::Box(Vec3(5.9f, 0.06f, 2.7f)), dp::SiteMarker,
          {Vec3(-0.1f, 0.02f, 0)}, false);
  factory.inactiveShadowContainer = &site;

  // The pallets, the belt's path and the output tray.
  for (const auto& [name, at] :
       {std::pair{"FlourStorage", t.flourStorage}, std::pair{"ToppingStorage", t.toppingStorage}}) {
    // The yellow oil pallet comes first and so becomes sourceStorages[0], the topping pallet [1].
    // The count balloons below are added in the same order.
    engine::GameObject& pallet = AddAnchor(root, name, at);
    // The pallet's top lies at the anchor's height: 0.15 thick and centred 0.075 below it. With
    // the default anchor at y = 0.15 it stands on the ground.
    AddPart(pallet, "Pallet", Shapes::Box(Vec3(1.6f, 0.15f, 2.0f)), palette::Concrete,
            {Vec3(0, -0.075f, -0.3f)}, false);
    factory.sourceStorages.emplace_back(&pallet.AddComponent<DonutsFactorySourceStorage>());
  }
  factory.processingContainer = &AddAnchor(root, "Processing", t.processingOrigin).transform();
  engine::GameObject& output = AddAnchor(root, "Distributions", t.outputOrigin);
  // The scale applies to whatever is placed in the grid, so rows 0.64 apart end up 0.96 apart.
  output.transform().SetLocalScale(Vec3(t.outputScale));
  factory.distributionsContainer = &output.transform();
  // The tray hangs from the root, so outputScale does not stretch it. Its centre is half its
  // height below the output origin, which puts its top exactly at the grid's level, and 0.96
  // towards -z, the way the rows run.
  AddPart(root, "Tray", Shapes::RoundedBox(Vec3(1.4f, 0.95f, 3.4f), 0.12f), dp::Tabletop,
          {t.outputOrigin + Vec3(0.0f, -0.475f, -0.96f)});
  factory.workerPutFlourPoint =
      &AddAnchor(root, "WorkerPutFlourPoint", t.workerPutPoint).transform();
  // The blocker is also outside "Models", so hiding the models does not take it away.
  AddBlocker(root, "Blocker", t.blockerCenter, t.blockerSize);

  // The hand-in volume over the intake, with a painted pad.
  engine::GameObject& receiverObject = AddAnchor(root, "Receiver", t.receiverCenter);
  receiverObject.SetTag(FactorySourceReceiver::Tag);
  AddTriggerBox(receiverObject, Vec3(0.0f), t.receiverSize);
  // The pad's height cancels the receiver's own: with the centre at y = 1.5 the local y is -1.48,
  // which is 0.02 above the factory's ground.
  AddPart(receiverObject, "Pad", Shapes::Box(Vec3(t.receiverSize.x, 0.04f, t.receiverSize.z)),
          palette::GroundPath, {Vec3(0, 0.02f - t.receiverCenter.y, 0)}, false);
  auto& receiver = receiverObject.AddComponent<FactorySourceReceiver>();
  receiver.factoryController = &controller;
  // Slot 0 is the yellow oil, in line with the first storage and the first count balloon.
  receiver.receiverIndex = 0;

  // The count balloons and the full sign show only while the factory is built.
  controller.sourceCountBalloons.emplace_back(
      &BuildItemCountBalloon(shown, &root.transform(), t.countBalloonOffset));
  controller.sourceCountBalloons.emplace_back(
      &BuildItemCountBalloon(shown, &root.transform(), t.countBalloonOffset + Vec3(0, 0, -2.0f)));
  controller.distributionIsFullUI =
      &BuildOutputFullSign(shown, &root.transform(), t.fullSignOffset);

  // The price balloon is parented to the root rather than to "Models", so the price can be seen
  // before the factory is built. It is made before the contribution area because the area takes a
  // pointer to it.
  ContributionBalloon& balloon = BuildContributionBalloon(root, &root.transform(), t.balloonOffset);
  ContributionArea& area =
      BuildContributionArea(root, "ContributionArea", t.contributionPad, factory, &balloon);
  // The returned pointers do not own anything; the components belong to the objects created under
  // parent and live as long as those do.
  return {&factory, &receiver, &area};
}

}  // namespace content
