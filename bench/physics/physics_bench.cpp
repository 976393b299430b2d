// Cost of one physics fixed step in a field the size of the game's: 2,000 colliders, of which 200
// are triggers, with walking bodies crossing trigger volumes and static blockers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vec3;

constexpr int kColliders = 2000;
constexpr int kTriggers = 200;
constexpr float kStep = 0.02f;

// Counts trigger calls so that the dispatch is part of what is measured.
class Listener : public engine::Behaviour {
 public:
  long calls = 0;  // every trigger call received

 protected:
  void OnTriggerEnter(engine::Collider&) override { ++calls; }
  void OnTriggerStay(engine::Collider&) override { ++calls; }
  void OnTriggerExit(engine::Collider&) override { ++calls; }
};

struct Field {
  engine::Scene scene;
  engine::PhysicsWorld& world = scene.Emplace<engine::PhysicsWorld>();
  std::vector<engine::Rigidbody*> walkers;  // dynamic bodies steered each step
  std::vector<engine::Transform*> movers;   // static triggers the game slides around

  // bodies: walking characters (dynamic, gravity on, one capsule and one trigger each);
  // movingStatics: trigger volumes without a body moved every step (as tweened items are).
  Field(int bodies, int movingStatics) {
    engine::Random& random = scene.random();
    int colliders = 0, triggers = 0;
    auto add = [&](const char* name, const Vec3& p) -> engine::GameObject& {
      engine::GameObject& go = scene.CreateGameObject(name);
      go.transform().SetPosition(p);
      return go;
    };
    auto anywhere = [&](float y) {
      return Vec3(random.Range(-48.0f, 48.0f), y, random.Range(-48.0f, 48.0f));
    };

    add("Ground", Vec3(0, -0.5f, 0))
        .AddComponent<engine::BoxCollider>(Vec3(0.0f), Vec3(100, 1, 100));
    ++colliders;
    for (int i = 0; i < bodies; ++i) {
      engine::GameObject& go = add("Walker", anywhere(0.0f));
      go.AddComponent<engine::CapsuleCollider>(Vec3(0, 0.9f, 0), 0.4f, 1.8f, 1);
      go.AddComponent<engine::BoxCollider>(Vec3(0, 0.9f, 0), Vec3(1.2f, 1.8f, 1.2f))
          .SetIsTrigger(true);
      go.AddComponent<Listener>();
      auto& body = go.AddComponent<engine::Rigidbody>();
      body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
      walkers.push_back(&body);
      colliders += 2;
      ++triggers;
    }
    for (int i = 0; i < movingStatics && triggers < kTriggers; ++i, ++triggers, ++colliders) {
      engine::GameObject& go = add("Mover", anywhere(0.3f));
      go.AddComponent<engine::SphereCollider>(Vec3(0.0f), 0.3f).SetIsTrigger(true);
      movers.push_back(&go.transform());
    }
    for (; triggers < kTriggers; ++triggers, ++colliders) {
      engine::GameObject& go = add("Area", anywhere(0.05f));
      go.AddComponent<engine::BoxCollider>(
            Vec3(0.0f), Vec3(random.Range(1.0f, 4.0f), 0.1f, random.Range(1.0f, 4.0f)))
          .SetIsTrigger(true);
      go.AddComponent<Listener>();
    }
    for (; colliders < kColliders; ++colliders) {
      if (colliders % 4 == 0) {
        add("Machine", anywhere(1.0f)).AddComponent<engine::BoxCollider>(Vec3(0.0f), Vec3(2, 2, 2));
      } else {
        engine::GameObject& go = add("Item", anywhere(0.25f));
        go.transform().SetEulerAngles(Vec3(0, random.Range(0.0f, 360.0f), 90));
        go.AddComponent<engine::CapsuleCollider>(Vec3(0.0f), 0.2f, 0.7f, 1);
      }
    }
    scene.Step(kStep);
  }

  // Steers the walkers on circles and slides the movers, as the game would before a step.
  void Drive(long frame) {
    const float t = static_cast<float>(frame) * kStep;
    for (size_t i = 0; i < walkers.size(); ++i) {
      const float a = t + static_cast<float>(i);
      engine::Rigidbody& b = *walkers[i];
      b.SetVelocity(Vec3(4.0f * std::cos(a), b.velocity().y, 4.0f * std::sin(a)));
    }
    for (engine::Transform* m : movers)
      m->Translate(Vec3(0.01f * std::sin(t), 0, 0), true);
  }
};

// One frame of exactly one fixed step. Arguments: walking bodies, moving trigger volumes.
void BM_PhysicsStep(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  Field field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  long frame = 0;
  for (auto _ : state) {
    field.Drive(frame++);
    field.scene.Step(kStep);
  }
  state.counters["colliders"] = static_cast<double>(field.world.colliderCount());
  state.counters["contacts"] = static_cast<double>(field.world.contactCount());
}
BENCHMARK(BM_PhysicsStep)
    ->Args({50, 0})
    ->Args({100, 0})
    ->Args({50, 50})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
