#pragma once
// Scripted tilt, for a desktop with no sensor and for tests: a list of timed
// rolls, each held until the next, read as if an accelerometer reported them.
// Written as "T:DEG,T:DEG,...": from T seconds of game time the phone is
// rolled DEG degrees to the right (negative: to the left), for example
// "0:0,2:20,3.5:-10,5:0".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TiltScript {
    struct Step {
        double atSeconds = 0.0;
        float tilt_deg = 0.0f;
    };
    std::vector<Step> steps;  // in order of time

    // The script, or nullopt with what is wrong in `error`.
    static std::optional<TiltScript> Parse(std::string_view text, std::string* error);

    // The roll in force at `seconds`; level before the first step.
    float TiltAt(double seconds) const;
};

}  // namespace engine
