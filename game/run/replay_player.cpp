/*
 * Re-runs a recorded run frame by frame and notes where it parts from the recording. Start queues
 * the replay, and Attach then hooks it to the new scene's run, car input and clock. In each frame
 * NextTicks gives the frame time, BeginFrame moves next_ on, UpdateEvents plays the events due
 * during updates and FrameDone compares the state. The last frame ends with Stop, but the replay
 * and its result stay readable until SceneUnloading drops them.
 */
#include "game/run/replay_player.hpp"

#include "content/places/place.hpp"
#include "content/places/weather.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/advertisement_showing.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/scene_index.hpp"
#include "game/modes/level_data.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/replay_recorder.hpp"
#include "game/run/replay_store.hpp"
#include "game/vehicle/player_input.hpp"

namespace game {
namespace {

// The replay's frame times while it plays; the wall clock keeps ticking
// underneath, so the frame after the replay is not one long stall.
class ReplayClock final : public engine::FrameClock {
  public:
    ReplayClock(std::unique_ptr<engine::FrameClock> own, ReplayPlayer& player)
        : own_(std::move(own)), player_(player) {}
    double NextFrameSeconds() override {
        const double own = own_->NextFrameSeconds();
        const std::optional<uint32_t> ticks = player_.NextTicks();
        // Without ticks there is no frame left to replay, so real time passes through.
        return ticks ? engine::TickClock::Seconds(*ticks) : own;
    }
    // Leaves this clock without its inner one, so it must not be asked for another frame time.
    std::unique_ptr<engine::FrameClock> Release() { return std::move(own_); }

  private:
    std::unique_ptr<engine::FrameClock> own_;
    ReplayPlayer& player_;
};

// Plays the events that came during a frame's updates, and checks each frame
// once everything in it has moved, where the recorder took its checkpoint.
class ReplayCheck : public engine::Component {
  public:
    static constexpr int kExecutionOrder = ReplayRecorder::kExecutionOrder;
    ReplayPlayer* player = nullptr;
    void Update() override { player->UpdateEvents(); }
    void LateUpdate() override { player->FrameDone(); }
};

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

// Returns the first reason found. The numbers in the set-up are range-checked with both ends
// included, so 3 cars allow 0 to 2.
std::string ReplayUnplayable(const RunReplay& replay, const std::string& version, int carCount,
                             int paintCount) {
    if (replay.version != version)
        return "the replay was made by version " + replay.version + "; this is " + version;
    const RunSetup& s = replay.setup;
    if (!Within(s.mode, 0, GameMode::kDailyRoad)) return "the replay's mode is unknown";
    if (!Within(s.trafficDirection, 0, 1)) return "the replay's traffic direction is unknown";
    if (!Within(s.level, 0, kChallengeLevelCount - 1)) return "the replay's level is unknown";
    if (!Within(s.car, 0, carCount - 1)) return "the replay's car is unknown";
    if (!Within(s.paint, 0, paintCount - 1)) return "the replay's paint is unknown";
    if (!Within(s.quality, 0, 2)) return "the replay's graphics level is unknown";
    // Here and for the held weather -1 is accepted as well, unlike for the other choices.
    if (!Within(s.startPlace, -1, content::kPlaceCount - 1))
        return "the replay's starting place is unknown";
    if (!Within(s.heldWeather, -1, content::kWeatherCount - 1))
        return "the replay's weather is unknown";
    if (replay.frames.empty()) return "the replay holds no frames";
    // Fewer is fine: FrameDone counts a result's frames up to the first showing of the game-over
    // panel, and the replay may run on after it.
    if (replay.claim.frames > replay.frames.size())
        return "the replay claims more frames than it holds";
    return "";
}

bool WatchLastRun() {
    ReplayPlayer* player = ReplayPlayer::Find();
    const ReplayStore* store = ReplayStore::Find();
    if (!player || !store || !store->last()) return false;
    // Must come before LoadScene, so that the replay is already pending when the scene is built.
    // The player gets its own copy and the store keeps its recording.
    player->Start(*store->last());
    engine::SceneManager::LoadScene(SceneIndex::kGameplay);
    return true;
}

ReplayPlayer* ReplayPlayer::Find() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().FindService<ReplayPlayer>()
                                        : nullptr;
}

ReplayPlayer& ReplayPlayer::Install(engine::Engine& engine) {
    return engine.AddService(std::make_unique<ReplayPlayer>(engine));
}

void ReplayPlayer::Start(RunReplay replay) {
    // Unhooks a replay that may still be running before its state is overwritten.
    Stop();
    // Everything the replayed run writes (its coins, its distance) is thrown
    // away when it is left.
    if (auto* prefs = engine_.FindService<engine::Prefs>()) prefs->BeginScratch();
    replay_ = std::move(replay);
    paused_ = false;
    pending_ = true;
    next_ = 0;
    // No frame has begun, so none awaits a check. With false here, UpdateEvents could ask for
    // frame next_ - 1 while next_ is 0.
    checked_ = true;
    parting_.reset();
    endedAt_.reset();
    result_ = {};
}

void ReplayPlayer::Attach(GameManager& gm, PlayerInput& input) {
    // From here on playing() is true, which NextTicks, BeginFrame and SceneUnloading depend on.
    pending_ = false;
    run_ = &gm;
    const ReplayClocks& c = replay_->clocks;
    engine::TimeState& t = engine_.time();
    t.time = c.time;
    t.sceneStartTime = c.time;
    t.unscaledTime = c.unscaledTime;
    t.fixedAccumulator = c.fixedAccumulator;
    t.timeScale = c.timeScale;
    t.frameCount = c.frameCount;
    // The inner swap takes the engine's clock out so that the ReplayClock can own it until Stop
    // puts it back.
    engine_.SwapClock(std::make_unique<ReplayClock>(engine_.SwapClock(nullptr), *this));
    input.replayFeed = [this] {
        // BeginFrame has already moved next_ on, so the current frame is at next_ - 1. Before the
        // first frame the car gets empty input.
        return next_ > 0 && next_ <= replay_->frames.size() ? replay_->frames[next_ - 1].input
                                                            : InputSteps{};
    };
    gm.gameObject().AddComponent<ReplayCheck>().player = this;
}

void ReplayPlayer::Stop() {
    std::unique_ptr<engine::FrameClock> clock = engine_.SwapClock(nullptr);
    auto* replayClock = dynamic_cast<ReplayClock*>(clock.get());
    // If the clock taken out is not a ReplayClock, the same one goes back in, so Stop may be
    // called when nothing plays or twice in a row.
    engine_.SwapClock(replayClock ? replayClock->Release() : std::move(clock));
    ReplayAdvertisementShowing(std::nullopt);
}

std::optional<uint32_t> ReplayPlayer::NextTicks() {
    if (!playing() || next_ >= replay_->frames.size()) return std::nullopt;
    // Zero ticks hold the world still; nullopt would let real time through. Returning before Play
    // also keeps this frame's events for when the pause ends.
    if (paused_) return 0;
    // Before the frame's time is scaled: a revive that came behind an
    // advertisement had set the time going again by then.
    Play(next_, ReplayEvent::When::kBeforeFrame);
    return replay_->frames[next_].ticks;
}

void ReplayPlayer::SetSpeed(int framesPerDraw) {
    speed_ = framesPerDraw;
    engine_.SetFramesPerDraw(framesPerDraw);
}

void ReplayPlayer::SceneUnloading() {
    // A replay that is only queued is not yet playing, so it survives the unloading of the scene
    // it was started from.
    if (!playing()) return;
    Stop();
    SetSpeed(1);
    replay_.reset();
    run_ = nullptr;
    if (auto* prefs = engine_.FindService<engine::Prefs>()) prefs->EndScratch();
}

void ReplayPlayer::BeginFrame() {
    if (!playing() || paused_ || next_ >= replay_->frames.size()) return;
    // k is the index of the frame now starting, while next_ becomes the number of frames begun.
    const uint32_t k = next_++;
    checked_ = false;
    ReplayAdvertisementShowing(replay_->frames[k].advertisement);
    Play(k, ReplayEvent::When::kPlatformEvents);
}

void ReplayPlayer::UpdateEvents() {
    // A paused frame still runs its updates, but the last frame begun is already checked, so its
    // events don't play a second time.
    if (!checked_) Play(next_ - 1, ReplayEvent::When::kUpdates);
}

void ReplayPlayer::Play(uint32_t frame, ReplayEvent::When when) {
    // Events that share a frame and a moment play in the order they are stored.
    for (const ReplayEvent& e : replay_->events) {
        if (e.frame != frame || e.when != when) continue;
        switch (e.event) {
            case RunEvent::kPause:
                run_->_Pause();
                break;
            case RunEvent::kResume:
                run_->_Resume();
                break;
            case RunEvent::kRevive:
                run_->OnRevive();
                break;
            case RunEvent::kHorn:
                run_->_Horn();
                break;
        }
    }
}

void ReplayPlayer::FrameDone() {
    // Skips paused frames, which began nothing new to check.
    if (checked_ || !run_) return;
    checked_ = true;
    const uint32_t played = next_;
    if (!endedAt_ && run_->gameover->enabled()) endedAt_ = played;
    if (played % RunReplay::kCheckpointFrames == 0) {
        // The first checkpoint belongs to the state after kCheckpointFrames frames, so twice that
        // many frames give index 1.
        const size_t index = played / RunReplay::kCheckpointFrames - 1;
        // Only the first difference is kept, since later ones may merely follow from it.
        if (!parting_ && index < replay_->checkpoints.size() &&
            RunFingerprint(*run_) != replay_->checkpoints[index])
            parting_ = played;
    }
    if (played < replay_->frames.size()) return;
    // A run that never showed the game-over panel is counted to its last frame and marked
    // unfinished.
    result_ = RunResultOf(*run_, endedAt_.value_or(played));
    result_.finished = endedAt_.has_value();
    // Catches a difference that arose after the last checkpoint or that the fingerprints did not
    // show.
    if (!parting_ && !(result_ == replay_->claim)) parting_ = played;
    Stop();
}

}  // namespace game
