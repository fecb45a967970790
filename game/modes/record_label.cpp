/*
 * Fills the label with a stored best each time the component is enabled, `of` choosing which
 * record is read and how it is formatted; nothing is cached between enablings.
 */
#include "game/modes/record_label.hpp"

#include <algorithm>

#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/text.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/records.hpp"
#include "game/modes/challenge_levels.hpp"

namespace game {

void RecordLabel::OnEnable() {
    switch (of) {
        case Of::kMode: {
            const ModeRecord one = StoredModeRecord(mode, TrafficDirection::kOneWay);
            const ModeRecord two = StoredModeRecord(mode, TrafficDirection::kTwoWay);
            // Only the farther of the two directions counts: 3.2 km one way and 5.1 km both ways
            // show 5.1. The second figure goes in as zero.
            text->text = ModeBestLabel({std::max(one.distance_km, two.distance_km), 0.0f});
            break;
        }
        case Of::kChosenMode: {
            const int chosen = engine::PlayerPrefs::GetInt(ProfileKeys::CurrentMode);
            text->text = ModeBestLabel(StoredModeRecord(chosen, direction));
            break;
        }
        case Of::kLevel:
            text->text =
                LevelBestLabel(StoredLevelBest(level),
                               Has(ChallengeLevelFor(level).widgets, LevelWidgets::FinishLine));
            break;
    }
}

}  // namespace game
