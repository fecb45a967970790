#pragma once
// Puts the stand-in ad networks into an engine at launch.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/engine.hpp"
#include "sdk/ad_runtime.hpp"

namespace sdk {

// Settings from assets/data/ads.toml (a bad value stops the game naming the
// file, line and reason), the fill overridden by `fill` (always, never or
// random: the --ads option), and the loads' luck seeded by `seed` (--seed) so
// a seeded run repeats; without one it is drawn.
AdRuntime& InstallAdNetworks(engine::Engine& engine, const std::optional<std::string>& fill,
                             std::optional<uint64_t> seed);

// The same with settings in hand (tests, tools).
AdRuntime& InstallAdNetworks(engine::Engine& engine, AdSettings settings, uint64_t seed);

}  // namespace sdk
