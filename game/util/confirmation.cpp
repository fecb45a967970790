/*
 * Keeps one pending action between a question and its answer: Ask stores it and opens the card,
 * and either answer closes the card and empties the slot.
 */
#include "game/util/confirmation.hpp"

#include <utility>

#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/util/audio_manager.hpp"

namespace game {

void Confirmation::Ask(std::string question, std::string detail, std::function<void()> onConfirm) {
    AudioManager::Instance->PlaySFX("ForwardButton");
    questionText->text = std::move(question);
    detailText->text = std::move(detail);
    onConfirm_ = std::move(onConfirm);
    panel->SetEnabled(true);
}

bool Confirmation::asking() const {
    return panel->enabled();
}

void Confirmation::_Confirm() {
    // The open card is the state, so a second press after the first does nothing.
    if (!asking()) return;
    panel->SetEnabled(false);
    // Taken out first: what it runs may ask again.
    std::function<void()> act = std::exchange(onConfirm_, nullptr);
    // Calling an empty std::function would throw.
    if (act) act();
}

void Confirmation::_Cancel() {
    if (!asking()) return;
    AudioManager::Instance->PlaySFX("BackButton");
    panel->SetEnabled(false);
    onConfirm_ = nullptr;
}

}  // namespace game
