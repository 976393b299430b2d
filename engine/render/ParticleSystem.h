// ParticleSystem: CPU-simulated particles for bursts, confetti, flames and smoke. Emits over time
// and in timed bursts from a cone, sphere or point, gives each particle a lifetime, speed, size
// and colour, applies gravity, fades and scales them over their life, and loops or stops after
// its duration. Play / Stop / Clear reach child systems too when asked. The renderer draws the
// live particles as camera-facing quads.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class ParticleSystem : public Behaviour {
 public:
  // A range that start values are drawn from uniformly.
  struct MinMax {
    float min = 1.0f;  // lower end
    float max = 1.0f;  // upper end
  };
  enum class SimulationSpace { World, Local };
  // What happens to the object when the system has stopped and every particle died.
  enum class StopAction { None, Disable, Destroy };
  enum class ShapeType { Point, Cone, Sphere };

  struct MainModule {
    float duration = 5.0f;             // seconds of one emission cycle
    bool loop = true;                  // start a new cycle after duration
    float startDelay = 0.0f;           // seconds before the first emission
    MinMax startLifetime{5.0f, 5.0f};  // seconds a particle lives
    MinMax startSpeed{5.0f, 5.0f};     // units per second along the shape direction
    MinMax startSize{1.0f, 1.0f};      // quad side length
    Vec4 startColor{1.0f};             // one end of the start colour range
    Vec4 startColor2{1.0f};            // the other end (same for a single colour)
    float gravityModifier = 0.0f;      // multiples of 9.81 units/s^2 downwards
    int maxParticles = 1000;           // emission stops at this many live ones
    bool playOnAwake = true;           // starts when the component starts
    SimulationSpace simulationSpace = SimulationSpace::World;  // where particles live once emitted
    StopAction stopAction = StopAction::None;  // after a non-looping system has finished
  };
  struct Burst {
    float time = 0.0f;      // seconds into the cycle
    int count = 10;         // particles emitted at once
    int cycles = 1;         // how many times it repeats in one cycle
    float interval = 0.1f;  // seconds between repeats
  };
  struct EmissionModule {
    bool enabled = true;         // no emission at all when off
    float rateOverTime = 10.0f;  // particles per second
    std::vector<Burst> bursts;   // timed bursts
  };
  struct ShapeModule {
    ShapeType shapeType = ShapeType::Cone;  // where particles start and where they head
    float angle = 25.0f;                    // cone half-angle, degrees, around the object's +y
    float radius = 0.5f;                    // cone base or sphere radius
  };
  struct LifetimeModule {
    float endSize = 1.0f;   // size multiplier at the end of life (linear from 1)
    float endAlpha = 1.0f;  // alpha multiplier at the end of life (linear from 1)
    float drag = 0.0f;      // fraction of speed lost per second
  };
  struct Particle {
    Vec3 position{0.0f};     // world, or local to the system in local space
    Vec3 velocity{0.0f};     // units per second
    Vec4 startColor{1.0f};   // colour when emitted
    float startSize = 1.0f;  // side length when emitted
    float age = 0.0f;        // seconds lived
    float lifetime = 1.0f;   // seconds to live
  };

  MainModule& main() { return main_; }
  const MainModule& main() const { return main_; }
  EmissionModule& emission() { return emission_; }
  const EmissionModule& emission() const { return emission_; }
  ShapeModule& shape() { return shape_; }
  const ShapeModule& shape() const { return shape_; }
  LifetimeModule& overLifetime() { return overLifetime_; }
  const LifetimeModule& overLifetime() const { return overLifetime_; }

  // Starts (or resumes) emitting from the start of a cycle.
  void Play(bool withChildren = true);
  // Stops emitting; live particles finish their lives (or vanish with clear).
  void Stop(bool withChildren = true, bool clear = false);
  // Removes every live particle.
  void Clear(bool withChildren = true);
  // Emits count particles at once, playing or not.
  void Emit(int count);
  // Advances the simulation by dt seconds (Update does this with the frame time).
  void Simulate(float dt);

  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isStopped() const { return !isPlaying(); }
  int particleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }

  // A live particle's current size and colour, after the over-lifetime changes.
  float SizeOf(const Particle& p) const;
  Vec4 ColorOf(const Particle& p) const;
  // A live particle's world position.
  Vec3 WorldPositionOf(const Particle& p) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void EmitOne();
  void Finish();
  // Runs fn on this system and, when asked, every system below it.
  template <class Fn>
  void ForTree(bool withChildren, Fn&& fn);

  MainModule main_;                   // start values and cycle
  EmissionModule emission_;           // rate and bursts
  ShapeModule shape_;                 // emitter shape
  LifetimeModule overLifetime_;       // changes over a particle's life
  std::vector<Particle> particles_;   // live particles
  bool emitting_ = false;             // emission running
  bool startedOnce_ = false;          // Play was called; the stop action is still due
  float cycleTime_ = 0.0f;            // seconds into the current cycle (after the delay)
  float delayLeft_ = 0.0f;            // start delay still to wait
  float emitCarry_ = 0.0f;            // fractional particles owed by the rate
  std::vector<int> burstsDone_;       // repeats of each burst fired this cycle
  bool emittingInStep_ = false;       // Simulate is emitting
  std::optional<Quat> stepRotation_;  // the world rotation while Simulate emits, once asked
  Mat4 stepWorld_{1.0f};              // the world matrix, kept with stepRotation_
};

}  // namespace engine
