// Sprite: what an Image draws, described procedurally — a plain or rounded rectangle, a circle,
// or one of the game's simple icons. Sprites are small values that panels swap freely.
#pragma once

namespace engine::ui {

// The icons drawn from basic shapes.
enum class Icon {
  Coin,          // a gold coin
  OilDrop,       // a drop, coloured by the image colour (red or yellow oil)
  Arrow,         // an arrow pointing up the rectangle
  CheckMark,     // a tick
  Lock,          // a padlock
  Cross,         // an X
  Speaker,       // a loudspeaker with sound waves
  SpeakerMuted,  // a loudspeaker crossed out
  Vibration,     // a phone with vibration marks
  VibrationOff,  // a phone crossed out
  Star,          // a star burst
};

enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Icon };

struct Sprite {
  SpriteShape shape = SpriteShape::Rectangle;  // how the rectangle is filled
  float cornerRadius = 0.0f;                   // canvas units, for rounded rectangles
  Icon icon = Icon::Coin;                      // which icon, for SpriteShape::Icon

  static Sprite Solid() { return {}; }
  static Sprite Rounded(float radius) { return {SpriteShape::RoundedRectangle, radius}; }
  static Sprite Round() { return {SpriteShape::Circle}; }
  static Sprite OfIcon(Icon icon) { return {SpriteShape::Icon, 0.0f, icon}; }

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine::ui
