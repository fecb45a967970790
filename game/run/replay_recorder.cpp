/*
 * Builds a RunReplay while the run is being played. Awake copies the set-up and the clocks, Update
 * takes the frame's time and input, and LateUpdate commits them as one frame together with the
 * events queued by Note, a path sample and, at intervals, a fingerprint of the run's state. Finish
 * writes the claimed result and hands the recording to onRecorded, from LateUpdate once the
 * game-over panel shows or from OnDestroy when the run is left earlier. After that done_ turns the
 * frame methods and Note into no-ops.
 */
#include "game/run/replay_recorder.hpp"

#include <bit>

#include "engine/core/engine.hpp"
#include "engine/platform/device.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/advertisement_showing.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"

namespace game {
namespace {

// FNV-1a over the bits, so a difference in the last place shows.
class Fingerprint {
  public:
    void Add(uint64_t bits) {
        // Eight bytes go in whichever overload was called, lowest first by shifting, so the
        // machine's byte order has no effect. The multiplication wraps modulo 2^32.
        for (int i = 0; i < 8; ++i) {
            hash_ ^= static_cast<uint8_t>(bits >> (8 * i));
            hash_ *= 16777619u;
        }
    }
    void Add(double d) { Add(std::bit_cast<uint64_t>(d)); }
    void Add(float f) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(f))); }
    // Going through uint32_t stops sign extension: -1 is hashed as 0x00000000FFFFFFFF.
    void Add(int i) { Add(static_cast<uint64_t>(static_cast<uint32_t>(i))); }
    uint32_t value() const { return hash_; }

  private:
    uint32_t hash_ = 2166136261u;
};

}  // namespace

uint32_t RunFingerprint(const GameManager& gm) {
    const PlayerController& car = *gm.playerController;
    const engine::DVec3 p = car.transform().position();
    // The hash depends on the order and types of these calls, so changing either gives numbers
    // that no longer match the checkpoints of existing recordings.
    Fingerprint f;
    f.Add(p.x);
    f.Add(p.z);
    f.Add(car.currentSpeed);
    f.Add(car.nos);
    f.Add(car.score);
    f.Add(car.distance);
    f.Add(car.highSpeed);
    f.Add(car.closeCall);
    f.Add(car.collectedCoins);
    f.Add(gm.hits());
    f.Add(gm.gameOver ? 1 : 0);
    return f.value();
}

RunResult RunResultOf(const GameManager& gm, uint32_t frames) {
    const PlayerController& car = *gm.playerController;
    return {.frames = frames,
            .score = car.score,
            .distanceKm = car.distance,
            .overspeedSeconds = car.highSpeed,
            .closeCalls = car.closeCall,
            .collectedCoins = car.collectedCoins,
            .coins = gm.runCoins(),
            .finished = gm.gameover->enabled()};
}

// The clocks as the scene is built: the first frame of the run comes next.
void ReplayRecorder::Awake() {
    const engine::TimeState& t = engine::Engine::Current().time();
    replay_.version = engine::Device::Current().appVersion();
    // Copied once, so the set-up has to be filled in before Awake runs.
    replay_.setup = setup;
    replay_.clocks = {.time = t.time,
                      .unscaledTime = t.unscaledTime,
                      .fixedAccumulator = t.fixedAccumulator,
                      .timeScale = t.timeScale,
                      .frameCount = t.frameCount};
}

void ReplayRecorder::Update() {
    if (done_) return;
    inUpdate_ = true;
    frame_.ticks = engine::TickClock::Ticks(engine::Engine::Current().time().unscaledDeltaTime);
    frame_.input = input->steps;
}

void ReplayRecorder::LateUpdate() {
    if (done_) return;
    inUpdate_ = false;
    frame_.advertisement = AdvertisementShowing();
    const uint64_t engineFrame = engine::Engine::Current().time().frameCount;
    for (auto& [event, noted] : pending_) {
        // An event from an earlier engine frame than the one being committed is played before the
        // frame. Noted in engine frame 500 and committed in 503, it becomes kBeforeFrame; noted in
        // 503, it keeps the moment Note gave it.
        if (noted != engineFrame) event.when = ReplayEvent::When::kBeforeFrame;
        replay_.events.push_back(event);
    }
    pending_.clear();
    replay_.frames.push_back(frame_);
    const engine::DVec3 car = run->playerController->transform().position();
    path_.Add(engine::Engine::Current().time().time - replay_.clocks.time, car.x, car.z,
              replay_.path);
    const auto frames = static_cast<uint32_t>(replay_.frames.size());
    // The size already counts the frame just pushed, so the first checkpoint holds the state after
    // kCheckpointFrames frames, not the starting state.
    if (frames % RunReplay::kCheckpointFrames == 0)
        replay_.checkpoints.push_back(RunFingerprint(*run));
    if (run->gameover->enabled()) Finish(true);
}

void ReplayRecorder::Note(RunEvent event) {
    // Events before the frame's Update belong to it, as do those after: the
    // frame is committed in LateUpdate.
    if (done_) return;
    const auto when = inUpdate_ ? ReplayEvent::When::kUpdates : ReplayEvent::When::kPlatformEvents;
    // The size is the index the frame in progress will get: with 120 frames committed, the event
    // belongs to frame 120.
    pending_.push_back({{static_cast<uint32_t>(replay_.frames.size()), event, when},
                        engine::Engine::Current().time().frameCount});
}

void ReplayRecorder::OnDestroy() {
    if (!done_ && !replay_.frames.empty()) Finish(false);
}

void ReplayRecorder::Finish(bool finished) {
    done_ = true;
    // An event noted after the last frame was committed has no frame to play in.
    std::erase_if(replay_.events,
                  [this](const ReplayEvent& e) { return e.frame >= replay_.frames.size(); });
    replay_.claim = RunResultOf(*run, static_cast<uint32_t>(replay_.frames.size()));
    // The caller's argument replaces the panel state that RunResultOf read.
    replay_.claim.finished = finished;
    // The receiver may take the contents, so recording() cannot be relied on afterwards.
    if (onRecorded) onRecorded(std::move(replay_));
}

}  // namespace game
