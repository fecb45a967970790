/*
 * Copies three mission lines into their rows, a met mission showing its pay where the others show
 * progress.
 */
#include "game/modes/mission_list.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/base/label_formats.hpp"

namespace game {

void MissionList::OnEnable() {
    // HeldMissions wraps indices by the table's size, so an empty table must not reach it.
    if (readsProfile && missions && !missions->empty()) Show(HeldMissions(*missions));
}

void MissionList::Show(const std::array<MissionLine, kMissionSlots>& lines) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const MissionLine& line = lines[i];
        Row& row = rows[i];
        row.text->text = line.mission->text;
        row.progress->text =
            line.done ? "+" + FormatCoins(line.mission->coins) : line.ProgressLabel();
        row.fill->fillAmount = line.Fraction();
        row.doneMark->SetActive(line.done);
    }
}

}  // namespace game
