#pragma once
// A headless engine with the stand-in ad networks installed on settings a test
// controls: every load takes exactly kLoadSeconds and fills unless told not to.
// The game's ad tests use it too.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/device.hpp"
#include "sdk/ad_networks_setup.hpp"
#include "support/test_engine.hpp"

namespace ad_testing {

constexpr double kInitSeconds = 0.5;
constexpr double kLoadSeconds = 1.0;

inline sdk::AdSettings FixedSettings() {
    sdk::AdSettings s;
    s.fill = sdk::FillMode::Always;
    s.initialiseSeconds = kInitSeconds;
    s.loadMinSeconds = kLoadSeconds;
    s.loadMaxSeconds = kLoadSeconds;
    s.interstitialSeconds = 5.0;
    s.rewardedSeconds = 10.0;
    s.skipAfterSeconds = 3.0;
    return s;
}

class AdFixture : public ::testing::Test {
  protected:
    explicit AdFixture(bool networkReachable = true, int memoryMb = 4096) {
        engine::DeviceOverrides device;
        device.networkReachable = networkReachable;
        device.systemMemoryMb = memoryMb;
        engine->AddService(std::make_unique<engine::Device>(device));
        runtime = &sdk::InstallAdNetworks(*engine, FixedSettings(), 1);
    }

    sdk::AdOverlay& overlay() { return runtime->overlay(); }

    testing_support::TestEngine engine;
    sdk::AdRuntime* runtime = nullptr;
};

}  // namespace ad_testing
