// Key: the keyboard keys a host reports to a development overlay: the function key that toggles
// it, the editing keys a text field needs and the modifier keys, with the modifiers held once
// the key went down or up (KeyModifiers).
#pragma once

namespace engine::platform {

enum class Key {
  Tab,
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown,
  Home,
  End,
  Insert,
  Delete,
  Backspace,
  Space,
  Enter,
  Escape,
  A,
  C,
  V,
  X,
  Y,
  Z,
  F1,
  Control,  // either Control key
  Shift,    // either Shift key
  Alt,      // either Alt key
  Super,    // either Super (Windows, Command) key
  Count     // the number of keys above
};

struct KeyModifiers {
  bool ctrl = false;   // a Control key is held
  bool shift = false;  // a Shift key is held
  bool alt = false;    // an Alt key is held
  bool super = false;  // a Super (Windows, Command) key is held
};

}  // namespace engine::platform
