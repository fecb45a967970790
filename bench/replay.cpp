// What a recorded run costs: the replay's size per minute of play, and how
// fast a headless re-simulation runs as a multiple of real time; the ghost's
// path's share of the size apart. Endless runs
// with the autopilot on a window's uneven frame times, stopped after the given
// minutes (or at the game-over panel), then re-simulated from their recordings.
//   bench_replay [--minutes M] [--seeds N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/canvas.hpp"
#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/replay_player.hpp"
#include "game/run/replay_store.hpp"
#include "support/headless_game.hpp"

namespace {

// A window's frame times: 60 Hz with a millisecond of jitter either way and
// a 50 ms stall now and then, through the game's tick clock.
class WindowClock final : public engine::FrameClock {
  public:
    double NextFrameSeconds() override {
        ++frame_;
        if (frame_ % 997 == 0) return 0.050;
        return 1.0 / 60.0 + engine::Random::Looks().Range(-0.001f, 0.001f);
    }

  private:
    uint64_t frame_ = 0;
};

game::RunReplay Record(uint64_t seed, double minutes) {
    engine::LaunchOptions options = testing_support::HeadlessOptions();
    options.seed = seed;
    testing_support::HeadlessGame game(options, testing_support::AutopilotGameOptions());
    const game::GameManager& gm = *game::GameManager::Instance;
    const double end = game.engine.time().unscaledTime + minutes * 60.0;
    engine::TickClock clock(std::make_unique<WindowClock>());
    while (game.engine.time().unscaledTime < end && !gm.gameover->enabled())
        game.engine.RunFrame(clock.NextFrameSeconds());
    game.engine.LoadSceneNow(game::SceneIndex::kBoot);  // a run left counts as recorded
    return *game::ReplayStore::Find()->last();
}

struct Replayed {
    double wallSeconds = 0.0;
    bool verified = false;
};

Replayed Resimulate(game::RunReplay replay) {
    testing_support::HeadlessGame game(testing_support::HeadlessOptions(),
                                       testing_support::HeadlessGameOptions(),
                                       game::SceneIndex::kBoot);
    game::ReplayPlayer& player = *game::ReplayPlayer::Find();
    const size_t frames = replay.frames.size();
    const auto start = std::chrono::steady_clock::now();
    player.Start(std::move(replay));
    game.engine.LoadSceneNow(game::SceneIndex::kGameplay);
    for (size_t k = 0; k <= frames && !player.done(); ++k) game.engine.RunFrame();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return {wall.count(), player.done() && !player.parting()};
}

}  // namespace

int main(int argc, char** argv) {
    double minutes = 3.0;
    int seeds = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--minutes")) minutes = std::atof(argv[i + 1]);
        if (!std::strcmp(argv[i], "--seeds")) seeds = std::atoi(argv[i + 1]);
    }
    std::printf("%-6s %10s %10s %12s %10s %12s %10s %9s\n", "seed", "play s", "bytes", "bytes/min",
                "path/min", "re-sim s", "x real", "verified");
    for (int s = 1; s <= seeds; ++s) {
        const game::RunReplay replay = Record(static_cast<uint64_t>(s), minutes);
        const double seconds = replay.Seconds();
        const size_t bytes = game::EncodeReplay(replay).size();
        // The ghost's path, apart: what the file would be without it.
        game::RunReplay pathless = replay;
        pathless.path.clear();
        const size_t pathBytes = bytes - game::EncodeReplay(pathless).size();
        const Replayed back = Resimulate(replay);
        const double perMinute = 60.0 / seconds;
        std::printf("%-6d %10.1f %10zu %12.0f %10.0f %12.2f %10.1f %9s\n", s, seconds, bytes,
                    bytes * perMinute, pathBytes * perMinute, back.wallSeconds,
                    seconds / back.wallSeconds, back.verified ? "yes" : "NO");
    }
    return 0;
}
