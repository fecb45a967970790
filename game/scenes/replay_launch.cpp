/*
 * Runs a recorded run in an engine of its own and turns the outcome into an exit status. The
 * launch options are copied and adjusted, the game is installed, the file is decoded and checked,
 * and only then does the gameplay scene load and play it. Results go to stdout as JSON lines.
 */
#include "game/scenes/replay_launch.hpp"

#include <cstdio>

#include "content/cars/player_cars.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/whole_file.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/run_report.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/car_data.hpp"
#include "game/run/replay_player.hpp"

namespace game {
namespace {

std::unique_ptr<engine::FrameClock> ReplayLaunchClock(bool headless) {
    // Each headless frame counts as 1/60 s however long it takes to compute, so 600 frames always
    // stand for ten seconds.
    if (headless) return std::make_unique<engine::FixedClock>(1.0 / 60.0);
    return std::make_unique<engine::TickClock>(std::make_unique<engine::RealClock>());
}

void PrintLine(engine::RunReport& line) {
    std::printf("%s\n", line.ToJson().c_str());
    // Output to a pipe is buffered in blocks; flushing hands the line over at once.
    std::fflush(stdout);
}

// Tells a person on stderr and a script on stdout, then returns the status so the caller can
// return it directly.
int Unreadable(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "laneshift: %s: %s\n", path.c_str(), why.c_str());
    engine::RunReport line;
    line.Set("verified", false);
    line.Set("error", why);
    PrintLine(line);
    return kReplayUnreadable;
}

// The file's replay, or why this build cannot play it.
std::optional<RunReplay> LoadReplay(const std::string& path, std::string& why) {
    const std::optional<std::string> bytes = engine::ReadWholeFile(path);
    if (!bytes) {
        why = "cannot be read";
        return std::nullopt;
    }
    DecodedReplay decoded = DecodeReplay(*bytes);
    if (!decoded.replay) {
        why = decoded.error;
        return std::nullopt;
    }
    // The paint count comes from the garage data, so shortening that list can make older
    // recordings unplayable.
    const int paints = static_cast<int>(LoadGarageData().colors.size());
    why = ReplayUnplayable(*decoded.replay, engine::Device::Current().appVersion(),
                           content::kPlayerCarCount, paints);
    // `why` doubles as the verdict: empty means the replay can be played.
    if (!why.empty()) return std::nullopt;
    return std::move(decoded.replay);
}

void ReportResult(const ReplayPlayer& player) {
    const RunResult& r = player.result();
    engine::RunReport line;
    // Both halves count: a window closed before the recording ends leaves done() false, so the run
    // is not verified even though nothing parted.
    const bool verified = player.done() && !player.parting();
    line.Set("verified", verified);
    line.Set("score", static_cast<double>(r.score));
    line.Set("distanceKm", static_cast<double>(r.distanceKm));
    line.Set("coins", static_cast<long long>(r.coins));
    line.Set("closeCalls", static_cast<long long>(r.closeCalls));
    line.Set("collectedCoins", static_cast<long long>(r.collectedCoins));
    line.Set("frames", static_cast<long long>(r.frames));
    line.Set("finished", r.finished);
    if (player.parting()) line.Set("partsAtFrame", static_cast<long long>(*player.parting()));
    PrintLine(line);
}

}  // namespace

std::optional<int> RunReplayLaunch(const engine::LaunchOptions& options, const GameOptions& game,
                                   const GameInstaller& install) {
    if (!game.replay && !game.verify) return std::nullopt;
    const bool verifying = game.verify.has_value();
    // With both options given, the verification wins.
    const std::string path = verifying ? *game.verify : *game.replay;

    engine::LaunchOptions o = options;
    o.headless = verifying || options.headless;
    o.profileInMemory = true;  // never the player's profile
    o.profilePath.reset();
    if (verifying) {
        o.screenshotPath.reset();
        o.offscreenWindow = false;
    }
    // Starts from defaults, so none of the caller's other game options reach the installed game.
    GameOptions g;
    g.ads = "never";  // the recording says when an advertisement covered the run

    engine::Engine engine(ReplayLaunchClock(o.headless));
    if (!engine::AddEngineServices(engine, o)) return 1;
    install(engine, o, g);
    std::string why;
    std::optional<RunReplay> replay = LoadReplay(path, why);
    if (!replay) return Unreadable(path, why);

    ReplayPlayer& player = *ReplayPlayer::Find();
    // Counted before the move below empties the replay. The count bounds the playback: 600
    // recorded frames allow at most 602 engine frames, so a player that never reports done cannot
    // hang the loop.
    const size_t frames = replay->frames.size();
    // Started before the scene loads, so the player already holds the recording when gameplay is
    // built.
    player.Start(std::move(*replay));
    engine.LoadSceneNow(SceneIndex::kGameplay);
    // Headless it ends with the recording; in a window the game-over panel
    // stays until the window is closed or the back key pressed.
    for (size_t k = 0; k <= frames + 1 && !player.done(); ++k) engine.RunFrame();
    while (!o.headless && !engine.quitRequested() && !engine::Input::GetButtonDown("Cancel"))
        engine.RunFrame();
    ReportResult(player);
    if (o.report) PrintLine(engine.Service<engine::RunReport>());
    // The same test as "verified" in the report, so the status and the JSON agree.
    return player.done() && !player.parting() ? 0 : kReplayDiffers;
}

}  // namespace game
