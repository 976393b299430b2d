// GameIcons: the game's own icons — the coin and the oil drop — registered with the engine's icon
// painter the first time their ids are asked for, so any sprite made from them can be drawn.
#pragma once

#include "engine/ui/Sprite.h"

namespace content::GameIcons {

// A gold coin (money).
engine::ui::Icon Coin();
// A drop, coloured by the image colour (red or yellow oil).
engine::ui::Icon OilDrop();

}  // namespace content::GameIcons
