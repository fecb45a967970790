#pragma once
// The layers of sound under the engine that tell where the road is and what
// the sky does: wind, rain, the sea, the city's hum and tyres on a wet road.
// Each is one looping clip; the game sets how loud each layer is.
#include <cstdint>
#include <optional>
#include <string_view>

namespace content {

enum class AmbienceLayer : uint8_t { Wind, Rain, Sea, City, WetTyres, kCount };
inline constexpr int kAmbienceLayerCount = static_cast<int>(AmbienceLayer::kCount);

// The lower-case name the designer data use ("wind", "rain", "sea", "city", "tyres").
std::string_view AmbienceName(AmbienceLayer layer);
std::optional<AmbienceLayer> AmbienceNamed(std::string_view name);
// The sound the layer plays ("WindLoop", "RainLoop", "SeaLoop", "CityHum", "WetTyres").
std::string_view AmbienceSound(AmbienceLayer layer);

}  // namespace content
