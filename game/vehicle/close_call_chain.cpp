/*
 * Tracks a chain of close calls and what it pays. Tick ages the chain and ends it past the window,
 * while Count extends it and restarts the window. The bonus and the longest chain outlive a break.
 */
#include "game/vehicle/close_call_chain.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/data_file.hpp"

namespace game {

void CloseCallChain::Tick(float dt) {
    if (length_ == 0) return;
    since_s_ += dt;
    if (since_s_ > rules.window_s()) length_ = 0;
}

void CloseCallChain::Count() {
    ++length_;
    since_s_ = 0.0f;
    // Uses the length already raised above: with a cap of 5, six calls in a row add 0+1+2+3+4+4 =
    // 14.
    bonus_ += multiplier() - 1;
    longest_ = std::max(longest_, length_);
}

int CloseCallChain::multiplier() const {
    // A cap below 1 counts as 1, so a running chain pays at least once.
    return std::min(length_, std::max(rules.cap, 1));
}

float CloseCallChain::windowLeft() const {
    // A window of zero or less would otherwise be divided by below.
    if (length_ == 0 || rules.window_ms <= 0) return 0.0f;
    return std::clamp(1.0f - since_s_ / rules.window_s(), 0.0f, 1.0f);
}

CloseCallChainRules ReadCloseCallChain(const toml::table& tuning, const std::string& fileName) {
    const engine::DataReader read(tuning, fileName);
    CloseCallChainRules rules;
    rules.window_ms = static_cast<int>(
        std::lround(1000.0 * read.Number("rewards.closeCallChainSeconds", rules.window_s())));
    rules.cap = static_cast<int>(read.Integer("rewards.closeCallChainCap", rules.cap));
    return rules;
}

}  // namespace game
