/*
 * Fills the achievements screen's cards when it is enabled. Lines and cards are matched by index,
 * so both lists must keep one order and one length. It only reads: marking an achievement as
 * earned is the work of EarnAchievements.
 */
#include "game/modes/achievement_list.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/base/label_formats.hpp"

namespace game {

void AchievementList::OnEnable() {
    const std::vector<AchievementLine> lines = AchievementLines(achievements, StoredFigures());
    int earned = 0;
    for (size_t i = 0; i < lines.size() && i < cards.size(); ++i) {
        const AchievementLine& line = lines[i];
        Card& card = cards[i];
        earned += line.earned ? 1 : 0;
        // ProgressLabel has no wording for an earned goal, so the card chooses it here.
        card.progress->text = line.earned ? "EARNED" : line.ProgressLabel();
        card.fill->fillAmount = line.Fraction();
        card.earnedMark->SetActive(line.earned);
        card.face->sprite.borderColor = line.earned ? earnedEdge : waitingEdge;
        card.icon->color = line.earned ? earnedIcon : waitingIcon;
    }
    if (summary) summary->text = FormatCount(earned, static_cast<int>(achievements.size()));
}

}  // namespace game
