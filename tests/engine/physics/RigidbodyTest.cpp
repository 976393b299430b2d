/*
 * Checks how a body turns forces, gravity, drag and constraints into motion, with expected values
 * worked out for a fixed step of 0.02 s. Settings are applied first and take effect in the next
 * step, which updates the velocity and then moves the body by the new velocity. Kinematic bodies
 * leave that path and follow only the position they are told to take. The last test links a body
 * to colliders on child objects.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

namespace engine::testing {
namespace {

struct ForceCase {
  ForceMode mode;
  float expectedVelocityX;  // after one step, mass 2, force 10 along x, no gravity
};

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, VelocityAfterOneStep) {
  PhysicsScene s;
  auto& body = s.Object("Body", Vec3(0.0f)).AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetMass(2.0f);
  body.AddForce(Vec3(10, 0, 0), GetParam().mode);
  s.Steps(1);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedVelocityX, 1e-5f);
  // The position uses the velocity after the force was added; using the old one would leave the
  // body at 0 in this step.
  EXPECT_NEAR(body.position().x, GetParam().expectedVelocityX * kStep, 1e-6f);
  s.Steps(1);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedVelocityX, 1e-5f) << "a force lasts one step";
}

// Force divides by mass and multiplies by time: 10 / 2 * 0.02 = 0.1. Acceleration skips the mass
// and gives 0.2, Impulse skips the time and gives 5, and VelocityChange skips both.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f / 2.0f * kStep},
                                           ForceCase{ForceMode::Acceleration, 10.0f * kStep},
                                           ForceCase{ForceMode::Impulse, 5.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST(RigidbodyTest, GravityCanBeSwitchedAndSet) {
  PhysicsScene s;
  auto& body = s.Object("Body", Vec3(0.0f)).AddComponent<Rigidbody>();
  s.Steps(1);
  EXPECT_NEAR(body.velocity().y, -9.81f * kStep, 1e-5f);
  EXPECT_NEAR(body.position().y, -9.81f * kStep * kStep, 1e-6f);

  body.SetUseGravity(false);
  // Clears the speed gained from gravity, so later checks see only what the following steps add.
  body.SetVelocity(Vec3(0.0f));
  s.Steps(5);
  EXPECT_EQ(body.velocity(), Vec3(0.0f));

  s.world.SetGravity(Vec3(0, -65, 0));
  body.SetUseGravity(true);
  s.Steps(1);
  // Starting from rest, one step gives -65 * 0.02 = -1.3.
  EXPECT_NEAR(body.velocity().y, -65.0f * kStep, 1e-4f);
}

TEST(RigidbodyTest, KinematicBodyIgnoresGravityVelocityAndForcesButFollowsMovePosition) {
  PhysicsScene s;
  auto& body = s.Object("Body", Vec3(1, 2, 3)).AddComponent<Rigidbody>();
  body.SetIsKinematic(true);
  body.SetVelocity(Vec3(4, 0, 0));
  // VelocityChange would act at full strength on a dynamic body, so even a single leaked force
  // would show.
  body.AddForce(Vec3(0, 100, 0), ForceMode::VelocityChange);
  s.Steps(3);
  EXPECT_EQ(body.position(), Vec3(1, 2, 3));

  body.MovePosition(Vec3(5, 0, 5));
  EXPECT_EQ(body.position(), Vec3(1, 2, 3)) << "applied in the next fixed step";
  s.Steps(1);
  EXPECT_EQ(body.position(), Vec3(5, 0, 5));
}

TEST(RigidbodyTest, DragAndFrozenAxes) {
  PhysicsScene s;
  auto& body = s.Object("Body", Vec3(0.0f)).AddComponent<Rigidbody>();
  body.SetDrag(10.0f);
  // Gravity stays on, so the frozen y axis has something to hold back.
  body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  body.SetVelocity(Vec3(1, 0, 0));
  s.Steps(1);
  // 1 - 10 * 0.02 = 0.8.
  EXPECT_NEAR(body.velocity().x, 0.8f, 1e-5f);  // loses drag * dt of its speed
  EXPECT_EQ(body.velocity().y, 0.0f) << "gravity does not act along a frozen axis";
  EXPECT_EQ(body.position().y, 0.0f);
}

TEST(RigidbodyTest, BodyMovesChildrenAndRejectsBadSettings) {
  PhysicsScene s;
  GameObject& go = s.Object("Body", Vec3(0.0f));
  auto& body = go.AddComponent<Rigidbody>();
  GameObject& child = s.scene.CreateGameObject("Child", &go.transform());
  child.transform().SetLocalPosition(Vec3(0, 1, 0));
  auto& collider = child.AddComponent<SphereCollider>(Vec3(0.0f), 0.5f);
  EXPECT_EQ(collider.attachedRigidbody(), &body);
  body.SetUseGravity(false);
  body.SetVelocity(Vec3(0, 0, 10));
  s.Steps(1);
  // The body moves its object by 10 * 0.02 = 0.2, and the child's collider follows through the
  // transform while keeping its own offset of 1 in y.
  EXPECT_NEAR(collider.bounds().center.z, 0.2f, 1e-5f);
  EXPECT_NEAR(collider.bounds().center.y, 1.0f, 1e-5f);

  // Zero is refused for mass, while drag is tested with a negative value.
  EXPECT_THROW(body.SetMass(0.0f), ArgumentOutOfRangeException);
  EXPECT_THROW(body.SetDrag(-1.0f), ArgumentOutOfRangeException);
  body.SetEnabled(false);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr) << "a switched-off body owns no colliders";
}

}  // namespace
}  // namespace engine::testing
