#pragma once
// Puts the stand-in ad networks into an engine at launch.
#include <cstdint>

#include "engine/core/engine.hpp"
#include "engine/platform/launch_options.hpp"
#include "sdk/ad_runtime.hpp"

namespace sdk {

// Settings from assets/data/ads.toml (a bad value stops the game naming the
// file, line and reason), the fill overridden by `--ads always|never|random`,
// and the loads' luck seeded by `--seed` so a seeded run repeats.
AdRuntime& InstallAdNetworks(engine::Engine& engine, const engine::LaunchOptions& options);

// The same with settings in hand (tests, tools).
AdRuntime& InstallAdNetworks(engine::Engine& engine, AdSettings settings, uint64_t seed);

}  // namespace sdk
