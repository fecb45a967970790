/*
 * Picks the near and far detail distances from the device's memory once at start, then writes them
 * with the fixed default and sky distances into the camera on the same object.
 */
#include "game/vehicle/camera_culling.hpp"

#include "content/assembly/layers.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"

namespace game {

void CameraCulling::Start() {
    const int memoryMb = engine::Device::Current().systemMemoryMb();
    // Tiers are tested from the top down: 2800 MB misses the first and gets 30 and 150.
    if (memoryMb >= 3072) {
        nearCam = 50;
        farCam = 250;
    } else if (memoryMb >= 2048) {
        nearCam = 30;
        farCam = 150;
    } else {
        nearCam = 10;
        farCam = 100;
    }
    auto& camera = *GetComponent<engine::Camera>();
    // Clears what the camera held, so just the four layers below carry a distance.
    camera.layerCullDistances.fill(0.0f);
    camera.layerCullDistances[content::Layers::kDefault] = static_cast<float>(defaultCam);
    camera.layerCullDistances[content::Layers::kSky] = static_cast<float>(skydomeCam);
    camera.layerCullDistances[content::Layers::kNearDetail] = static_cast<float>(nearCam);
    camera.layerCullDistances[content::Layers::kFarDetail] = static_cast<float>(farCam);
    camera.layerCullSpherical = true;
}

}  // namespace game
