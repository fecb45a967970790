#pragma once
// A gameplay run with advertisements always ready, for the tests of what
// interrupts a run and what its rewarded buttons pay.
#include <gtest/gtest.h>

#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "sdk/ad_runtime.hpp"
#include "support/game/game_driver.hpp"

class AdRunTest : public ::testing::Test {
  protected:
    game::GameManager& gm() { return game.run(); }
    sdk::AdOverlay& overlay() { return game.ads(); }

    // Wrecked once the run is under way: the revive offer is up.
    void Crash() {
        game.Run(7.0);  // past the countdown and the start gate
        game.Wreck();
        ASSERT_TRUE(gm().revive->activeInHierarchy());
    }

    testing_support::GameDriver game{{.scene = game::SceneIndex::kGameplay, .ads = "always"}};
};
