// Tags: the object tags that more than one subsystem tests, in one place so that a tag is spelled
// once. A subsystem's own tag stays on its class (Collectable::Tag, GoalOilReceiver::Tag, ...).
#pragma once

// The character's collider object; factory receivers, the goal tank and the bin look for it.
inline constexpr const char* PlayerTag = "Player";
