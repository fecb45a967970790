#pragma once
// The tags the scenes give objects and the contacts tell them apart by.
#include "engine/render/camera.hpp"

namespace game::Tags {

inline constexpr const char* kMainCamera = engine::kMainCameraTag;
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kTrafficCar = "TrafficCar";
inline constexpr const char* kCloseCall = "CloseCall";
inline constexpr const char* kRespawn = "Respawn";  // recycles the rearmost road chunk
inline constexpr const char* kSkyboxTrigger = "SkyboxTrigger";
inline constexpr const char* kFinish = "Finish";  // a challenge level's finish line
// Where the chase view would stand behind the car: traffic and pickups recycle
// around it rather than round the camera, so the view chosen never changes a run.
inline constexpr const char* kViewAnchor = "ViewAnchor";

}  // namespace game::Tags
