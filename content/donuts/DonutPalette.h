// DonutPalette: the colours of the donut chain — dough, the eight glazes (their order is the
// sauce table's: chocolate, pink, white, yellow, red, purple, orange, green), fruit, the yard and
// the factories — in one place so that the chain's props draw from one bright set.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Color32.h"

namespace content::donut_palette {

using engine::render::Rgb;

inline const engine::Vec4 Dough = Rgb(0xe0a458);      // a baked ring
inline const engine::Vec4 Sugar = Rgb(0xfff4de);      // the plain donut's dusting
inline const engine::Vec4 Chocolate = Rgb(0x6b3b24);  // glazes and sauces
inline const engine::Vec4 Pink = Rgb(0xff7eb6);
inline const engine::Vec4 White = Rgb(0xfafafa);
inline const engine::Vec4 Yellow = Rgb(0xffd84a);
inline const engine::Vec4 Red = Rgb(0xe63946);
inline const engine::Vec4 Purple = Rgb(0x9b5de5);
inline const engine::Vec4 Orange = Rgb(0xff9f1c);
inline const engine::Vec4 Green = Rgb(0x57cc99);
inline const engine::Vec4 Blue = Rgb(0x4cc9f0);         // the tenth donut's glaze
inline const engine::Vec4 Leaf = Rgb(0x2d9c3c);         // leaves and stalks
inline const engine::Vec4 Bark = Rgb(0x8a5a34);         // trunks, cacao
inline const engine::Vec4 Soil = Rgb(0x7a5230);         // garden beds
inline const engine::Vec4 Coconut = Rgb(0x7b5b3a);      // coconut shell
inline const engine::Vec4 Blueberry = Rgb(0x3a4fc4);    // blueberries
inline const engine::Vec4 Melon = Rgb(0x2f9e44);        // watermelon rind
inline const engine::Vec4 MelonStripe = Rgb(0x1b5e20);  // and its stripes
inline const engine::Vec4 Factory = Rgb(0xffb5c5);      // the donut factory's housing
inline const engine::Vec4 FactoryTrim = Rgb(0xff5c8a);  // and its trim
inline const engine::Vec4 Belt = Rgb(0x3a3f4a);         // the conveyor belt
inline const engine::Vec4 Brick = Rgb(0xc2553a);        // the chimney
inline const engine::Vec4 Fence = Rgb(0xf5f0e6);        // the yard's fence
inline const engine::Vec4 Awning = Rgb(0xff6f91);       // the gate's awning
inline const engine::Vec4 Walkway = Rgb(0xe9d8b4);      // the yard's walkways
inline const engine::Vec4 Tabletop = Rgb(0xffffff);     // a built table
inline const engine::Vec4 TableLeg = Rgb(0x6d4c41);     // its legs and the stools
inline const engine::Vec4 SiteMarker = Rgb(0xffc928);   // an unbuilt site's painted frame

}  // namespace content::donut_palette
