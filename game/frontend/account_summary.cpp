/*
 * Fills four labels with figures from the profile whenever the component is enabled; nothing here
 * refreshes them in between, so a figure that changes meanwhile shows only after the next
 * enabling.
 */
#include "game/frontend/account_summary.hpp"

#include "engine/prefs/player_prefs.hpp"
#include "game/base/car_profile.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"
#include "game/modes/challenge_progress.hpp"

namespace game {

namespace PlayerPrefs = engine::PlayerPrefs;

void AccountSummary::OnEnable() {
    coinsText->text = FormatCoins(PlayerPrefs::GetInt(ProfileKeys::Currency));
    distanceText->text = FormatKilometres(PlayerPrefs::GetFloat(ProfileKeys::TotalDistance));
    carsText->text = FormatCount(OwnedCarCount(), ProfileKeys::kCars);
    challengesText->text = ChallengeProgressLabel();
}

}  // namespace game
