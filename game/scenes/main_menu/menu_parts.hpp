#pragma once
// Scene 1's assembly, shared by the builders of its panels. Each panel has its
// own builder in its own file; the scene builder calls them in turn and hands
// the canvases to the MainMenuManager. A builder creates its canvas (hidden:
// EnablePanel shows it), fills it, binds its buttons to handlers and marks the
// buttons the autopilot taps.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_kit.hpp"
#include "game/scenes/gameplay_settings.hpp"
#include "game/scenes/panel_parts.hpp"

namespace game {

class CarSelection;
class DailyReward;
class MainMenuManager;
class QuitConfirmation;
class Shop;

namespace menu_ui {

using engine::Vec2;
using panel_parts::LoadingScreen;
using panel_parts::OnClick;
using panel_parts::PanelCanvas;
using panel_parts::Veil;

// Panels draw in this order; the shop lies over every other, the questions
// (quit, or buy) over the shop, the loading panel over everything.
inline constexpr int kMainMenuOrder = 10;
inline constexpr int kPanelOrder = 20;
inline constexpr int kShopOrder = 40;
inline constexpr int kQuitOrder = 45;
inline constexpr int kConfirmationOrder = 46;
inline constexpr int kLoadingOrder = 50;

// What every panel builder may reach.
struct MenuBuild {
    MainMenuManager& manager;
    const GameplaySettings& settings;
    // Made by the showroom: the plinth the menu's car stands on.
    engine::GameObject* showroomPlinth = nullptr;
    // Made by the shop builder (before the garage's): its tabs, for the garage's buy.
    Shop* shopTabs = nullptr;
    // Left for the rewarded outcomes to bind: the shop's free-coins offer.
    engine::Button* freeCoinsOffer = nullptr;
};

// A panel's content, active only while the panel shows, so its components read
// the profile again each time it opens and stop when it closes.
engine::GameObject& ShownContent(engine::Canvas& canvas);
// The round back arrow at the top left of a panel.
engine::Button& BackButton(engine::GameObject& canvas, std::function<void()> handler);
// A panel's title at the top, beside the back button.
engine::Text& PanelTitle(engine::GameObject& canvas, const std::string& text);
// The coin balance at the top right, with its coin icon; returns the label.
engine::Text& CoinBalance(engine::GameObject& canvas);

// The menu's rewarded buttons: the shop's free coins and the garage's car unlock.
void BindMenuRewards(MenuBuild& menu);

// The cross-promotion card on the main menu panel; the panel's web links are
// shown only online and click as they open.
void BuildPromoCard(engine::GameObject& menuRoot);

// One part of a segmented control (the options' tabs, the steering switch):
// a button across x0..x1 of the bar, its lit highlight and its caption.
struct Segment {
    engine::Button* button;
    engine::GameObject* highlight;
    engine::Text* caption;
};
Segment SegmentButton(engine::GameObject& bar, float x0, float x1, const std::string& caption,
                      float captionSize, std::function<void()> handler);

// An on/off switch of the options, its caption "LABEL: ON" or "LABEL: OFF".
struct OnOffSetting {
    const char* name;  // of the button's object: "NAME Toggle"
    const char* label;
    bool (*get)();
    void (*set)(bool);
    std::optional<engine::IconId> icon = std::nullopt;
};
engine::Button& OnOffToggle(engine::GameObject& parent, const engine::UiPlace& place,
                            const OnOffSetting& setting);
// The options' switches for the frame-rate label, vibration and reduced
// motion, two rows at the top of `toggles`.
void FrameRateToggle(engine::GameObject& toggles);
void VibrationToggle(engine::GameObject& toggles);
void ReducedMotionToggle(engine::GameObject& toggles);
// The left and right halves of a row: the text size, stepping through its
// three sizes at each tap, and the run's buttons mirrored for the left hand.
void TextSizeButton(engine::GameObject& row);
void LeftHandedToggle(engine::GameObject& row);
// The options' steering switch (arrows or tilt) and tilt sensitivity, two rows
// under the top of `section`.
void SteeringRows(engine::GameObject& section);

// The panels, one builder each.
engine::Canvas& BuildMainMenuPanel(MenuBuild& menu);
engine::Canvas& BuildOptionsPanel(MenuBuild& menu);
engine::Canvas& BuildShopPanel(MenuBuild& menu);
engine::Canvas& BuildModeSelectionPanel(MenuBuild& menu);
engine::Canvas& BuildLevelSelectionPanel(MenuBuild& menu);
// The car selection (the garage) panel, its car and interface cameras
// (MainMenuManager's CarCamera and UICamera) and the car on the showroom's plinth.
engine::Canvas& BuildCarSelectionPanel(MenuBuild& menu);
engine::Canvas& BuildMenuLoadingPanel(MenuBuild& menu);
engine::Canvas& BuildAchievementsPanel(MenuBuild& menu);
// The back key's question on the main menu, hidden until asked.
QuitConfirmation& BuildQuitPanel();
// The garage's upgrade view under `root`, hidden, its CarUpgrades handed to the
// garage; `coinsShort` answers a step the coins do not reach.
engine::GameObject& UpgradeView(CarSelection& garage, engine::GameObject& root,
                                const UpgradeData& data, std::function<void()> coinsShort);

// The daily reward's card on the main menu panel; its garage is set by the scene.
DailyReward& BuildDailyRewardCard(engine::GameObject& menuRoot, const std::vector<int>& coins);

// The showroom the main menu shows: the lit studio, the plinth (the garage
// puts the car on it) and the main camera circling it (MainCamera and
// rotateAround). Built first.
void BuildShowroom(MenuBuild& menu);

}  // namespace menu_ui
}  // namespace game
