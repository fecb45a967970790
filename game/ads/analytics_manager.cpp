/*
 * Passes the component's start on to the analytics SDK.
 */
#include "game/ads/analytics_manager.hpp"

#include "sdk/analytics.hpp"

namespace game {

void AnalyticsManager::Start() {
    sdk::Analytics::Initialize();
}

}  // namespace game
