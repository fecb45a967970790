#pragma once
// The places the road runs through. Each has its own roadside (ground, edge of
// the road, props); a stretch of road is one place, or the blend from one
// place into the next.
#include <cstdint>
#include <optional>
#include <string_view>

namespace content {

enum class Place : uint8_t { Countryside, Coast, Desert, Mountains, City, kCount };
inline constexpr int kPlaceCount = static_cast<int>(Place::kCount);

// The lower-case name the designer data use ("countryside", "coast", ...).
std::string_view PlaceName(Place place);
std::optional<Place> PlaceNamed(std::string_view name);

// Where a chunk lies in a tunnel: inside it for its whole length, and whether
// the tunnel's way in is at the chunk's start and its way out at its end.
struct TunnelPart {
    bool inside = false;
    bool opens = false;
    bool closes = false;
};

// A chunk's length of road: `from` blending into `to`, the share of `to`
// rising linearly from `toShareAtStart` at the chunk's start to `toShareAtEnd`
// at its end. A plain stretch has both shares 0.
struct RoadStretch {
    Place from = Place::Countryside;
    Place to = Place::Countryside;
    float toShareAtStart = 0.0f;
    float toShareAtEnd = 0.0f;
    TunnelPart tunnel{};  // only ever on a plain stretch

    static RoadStretch Plain(Place place) { return {place, place, 0.0f, 0.0f}; }
    bool IsPlain() const { return from == to || (toShareAtStart <= 0.0f && toShareAtEnd <= 0.0f); }
    // Share of `to` at `z` metres into a chunk of `length_m`.
    float ToShareAt(float z, float length_m) const;
};

}  // namespace content
