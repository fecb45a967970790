/*
 * Reads the ad settings, applies the launch options over them and adds the ad runtime to the
 * engine as a service.
 */
#include "sdk/ad_networks_setup.hpp"

#include <cstdlib>
#include <random>

#include "engine/core/assets.hpp"
#include "engine/core/data_file.hpp"
#include "engine/core/log.hpp"

namespace sdk {

AdRuntime& InstallAdNetworks(engine::Engine& engine, const std::optional<std::string>& fill,
                             std::optional<uint64_t> seed) {
    const std::string path = engine::Assets::Path("data/ads.toml");
    AdSettingsResult read = ReadAdSettings(engine::LoadDataFile("ads.toml", AdDataRanges()), path);
    if (!read.ok()) engine::DataFault(read.error);
    if (fill) {
        // A fill that cannot be parsed only brings a warning, unlike a fault in the data file, and
        // the file's own fill stays.
        if (const std::optional<FillMode> mode = ParseFillMode(*fill)) {
            read.settings.fill = *mode;
        } else {
            engine::Log::Warn("--ads takes always, never or random, not \"" + *fill +
                              "\"; keeping the fill of ads.toml");
        }
    }
    // Tests whether a seed was given, not its value, so a seed of 0 counts.
    return InstallAdNetworks(engine, std::move(read.settings),
                             seed ? *seed : std::random_device{}());
}

AdRuntime& InstallAdNetworks(engine::Engine& engine, AdSettings settings, uint64_t seed) {
    // The engine takes ownership of the runtime; callers get only a reference.
    return engine.AddService(std::make_unique<AdRuntime>(engine, std::move(settings), seed));
}

}  // namespace sdk
