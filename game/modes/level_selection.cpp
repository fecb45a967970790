/*
 * Rebuilds the level buttons from the stored progress whenever the panel is enabled, and turns a
 * press into either a notice or an opened description card. levelReached, read once per enabling,
 * decides both the look of a button and whether its press is accepted. An accepted press stores
 * the level before the card opens; the card's start button then calls startRun.
 */
#include "game/modes/level_selection.hpp"

#include <string>

#include "engine/core/random.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/base/profile_keys.hpp"
#include "game/modes/text_type_writer.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/notice.hpp"

namespace game {

namespace PlayerPrefs = engine::PlayerPrefs;

namespace {

constexpr int kLastLevel = kChallengeLevelCount - 1;

engine::GameObject& Child(const engine::GameObject& button, int index) {
    return button.transform().GetChild(index).gameObject();
}

}  // namespace

void LevelSelection::OnEnable() {
    levelReached = PlayerPrefs::GetInt(ProfileKeys::LevelReached);
    // A levelReached of 15 means levels 0 to 14 are all completed. The draw is stored so that
    // later presses in this enabling show the same replay.
    if (levelReached > kLastLevel)
        PlayerPrefs::SetInt(ProfileKeys::TempCurrentLevel,
                            engine::Random::Range(0, kChallengeLevelCount));
    // Cleared before InitLevel adds its own, or a second enabling would make one press call
    // OnLevelSelect twice.
    RemoveAllListener();
    InitLevel();
}

void LevelSelection::OnDisable() {
    descriptionContent->SetActive(false);
}

void LevelSelection::RemoveAllListener() {
    for (engine::Transform* button : buttonsPanel->children())
        button->gameObject().GetComponent<engine::Button>()->onClick.RemoveAllListeners();
}

void LevelSelection::InitLevel() {
    for (int i = 0; i < buttonsPanel->childCount(); ++i) {
        engine::GameObject& button = buttonsPanel->GetChild(i).gameObject();
        // With levelReached 4, buttons 0 to 3 are completed, button 4 is the frontier and the rest
        // are locked.
        const bool completed = i < levelReached;
        const bool frontier = i == levelReached;
        const bool open = completed || frontier;
        button.GetComponent<engine::Image>()->color =
            completed ? unlocked : (frontier ? current : locked);
        engine::GameObject& number = Child(button, kNumberChild);
        if (open) number.GetComponent<engine::Text>()->text = std::to_string(i + 1);
        number.SetActive(open);
        Child(button, kLockChild).SetActive(!open);
        // The frontier mark is only ever shown: progress never moves back.
        if (frontier) Child(button, kFrontierChild).SetActive(true);
        if (button.transform().childCount() > kCheckChild)
            Child(button, kCheckChild).SetActive(completed);
        // Locked buttons get a listener too, since OnLevelSelect answers them with the notice. The
        // index is captured by value because the loop variable is gone when the press comes.
        button.GetComponent<engine::Button>()->onClick.AddListener([this, i] { OnLevelSelect(i); });
    }
}

void LevelSelection::OnLevelSelect(int index) {
    if (levelReached < index) {
        AudioManager::Instance->PlaySFX("NullButton");
        // The frontier is the level whose finish opens the next: the one to play now.
        Notice::Show("FINISH LEVEL " + std::to_string(levelReached + 1) + " FIRST");
        return;
    }
    // The button's own index is stored, even one past the last level; only the description is
    // taken from the drawn replay.
    PlayerPrefs::SetInt(ProfileKeys::CurrentLevel, index);
    // Past the last level a button stands for the random replay drawn at enabling.
    ShowDescription(index > kLastLevel ? PlayerPrefs::GetInt(ProfileKeys::TempCurrentLevel)
                                       : index);
    levelCountText->text = std::to_string(index + 1);
    _StartButton();
}

void LevelSelection::ShowDescription(int index) {
    // A profile edited from outside may name a level that has no description.
    const bool known = index >= 0 && index < static_cast<int>(descriptions.size());
    descriptionText->text = known ? descriptions[static_cast<size_t>(index)].description : "";
}

void LevelSelection::_StartButton() {
    descriptionContent->SetActive(true);
}

void LevelSelection::_StartNowButton() {
    // Stopped first so that the typing does not go on to start the run as well.
    textTypeWriter->Stop();
    startRun();
}

void LevelSelection::_CloseDescription() {
    AudioManager::Instance->PlaySFX("BackButton");
    descriptionContent->SetActive(false);
}

}  // namespace game
