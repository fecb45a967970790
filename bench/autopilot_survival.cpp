// How well the autopilot drives: endless runs headless on a range of seeds,
// each for up to a given number of minutes of play, reporting when each run
// was first hit and ended, and how fast it drove.
// With --level, challenge runs of that level instead, reporting completions.
//   bench_autopilot_survival [--seeds N] [--minutes M] [--car C] [--two-way] [--level L]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/random.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "support/headless_game.hpp"

namespace {

struct Settings {
    int seeds = 10;
    double minutes = 10.0;
    int car = 0;
    bool twoWay = false;
    int level = -1;  // a challenge level, or -1 for endless runs
};

struct RunFigures {
    double firstHitSeconds = -1.0;  // of play, after the countdown; -1 when never hit
    double endSeconds = -1.0;       // -1 when the run lasted the whole time
    float hits = 0.0f;
    float distanceKm = 0.0f;
    double speedShare = 0.0;  // mean speed over the car's top speed without nitro
    double nitroShare = 0.0;  // share of the time on nitro
    double brakeShare = 0.0;
    int closeCalls = 0;
    bool completed = false;  // a challenge level unlocked the next
};

RunFigures Drive(const Settings& s, uint64_t seed) {
    engine::LaunchOptions options = testing_support::HeadlessOptions();
    options.seed = seed;
    engine::Random::InitState(seed);  // the headless game leaves the seed to its caller
    game::GameOptions gameOptions = testing_support::HeadlessGameOptions();
    gameOptions.autopilot = true;
    gameOptions.car = s.car;
    testing_support::HeadlessGame game(options, gameOptions, game::SceneIndex::kGameplay);
    engine::Prefs& prefs = game.engine.Service<engine::Prefs>();
    prefs.SetInt(game::ProfileKeys::ModeType, s.twoWay ? 1 : 0);
    if (s.level >= 0) {
        prefs.SetInt(game::ProfileKeys::CurrentMode, game::GameMode::kChallenge);
        prefs.SetInt(game::ProfileKeys::CurrentLevel, s.level);
        prefs.SetInt(game::ProfileKeys::LevelReached, s.level);
    }
    game.engine.LoadSceneNow(game::SceneIndex::kGameplay);

    RunFigures f;
    const game::GameManager* gm = game::GameManager::Instance;
    while (!gm->gameStarted) game.engine.RunFrame();
    const game::PlayerController& car = *gm->playerController;
    const long frames = static_cast<long>(s.minutes * 60.0 * 60.0);
    double speedSum = 0.0;
    long nitroFrames = 0;
    long brakeFrames = 0;
    long frame = 0;
    for (; frame < frames && !gm->gameOver; ++frame) {
        game.engine.RunFrame();
        speedSum += car.currentSpeed / car.maxSpeed;
        nitroFrames += car.usingNos() ? 1 : 0;
        brakeFrames += car.braking() ? 1 : 0;
        if (f.firstHitSeconds < 0.0 && gm->hits() > 0.0f) f.firstHitSeconds = frame / 60.0;
    }
    if (gm->gameOver) f.endSeconds = frame / 60.0;
    f.hits = gm->hits();
    f.distanceKm = car.distance;
    f.speedShare = speedSum / static_cast<double>(frame);
    f.nitroShare = static_cast<double>(nitroFrames) / static_cast<double>(frame);
    f.closeCalls = car.closeCall;
    f.brakeShare = static_cast<double>(brakeFrames) / static_cast<double>(frame);
    f.completed = s.level >= 0 && prefs.GetInt(game::ProfileKeys::LevelReached) > s.level;
    return f;
}

Settings Parse(int argc, char** argv) {
    Settings s;
    for (int i = 1; i + 1 < argc || (i < argc && !std::strcmp(argv[i], "--two-way")); ++i) {
        const std::string a = argv[i];
        if (a == "--two-way") {
            s.twoWay = true;
        } else if (a == "--seeds") {
            s.seeds = std::atoi(argv[++i]);
        } else if (a == "--minutes") {
            s.minutes = std::atof(argv[++i]);
        } else if (a == "--level") {
            s.level = std::atoi(argv[++i]);
        } else if (a == "--car") {
            s.car = std::atoi(argv[++i]);
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const Settings s = Parse(argc, argv);
    int survived = 0;
    int completed = 0;
    std::printf("seed  first_hit_s  end_s  hits  km     speed  nitro  brake  close_calls\n");
    for (int seed = 1; seed <= s.seeds; ++seed) {
        const RunFigures f = Drive(s, static_cast<uint64_t>(seed));
        survived += f.endSeconds < 0.0 ? 1 : 0;
        completed += f.completed ? 1 : 0;
        std::printf("%4d  %11.1f  %5.1f  %4.0f  %5.2f  %5.2f  %5.2f  %5.2f  %11d\n", seed,
                    f.firstHitSeconds, f.endSeconds, f.hits, f.distanceKm, f.speedShare,
                    f.nitroShare, f.brakeShare, f.closeCalls);
        std::fflush(stdout);
    }
    if (s.level >= 0) {
        std::printf("level %d completed on %d of %d seeds (car %d)\n", s.level, completed, s.seeds,
                    s.car);
    } else {
        std::printf("survived %.1f minutes: %d of %d seeds (car %d, %s traffic)\n", s.minutes,
                    survived, s.seeds, s.car, s.twoWay ? "two-way" : "one-way");
    }
    return 0;
}
