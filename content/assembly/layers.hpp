#pragma once
// The render layers the scenes put objects on. The chase camera gives each its
// own view distance, so the content that fills a layer and the camera that
// culls it read the same numbers.
namespace content::Layers {

inline constexpr int kDefault = 0;  // the road itself, cars, pickups
inline constexpr int kSky = 7;      // the sky dome, drawn behind everything
inline constexpr int kNearDetail = 8;
inline constexpr int kFarDetail = 9;
// The main menu's showroom car: the menu camera draws it, the garage leaves it
// to the garage's own car camera.
inline constexpr int kPlayer = 11;

}  // namespace content::Layers
