// The ghost of the best run: it drives where the best run's car drove, run
// time for run time, shows the player's lead, touches nothing, and leaves
// when the best run ended; without a best there is none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/ghost_car.hpp"
#include "game/run/replay_store.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

struct Place {
    double t, x, z;  // run time, and where the car was
};

double RunTime(const engine::Engine& engine) {
    return engine.time().time - engine.time().sceneStartTime;
}

// Where the car was at run time `t`, between the frames either side.
Place At(const std::vector<Place>& run, double t) {
    auto after = std::lower_bound(run.begin(), run.end(), t,
                                  [](const Place& p, double time) { return p.t < time; });
    if (after == run.begin()) return *after;
    const Place& a = *(after - 1);
    const Place& b = *after;
    const double f = b.t > a.t ? (t - a.t) / (b.t - a.t) : 1.0;
    return {t, a.x + (b.x - a.x) * f, a.z + (b.z - a.z) * f};
}

// Weaves across the lanes with nitro held until the car is wrecked, noting
// where the car is at every frame.
std::vector<Place> DriveToTheEnd(engine::Engine& engine) {
    GameManager& gm = *GameManager::Instance;
    uint64_t frame = 0;
    gm.playerController->playerInput->replayFeed = [&frame] {
        const int8_t steer = (frame / 50) % 3 == 0 ? 0 : ((frame / 150) % 2 ? 100 : -100);
        return InputSteps{steer, 100, 0};
    };
    std::vector<Place> places;
    while (!gm.gameover->enabled() && frame < 60 * 400) {
        engine.RunFrame();
        ++frame;
        const engine::DVec3 p = gm.playerController->transform().position();
        places.push_back({RunTime(engine), p.x, p.z});
    }
    return places;
}

TEST(Ghost, DrivesTheStoredBestRunBesideThePlayerAndLeavesWhereItEnded) {
    testing_support::HeadlessGame game;
    EXPECT_EQ(game.engine.FindObjectOfType<GhostCar>(), nullptr) << "no best yet";
    const std::vector<Place> best = DriveToTheEnd(game.engine);
    ASSERT_TRUE(GameManager::Instance->gameover->enabled()) << "the weaving driver never wrecked";
    ASSERT_TRUE(ReplayStore::Find()->Best(GameManager::Instance->setup));

    game.engine.LoadSceneNow(SceneIndex::kGameplay);
    GhostCar* ghost = game.engine.FindObjectOfType<GhostCar>();
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->GetComponentsInChildren<engine::Collider>().empty()) << "it touches nothing";
    PlayerController& car = *GameManager::Instance->playerController;
    // This run only cruises, so the best pulls away.
    car.playerInput->replayFeed = [] { return InputSteps{0, 0, 0}; };
    double worst = 0.0, total = 0.0;
    int frames = 0;
    double leadAtTen = 0.0;
    // Up to the best's last half second: its path ends within a quarter.
    const double end = best.back().t - 0.5;
    for (int k = 0; RunTime(game.engine) < end && k < 60 * 400; ++k) {
        game.engine.RunFrame();
        ASSERT_TRUE(ghost->driving()) << "frame " << k;
        const engine::DVec3 at = ghost->transform().position();
        const Place was = At(best, RunTime(game.engine));
        const double off = std::hypot(at.x - was.x, at.z - was.z);
        worst = std::max(worst, off);
        total += off;
        ++frames;
        if (k == 600) {
            leadAtTen = ghost->lead_m();
            EXPECT_DOUBLE_EQ(leadAtTen, car.transform().position().z - at.z);
            EXPECT_EQ(ghost->leadText->text, LeadText(leadAtTen));
        }
    }
    // Between its quarter-second points the path cuts the corners of a lane
    // change or a hit by up to a metre or so; on average it is within a decimetre.
    EXPECT_LT(worst, 1.5) << "metres from where the best run's car was";
    EXPECT_LT(total / frames, 0.1) << "metres on average";
    EXPECT_LT(leadAtTen, -20.0) << "the nitro of the best is well ahead after ten seconds";
    for (int k = 0; k < 60; ++k) game.engine.RunFrame();
    EXPECT_FALSE(ghost->driving());
    EXPECT_FALSE(ghost->leadHolder->activeSelf()) << "the label leaves with the ghost";
}

}  // namespace
