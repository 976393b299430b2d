// Sprite: what an Image draws, described procedurally — a plain or rounded rectangle, a circle,
// or a simple icon. Sprites are small values that panels swap freely.
#pragma once

#include <cstdint>

namespace engine::ui {

// An icon drawn from basic shapes. The named values are the engine's own generic icons; a game
// registers its own under ids from FirstRegistered up (IconPainter::Register).
enum class Icon : std::uint16_t {
  Arrow,                 // an arrow pointing up the rectangle
  CheckMark,             // a tick
  Lock,                  // a padlock
  Cross,                 // an X
  Speaker,               // a loudspeaker with sound waves
  SpeakerMuted,          // a loudspeaker crossed out
  Vibration,             // a phone with vibration marks
  VibrationOff,          // a phone crossed out
  Star,                  // a star burst
  FirstRegistered = 64,  // the first id a game registers
};

enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Icon };

struct Sprite {
  SpriteShape shape = SpriteShape::Rectangle;  // how the rectangle is filled
  float cornerRadius = 0.0f;                   // canvas units, for rounded rectangles
  Icon icon = Icon::Arrow;                     // which icon, for SpriteShape::Icon

  static Sprite Solid() { return {}; }
  static Sprite Rounded(float radius) { return {SpriteShape::RoundedRectangle, radius}; }
  static Sprite Round() { return {SpriteShape::Circle}; }
  static Sprite OfIcon(Icon icon) { return {SpriteShape::Icon, 0.0f, icon}; }

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine::ui
