#pragma once
// Puts the stand-in store into an engine at launch.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/engine.hpp"
#include "sdk/store.hpp"

namespace sdk::store {

// Settings from assets/data/store.toml (a bad value stops the game naming the
// file, line and reason), the payments overridden by `payments` (always, never
// or random: the --store option), the declines' luck seeded by `seed`, and the
// account's ledger kept at `ledgerPath` (empty: in memory).
Store& InstallStore(engine::Engine& engine, const std::optional<std::string>& payments,
                    std::optional<uint64_t> seed, const std::string& ledgerPath);

}  // namespace sdk::store
