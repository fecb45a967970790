/*
 * Loads the store's settings from its data file, lets a launch option replace the payment mode,
 * and hands the finished store to the engine as a service. Faults in the file are dealt with
 * before the option is looked at, so a valid option cannot hide them.
 */
#include "sdk/store_setup.hpp"

#include <random>

#include "engine/core/assets.hpp"
#include "engine/core/data_file.hpp"
#include "engine/core/log.hpp"

namespace sdk::store {

Store& InstallStore(engine::Engine& engine, const std::optional<std::string>& payments,
                    std::optional<uint64_t> seed, const std::string& ledgerPath) {
    const std::string path = engine::Assets::Path("data/store.toml");
    StoreSettingsResult read =
        ReadStoreSettings(engine::LoadDataFile("store.toml", StoreDataRanges()), path);
    if (!read.ok()) engine::DataFault(read.error);
    if (payments) {
        if (const std::optional<PaymentMode> mode = ParsePaymentMode(*payments)) {
            read.settings.payments = *mode;
        } else {
            engine::Log::Warn("--store takes always, never or random, not \"" + *payments +
                              "\"; keeping the payments of store.toml");
        }
    }
    // Any seed given is used as it is, 0 included; only an absent one draws from the random
    // device.
    return engine.AddService(std::make_unique<Store>(
        engine, std::move(read.settings), seed ? *seed : std::random_device{}(), ledgerPath));
}

}  // namespace sdk::store
