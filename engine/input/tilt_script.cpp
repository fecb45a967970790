/*
 * Parses a tilt script into timed steps and looks up the roll for a given moment. Parse accepts
 * the whole text or nothing, and it ensures the rising times that TiltAt relies on to stop early.
 * TiltAt keeps no position, so times may be asked for in any order.
 */
#include "engine/input/tilt_script.hpp"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The whole text must be a number: "2x" stops short of the end and fails. The finite check is
// needed because from_chars also accepts "inf" and "nan".
template <class T>
bool Number(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

constexpr const char* kFormat = "expects T:DEG,T:DEG,... (seconds rising from 0, degrees -90..90)";

}  // namespace

// `error` is written without a null check, and only on failure.
std::optional<TiltScript> TiltScript::Parse(std::string_view text, std::string* error) {
    TiltScript script;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view step = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const size_t colon = step.find(':');
        Step s;
        // The colon test must come first, since the substr calls rely on its position. Times must
        // strictly rise, so "0:0,0:5" is refused.
        const bool good = colon != std::string_view::npos &&
                          Number(step.substr(0, colon), s.atSeconds) &&
                          Number(step.substr(colon + 1), s.tilt_deg) && s.atSeconds >= 0.0 &&
                          std::fabs(s.tilt_deg) <= 90.0f &&
                          (script.steps.empty() || s.atSeconds > script.steps.back().atSeconds);
        // A trailing comma leaves an empty last step, which is as wrong as any.
        if (!good || (comma != std::string_view::npos && text.empty())) {
            *error = kFormat;
            return std::nullopt;
        }
        script.steps.push_back(s);
    }
    // Empty text never enters the loop and is refused here.
    if (script.steps.empty()) {
        *error = kFormat;
        return std::nullopt;
    }
    return script;
}

float TiltScript::TiltAt(double seconds) const {
    float tilt = 0.0f;
    for (const Step& s : steps) {
        // The small tolerance lets a step start on time when summed frame times fall just short of
        // it.
        if (s.atSeconds > seconds + 1e-9) break;
        tilt = s.tilt_deg;
    }
    return tilt;
}

}  // namespace engine
