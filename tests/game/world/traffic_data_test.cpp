// The game's traffic data: one record per kind and paint, so endless mode has
// its two dozen cars and challenge mode, which doubles the first half of the
// records, is busier rather than thinner, but for the levels that take a
// lighter share of the records.
#include <gtest/gtest.h>

#include <set>

#include "engine/prefs/player_prefs.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

struct Mode {
    int mode;
    int level;
    size_t records;
    size_t cars;
};

class TrafficData : public ::testing::TestWithParam<Mode> {};

TEST_P(TrafficData, ThePoolHoldsOneCarPerPaintDoubledForHalfInChallenges) {
    testing_support::HeadlessGame game;
    engine::PlayerPrefs::SetInt(ProfileKeys::CurrentMode, GetParam().mode);
    engine::PlayerPrefs::SetInt(ProfileKeys::CurrentLevel, GetParam().level);
    engine::PlayerPrefs::SetInt(ProfileKeys::LevelReached, GetParam().level);
    game.engine.LoadSceneNow(2);
    game.engine.RunFrame();  // the pool is made at its first frame
    const TrafficPooling* pool = game.engine.FindObjectOfType<TrafficPooling>();
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->trafficCars.size(), GetParam().records);
    EXPECT_EQ(pool->pool().size(), GetParam().cars);
    std::set<const engine::Mesh*> bodies;
    for (const TrafficCar* car : pool->pool()) {
        bodies.insert(car->GetComponentInChildren<engine::MeshRenderer>(true)->mesh.get());
    }
    EXPECT_EQ(bodies.size(), GetParam().records) << "each record in its own paint";
}

INSTANTIATE_TEST_SUITE_P(Traffic, TrafficData,
                         ::testing::Values(Mode{GameMode::kEndless, 5, 24, 24},
                                           Mode{GameMode::kNoDamage, 5, 24, 24},
                                           Mode{GameMode::kChallenge, 0, 24, 36},
                                           // The races against the clock run lighter.
                                           Mode{GameMode::kChallenge, 5, 16, 24},
                                           Mode{GameMode::kChallenge, 6, 16, 24}),
                         [](const auto& testInfo) {
                             return "Mode" + std::to_string(testInfo.param.mode) + "Level" +
                                    std::to_string(testInfo.param.level);
                         });

}  // namespace
