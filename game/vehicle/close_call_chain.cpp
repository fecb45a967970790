#include "game/vehicle/close_call_chain.hpp"

#include <algorithm>
#include <cmath>

#include "game/vehicle/data_range.hpp"

namespace game {

void CloseCallChain::Tick(float dt) {
    if (length_ == 0) return;
    since_s_ += dt;
    if (since_s_ > rules.window_s()) length_ = 0;
}

void CloseCallChain::Count() {
    ++length_;
    since_s_ = 0.0f;
    bonus_ += multiplier() - 1;
    longest_ = std::max(longest_, length_);
}

int CloseCallChain::multiplier() const {
    return std::min(length_, std::max(rules.cap, 1));
}

float CloseCallChain::windowLeft() const {
    if (length_ == 0 || rules.window_ms <= 0) return 0.0f;
    return std::clamp(1.0f - since_s_ / rules.window_s(), 0.0f, 1.0f);
}

CloseCallChainRules ReadCloseCallChain(const toml::table& tuning, const std::string& fileName) {
    CloseCallChainRules rules;
    const toml::table* rewards = tuning["rewards"].as_table();
    if (!rewards) return rules;
    if (const toml::node* seconds = rewards->get("closeCallChainSeconds")) {
        rules.window_ms = static_cast<int>(std::lround(
            1000.0 * RangedNumber(fileName, *seconds, "rewards.closeCallChainSeconds", 0.5, 10.0)));
    }
    if (const toml::node* cap = rewards->get("closeCallChainCap")) {
        const double most = RangedNumber(fileName, *cap, "rewards.closeCallChainCap", 1.0, 10.0);
        if (!cap->is_integer())
            DataFault(fileName, *cap, "rewards.closeCallChainCap should be whole");
        rules.cap = static_cast<int>(most);
    }
    return rules;
}

}  // namespace game
