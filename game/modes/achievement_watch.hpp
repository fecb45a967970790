#pragma once
// Earns the achievements as their figures reach them, wherever the player is:
// on the menus (a car bought, a paint, a daily reward claimed) and during a run,
// whose figures so far count, and says so with a notice. It looks a few times a
// second, not every frame: the figures take some seventy profile reads.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "game/modes/achievements.hpp"
#include "game/util/notice.hpp"

namespace game {

class AchievementWatch : public engine::Component {
  public:
    static constexpr float kCheckSeconds = 0.25f;  // real time
    std::vector<Achievement> achievements;
    // The run under way until it settles (then its figures are the profile's);
    // unset on the menus.
    std::function<std::optional<MissionRun>()> runSoFar;
    Notice::Place place = Notice::Place::kMiddle;  // over the sky during a run

    void LateUpdate() override;

  private:
    void Check();
    float sinceCheck_ = kCheckSeconds;  // the first frame looks at once
};

// What the notice says: the one earned, or how many at once.
std::string AchievementNotice(const std::vector<const Achievement*>& earned);

}  // namespace game
