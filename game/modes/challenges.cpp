/*
 * Plays one challenge level from its row of data. Start writes the traffic type, shows the widgets
 * and sets the timer; Update then walks the row's checks each frame until one decides, while the
 * finish line reports through a callback. Both ways pass through Undecided and Decide, which moves
 * the progress on and tells the run. The decision is not remembered here: Undecided reads the
 * run's gameOver and the setup, so one of them must change before the next check, or the level
 * would be decided again.
 */
#include "game/modes/challenges.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/text.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/run_status.hpp"
#include "game/modes/challenge_progress.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"

namespace game {

namespace PlayerPrefs = engine::PlayerPrefs;

namespace {

// The goal is cut to a whole number, so this suits counts, not a goal such as 2.5.
std::string Count(int count, const char* separator, float goal) {
    return std::to_string(count) + separator + std::to_string(static_cast<int>(goal));
}

}  // namespace

void Challenges::OnAwake() {
    // The callback holds this, so the run must not call it once this component is gone.
    if (run) run->onFinishLine = [this] { OnFinishLine(); };
}

void Challenges::Start() {
    levelDescriptionGO->SetActive(true);
    objectiveContent->SetActive(true);
    // The sign is tested before the cast, which would make a negative level a huge index. A level
    // with no description shows an empty text.
    const bool described =
        setup.level >= 0 && static_cast<size_t>(setup.level) < descriptions.size();
    levelDescriptionText->text =
        described ? descriptions[static_cast<size_t>(setup.level)].description : std::string();

    // Levels count from 0 in the data and from 1 on the screen.
    levelNumberText->text = "LEVEL " + std::to_string(setup.level + 1);

    const ChallengeLevel& level = ChallengeLevelFor(setup.level);
    PlayerPrefs::SetInt(ProfileKeys::ModeType, level.modeType);
    const bool stars = Has(level.widgets, LevelWidgets::Stars);
    if (stars) {
        starPickup->SetActive(true);
        starPickupUI->SetActive(true);
    }
    // Widgets are only switched on here, so those the level does not name have to start hidden.
    if (Has(level.widgets, LevelWidgets::Timer)) timeGO->SetActive(true);
    if (Has(level.widgets, LevelWidgets::FinishLine)) finishLine->SetActive(true);
    if (Has(level.widgets, LevelWidgets::CloseCalls)) closeCallGO->SetActive(true);
    // A level that checks for time up needs seconds in its row: with 0 that check would be met in
    // the first frame.
    time = level.time;
    // The widgets read their full value until the first frame counts.
    timeText->text = TimerLabel(time);
    for (const LevelStep& step : level.steps) {
        if (step.check == LevelCheck::ShowStars) startPickupText->text = Count(0, "/", step.goal);
        if (step.check == LevelCheck::ShowCloseCalls) {
            closeCallText->text = Count(0, " /", step.goal);
        }
    }
}

// A run that has already ended (a timeout, the third hit) is not decided again.
bool Challenges::Undecided() const {
    return !run->gameOver && setup.challenge();
}

void Challenges::Decide(Outcome outcome) {
    if (outcome == Outcome::Completed) {
        // The progress is stored before the run is told, so a listener that reads the profile
        // finds the next level there. A failure leaves the progress alone.
        UnlockNextLevel();
        Notify(run->onLevelDecided, "LEVEL COMPLETED!", true);
    } else {
        Notify(run->onLevelDecided, "LEVEL FAILED!", false);
    }
}

// The first check that decides ends the walk, so the order settles a tie: at index 7, a tenth
// close call in the frame the time runs out still fails, because FailWhenTimeUp stands before
// CompleteAtCloseCalls.
void Challenges::Update() {
    if (!Undecided()) return;
    for (const LevelStep& step : ChallengeLevelFor(setup.level).steps) {
        if (step.check == LevelCheck::End) return;
        const Outcome outcome = Apply(step);
        if (outcome == Outcome::None) continue;
        Decide(outcome);
        return;
    }
}

// This arrives outside the walk in Update, so it asks Undecided itself; a crossing after the run
// has ended changes nothing.
void Challenges::OnFinishLine() {
    if (Undecided()) Decide(Outcome::Completed);
}

// Counter and timer steps do their work and return None, so the walk goes on to the checks that
// decide. Timer stands before the time checks, which therefore see this frame's value.
Challenges::Outcome Challenges::Apply(const LevelStep& step) {
    const PlayerController& car = *playerController;
    const int stars = car.collectedStars;
    auto when = [](bool met, Outcome outcome) { return met ? outcome : Outcome::None; };
    switch (step.check) {
        case LevelCheck::End:
            return Outcome::None;
        case LevelCheck::ShowStars:
            startPickupText->text = Count(stars, "/", step.goal);
            return Outcome::None;
        case LevelCheck::ShowCloseCalls:
            closeCallText->text = Count(car.closeCall, " /", step.goal);
            return Outcome::None;
        case LevelCheck::Timer:
            Timer();
            return Outcome::None;
        case LevelCheck::TimerOnOncomingSide:
            // Elsewhere on the road the time stands still and is not reset, so the seconds may be
            // gathered in several stretches.
            if (car.transform().position().x <= 0.0) Timer();
            return Outcome::None;
        case LevelCheck::FailWhenTimeUp:
            return when(time <= 0.0f, Outcome::Failed);
        case LevelCheck::CompleteWhenTimeUp:
            return when(time <= 0.0f, Outcome::Completed);
        case LevelCheck::FailOnNitro:
            return when(car.playerInput->nosInput > 0.0f, Outcome::Failed);
        case LevelCheck::CompleteAtDistance:
            return when(car.distance >= step.goal, Outcome::Completed);
        case LevelCheck::FailAtDistance:
            return when(car.distance >= step.goal, Outcome::Failed);
        case LevelCheck::CompleteAtScore:
            return when(car.score >= step.goal, Outcome::Completed);
        case LevelCheck::CompleteAtStars:
            return when(static_cast<float>(stars) >= step.goal, Outcome::Completed);
        case LevelCheck::CompleteAtCloseCalls:
            return when(static_cast<float>(car.closeCall) >= step.goal, Outcome::Completed);
    }
    return Outcome::None;
}

// Scaled time: a hit's slow motion slows the countdown too.
void Challenges::Timer() {
    time -= engine::Time::deltaTime();
    timeText->text = TimerLabel(time);
}

// Cuts off the fraction: 44.9 reads "44 sec", and 0.5 already reads "0 sec" although the time is
// not up until it reaches 0.
std::string TimerLabel(float seconds) {
    return std::to_string(static_cast<int>(seconds)) + " sec";
}

}  // namespace game
