/*
 * Offers one reward per calendar day and pays it into the profile. The stored day and streak go
 * through NextDailyClaim, which both the card's text and the claim itself use, so they follow the
 * same rules. Refresh only reads and redraws; _Claim decides again from the clock and profile at
 * the tap, pays, records the day and then refreshes the card.
 */
#include "game/frontend/daily_reward.hpp"

#include "engine/core/data_file.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/frontend/daily_streak.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/notice.hpp"

namespace game {
namespace {

namespace PlayerPrefs = engine::PlayerPrefs;

DailyClaim Claim(std::time_t now) {
    // With day 20000 and streak 3 stored, a claim on day 20001 is streak day 4 and pays coins[3];
    // on day 20002 it is day 1 again.
    return NextDailyClaim(PlayerPrefs::GetInt(ProfileKeys::DailyRewardDay),
                          PlayerPrefs::GetInt(ProfileKeys::DailyRewardStreak), LocalDayNumber(now));
}

const engine::DataRange kDailyRanges[] = {
    {"coins", kStreakDays, kStreakDays},
    {"coins[]", 1, 100'000},
};

}  // namespace

std::vector<int> ReadDailyCoins(const toml::table& table, const std::string& fileName) {
    const engine::DataReader read(table, fileName);
    const toml::node* node = table.get("coins");
    const toml::array* list = node ? node->as_array() : nullptr;
    if (!list || list->size() != static_cast<size_t>(kStreakDays)) {
        // The loop below dereferences the list, so it relies on Fail not returning.
        read.Fail(node ? *node : table, "coins should be a list of 7 amounts");
    }
    std::vector<int> coins;
    for (size_t day = 0; day < list->size(); ++day) {
        coins.push_back(static_cast<int>(read.Number("coins[" + std::to_string(day) + "]", 0)));
    }
    return coins;
}

std::span<const engine::DataRange> DailyDataRanges() {
    return kDailyRanges;
}

void DailyReward::OnEnable() {
    Refresh();
}

void DailyReward::Update() {
    // Unscaled time keeps the card refreshing even when the game's time scale is zero.
    sinceRefresh_s_ += engine::Time::unscaledDeltaTime();
    if (sinceRefresh_s_ < 0.5f) return;
    sinceRefresh_s_ = 0.0f;
    Refresh();
}

bool DailyReward::PaysACarStep(int day) const {
    // Without a garage, or with a negative StepCar, day seven falls back to coins; this check also
    // guards the carDatas index in RewardText.
    return day == kStreakDays && garage && garage->StepCar() >= 0;
}

std::string DailyReward::RewardText(int day) const {
    if (PaysACarStep(day)) {
        return "A STEP TO " + garage->carDatas[static_cast<size_t>(garage->StepCar())].carName;
    }
    return FormatCoins(coins[static_cast<size_t>(day - 1)]) + " COINS";
}

void DailyReward::Refresh() {
    const DailyClaim claim = Claim(now());
    if (readyMark) readyMark->SetActive(claim.allowed);
    detailText->text = claim.allowed
                           ? "DAY " + std::to_string(claim.day) + ": " + RewardText(claim.day)
                           : "NEXT ONE TOMORROW";
}

void DailyReward::_Claim() {
    // The clock is read once for the check and the record, so a midnight between them can't store
    // a day other than the one checked.
    const std::time_t at = now();
    const DailyClaim claim = Claim(at);
    if (!claim.allowed) {
        PlaySound("NullButton");
        Notice::Show("NEXT ONE TOMORROW");
        return;
    }
    // Worded before paying, since RewardText asks the garage again and its answer could differ
    // once the step is added.
    const std::string paid = RewardText(claim.day);
    if (PaysACarStep(claim.day)) {
        garage->AddUnlockStep(garage->StepCar());
    } else {
        PlayerPrefs::SetInt(ProfileKeys::Currency, PlayerPrefs::GetInt(ProfileKeys::Currency) +
                                                       coins[static_cast<size_t>(claim.day - 1)]);
    }
    // The day and the pay are written in the same frame: one commit.
    PlayerPrefs::SetInt(ProfileKeys::DailyRewardDay, LocalDayNumber(at));
    PlayerPrefs::SetInt(ProfileKeys::DailyRewardStreak, claim.day);
    PlaySound("CoinReceived");
    Notice::Show("DAY " + std::to_string(claim.day) + ": " + paid);
    Refresh();
}

}  // namespace game
