// Helpers for the physics tests: a scene with a physics world and a behaviour that records the
// trigger calls it gets, with the fixed step in which each came.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {

inline constexpr float kStep = 0.02f;  // the default fixed step; one Step(kStep) runs one

// Counts trigger calls and can run a hook inside each one.
class TriggerRecorder : public Behaviour {
 public:
  struct Call {
    char kind;          // 'E'nter, 'S'tay, 'X' exit
    double fixedTime;   // when it came
    std::string other;  // the other collider's object
  };
  std::vector<Call> calls;                 // every call in order
  std::function<void(Collider&)> onEnter;  // runs inside OnTriggerEnter
  std::function<void(Collider&)> onStay;   // runs inside OnTriggerStay

  int Count(char kind) const {
    int n = 0;
    for (const Call& c : calls)
      n += c.kind == kind;
    return n;
  }

 protected:
  void OnTriggerEnter(Collider& other) override {
    Record('E', other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override {
    Record('S', other);
    if (onStay) onStay(other);
  }
  void OnTriggerExit(Collider& other) override { Record('X', other); }

 private:
  void Record(char kind, Collider& other) {
    calls.push_back({kind, scene().time().fixedTime(), other.gameObject().name()});
  }
};

// A scene with a physics world and a few builders.
struct PhysicsScene {
  Scene scene;
  PhysicsWorld& world = scene.Emplace<PhysicsWorld>();

  GameObject& Object(const std::string& name, const Vec3& position) {
    GameObject& go = scene.CreateGameObject(name);
    go.transform().SetPosition(position);
    return go;
  }
  // A static trigger box with a recorder.
  GameObject& TriggerBox(const std::string& name, const Vec3& position, const Vec3& size) {
    GameObject& go = Object(name, position);
    go.AddComponent<BoxCollider>(Vec3(0.0f), size).SetIsTrigger(true);
    go.AddComponent<TriggerRecorder>();
    return go;
  }
  // A body without gravity carrying a solid sphere and a recorder.
  GameObject& Ball(const std::string& name, const Vec3& position, float radius,
                   const Vec3& velocity) {
    GameObject& go = Object(name, position);
    go.AddComponent<SphereCollider>(Vec3(0.0f), radius);
    auto& body = go.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity(velocity);
    go.AddComponent<TriggerRecorder>();
    return go;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i)
      scene.Step(kStep);
  }
  // The fixed step index (1-based) of a call.
  static int StepOf(const TriggerRecorder::Call& c) {
    return static_cast<int>(c.fixedTime / kStep + 0.5);
  }
};

inline TriggerRecorder& Recorder(GameObject& go) {
  return *go.GetComponent<TriggerRecorder>();
}

}  // namespace engine::testing
