// Moves, jumps, rotations, look-at turns, scales and punches of a transform, read at known times.
#include "engine/tween/TransformTweens.h"

#include "TweenFixture.h"
#include "engine/tween/PunchTweener.h"

namespace {

using namespace engine;
using namespace engine::tween;
using tweentest::ExpectVec;
using tweentest::kDt;

class TransformTweens : public tweentest::TweenFixture {};

// With kDt at 0.25 s, two frames are half of the 1 s move, so linear easing gives (1,0,0) + 0.5 *
// (2,4,-2) = (2,2,-1).
TEST_F(TransformTweens, MoveReachesHalfwayAndEnd) {
  mover().SetPosition({1, 0, 0});
  DOMove(mover(), {3, 4, -2}, 1.0f).SetEase(Ease::Linear);
  Frames(2);
  ExpectVec(mover().position(), {2, 2, -1});
  Frames(2);
  ExpectVec(mover().position(), {3, 4, -2});
  EXPECT_EQ(manager.TotalCount(), 0);  // finished tweens are killed
}

// The same target means two places: a ends at world x 1 although its parent stands at 10, while b
// ends at local x 1, which is world 10 + 1 = 11.
TEST_F(TransformTweens, WorldAndLocalMovesUnderAMovedParent) {
  GameObject& parent = scene.CreateGameObject("parent");
  parent.transform().SetPosition({10, 0, 0});
  GameObject& a = scene.CreateGameObject("a", &parent.transform());
  GameObject& b = scene.CreateGameObject("b", &parent.transform());
  DOMove(a.transform(), {1, 0, 0}, 0.5f);
  DOLocalMove(b.transform(), {1, 0, 0}, 0.5f);
  Frames(2);
  ExpectVec(a.transform().position(), {1, 0, 0});
  ExpectVec(b.transform().position(), {11, 0, 0});
}

// Both tweens write to one transform in the same frame, so neither may put back an old copy of the
// other's axis. Halfway, y is 2 + 0.5 * 4 = 4 and z is 3 + 0.5 * 2 = 4.
TEST_F(TransformTweens, SingleAxisMovesLeaveTheOtherAxes) {
  mover().SetPosition({1, 2, 3});
  DOMoveY(mover(), 6, 0.5f).SetEase(Ease::Linear);
  DOLocalMoveZ(mover(), 5, 0.5f).SetEase(Ease::Linear);
  Frames(1);
  ExpectVec(mover().position(), {1, 4, 4});
}

TEST_F(TransformTweens, JumpArcsOncePerHopAndLands) {
  // Two hops over 1 s: the arc peaks at 0.25 s and 0.75 s and touches the path at 0.5 s.
  DOJump(mover(), {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
  Frames(1);
  ExpectVec(mover().position(), {1, 2, 0});
  Frames(1);
  ExpectVec(mover().position(), {2, 0, 0});
  Frames(1);
  ExpectVec(mover().position(), {3, 2, 0});
  Frames(1);
  ExpectVec(mover().position(), {4, 0, 0});
}

// At half time the straight path from 0 to 2 is at 1, and the single hop adds its full height of 1
// on top.
TEST_F(TransformTweens, LocalJumpRisesOnTheStraightPathBetweenHeights) {
  DOLocalJump(mover(), {0, 2, 0}, 1.0f, 1, 1.0f).SetEase(Ease::Linear);
  Frames(2);
  ExpectVec(mover().localPosition(), {0, 1 + 1, 0});
}

// 270 degrees about y is the same facing as -90, so the short way passes -45 at half time; the
// long way would be at 135.
TEST_F(TransformTweens, FastRotationTakesTheShortWay) {
  DORotate(mover(), {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_NEAR(math::Angle(mover().rotation(), math::Euler(0, -45, 0)), 0.0f, 0.05f);
}

// As an orientation 360 degrees equals the start, so the short way would show no motion. The
// halfway check at 180 proves that the turn is really made.
TEST_F(TransformTweens, BeyondRotationSpinsAFullTurn) {
  DOLocalRotate(mover(), {0, 0, 360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_NEAR(math::Angle(mover().localRotation(), math::Euler(0, 0, 180)), 0.0f, 0.05f);
  Frames(2);
  EXPECT_NEAR(math::Angle(mover().localRotation(), math::Identity), 0.0f, 0.05f);
}

TEST_F(TransformTweens, QuaternionRotationFollowsTheShortArc) {
  DORotateQuaternion(mover(), math::Euler(0, 90, 0), 1.0f).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_NEAR(math::Angle(mover().rotation(), math::Euler(0, 45, 0)), 0.0f, 0.05f);
}

TEST_F(TransformTweens, LookAtFacesThePointFromWhereItStarts) {
  mover().SetPosition({0, 0, 0});
  DOLookAt(mover(), {5, 0, 0}, 0.5f);
  mover().SetPosition({0, 0, 5});  // the facing is worked out when the tween starts
  Frames(2);
  // From (0,0,5) the point (5,0,0) lies along (5,0,-5). Had the facing been fixed at the DOLookAt
  // call, it would be (1,0,0).
  ExpectVec(mover().forward(), glm::normalize(Vec3(5, 0, -5)));
}

// The point is as far up as it is sideways, so a free look would pitch up by 45 degrees; the
// constraint drops the height and leaves forward level.
TEST_F(TransformTweens, LookAtKeptToTheVerticalAxisOnlyYaws) {
  DOLookAt(mover(), {3, 3, 0}, 0.5f, AxisConstraint::Y);
  Frames(2);
  ExpectVec(mover().forward(), {1, 0, 0});
}

TEST_F(TransformTweens, ScaleUniformAndRelativePulse) {
  DOScale(mover(), 0.5f, 0.5f).SetEase(Ease::Linear);
  Frames(1);
  ExpectVec(mover().localScale(), Vec3(0.75f));
  Frames(1);
  // A relative pulse of +0.05 back and forth, endlessly.
  DOScale(mover(), 0.05f, 1.0f).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  // The pulse starts from the 0.5 left by the finished first tween: one loop of four frames ends
  // at 0.5 + 0.05, and the next runs back.
  Frames(4);
  ExpectVec(mover().localScale(), Vec3(0.55f));
  Frames(4);
  ExpectVec(mover().localScale(), Vec3(0.5f));
}

TEST_F(TransformTweens, PunchScaleSwingsOutAndReturns) {
  const Vec3 punch{0.1f, 0.1f, 0.1f};
  // 10 swings a second over 0.2 s: two half swings, the first one reaching the full punch.
  EXPECT_FLOAT_EQ(detail::PunchTweener::Wave(0.25f, 2, 1.0f), 1.0f);
  EXPECT_NEAR(detail::PunchTweener::Wave(0.75f, 2, 1.0f), -0.5f, 1e-6f);
  // The last argument scales the swing back past rest: halving it turns -0.5 into -0.25.
  EXPECT_NEAR(detail::PunchTweener::Wave(0.75f, 2, 0.5f), -0.25f, 1e-6f);
  DOPunchScale(mover(), punch, 0.2f);
  // One step of 0.05 s is a quarter of the 0.2 s punch, where the wave is 1, so the scale is 1 +
  // 0.1.
  Frames(1, 0.05f);
  ExpectVec(mover().localScale(), Vec3(1.1f));
  Frames(3, 0.05f);
  ExpectVec(mover().localScale(), Vec3(1.0f));
}

TEST_F(TransformTweens, FromValueIsReadWhenTheDelayEnds) {
  DOMoveX(mover(), 10, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(1);
  mover().SetPosition({6, 0, 0});
  Frames(1);  // the delay ends: starts from 6
  EXPECT_FLOAT_EQ(mover().position().x, 6.0f);
  Frames(2);
  // Halfway from 6 to 10 is 8; a start value taken at the call would give 5.
  EXPECT_FLOAT_EQ(mover().position().x, 8.0f);
}

TEST_F(TransformTweens, NegativeDurationFinishesAtOnce) {
  DOMove(mover(), {1, 1, 1}, -3.0f);
  Frames(1);
  ExpectVec(mover().position(), {1, 1, 1});
}

}  // namespace
