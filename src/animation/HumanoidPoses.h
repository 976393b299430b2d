// HumanoidPoses: the procedural motions of the humanoid rig as pose functions of normalised time
// (0..1 over one cycle), for the humanoid controllers: idle breathing, walk and run cycles, arms
// held forward for carrying, a flying pose, a hop, a landing, a ready stance, a tumble, and the
// customer's idle variants, eating and cheering. Angles follow the rig: limbs hang along -y, a
// negative x rotation swings a hanging limb forward, a positive one bends a knee.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Pose.h"

namespace HumanoidPoses {

// One of the motions below as a state's pose function (it reads no parameters).
engine::PoseFunction Plain(void (*motion)(float t, engine::Pose& pose));

void Idle(float t, engine::Pose& pose);
void Walk(float t, engine::Pose& pose);
void Run(float t, engine::Pose& pose);
// Arms forward with the hands together in front of the chest (an overlay on the arms).
void Carry(float t, engine::Pose& pose);
void Fly(float t, engine::Pose& pose);
// A hop from the ground: crouch, push off, legs tucked, stretched at the end.
void Jump(float t, engine::Pose& pose);
// Touching down: a deep crouch that recovers.
void Land(float t, engine::Pose& pose);
void Standby(float t, engine::Pose& pose);
void Tumble(float t, engine::Pose& pose);
// Idle variants 0..3 (plain, looking around, arms folded, shifting weight); others read as 0.
void IdleVariant(int variant, float t, engine::Pose& pose);
void Eat(float t, engine::Pose& pose);
// Cheers 1..3 (a jump with both arms up, a wave, clapping); others read as 1.
void Happy(int variant, float t, engine::Pose& pose);

}  // namespace HumanoidPoses
