#pragma once
// What a phone's glass hides, drawn over the frame when a safe area is
// emulated on a desktop: rounded screen corners, the camera cutout in the
// widest inset and the home bar, so a window or a screenshot reads as the
// phone would show it. Real devices draw none of it.
#include "engine/ui/ui_batch.hpp"

namespace engine {

void AddDeviceMask(UiBatch& batch, Vec2 screenPixels, const UiInsets& safeArea);

}  // namespace engine
