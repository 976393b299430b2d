/*
 * Steps particles on the CPU. Each Simulate ages, retires and moves the live particles first, then
 * walks the emission timeline, which may cross several cycles in one step, and appends new
 * particles, so these start at age zero and first move in the next step. Play only resets the
 * cycle state and raises the emitting flag. Once emission has ended and the last particle is gone,
 * Finish carries out the stop action.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;  // units per second squared at gravityModifier 1

// Equal ends return without drawing a random number; otherwise the ends may come in either order.
float Pick(Random& random, const ParticleSystem::MinMax& range) {
  return range.min == range.max
             ? range.min
             : random.Range(std::min(range.min, range.max), std::max(range.min, range.max));
}

// A uniform height and a uniform angle spread directions evenly over the sphere, with no crowding
// at the poles.
Vec3 RandomDirection(Random& random) {
  const float z = random.Range(-1.0f, 1.0f), a = random.Range(0.0f, 2.0f * math::kPi);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), z, r * std::sin(a)};
}

}  // namespace

template <class Fn>
void ParticleSystem::ForTree(bool withChildren, Fn&& fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
    fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    p.startedOnce_ = true;
    // A system that is already emitting keeps its place in the cycle, its delay and its burst
    // counts.
    if (p.emitting_) return;
    p.emitting_ = true;
    p.cycleTime_ = 0.0f;
    p.delayLeft_ = std::max(p.main_.startDelay, 0.0f);
    p.emitCarry_ = 0.0f;
    p.burstsDone_.assign(p.emission_.bursts.size(), 0);
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForTree(withChildren, [clear](ParticleSystem& p) {
    // The stop action is not run here; it waits for a Simulate that finds no live particles.
    p.emitting_ = false;
    if (clear) p.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  // Particles over the limit are dropped, not owed to a later step.
  for (int i = 0; i < count && int(particles_.size()) < main_.maxParticles; ++i)
    EmitOne();
}

void ParticleSystem::EmitOne() {
  Random& random = scene().random();
  Vec3 position(0.0f), direction = math::Up;
  switch (shape_.shapeType) {
    case ShapeType::Point:
      direction = RandomDirection(random);
      break;
    case ShapeType::Sphere:
      direction = RandomDirection(random);
      // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, and that
      // inner ball holds one eighth of the volume.
      position = direction * shape_.radius * std::cbrt(random.value());
      break;
    case ShapeType::Cone: {
      // The square root spreads starts evenly over the base disc. The same f sets the tilt, so a
      // draw of 0.25 starts at half the radius and leans 12.5 degrees for an angle of 25.
      const float f = std::sqrt(random.value()), azimuth = random.Range(0.0f, 2.0f * math::kPi);
      const float tilt = glm::clamp(shape_.angle, 0.0f, 90.0f) * math::Deg2Rad * f;
      const Vec3 outward(std::cos(azimuth), 0.0f, std::sin(azimuth));
      position = outward * shape_.radius * f;
      direction = outward * std::sin(tilt) + math::Up * std::cos(tilt);
      break;
    }
  }
  Particle p;
  const Vec3 velocity = direction * Pick(random, main_.startSpeed);
  if (main_.simulationSpace == SimulationSpace::World) {
    // TransformPoint and TransformDirection, with the world matrix and rotation looked up once
    // per step of the simulation.
    if (emittingInStep_ && !stepRotation_) {
      // Both are filled together, so a set stepRotation_ also means stepWorld_ is current. An Emit
      // from outside Simulate asks the transform each time.
      stepWorld_ = transform().localToWorldMatrix();
      stepRotation_ = transform().rotation();
    }
    p.position = stepRotation_ ? Vec3(stepWorld_ * Vec4(position, 1.0f))
                               : transform().TransformPoint(position);
    p.velocity = (stepRotation_ ? *stepRotation_ : transform().rotation()) * velocity;
  } else {
    p.position = position;
    p.velocity = velocity;
  }
  // The floor keeps the age / lifetime divisions in SizeOf and ColorOf away from zero.
  p.lifetime = std::max(Pick(random, main_.startLifetime), 1e-4f);
  p.startSize = Pick(random, main_.startSize);
  p.startColor = main_.startColor == main_.startColor2
                     ? main_.startColor
                     : glm::mix(main_.startColor, main_.startColor2, random.value());
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0.0f) dt = 0.0f;
  if (!emitting_ && particles_.empty()) {
    Finish();
    return;
  }
  // Age, retire and move the live particles.
  // One pass: the survivors move up over the dead in their order, and are stepped in place. The
  // run before the first death is stepped without the copy.
  const float step = dt;
  const Vec3 pull = math::Down * (kGravity * main_.gravityModifier) * step;
  // Drag 2 over a 0.1 s step keeps 0.8 of the velocity; the floor at zero stops a long step from
  // reversing it.
  const float keep = std::max(0.0f, 1.0f - overLifetime_.drag * step);
  const auto move = [&pull, keep, step](Particle& q) {
    q.velocity = (q.velocity + pull) * keep;
    q.position += q.velocity * step;
  };
  Particle* const first = particles_.data();
  Particle* const last = first + particles_.size();
  Particle* p = first;
  // The condition itself advances the age, so the particle that ends this loop is already aged and
  // the next loop starts after it.
  for (; p != last && (p->age += step) < p->lifetime; ++p)
    move(*p);
  Particle* out = p;
  if (p != last) {
    for (++p; p != last; ++p) {
      if ((p->age += step) >= p->lifetime) continue;
      *out = *p;
      move(*out);
      ++out;
    }
  }
  particles_.resize(std::size_t(out - first));

  // Emission for this step, cycle by cycle. Nothing moves the system meanwhile, so its world
  // rotation holds for every particle emitted now.
  emittingInStep_ = true;
  stepRotation_.reset();
  // What remains of the step after the delay: 0.3 s of delay in a 0.5 s step leaves 0.2 s to emit
  // in.
  float left = dt;
  if (emitting_ && delayLeft_ > 0.0f) {
    const float wait = std::min(delayLeft_, left);
    delayLeft_ -= wait;
    left -= wait;
    if (delayLeft_ > 0.0f) left = 0.0f;
  }
  // A cycle must have some length, or a looping system would never use up the step.
  const float duration = std::max(main_.duration, 1e-3f);
  // The test for zero lets bursts at time 0 fire even when no time is left in the step.
  while (emitting_ && (left > 0.0f || cycleTime_ == 0.0f)) {
    const float start = cycleTime_;
    const float end = std::min(start + left, duration);
    const float span = end - start;
    if (emission_.enabled) {
      emitCarry_ += emission_.rateOverTime * span;
      // At 10 per second and 60 steps per second, about 0.167 is owed per step, so one particle
      // comes every sixth. The small addition counts a sum just short of a whole.
      const int due = int(std::floor(emitCarry_ + 1e-4f));
      emitCarry_ -= float(due);
      Emit(due);
      burstsDone_.resize(emission_.bursts.size(), 0);
      for (std::size_t b = 0; b < emission_.bursts.size(); ++b) {
        const Burst& burst = emission_.bursts[b];
        while (burstsDone_[b] < burst.cycles) {
          // Time 1, interval 0.1 and 3 cycles fire at 1.0, 1.1 and 1.2; a long step fires all
          // those it passes.
          const float at = burst.time + float(burstsDone_[b]) * std::max(burst.interval, 0.0f);
          if (at > end || at >= duration) break;
          ++burstsDone_[b];
          Emit(burst.count);
        }
      }
    }
    left -= span;
    cycleTime_ = end;
    if (end < duration) break;
    // The cycle is over: start the next one, or stop.
    if (main_.loop) {
      cycleTime_ = 0.0f;
      std::fill(burstsDone_.begin(), burstsDone_.end(), 0);
      // Leaves the new cycle's bursts at time 0 to the next step.
      if (left <= 0.0f) break;
    } else {
      emitting_ = false;
    }
  }
  emittingInStep_ = false;
  stepRotation_.reset();
  if (!isPlaying()) Finish();
}

void ParticleSystem::Finish() {
  if (!startedOnce_ || main_.stopAction == StopAction::None) return;
  // Cleared before acting, so the action runs once per Play.
  startedOnce_ = false;
  if (main_.stopAction == StopAction::Destroy)
    scene().Destroy(gameObject());
  else
    gameObject().SetActive(false);
}

float ParticleSystem::SizeOf(const Particle& p) const {
  // With endSize 3, a particle a quarter through its life is 1.5 times its start size.
  return p.startSize * math::LerpUnclamped(1.0f, overLifetime_.endSize, p.age / p.lifetime);
}

Vec4 ParticleSystem::ColorOf(const Particle& p) const {
  Vec4 c = p.startColor;
  c.a *= math::LerpUnclamped(1.0f, overLifetime_.endAlpha, p.age / p.lifetime);
  return c;
}

Vec3 ParticleSystem::WorldPositionOf(const Particle& p) const {
  return main_.simulationSpace == SimulationSpace::World ? p.position
                                                         : transform().TransformPoint(p.position);
}

void ParticleSystem::OnEnable() {
  RenderRegistry::Of(scene()).Add(*this);
}
void ParticleSystem::OnDisable() {
  RenderRegistry::Of(scene()).Remove(*this);
}

void ParticleSystem::Start() {
  // A Play made before Start is not repeated, even if Stop followed it.
  if (main_.playOnAwake && !startedOnce_) Play(false);
}

void ParticleSystem::Update() {
  Simulate(scene().time().deltaTime());
}

}  // namespace engine
