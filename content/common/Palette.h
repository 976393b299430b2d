// Palette: the colours of the idle field, in one place so that every prefab draws from the same
// bright, readable set (red and yellow oil, machine greys and accents, ground and edges).
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Color32.h"

namespace content::palette {

using engine::render::Rgb;

inline const engine::Vec4 RedOil = Rgb(0xe8372c);       // red oil canisters
inline const engine::Vec4 YellowOil = Rgb(0xffc928);    // yellow oil canisters
inline const engine::Vec4 CanisterCap = Rgb(0x3a3f4a);  // caps and handles
inline const engine::Vec4 Waste = Rgb(0x7a4a26);        // the brown waste item
inline const engine::Vec4 Ground = Rgb(0x9fd47a);       // the field's grass
inline const engine::Vec4 GroundPath = Rgb(0xd9c79a);   // the sandy paths between machines
inline const engine::Vec4 Edge = Rgb(0x6f9e52);         // the low hedges around the field
inline const engine::Vec4 Concrete = Rgb(0xc9ccd3);     // machine foundations
inline const engine::Vec4 SteelDark = Rgb(0x4b5563);    // dark machine parts
inline const engine::Vec4 SteelLight = Rgb(0x9aa5b1);   // light machine parts
inline const engine::Vec4 Rust = Rgb(0xb5562e);         // the plain first-grade jack
inline const engine::Vec4 Teal = Rgb(0x2ec4b6);         // second grade accent
inline const engine::Vec4 Royal = Rgb(0x4f6bff);        // third grade accent
inline const engine::Vec4 Gold = Rgb(0xf2b705);         // top grade accent
inline const engine::Vec4 TankBlue = Rgb(0x3d8bd9);     // the goal tank
inline const engine::Vec4 BinGreen = Rgb(0x3f8f4f);     // the trash bin
inline const engine::Vec4 Skin = Rgb(0xf2c4a0);         // the character's face and hands
inline const engine::Vec4 Shirt = Rgb(0x3b82f6);        // the first grade outfit
inline const engine::Vec4 ShirtGrade2 = Rgb(0x22a06b);  // the second grade outfit
inline const engine::Vec4 ShirtGrade3 = Rgb(0x9b4dff);  // the third grade outfit
inline const engine::Vec4 Trousers = Rgb(0x334155);     // legs
inline const engine::Vec4 Shoes = Rgb(0x1f2937);        // feet
inline const engine::Vec4 Flame = Rgb(0xff8a1f);        // jet flames, one end
inline const engine::Vec4 FlameHot = Rgb(0xffe36b);     // jet flames, the other end
inline const engine::Vec4 BalloonBack = {0.1f, 0.12f, 0.2f, 0.78f};  // count balloon background
inline const engine::Vec4 White{1.0f};                               // texts
inline const engine::Vec4 Alert = Rgb(0xff4d4d);                     // "output full" sign

}  // namespace content::palette
