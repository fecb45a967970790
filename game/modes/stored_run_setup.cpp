/*
 * Builds the run's setup from stored profile values. Order matters: the mode is set before
 * challenge() and daily() are asked, and the car before its upgrades are looked up.
 */
#include "game/modes/stored_run_setup.hpp"

#include "engine/prefs/player_prefs.hpp"
#include "game/base/car_profile.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/upgrade_steps.hpp"
#include "game/modes/challenge_levels.hpp"
#include "game/modes/daily_road.hpp"
#include "game/modes/level_data.hpp"

namespace game {

RunSetup StoredRunSetup(int carCount) {
    namespace PlayerPrefs = engine::PlayerPrefs;
    RunSetup setup;
    setup.mode = PlayerPrefs::GetInt(ProfileKeys::CurrentMode);
    const int current = PlayerPrefs::GetInt(ProfileKeys::CurrentLevel);
    // Levels count from 0, so a stored level equal to the count is already past the last one.
    setup.level = current > kChallengeLevelCount - 1
                      ? PlayerPrefs::GetInt(ProfileKeys::TempCurrentLevel)
                      : current;
    setup.trafficDirection = setup.challenge() ? ChallengeLevelFor(setup.level).modeType
                                               : PlayerPrefs::GetInt(ProfileKeys::ModeType);
    setup.car = StoredSelectedCar(carCount);
    setup.upgrades = StoredUpgrades(setup.car);
    // Comes last because it overwrites the direction and level read above.
    if (setup.daily()) {
        setup.trafficDirection = TrafficDirection::kOneWay;
        setup.level = 0;
        setup.day = Today();
    }
    return setup;
}

}  // namespace game
