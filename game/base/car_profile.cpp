/*
 * Reads the profile's car and paint numbers and checks each against the range its caller gives. A
 * value outside it goes to Repair, which warns, stores the fallback under the same key and returns
 * it. The two counting functions only read.
 */
#include "game/base/car_profile.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"

namespace game {
namespace {

bool InRange(int value, int count) {
    return value >= 0 && value < count;
}

int Repair(const std::string& key, int stored, int fallback, const char* range) {
    engine::Log::Warn("profile: \"" + key + "\" is " + std::to_string(stored) + ", " + range +
                      "; using " + std::to_string(fallback) + " instead");
    engine::PlayerPrefs::SetInt(key, fallback);
    return fallback;
}

}  // namespace

int StoredSelectedCar(int carCount) {
    const int stored = engine::PlayerPrefs::GetInt(ProfileKeys::SelectedCarIndex);
    if (InRange(stored, carCount)) return stored;
    // With carCount 10, a stored 9 is kept, while 10 or -1 becomes 0.
    return Repair(ProfileKeys::SelectedCarIndex, stored, 0, "which is no car");
}

int StoredPaint(int car, int designed, int paletteSize) {
    const std::string key = ProfileKeys::ColorIndexKey(car);
    // An absent key returns before any write. `designed` itself is not range-checked, so the
    // caller must pass a valid index.
    if (!engine::PlayerPrefs::HasKey(key)) return designed;
    const int stored = engine::PlayerPrefs::GetInt(key);
    if (InRange(stored, paletteSize)) return stored;
    return Repair(key, stored, designed, "which is past the palette");
}

std::string CarsEquippedLabel() {
    return FormatCount(engine::PlayerPrefs::GetInt(ProfileKeys::TotalCarsEqquiped),
                       ProfileKeys::kCars);
}

int OwnedCarCount() {
    int owned = 0;
    for (int car = 0; car < ProfileKeys::kCars; ++car) {
        // Only a flag of exactly 1 counts as owned.
        if (engine::PlayerPrefs::GetInt(ProfileKeys::CarEqquipedKey(car)) == 1) ++owned;
    }
    return owned;
}

}  // namespace game
