#pragma once
// Scene 1's controller: owns the eight panels and shows one at a time (the
// shop lies over the others), sets the display and audio up when the menu
// opens, shows the relaunch interstitial and the banner, handles the main
// menu's buttons, and loads the gameplay scene behind its loading panel.
#include <string>

#include "content/assembly/layers.hpp"
#include "engine/core/singleton.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/util/web_link.hpp"

namespace game {

class RotateAround;

class MainMenuManager : public engine::Singleton<MainMenuManager> {
  public:
    // The layer named "Player": the main camera draws it with the main menu
    // and leaves it to the car camera in the garage.
    static constexpr int kPlayerLayer = content::Layers::kPlayer;
    static constexpr float kLoadingSeconds = 5.0f;
    // Devices below this much memory render at a reduced resolution.
    static constexpr int kFullResolutionMemoryMb = 3072;
    static constexpr int kSmallPhoneMemoryMb = 2048;
    static constexpr float kSmallPhoneInches = 7.0f;

    WebLinks links;  // the side buttons'

    engine::Canvas* mainmenu = nullptr;
    engine::Canvas* options = nullptr;
    engine::Canvas* shop = nullptr;  // shown over the others
    engine::Canvas* modeselection = nullptr;
    engine::Canvas* levelselection = nullptr;
    engine::Canvas* carselection = nullptr;
    engine::Canvas* loading = nullptr;
    engine::Canvas* achievements = nullptr;

    engine::Slider* musicSlider = nullptr;
    engine::Slider* sfxSlider = nullptr;
    engine::Text* percentageText = nullptr;
    engine::Text* totalDistanceText = nullptr;

    engine::Camera* MainCamera = nullptr;
    RotateAround* rotateAround = nullptr;  // runs only with the main menu panel
    engine::GameObject* UICamera = nullptr;
    engine::GameObject* CarCamera = nullptr;

    // First frame: the start sequence.
    void Start() override;

    // Shows exactly this panel, and switches the cameras for the main menu and the garage.
    void EnablePanel(engine::Canvas* panel);
    // Render resolution by device class.
    static void AdjustQuality();

    void _Play();
    void _Garage();
    void _FreeCash();
    void _CloseFreeCash();
    void _Options();
    void _CloseOptions();
    void _CloseModeSelection();
    void _CloseCarSelection();
    void _LevelSelection();
    void _CloseLevelSelection();
    void _Loading();
    void _Achievements();
    void _CloseAchievements();
    void MusicVolume(float value);
    void SFXVolume(float value);

    float lerpAmount() const { return lerpAmount_; }

  private:
    // A forward button's sound, then the panel.
    void Forward(engine::Canvas* panel);
    // A back button: the interstitial first, then its sound and the panel.
    void Back(engine::Canvas* panel);
    engine::Routine LoadScene(float seconds);
    float lerpAmount_ = 0.0f;
};

}  // namespace game
