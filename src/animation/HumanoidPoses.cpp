/*
 * Each motion turns normalised time into bone rotations in degrees and, in some cases, a hip
 * offset. Nothing is kept between calls, so the same time gives the same pose. Looping motions use
 * sines of whole turns, so their end meets their start; one-shot motions use envelopes that are
 * back at zero at the end. A negative z moves the left arm outwards, a positive one the right arm.
 * Several customer motions start from Idle and then set some bones again, so their call order
 * matters.
 */
#include "animation/HumanoidPoses.h"

#include <cmath>

#include "engine/anim/HumanBone.h"

using engine::Animator;
using engine::HumanBone;
using engine::Pose;
using engine::PoseFunction;
namespace math = engine::math;

namespace HumanoidPoses {

namespace {

constexpr float kTau = 2.0f * math::kPi;

// Shorthand for a bone's rotation in degrees.
void Rot(Pose& p, HumanBone b, float x, float y = 0.0f, float z = 0.0f) {
  p.SetRotation(BoneId(b), x, y, z);
}

// Eases in and out with a flat slope at both ends: 0.25 gives about 0.16, while 0.5 stays 0.5.
float Smooth(float t) {
  t = math::Clamp01(t);
  return t * t * (3.0f - 2.0f * t);
}

// Relaxed arms a little away from the body.
void RestArms(Pose& p, float out) {
  Rot(p, HumanBone::LeftUpperArm, 0, 0, -out);
  Rot(p, HumanBone::RightUpperArm, 0, 0, out);
  Rot(p, HumanBone::LeftLowerArm, -8);
  Rot(p, HumanBone::RightLowerArm, -8);
}

// A gait cycle: legs and arms swing in opposition, knees bend in the swing phase.
void Gait(float t, Pose& p, float legSwing, float knee, float armSwing, float elbow, float lean,
          float bob) {
  const float ph = t * kTau;
  const float s = std::sin(ph);
  // At t = 0 the left leg swings through with its knee bent most; at t = 0.25 it is fully forward
  // and both knees are almost straight. The right leg follows half a cycle later.
  const float swingL = std::max(0.0f, std::cos(ph));   // left leg moving forward
  const float swingR = std::max(0.0f, -std::cos(ph));  // right leg moving forward
  Rot(p, HumanBone::LeftUpperLeg, -legSwing * s);
  Rot(p, HumanBone::RightUpperLeg, legSwing * s);
  // Squaring shortens the bend around mid-swing. In Walk the knee goes from 5 to 45 degrees.
  Rot(p, HumanBone::LeftLowerLeg, 5.0f + knee * swingL * swingL);
  Rot(p, HumanBone::RightLowerLeg, 5.0f + knee * swingR * swingR);
  Rot(p, HumanBone::LeftFoot, -0.3f * knee * swingL);
  Rot(p, HumanBone::RightFoot, -0.3f * knee * swingR);
  Rot(p, HumanBone::LeftUpperArm, armSwing * s, 0, -6);
  Rot(p, HumanBone::RightUpperArm, -armSwing * s, 0, 6);
  Rot(p, HumanBone::LeftLowerArm, -elbow);
  Rot(p, HumanBone::RightLowerArm, -elbow);
  Rot(p, HumanBone::Hips, 0, 6.0f * s, 0);
  // Spine and chest turn back 7 degrees in all against the 6 of the hips, so the shoulders counter
  // the legs.
  Rot(p, HumanBone::Spine, lean, -4.0f * s, 0);
  Rot(p, HumanBone::Chest, 0.3f * lean, -3.0f * s, 0);
  // The double frequency gives one rise per step: highest as the legs pass, lowest when they are
  // farthest apart.
  p.SetOffset(BoneId(HumanBone::Hips), {0, bob * std::cos(2.0f * ph), 0});
}

}  // namespace

PoseFunction Plain(void (*motion)(float, Pose&)) {
  return [motion](const Animator&, float t, Pose& p) { motion(t, p); };
}

void Idle(float t, Pose& p) {
  const float s = std::sin(t * kTau);
  RestArms(p, 5.0f + 2.0f * s);
  Rot(p, HumanBone::Chest, 1.5f * s);
  Rot(p, HumanBone::Head, -1.0f * s);
  // The hips sink from 0 to 0.012 at mid-cycle and do not rise above rest.
  p.SetOffset(BoneId(HumanBone::Hips), {0, -0.006f * (1.0f - std::cos(t * kTau)), 0});
}

void Walk(float t, Pose& p) {
  Gait(t, p, 28.0f, 40.0f, 24.0f, 15.0f, 3.0f, 0.025f);
}

void Run(float t, Pose& p) {
  Gait(t, p, 48.0f, 80.0f, 45.0f, 80.0f, 12.0f, 0.05f);
}

void Carry(float t, Pose& p) {
  const float sway = 2.0f * std::sin(t * kTau);
  Rot(p, HumanBone::LeftUpperArm, -72.0f + sway, 0, 12);
  Rot(p, HumanBone::RightUpperArm, -72.0f + sway, 0, -12);
  Rot(p, HumanBone::LeftLowerArm, -18, 0, 10);
  Rot(p, HumanBone::RightLowerArm, -18, 0, -10);
  // With the hands written too, all six bones of the humanoid controller's carry overlay get a
  // rotation from this pose.
  Rot(p, HumanBone::LeftHand, 0);
  Rot(p, HumanBone::RightHand, 0);
}

void Fly(float t, Pose& p) {
  const float s = std::sin(t * kTau);
  Rot(p, HumanBone::LeftUpperLeg, 12.0f + 5.0f * s);
  Rot(p, HumanBone::RightUpperLeg, 12.0f - 5.0f * s);
  Rot(p, HumanBone::LeftLowerLeg, 25.0f);
  Rot(p, HumanBone::RightLowerLeg, 25.0f);
  Rot(p, HumanBone::LeftFoot, 20.0f);
  Rot(p, HumanBone::RightFoot, 20.0f);
  Rot(p, HumanBone::LeftUpperArm, 25.0f, 0, -38.0f - 3.0f * s);
  Rot(p, HumanBone::RightUpperArm, 25.0f, 0, 38.0f + 3.0f * s);
  Rot(p, HumanBone::LeftLowerArm, -10.0f);
  Rot(p, HumanBone::RightLowerArm, -10.0f);
  Rot(p, HumanBone::Head, -12.0f);
}

void Jump(float t, Pose& p) {
  // Crouch over the first fifth, then the tuck peaks mid-air and straightens by the end.
  const float crouch = t < 0.2f ? std::sin(t / 0.2f * math::kPi) : 0.0f;
  // Crouch peaks at t = 0.1 and tuck at t = 0.6; both are 0 at t = 0.2, so the change-over shows
  // no jump.
  const float tuck = t < 0.2f ? 0.0f : std::sin((t - 0.2f) / 0.8f * math::kPi);
  Rot(p, HumanBone::LeftUpperLeg, -35.0f * crouch - 45.0f * tuck);
  Rot(p, HumanBone::RightUpperLeg, -35.0f * crouch - 35.0f * tuck);
  Rot(p, HumanBone::LeftLowerLeg, 65.0f * crouch + 75.0f * tuck);
  Rot(p, HumanBone::RightLowerLeg, 65.0f * crouch + 65.0f * tuck);
  Rot(p, HumanBone::LeftUpperArm, 20.0f * crouch - 140.0f * tuck, 0, -10);
  Rot(p, HumanBone::RightUpperArm, 20.0f * crouch - 140.0f * tuck, 0, 10);
  Rot(p, HumanBone::Spine, 18.0f * crouch - 6.0f * tuck);
  p.SetOffset(BoneId(HumanBone::Hips), {0, -0.18f * crouch, 0});
}

// The crouch grows in a straight line to full depth at t = 0.15, then eases out by a square: t =
// 0.575 leaves a quarter of it, t = 1 none. Thigh, knee and foot angles add up to zero (-50 + 85 -
// 35), which keeps the soles level.
void Land(float t, Pose& p) {
  const float a =
      t < 0.15f ? t / 0.15f : (1.0f - (t - 0.15f) / 0.85f) * (1.0f - (t - 0.15f) / 0.85f);
  Rot(p, HumanBone::LeftUpperLeg, -50.0f * a);
  Rot(p, HumanBone::RightUpperLeg, -50.0f * a);
  Rot(p, HumanBone::LeftLowerLeg, 85.0f * a);
  Rot(p, HumanBone::RightLowerLeg, 85.0f * a);
  Rot(p, HumanBone::LeftFoot, -35.0f * a);
  Rot(p, HumanBone::RightFoot, -35.0f * a);
  Rot(p, HumanBone::Spine, 22.0f * a);
  Rot(p, HumanBone::LeftUpperArm, -35.0f * a, 0, -25.0f * a - 5.0f);
  Rot(p, HumanBone::RightUpperArm, -35.0f * a, 0, 25.0f * a + 5.0f);
  p.SetOffset(BoneId(HumanBone::Hips), {0, -0.26f * a, 0});
}

void Standby(float t, Pose& p) {
  // As in Land, the leg angles cancel at any depth: -10 + 18 - 8 at b = 0 and -14 + 26 - 12 at b =
  // 1.
  const float b = 0.5f - 0.5f * std::cos(t * kTau * 2.0f);  // two small bounces a cycle
  Rot(p, HumanBone::LeftUpperLeg, -10.0f - 4.0f * b, 0, -3);
  Rot(p, HumanBone::RightUpperLeg, -10.0f - 4.0f * b, 0, 3);
  Rot(p, HumanBone::LeftLowerLeg, 18.0f + 8.0f * b);
  Rot(p, HumanBone::RightLowerLeg, 18.0f + 8.0f * b);
  Rot(p, HumanBone::LeftFoot, -8.0f - 4.0f * b);
  Rot(p, HumanBone::RightFoot, -8.0f - 4.0f * b);
  Rot(p, HumanBone::Spine, 8.0f);
  Rot(p, HumanBone::LeftUpperArm, -20.0f, 0, -12);
  Rot(p, HumanBone::RightUpperArm, -20.0f, 0, 12);
  Rot(p, HumanBone::LeftLowerArm, -45.0f);
  Rot(p, HumanBone::RightLowerArm, -45.0f);
  Rot(p, HumanBone::Head, -6.0f);
  p.SetOffset(BoneId(HumanBone::Hips), {0, -0.04f - 0.02f * b, 0});
}

void Tumble(float t, Pose& p) {
  const float s = std::sin(t * kTau);
  Rot(p, HumanBone::Hips, 75.0f, 0, 8.0f * s);
  Rot(p, HumanBone::LeftUpperArm, -20.0f, 0, -70.0f - 20.0f * s);
  // The sway has the same sign on both sides, so one arm rises as the other sinks: at s = 1 the
  // left is 90 degrees out, the right 50.
  Rot(p, HumanBone::RightUpperArm, -20.0f, 0, 70.0f - 20.0f * s);
  Rot(p, HumanBone::LeftUpperLeg, -20.0f * s);
  Rot(p, HumanBone::RightUpperLeg, 20.0f * s);
  Rot(p, HumanBone::LeftLowerLeg, 30.0f);
  Rot(p, HumanBone::RightLowerLeg, 30.0f);
  p.SetOffset(BoneId(HumanBone::Hips), {0, -0.55f, 0});
}

void IdleVariant(int variant, float t, Pose& p) {
  // Has to come first, because the cases below set some of the same bones again. Variant 0 and
  // unknown numbers keep this pose as it is.
  Idle(t, p);
  const float s = std::sin(t * kTau);
  switch (variant) {
    case 1:  // looking around
      Rot(p, HumanBone::Head, 0, 35.0f * s, 0);
      break;
    case 2:  // arms folded
      Rot(p, HumanBone::LeftUpperArm, -15.0f, 0, 12);
      Rot(p, HumanBone::RightUpperArm, -15.0f, 0, -12);
      Rot(p, HumanBone::LeftLowerArm, -95.0f, 0, 50);
      Rot(p, HumanBone::RightLowerArm, -95.0f, 0, -50);
      break;
    case 3:  // shifting weight from foot to foot
      Rot(p, HumanBone::Hips, 0, 0, 4.0f * s);
      // Cancels the roll of the hips, so the upper body stays upright.
      Rot(p, HumanBone::Spine, 0, 0, -4.0f * s);
      p.SetOffset(BoneId(HumanBone::Hips), {0.03f * s, 0, 0});
      break;
    default:
      break;
  }
}

void Eat(float t, Pose& p) {
  Idle(t, p);
  // Lift is 1 at t = 0.25 and 0 at t = 0.75; the smoothing lets the hand linger at the mouth and
  // at the table.
  const float lift = Smooth(0.5f + 0.5f * std::sin(t * kTau));
  // The right hand goes from the table up to the mouth and back.
  Rot(p, HumanBone::RightUpperArm, -30.0f - 15.0f * lift, 0, -10);
  Rot(p, HumanBone::RightLowerArm, -80.0f - 50.0f * lift);
  Rot(p, HumanBone::LeftUpperArm, -30.0f, 0, 8);
  Rot(p, HumanBone::LeftLowerArm, -60.0f);
  Rot(p, HumanBone::Head, 6.0f * lift);
}

void Happy(int variant, float t, Pose& p) {
  const float env = std::sin(math::Clamp01(t) * math::kPi);  // in and out of the cheer
  const float ph = t * kTau;
  switch (variant) {
    case 2:  // a wave of the right hand
      Idle(t, p);
      Rot(p, HumanBone::RightUpperArm, -20.0f * env, 0, 150.0f * env);
      Rot(p, HumanBone::RightLowerArm, 0, 0, 25.0f * env * std::sin(ph * 3.0f));
      break;
    case 3: {  // clapping in front of the chest
      // Four claps a cycle; at full env the arms close from 5 to 20 degrees inwards.
      const float clap = 0.5f + 0.5f * std::sin(ph * 4.0f);
      Idle(t, p);
      Rot(p, HumanBone::LeftUpperArm, -60.0f * env, 0, (5.0f + 15.0f * clap) * env);
      Rot(p, HumanBone::RightUpperArm, -60.0f * env, 0, -(5.0f + 15.0f * clap) * env);
      Rot(p, HumanBone::LeftLowerArm, -50.0f * env);
      Rot(p, HumanBone::RightLowerArm, -50.0f * env);
      break;
    }
    default: {  // a small jump with both arms up
      // Cutting off the negative half leaves two hops, and env makes the second one higher: about
      // 0.05 at t = 0.125 against 0.11 at t = 0.625.
      const float hop = std::max(0.0f, std::sin(ph * 2.0f));
      Rot(p, HumanBone::LeftUpperArm, -20.0f * env, 0, -160.0f * env);
      Rot(p, HumanBone::RightUpperArm, -20.0f * env, 0, 160.0f * env);
      Rot(p, HumanBone::LeftLowerLeg, 25.0f * hop);
      Rot(p, HumanBone::RightLowerLeg, 25.0f * hop);
      p.SetOffset(BoneId(HumanBone::Hips), {0, 0.12f * hop * env, 0});
      break;
    }
  }
}

}  // namespace HumanoidPoses
