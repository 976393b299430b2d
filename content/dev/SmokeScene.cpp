/*
 * Builds a turning parent with four counter-turning children, plus an object that logs the loop's
 * progress through the scheduler.
 */
#include "content/dev/SmokeScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace content {
namespace {

// Turns its object about the vertical axis.
class Spinner : public engine::Behaviour {
 public:
  explicit Spinner(float degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}

 protected:
  void Update() override {
    // Scaling by the frame time keeps the turn rate the same at any frame rate.
    transform().Rotate({0, degreesPerSecond_ * scene().time().deltaTime(), 0});
  }

 private:
  float degreesPerSecond_;  // turn rate
};

// Reports once a second what the loop has done.
class Heartbeat : public engine::Behaviour {
 protected:
  void Start() override {
    scene().scheduler().InvokeRepeating(*this, 1.0f, 1.0f, [this] {
      const auto& t = scene().time();
      engine::Log::Info("smoke scene: frame {}, game time {:.2f} s, {} objects", t.frameCount(),
                        t.time(), scene().objects().size());
    });
  }
};

}  // namespace

void BuildSmokeScene(engine::Scene& scene) {
  auto& root = scene.CreateGameObject("Carousel");
  root.AddComponent<Spinner>(90.0f);
  for (int i = 0; i < 4; ++i) {
    auto& seat = scene.CreateGameObject("Seat", &root.transform());
    // Places the seats at X -1.5, -0.5, 0.5 and 1.5, off the parent's axis, so they circle as it
    // turns.
    seat.transform().SetLocalPosition({i - 1.5f, 0, 2});
    // Added to the parent's 90, this gives each seat a net turn of -90 degrees per second.
    seat.AddComponent<Spinner>(-180.0f);
  }
  scene.CreateGameObject("Heartbeat").AddComponent<Heartbeat>();
}

}  // namespace content
