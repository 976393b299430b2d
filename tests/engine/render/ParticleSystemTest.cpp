// Particle emission, lifetimes, cycles and play / stop over a tree, stepped with a fixed dt.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::ParticleSystem;

// Steps scenes by fixed amounts of time and checks how many particles live, where they go and when
// a system stops. Make gives a quiet system that emits nothing by itself, the test then sets what
// it needs, and Run or Step moves time on. Settings have to be in place before the first step, as
// that is when a system that plays on awake begins. Most counts can be worked out by hand from
// rate, bursts and duration, while the trajectory test compares a hash of the full particle state
// with a recorded one.
constexpr float kDt = 0.1f;

class ParticleSystemTest : public testing::Test {
 protected:
  // Ten seconds is longer than the counting tests run, so no particle dies unless a test shortens
  // the lifetime. With the rate at 0, whatever appears comes from what the test sets.
  ParticleSystem& Make(const char* name = "fx", engine::Transform* parent = nullptr) {
    auto& ps = scene.CreateGameObject(name, parent).AddComponent<ParticleSystem>();
    ps.main().startLifetime = {10.0f, 10.0f};
    ps.emission().rateOverTime = 0.0f;
    return ps;
  }
  // The half rounds to the nearest whole step. Without it a quotient such as 2.9999 for 0.3 s
  // would be cut to two steps instead of three.
  void Run(float seconds) {
    for (int i = 0; i < int(seconds / kDt + 0.5f); ++i)
      scene.Step(kDt);
  }
  engine::Scene scene;
};

struct EmissionCase {
  const char* name;
  float rate;
  // The four values of a burst are its time, particle count, number of cycles and the interval
  // between cycles.
  std::vector<ParticleSystem::Burst> bursts;
  float duration;
  bool loop;
  float seconds;
  int expected;  // live particles after `seconds`
};

// WithParamInterface adds just the parameter. TestWithParam derives from testing::Test as well,
// and would bring in a second one next to the fixture's.
class EmissionTest : public ParticleSystemTest, public testing::WithParamInterface<EmissionCase> {};

TEST_P(EmissionTest, EmitsTheExpectedCount) {
  const EmissionCase& c = GetParam();
  ParticleSystem& ps = Make();
  ps.emission().rateOverTime = c.rate;
  ps.emission().bursts = c.bursts;
  ps.main().duration = c.duration;
  ps.main().loop = c.loop;
  Run(c.seconds);
  EXPECT_EQ(ps.particleCount(), c.expected) << c.name;
}

// Worked counts: a rate of 10 for 0.5 s gives 5; a burst of 5 at 0.2, 0.4 and 0.6 s gives 15; a
// burst of 4 at the start of a 0.5 s loop comes at 0, 0.5 and 1 s within 1.3 s, giving 12; and 4 a
// second for 0.5 s plus a burst of 6 gives 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmissionTest,
    testing::Values(
        EmissionCase{"rate", 10.0f, {}, 5.0f, true, 1.0f, 10},
        EmissionCase{"rateStopsAfterDuration", 10.0f, {}, 0.5f, false, 1.0f, 5},
        EmissionCase{"burstAtStart", 0.0f, {{0.0f, 30, 1, 0.1f}}, 1.0f, false, 0.3f, 30},
        EmissionCase{"burstRepeats", 0.0f, {{0.2f, 5, 3, 0.2f}}, 2.0f, false, 1.0f, 15},
        EmissionCase{"burstEveryLoop", 0.0f, {{0.0f, 4, 1, 0.1f}}, 0.5f, true, 1.3f, 12},
        EmissionCase{"rateAndBurst", 4.0f, {{0.0f, 6, 1, 0.1f}}, 10.0f, true, 0.5f, 8}),
    [](const testing::TestParamInfo<EmissionCase>& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetimeAndFallUnderGravity) {
  ParticleSystem& ps = Make();
  ps.main().startLifetime = {0.5f, 0.5f};
  // With no starting speed, the fall measured below is gravity's work alone.
  ps.main().startSpeed = {0.0f, 0.0f};
  ps.main().gravityModifier = 1.0f;
  ps.main().loop = false;
  ps.main().duration = 0.1f;
  ps.emission().bursts = {{0.0f, 3, 1, 0.1f}};
  scene.Step(kDt);
  ASSERT_EQ(ps.particleCount(), 3);
  Run(0.3f);
  EXPECT_LT(ps.particles()[0].position.y, -0.1f);
  // At 0.4 s the duration of 0.1 s is over, so nothing new is emitted, but a system counts as
  // playing while particles live. At 0.7 s they are past their 0.5 s and it has stopped.
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  Run(0.3f);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenOnlyWhenAsked) {
  ParticleSystem& root = Make("root");
  ParticleSystem& child = Make("child", &root.transform());
  for (ParticleSystem* p : {&root, &child}) {
    // Has to be switched off before the first step, which would otherwise start both systems.
    p->main().playOnAwake = false;
    p->emission().rateOverTime = 10.0f;
  }
  scene.Step(kDt);
  EXPECT_FALSE(root.isEmitting());
  root.Play(false);
  EXPECT_TRUE(root.isEmitting());
  EXPECT_FALSE(child.isEmitting());
  // Without an argument Play includes the children, even though the root is playing already.
  root.Play();
  EXPECT_TRUE(child.isEmitting());
  Run(1.0f);
  EXPECT_EQ(child.particleCount(), 10);
  root.Stop();
  Run(1.0f);
  EXPECT_FALSE(child.isEmitting());
  EXPECT_EQ(child.particleCount(), 10);  // stopped, the live ones go on
  // The first argument includes the children, the second removes live particles at once instead of
  // letting them age out.
  root.Stop(true, true);
  EXPECT_EQ(child.particleCount(), 0);
  EXPECT_EQ(root.particleCount(), 0);
}

TEST_F(ParticleSystemTest, FinishedOneShotDestroysItsObject) {
  ParticleSystem& ps = Make();
  ps.main().loop = false;
  ps.main().duration = 0.2f;
  ps.main().startLifetime = {0.3f, 0.3f};
  ps.main().stopAction = ParticleSystem::StopAction::Destroy;
  ps.emission().bursts = {{0.0f, 5, 1, 0.1f}};
  // A Ref turns false when its object is destroyed, so it can be asked afterwards. The reference
  // ps cannot: the component goes with the object.
  engine::Ref<engine::GameObject> object(ps.gameObject());
  Run(0.3f);
  EXPECT_TRUE(object);
  // 0.8 s in all, past the 0.2 s duration and the 0.3 s lifetime of the burst. The action waits
  // for both, which is why the object was still there at 0.3 s.
  Run(0.5f);
  EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
  ParticleSystem& ps = Make();
  ps.main().maxParticles = 7;
  // Fifty are asked for with room for seven: the burst is cut to fit, not dropped whole.
  ps.emission().bursts = {{0.0f, 50, 1, 0.1f}};
  scene.Step(kDt);
  EXPECT_EQ(ps.particleCount(), 7);
}

// A world-space emitter under a parent that turns between steps, and between calls to Emit:
// each particle leaves along the emitter's direction at the moment it is emitted.
TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheEmittersDirectionWhenEmitted) {
  auto& rig = scene.CreateGameObject("rig");
  ParticleSystem& ps = Make("jet", &rig.transform());
  // No cone angle and no radius leave nothing to chance in the direction, so velocities can be
  // compared exactly.
  ps.shape().angle = 0.0f;  // straight along the emitter's +y
  ps.shape().radius = 0.0f;
  ps.main().startSpeed = {2.0f, 2.0f};
  ps.emission().rateOverTime = 10.0f;  // one a step
  ps.Play();
  struct Case {
    float roll;          // degrees about +z, from the parent
    engine::Vec3 along;  // the newest particle's direction
  };
  // A roll of 90 degrees about +z takes (x, y) to (-y, x), so the emitter's +y becomes -x; 180
  // degrees turns it to -y.
  const Case cases[] = {{0.0f, {0, 1, 0}}, {90.0f, {-1, 0, 0}}, {180.0f, {0, -1, 0}}};
  for (const Case& c : cases) {
    rig.transform().SetEulerAngles({0, 0, c.roll});
    scene.Step(kDt);
    ASSERT_FALSE(ps.particles().empty());
    // New particles go to the end of the list, so the last one left in this step. Older ones keep
    // the direction they started with.
    const engine::Vec3 v = ps.particles().back().velocity;
    EXPECT_NEAR(v.x, 2.0f * c.along.x, 1e-4f) << c.roll;
    EXPECT_NEAR(v.y, 2.0f * c.along.y, 1e-4f) << c.roll;
    EXPECT_NEAR(v.z, 2.0f * c.along.z, 1e-4f) << c.roll;
  }
  // From here on Emit alone adds particles; it works on a stopped system.
  ps.Stop();
  for (const Case& c : cases) {
    rig.transform().SetEulerAngles({0, 0, c.roll});
    // No step lies between the turn and this call, so Emit has to read the parent's rotation as it
    // is now and not as the last step left it.
    ps.Emit(1);
    const engine::Vec3 v = ps.particles().back().velocity;
    EXPECT_NEAR(v.x, 2.0f * c.along.x, 1e-4f) << "Emit " << c.roll;
    EXPECT_NEAR(v.y, 2.0f * c.along.y, 1e-4f) << "Emit " << c.roll;
  }
}

// Every live particle's state, bit for bit and in order, after each of many steps: emitters that
// age, retire, pull down, slow and move their particles, hashed (FNV-1a over the float bits).
struct TrajectoryCase {
  const char* name;
  ParticleSystem::ShapeType shape;
  ParticleSystem::SimulationSpace space;
  float gravity;
  float drag;
  int liveAtEnd;
  // Depends on exact float results, on the order of the particles and on the sequence of random
  // values, so a rewrite that is equal in mathematics but rounds differently changes it.
  std::uint64_t hash;
};

class TrajectoryTest : public ParticleSystemTest,
                       public testing::WithParamInterface<TrajectoryCase> {};

TEST_P(TrajectoryTest, EveryParticleFollowsTheRecordedPath) {
  const TrajectoryCase& c = GetParam();
  auto& rig = scene.CreateGameObject("rig");
  // Away from the origin, so that world and local positions differ.
  rig.transform().SetPosition({1.0f, 2.0f, 3.0f});
  ParticleSystem& ps = Make("fx", &rig.transform());
  // A range, so particles retire out of the order in which they were emitted, and how the list
  // closes its gaps shows in the hash.
  ps.main().startLifetime = {0.2f, 0.9f};
  ps.main().startSpeed = {3.0f, 7.0f};
  ps.main().startSize = {0.3f, 0.6f};
  ps.main().startColor = {1.0f, 0.5f, 0.0f, 1.0f};
  ps.main().startColor2 = {1.0f, 1.0f, 0.2f, 0.8f};
  ps.main().gravityModifier = c.gravity;
  ps.main().simulationSpace = c.space;
  ps.main().duration = 0.7f;
  ps.overLifetime().drag = c.drag;
  ps.shape().shapeType = c.shape;
  ps.shape().angle = 20.0f;
  ps.shape().radius = 0.25f;
  ps.emission().rateOverTime = 45.0f;
  ps.emission().bursts = {{0.1f, 6, 2, 0.3f}};
  std::uint64_t hash = 14695981039346656037ull;
  // Takes in a whole 32-bit word at a time, so the result differs from FNV-1a run over single
  // bytes. Working on bits tells 0.0 from -0.0, which compare equal, and the unsigned product
  // wraps by definition.
  const auto mix = [&hash](float f) {
    hash = (hash ^ std::bit_cast<std::uint32_t>(f)) * 1099511628211ull;
  };
  // 240 steps of 1/60 s make 4 s, more than five times the 0.7 s duration, so restarts of the
  // cycle are covered too.
  for (int step = 0; step < 240; ++step) {
    // Turned before the step, so the particles emitted in it start from a new direction.
    rig.transform().SetEulerAngles({float(step) * 1.5f, float(step) * 0.5f, 10.0f});
    scene.Step(1.0f / 60.0f);
    for (const ParticleSystem::Particle& p : ps.particles()) {
      // Position and velocity alternate by axis. The order of mixing is part of the recorded
      // values and cannot change without recording them again.
      for (int i = 0; i < 3; ++i) {
        mix(p.position[i]);
        mix(p.velocity[i]);
      }
      for (int i = 0; i < 4; ++i)
        mix(p.startColor[i]);
      mix(p.startSize);
      mix(p.age);
      mix(p.lifetime);
    }
  }
  // Checked apart from the hash: a wrong count points to emission or lifetime, a wrong hash with
  // the right count to motion, order or starting values.
  EXPECT_EQ(ps.particleCount(), c.liveAtEnd) << c.name;
  EXPECT_EQ(hash, c.hash) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrajectoryTest,
    testing::Values(TrajectoryCase{"worldCone", ParticleSystem::ShapeType::Cone,
                                   ParticleSystem::SimulationSpace::World, 0.0f, 0.0f, 39,
                                   12363909939829817680ull},
                    TrajectoryCase{"worldConeGravityDrag", ParticleSystem::ShapeType::Cone,
                                   ParticleSystem::SimulationSpace::World, 0.8f, 1.5f, 39,
                                   5896235042519116879ull},
                    TrajectoryCase{"localSphereGravity", ParticleSystem::ShapeType::Sphere,
                                   ParticleSystem::SimulationSpace::Local, 1.2f, 0.0f, 38,
                                   329495212309327639ull},
                    TrajectoryCase{"worldPointHeavyDrag", ParticleSystem::ShapeType::Point,
                                   ParticleSystem::SimulationSpace::World, 0.3f, 4.0f, 39,
                                   11150295600437494316ull}),
    [](const testing::TestParamInfo<TrajectoryCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
