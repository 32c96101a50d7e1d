#pragma once
// The game's icon: the Rhino smiling out of a pink tub of foam on a round
// sky-blue tile. Drawn for any square size, so the desktop's icon sizes
// and the window's icon all come from the one drawing.

#include "draw.h"

namespace assetgen {

inline constexpr const char* kIconName = "splishmoor-icon.png";
// The sizes of the hicolor theme the desktop entry's icon is installed in.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

void drawIcon(Canvas& canvas);

}  // namespace assetgen
