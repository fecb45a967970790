#pragma once
// How loud each layer of the ambience is in each place, and how the tyres on
// a wet road follow the car's speed. The weathers' own layers are in their looks.
#include <array>

#include "content/places/ambience.hpp"
#include "content/places/place.hpp"

namespace game {

using AmbienceLevels = std::array<float, content::kAmbienceLayerCount>;  // by layer, 0..1

struct AmbienceTable {
    std::array<AmbienceLevels, content::kPlaceCount> places{};  // by place
    float wetTyres = 0.9f;  // tyres on a soaked road at full speed
    float wetTyresFullSpeed_mps = 30.0f;
    // A layer takes this long to rise from silence to its full level, so a
    // change the road or the sky makes at once is still heard as a crossfade.
    float followSeconds = 1.5f;
};

}  // namespace game
