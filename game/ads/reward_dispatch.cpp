#include "game/ads/reward_dispatch.hpp"

namespace game {

void DispatchReward(PendingRewardFlags& /*flags*/) {}

}  // namespace game
