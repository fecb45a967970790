/*
 * A routine reads the saved balance and sets where a count starts and ends, and Update moves the
 * label between the two each frame. They meet in shown_, the figure last written, which the next
 * read compares with and counts from.
 */
#include "game/util/currency_update.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/text.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"

namespace game {

void CurrencyUpdate::Start() {
    StartRoutine(Refresh());
}

engine::Routine CurrencyUpdate::Refresh() {
    for (;;) {
        co_await engine::WaitSeconds(1.0f);
        const int balance = engine::PlayerPrefs::GetInt(ProfileKeys::Currency);
        if (read_ && balance > shown_) {
            from_ = shown_;
            counted_ = 0.0f;
        } else {
            // Marks the count as finished, so Update leaves the label alone.
            counted_ = kCountUpSeconds;
            Show(balance);
        }
        read_ = true;
        target_ = balance;
    }
}

void CurrencyUpdate::Update() {
    if (counted_ >= kCountUpSeconds) return;
    counted_ += engine::Time::deltaTime();
    const float eased = engine::Mathf::EaseOutCubic(counted_ / kCountUpSeconds);
    // Halfway, at 0.3 s, a count from 100 to 200 shows 100 + floor(100 * 0.875) = 187.
    Show(from_ + static_cast<int>(std::floor(static_cast<float>(target_ - from_) * eased)));
}

void CurrencyUpdate::Show(int coins) {
    shown_ = coins;
    currencyText->text = FormatCoins(coins);
}

}  // namespace game
