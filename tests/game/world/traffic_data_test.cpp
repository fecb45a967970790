// The game's traffic data: one record per kind and paint, so endless mode has
// its two dozen cars and challenge mode, which doubles the first half of the
// records, is busier rather than thinner.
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
    size_t cars;
};

class TrafficData : public ::testing::TestWithParam<Mode> {};

TEST_P(TrafficData, ThePoolHoldsOneCarPerPaintDoubledForHalfInChallenges) {
    testing_support::HeadlessGame game;
    engine::PlayerPrefs::SetInt(ProfileKeys::CurrentMode, GetParam().mode);
    game.engine.LoadSceneNow(2);
    game.engine.RunFrame();  // the pool is made at its first frame
    const TrafficPooling* pool = game.engine.FindObjectOfType<TrafficPooling>();
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->trafficCars.size(), 24u);
    EXPECT_EQ(pool->pool().size(), GetParam().cars);
    std::set<const engine::Mesh*> bodies;
    for (const TrafficCar* car : pool->pool()) {
        bodies.insert(car->GetComponentInChildren<engine::MeshRenderer>(true)->mesh.get());
    }
    EXPECT_EQ(bodies.size(), 24u) << "each kind in each of its paints";
}

INSTANTIATE_TEST_SUITE_P(Traffic, TrafficData,
                         ::testing::Values(Mode{GameMode::kEndless, 24},
                                           Mode{GameMode::kNoDamage, 24},
                                           Mode{GameMode::kChallenge, 36}),
                         [](const auto& testInfo) {
                             return "Mode" + std::to_string(testInfo.param.mode);
                         });

}  // namespace
