/*
 * Runs one drive from countdown to scene change: it answers the car's callbacks, switches panels,
 * ends the run, pays it out and loads the next scene. A crash ends the run through EndRun and may
 * wait on a revive offer; otherwise EnableCrashedPanel starts the routine that settles the run and
 * then shows the game-over panel. `gameOver`, `settled_`, `rewards` and `total` carry the state
 * between these steps. Time scale is shared too: pausing and the game-over panel set it to zero,
 * so what must run behind them counts unscaled time.
 */
#include "game/run/game_manager.hpp"

#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/interstitial_or_fallback.hpp"
#include "game/ads/reward_dispatch.hpp"
#include "game/base/car_profile.hpp"
#include "game/base/coin_sums.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/modes/achievements.hpp"
#include "game/modes/challenge_levels.hpp"
#include "game/modes/challenge_progress.hpp"
#include "game/modes/challenges.hpp"
#include "game/modes/daily_road.hpp"
#include "game/modes/mission_list.hpp"
#include "game/run/revive_grace.hpp"
#include "game/run/run_tally.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/loading_count.hpp"
#include "game/util/panel_set.hpp"
#include "game/util/vibration_moments.hpp"
#include "game/vehicle/camera_controller.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {

namespace PlayerPrefs = engine::PlayerPrefs;
namespace Time = engine::Time;

namespace {

constexpr float kPlayingFarClip = 1000.0f;
constexpr float kHiddenWorldFarClip = 1.0f;  // behind the pause and game-over panels
constexpr float kLoadingSeconds = 3.0f;

void SetTimeScale(float scale) {
    Time::SetTimeScale(scale);
}

}  // namespace

// The callbacks capture `this`, so the manager has to stay at its address and outlive whoever
// calls them.
GameManager::GameManager() {
    onCarMoved = [this] { UpdateText(); };
    onCloseCall = [this] { EnableCloseCall(); };
    onDamage = [this] { UpdateHealth(); };
    onLevelDecided = [this](const std::string& reason, bool completed) {
        OnLevelDecided(reason, completed);
    };
}

// ---------------------------------------------------------------------------
// Start of the run.

void GameManager::OnAwake() {
    RegisterRewardGrant(&PendingRewardFlags::doubleRewardButtonPressed, *this,
                        [this] { DoubleReward(); });
    RegisterRewardGrant(&PendingRewardFlags::reviveButtonPressed, *this, [this] { OnRevive(); });
    RegisterRewardGrant(&PendingRewardFlags::skipLevelButtonPressed, *this,
                        [this] { SkipLevel(); });
}

void GameManager::Start() {
    if (RunTally* tally = RunTally::Find()) ++tally->runs;
    AdsManager::Instance->RequestInterstitial();
    // The last run may have been left with time at zero and audio paused. LoadGame counts scaled
    // time, so without this reset its countdown would never end.
    SetTimeScale(1.0f);
    engine::AudioListener::SetPause(false);
    PlayerPrefs::SetInt(ProfileKeys::ModeKey(1), 1);
    PlayerPrefs::SetInt(ProfileKeys::ModeKey(2), 1);
    musicSlider->SetValue(PlayerPrefs::GetFloat(ProfileKeys::Music));
    // The volume is taken back from the slider, so what is heard, shown and saved agree.
    MusicVolume(musicSlider->value());
    sfxSlider->SetValue(PlayerPrefs::GetFloat(ProfileKeys::SFX));
    SFXVolume(sfxSlider->value());
    AudioManager::Instance->PlayMusic("Gameplay");
    AudioManager::Instance->PlaySFX("RaceStart");
    EnablePanel(resumecounter);
    StartRoutine(LoadGame(3.0f));
}

engine::Routine GameManager::LoadGame(float seconds) {
    float t = 0.0f;
    while (t < seconds) {
        t += Time::deltaTime();
        // Falls from 4 to 1 and is cut to a whole number for display: over 3 seconds, t = 0.5
        // gives 3.5 and shows 3, t = 2.5 gives 1.5 and shows 1. The min holds it at 1 when the
        // last frame overshoots.
        lerpAmount = 4.0f - 3.0f * std::min(1.0f, t / seconds);
        resumecounterText->text = std::to_string(static_cast<int>(lerpAmount));
        co_await engine::NextFrame();
    }
    resumecounterText->text = "GO!";
    // The car is off: its display and buttons come up under the badge, so a
    // tap on the camera button from here on is not lost on an empty screen.
    gameplay->SetEnabled(true);
    co_await engine::WaitSeconds(1.0f);
    // Now the other panels go, and with them the countdown badge that shared the screen for a
    // second.
    EnablePanel(gameplay);
    if (setup.challenge()) challenges->SetActive(true);
    co_await engine::WaitSeconds(2.0f);
    // Reached three seconds of scaled time after "GO!", so a pause in between delays it.
    gameStarted = true;
    // Three hits wreck a fresh run; OnRevive lowers this to one.
    maxHitCount = 3.0f;
    _mainCamera->farClipPlane = kPlayingFarClip;
}

// Exactly one of the seven panels stays up. Options and loading are also switched on directly
// elsewhere, to lie over the panel already open.
void GameManager::EnablePanel(engine::Canvas* panel) {
    ShowOnly(std::array{gameplay, pause, crashed, options, gameover, resumecounter, loading},
             *panel);
}

// ---------------------------------------------------------------------------
// During the run.

void GameManager::UpdateText() {
    const PlayerController& car = *playerController;
    speedText->text = FormatSpeed(car.currentSpeed);
    distanceText->text = FormatKilometres(car.distance);
    scoreText->text = FormatFixed(car.score, 0);
}

void GameManager::UpdateHealth() {
    // Contacts reported after the end (before the body turns into a trigger, or
    // behind the revive offer) would push the count past its maximum.
    if (gameOver) return;
    // Negative means not hit yet. The first hit fixes the clean distance that RunSoFar reports,
    // and a revive does not reset it.
    if (distanceAtFirstHit < 0.0f) distanceAtFirstHit = playerController->distance;
    hitCount += 1.0f;
    hitCountText->text = "HIT COUNT: " + FormatHits(hitCount, maxHitCount);
    healthBarHolder->SetActive(true);
    // Each hit takes an equal share of the bar, a third of it while the maximum is 3.
    healthBarFillImage->fillAmount = healthBarFillImage->fillAmount - 1.0f / maxHitCount;
    if (hitCount < maxHitCount) return;
    AudioManager::Instance->engineSource->Stop();
    switch (setup.mode) {
        case GameMode::kEndless:
            Vibrate(FeltMoment::Wreck);
            OnGameOver("WRECKED!");
            break;
        case GameMode::kChallenge:
            Vibrate(FeltMoment::Wreck);
            OnGameOver("LEVEL FAILED!", false);
            break;
        case GameMode::kDailyRoad:
            Vibrate(FeltMoment::Wreck);
            EndRun("WRECKED!");  // no revive, so every try of the day is a fair one
            EnableCrashedPanel();
            break;
        default:
            break;  // no-damage mode: hits never end the run
    }
}

void GameManager::EnableCloseCall() {
    closeCall->SetActive(true);
}

// ---------------------------------------------------------------------------
// End of the run.

void GameManager::EndRun(const std::string& reasonText) {
    // From here UpdateHealth ignores contacts and the chain counter hides, until OnRevive clears
    // the flag.
    gameOver = true;
    _rigidbody->isKinematic = true;
    bodyCollider->isTrigger = true;  // the car passes through traffic from now on
    afterReasonText->text = reasonText;
    beforeReasonText->text = reasonText;
}

// Nothing is paid or recorded yet. Settling waits for EnableCrashedPanel, so a run that is revived
// is settled once, at its real end, with its whole distance.
void GameManager::OnGameOver(const std::string& reasonText) {
    EndRun(reasonText);
    revive->SetActive(true);
}

void GameManager::OnGameOver(const std::string& reasonText, bool isLevelCompleted) {
    EndRun(reasonText);
    // Kept for SaveRunRecords, which runs later from the game-over routine.
    levelCompleted = isLevelCompleted;
    ShowLevelEndButtons(isLevelCompleted);
    if (isLevelCompleted) {
        brokenGlass->SetActive(false);
        EnableCrashedPanel();
    } else {
        revive->SetActive(true);
    }
}

// A level lost by its own rule (its clock, its distance, nitro) has no revive
// on offer: reviving would leave the rule broken and lose the level again at
// once. Only a crash, through the hits, is offered one.
void GameManager::OnLevelDecided(const std::string& reasonText, bool completed) {
    if (completed) return OnGameOver(reasonText, true);
    EndRun(reasonText);
    ShowLevelEndButtons(false);
    brokenGlass->SetActive(false);  // nothing crashed
    EnableCrashedPanel();
}

// A lost level offers another try or a skip; a completed one offers the next level and the doubled
// reward.
void GameManager::ShowLevelEndButtons(bool completed) {
    playAgainButton->SetActive(!completed);
    skipButton->SetActive(!completed);
    nextButton->SetActive(completed);
    _2xButton->SetActive(completed);
}

void GameManager::EnableCrashedPanel() {
    revive->SetActive(false);
    EnablePanel(crashed);
    StartRoutine(EnableGameOverPanel());
}

engine::Routine GameManager::EnableGameOverPanel() {
    // Settles before the wait, so the panel's texts and `newRecords_` are filled by the time they
    // are needed below.
    CalculateScore();
    co_await engine::WaitSeconds(3.0f);
    ShowInterstitialOrFallback();
    EnablePanel(gameover);
    if (newRecords_.any()) AudioManager::Instance->PlaySFX("NewRecord");
    // The score the panel and the run's replay end on.
    if (setup.daily()) KeepDailyScore(setup.day, static_cast<int>(playerController->score));
    if (RunTally* tally = RunTally::Find()) ++tally->gameOvers;
    _mainCamera->farClipPlane = kHiddenWorldFarClip;
    // Has to follow the wait above, which runs in scaled time and would not finish with time
    // stopped. Leaving the panel still works because LoadScene counts unscaled time.
    SetTimeScale(0.0f);
}

void GameManager::CalculateScore() {
    // Tells SettleUnendedRun that this run is paid. This method does not check the flag itself, so
    // a caller must make sure it runs once per run; a second call would add the distance and the
    // coins again.
    settled_ = true;
    const PlayerController& car = *playerController;
    const float totalDistance = PlayerPrefs::GetFloat(ProfileKeys::TotalDistance) + car.distance;
    PlayerPrefs::SetFloat(ProfileKeys::TotalDistance, totalDistance);

    go_totalCarsEquippedText->text = CarsEquippedLabel();
    go_totalDistanceText->text = FormatKilometres(totalDistance);
    go_totalChallengesText->text = ChallengeProgressLabel();

    go_DistanceText->text = FormatFixed(car.distance, 2);
    go_CloseCallText->text = std::to_string(car.closeCall);
    go_OverSpeedText->text = FormatFixed(car.highSpeed, 1);
    go_CollectedCoinsText->text = FormatCoins(car.collectedCoins);

    // Each line in 32-bit floats, floored, as the reward table has always paid.
    const int distanceReward = CoinsFor(car.distance, totalDistanceMoneyMP);
    // Chained close calls pay again for each step of their chain.
    const int closeCallReward = MultiplyCoins(
        AddCoins(car.closeCall, car.closeCallChain.bonusPays()), totalNearMissMoneyMP);
    // Pays on the `highSpeed` figure, the same one shown with one decimal above.
    const int overspeedReward = CoinsFor(car.highSpeed, totalOverspeedMoneyMP);
    const int coinReward = MultiplyCoins(car.collectedCoins, totalCollecCoinMoneyMP);
    // The order must match the labels in ShowRewards, which pairs them by index.
    rewards = {distanceReward, closeCallReward, overspeedReward, coinReward};
    total =
        AddCoins(AddCoins(distanceReward, closeCallReward), AddCoins(overspeedReward, coinReward));
    ShowRewards(1);
    PayCoins(total);
    AddEarnedCoins(total);
    SaveRunRecords();
    SettleRunGoals();
}

// Gives the run's figures for missions. The clean distance is the whole distance when nothing was
// hit: 4.2 km unhit counts as 4.2, but a first hit at 1.5 km leaves 1.5 however far the car goes
// on.
MissionRun GameManager::RunSoFar() const {
    const PlayerController& car = *playerController;
    return {
        .trafficDirection = setup.trafficDirection,
        .distance_km = car.distance,
        .closeCalls = car.closeCall,
        .coins = car.collectedCoins,
        .nitro_s = car.nitroSeconds,
        .cleanDistance_km = distanceAtFirstHit < 0.0f ? car.distance : distanceAtFirstHit,
        .longestChain = car.closeCallChain.longest(),
    };
}

void GameManager::SettleRunGoals() {
    const MissionRun run = RunSoFar();
    // Comes before the early return, so the run is counted even when there are no missions to
    // settle.
    AddSettledRun(run);
    if (missions.empty()) return;
    const std::array<MissionLine, kMissionSlots> lines = SettleMissions(missions, run);
    if (go_missions) go_missions->Show(lines);
}

void GameManager::SaveRunRecords() {
    const PlayerController& car = *playerController;
    RunFigures figures{.distance_km = car.distance, .score = car.score};
    // In other modes the level figures keep their defaults.
    if (setup.challenge() && Challenges::Instance) {
        figures.levelCompleted = levelCompleted;
        // Time used is the level's limit minus what is left on the clock: 60 seconds with 12.5
        // left makes 47.5.
        figures.levelSeconds =
            ChallengeLevelFor(setup.level).time - Challenges::Instance->timeLeft();
    }
    newRecords_ = SaveRecords(setup, figures);
    if (go_newRecord) go_newRecord->SetActive(newRecords_.any());
}

// Multiplies only what is shown; `rewards` and `total` keep their single values. A row of 120
// reads 240 when `times` is 2.
void GameManager::ShowRewards(int times) {
    const std::array labels{go_DistanceRewardText, go_CloseCallRewardText, go_OverSpeedRewardText,
                            go_CollectedCoinsRewardText};
    for (size_t row = 0; row < labels.size(); ++row)
        labels[row]->text = FormatCoins(MultiplyCoins(rewards[row], times));
    go_TotalText->text = FormatCoins(MultiplyCoins(total, times));
}

void GameManager::DoubleReward() {
    AudioManager::Instance->PlaySFX("CoinReceived");
    // CalculateScore has already paid `total` once, so the same sum again makes it double. It must
    // have run first, or `total` would not hold this run's reward.
    PayCoins(total);
    AddEarnedCoins(total);
    ShowRewards(2);
    // Paid twice is what the label says; a third payment would not match it.
    _2xButton->SetActive(false);
}

// ---------------------------------------------------------------------------
// Leaving the run.

void GameManager::StartLoading(int sceneIndex) {
    StartRoutine(LoadScene(sceneIndex, kLoadingSeconds));
}

engine::Routine GameManager::LoadScene(int sceneIndex, float seconds) {
    // Only the way to the main menu shows an ad here; a restart or the next level goes straight to
    // the count.
    if (sceneIndex == SceneIndex::kMainMenu) ShowInterstitialOrFallback();
    AudioManager::Instance->PlaySFX("ForwardButton");
    loading->SetEnabled(true);
    // Unscaled time, so the count runs on while time stands still.
    float t = 0.0f;
    // Each pass moves `t` on and updates the percentage; the scene loads once the call returns
    // false. `lerpAmount` is the same field the starting countdown uses.
    while (AdvanceLoadingCount(t, seconds, Time::unscaledDeltaTime(), lerpAmount, *percentageText))
        co_await engine::NextFrame();
    engine::SceneManager::LoadScene(sceneIndex);
}

// A no-damage run has no end of its own: leaving it is its end, and it pays
// as a game over would.
void GameManager::SettleUnendedRun() {
    // The flag keeps a second tap on restart or menu from paying the run again. In the other
    // modes, leaving before the end pays nothing.
    if (setup.mode == GameMode::kNoDamage && !settled_) CalculateScore();
}

void GameManager::_Restart() {
    SettleUnendedRun();
    StartLoading(SceneIndex::kGameplay);
}
void GameManager::_MainMenu() {
    SettleUnendedRun();
    StartLoading(SceneIndex::kMainMenu);
}

// Moves on without the loading count, unlike the other ways out, so the loading panel is raised by
// hand.
void GameManager::SkipLevel() {
    UnlockNextLevel();
    loading->SetEnabled(true);
    engine::SceneManager::LoadScene(SceneIndex::kGameplay);
}

void GameManager::_Next() {
    // Drawn on every move to the next level, but StoredRunSetup uses it only once the stored level
    // is past the last one.
    PlayerPrefs::SetInt(ProfileKeys::TempCurrentLevel, engine::Random::Range(0, 15));
    StartLoading(SceneIndex::kGameplay);
}

// ---------------------------------------------------------------------------
// Pause, options, camera and revive.

void GameManager::_Pause() {
    Notify(onRunEvent, RunEvent::kPause);
    ShowInterstitialOrFallback();
    _mainCamera->farClipPlane = kHiddenWorldFarClip;
    AudioManager::Instance->PlaySFX("ForwardButton");
    pause_totalCarsEquippedText->text = CarsEquippedLabel();
    // Shows this run's distance so far, unlike the game-over panel, whose total adds up all
    // settled runs.
    pause_totalDistanceText->text = FormatKilometres(playerController->distance);
    pause_totalChallengesText->text = ChallengeProgressLabel();
    // Also holds the routines that wait in scaled time, such as the starting countdown.
    SetTimeScale(0.0f);
    engine::AudioListener::SetPause(true);
    EnablePanel(pause);
}

void GameManager::_Resume() {
    Notify(onRunEvent, RunEvent::kResume);
    // Asks for the next interstitial, as pausing may have used the last one.
    AdsManager::Instance->RequestInterstitial();
    _mainCamera->farClipPlane = kPlayingFarClip;
    AudioManager::Instance->PlaySFX("ForwardButton");
    EnablePanel(gameplay);
    SetTimeScale(1.0f);
    engine::AudioListener::SetPause(false);
}

void GameManager::_Options() {
    AudioManager::Instance->PlaySFX("ForwardButton");
    // Laid over the open panel instead of going through EnablePanel, so closing it uncovers the
    // panel it was opened from.
    options->SetEnabled(true);
}

void GameManager::_CloseOptions() {
    AudioManager::Instance->PlaySFX("BackButton");
    options->SetEnabled(false);
}

void GameManager::_CameraButton() {
    AudioManager::Instance->PlaySFX("ForwardButton");
    cameraController->ChangeCamera();
}

void GameManager::_Horn() {
    Notify(onRunEvent, RunEvent::kHorn);
    AudioManager::Instance->PlaySFX("Horn");
    Notify(onHorn);
}

void GameManager::MusicVolume(float value) {
    AudioManager::Instance->musicSource->volume = value;
    // Saved on every change, so the next run's Start finds the setting without a separate save
    // step.
    PlayerPrefs::SetFloat(ProfileKeys::Music, value);
}

void GameManager::SFXVolume(float value) {
    AudioManager::Instance->SFXVolume(value);
    PlayerPrefs::SetFloat(ProfileKeys::SFX, value);
}

void GameManager::OnRevive() {
    Notify(onRunEvent, RunEvent::kRevive);
    if (RunTally* tally = RunTally::Find()) ++tally->revives;
    revive->SetActive(false);
    // Hits count again from here. The body and collider that EndRun changed are not restored in
    // this method but handed to ReviveGrace below.
    gameOver = false;
    engine::Transform& car = playerController->transform();
    engine::DVec3 local = car.localPosition();
    // Puts the car on its parent's centre line; height and distance along the road stay as they
    // were.
    local.x = 0.0;
    car.SetLocalPosition(local);
    StartRoutine(ReviveGrace({playerController, bodyCollider, _rigidbody, this}));
    hitCount = 0.0f;
    // One hit now ends the run, since a count of 1 already reaches the maximum. The bar restarts
    // at half to match the thinner margin.
    maxHitCount = 1.0f;
    healthBarFillImage->fillAmount = 0.5f;
    hitCountText->text = FormatHits(hitCount, maxHitCount);
    EnablePanel(gameplay);
    SetTimeScale(1.0f);
}

}  // namespace game
