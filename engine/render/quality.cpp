/*
 * Looks up the fixed cost settings for a quality level and finds the level in force.
 */
#include "engine/render/quality.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/platform/device.hpp"

namespace engine {
namespace {

constexpr QualityLevel kLevels[] = {
    {.renderScale = 0.6f, .msaaSamples = 0, .particleScale = 0.35f},
    {.renderScale = 0.8f, .msaaSamples = 0, .particleScale = 0.65f},
    {.renderScale = 1.0f, .msaaSamples = 4, .particleScale = 1.0f},
};

}  // namespace

const QualityLevel& QualityFor(int level) {
    // The upper bound must follow the table's size: -1 gives the first entry and 7 the last.
    return kLevels[std::clamp(level, 0, 2)];
}

int CurrentQualityLevel() {
    // Checked first, so code running without an engine gets full quality.
    if (!Engine::HasCurrent()) return 2;
    const Device* device = Engine::Current().FindService<Device>();
    return device ? device->qualityLevel() : 2;
}

}  // namespace engine
