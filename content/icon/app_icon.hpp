#pragma once
// The launcher icon: a car seen from behind on a highway running into a dusk
// sky, on a rounded tile. Drawn in code so every size is sharp.
#include "engine/render/frame_image.hpp"

namespace content {

// A square RGBA icon `size` pixels wide, transparent outside the tile.
engine::FrameImage DrawAppIcon(int size);

}  // namespace content
