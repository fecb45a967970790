/*
 * Fills the mode panel from the profile and leads a chosen mode to its run. The daily road starts
 * at once, challenge goes on to level selection, and the others first ask for a traffic type. The
 * choice travels through the profile: CurrentMode, and ModeType where it is asked for, are stored
 * before startRun is called.
 */
#include "game/modes/mode_selection.hpp"

#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/text.hpp"
#include "game/base/car_profile.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/modes/daily_road.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/notice.hpp"

namespace game {

namespace PlayerPrefs = engine::PlayerPrefs;

namespace {

bool Unlocked(int mode) {
    return PlayerPrefs::GetInt(ProfileKeys::ModeKey(mode)) == 1;
}

}  // namespace

std::string DailyDaysLabel(int today) {
    std::string lines;
    for (const DailyDay& d : LastSevenDays(today)) {
        if (!lines.empty()) lines += "\n";
        // On day 2 with nothing played, the first two lines are "TODAY -" and "JAN 02  -": a best
        // of 0 shows as a dash.
        lines += (d.day == today ? std::string("TODAY ") : DayLabel(d.day) + "  ") +
                 (d.best > 0 ? FormatCoins(d.best) : "-");
    }
    return lines;
}

namespace {}  // namespace

void ModeSelection::OnEnable() {
    // Endless is opened before Init reads the locks, so its lock is hidden on a fresh profile too.
    PlayerPrefs::SetInt(ProfileKeys::ModeKey(GameMode::kEndless), 1);
    Init();
}

void ModeSelection::Init() {
    GetTotalCarsEquipped();
    totalCarsEquippedText->text = CarsEquippedLabel();
    totalDistanceText->text = FormatKilometres(PlayerPrefs::GetFloat(ProfileKeys::TotalDistance));
    for (size_t mode = 0; mode < lockImages.size(); ++mode) {
        // Locks are hidden here but not shown again, so lockImages must start out visible, ordered
        // by mode number.
        if (Unlocked(static_cast<int>(mode))) lockImages[mode]->SetActive(false);
    }
    if (dailyDaysText) dailyDaysText->text = DailyDaysLabel(Today());
}

void ModeSelection::GetTotalCarsEquipped() {
    for (int car = 0; car < ProfileKeys::kCars; ++car) {
        if (PlayerPrefs::GetInt(ProfileKeys::CarEqquipedKey(car)) == 1)
            PlayerPrefs::SetInt(ProfileKeys::TotalCarsEqquiped, car + 1);
    }
}

void ModeSelection::_SelectMode(int modeIndex) {
    AudioManager& audio = *AudioManager::Instance;
    // Tested before the lock, so this mode needs no unlocking.
    if (modeIndex == GameMode::kDailyRoad) {
        audio.PlaySFX("ForwardButton");
        PlayerPrefs::SetInt(ProfileKeys::CurrentMode, modeIndex);
        return startRun();
    }
    // Returns before CurrentMode is written, so a refused press leaves the earlier choice
    // standing.
    if (!Unlocked(modeIndex)) {
        audio.PlaySFX("NullButton");
        // Every run opens the other modes.
        Notice::Show("PLAY ONE RUN FIRST");
        return;
    }
    // Stored first: the traffic cards read the chosen mode's records as they show.
    PlayerPrefs::SetInt(ProfileKeys::CurrentMode, modeIndex);
    if (modeIndex == GameMode::kChallenge) {
        showLevelSelection();
    } else {
        backButton->SetActive(false);
        ModeType->SetActive(true);
    }
    audio.PlaySFX("ForwardButton");
}

void ModeSelection::_ModeType(int modeType) {
    PlayerPrefs::SetInt(ProfileKeys::ModeType, modeType);
    startRun();
}

// Only the view goes back: CurrentMode keeps the mode that was stored when the cards opened.
void ModeSelection::_CloseModeType() {
    AudioManager::Instance->PlaySFX("BackButton");
    backButton->SetActive(true);
    ModeType->SetActive(false);
}

}  // namespace game
