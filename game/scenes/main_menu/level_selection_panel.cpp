// Level selection: a grid of numbered level tiles, five across, and the card
// that types the chosen level's description before the run starts.
#include "content/icon/icons.hpp"
#include "game/autopilot/autopilot_step.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/back_key_target.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/modes/level_selection.hpp"
#include "game/modes/record_label.hpp"
#include "game/modes/text_type_writer.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/fit_grid.hpp"
#include "game/util/panel_intro.hpp"
#include "game/util/pulse.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

constexpr float kTileSize = 200.0f;
constexpr float kTileGap = 44.0f;
constexpr float kTileRadius = 34.0f;
constexpr Vec2 kDescriptionCardSize{1180, 620};

Image& Decoration(GameObject& parent, const std::string& name, const UiPlace& place) {
    auto& image = Element(name, parent, place).AddComponent<Image>();
    image.raycastTarget = false;
    return image;
}

// Children by position, as LevelSelection reads them: the number, the lock,
// the frontier mark and the completed check. LevelSelection colours the tile.
void LevelTile(GameObject& grid, int level) {
    GameObject& tile = Element("Level " + std::to_string(level + 1), grid,
                               UiPlace::At({0.5f, 0.5f}, Vec2{kTileSize}));
    auto& face = tile.AddComponent<Image>();
    face.sprite = Sprite::Gradient(Color{1.0f}, Color{0.78f, 0.78f, 0.78f, 1.0f}, kTileRadius);
    auto& button = tile.AddComponent<Button>();
    button.targetGraphic = &face;
    MarkAutopilotStep(button, RouteKey::kLevel);

    Text& number =
        Label(tile, UiPlace::Fill(), std::to_string(level + 1), FontFace::Display, 120.0f);
    number.shadowColor = UiTheme::kShadow;
    number.shadowOffset = {0, -4};
    Image& lock = Decoration(tile, "Lock", UiPlace::At({0.5f, 0.5f}, {84, 84}));
    lock.sprite = Sprite::MakeIcon(Icon::Lock);
    lock.color = {1.0f, 1.0f, 1.0f, 0.45f};

    Image& ring = Decoration(tile, "Frontier", UiPlace::Fill({-14, -14}, {-14, -14}));
    ring.sprite = Sprite::Rounded(kTileRadius + 14.0f, 6.0f, UiTheme::kAccent);
    ring.sprite.gradientTop = ring.sprite.gradientBottom = Color{1.0f, 1.0f, 1.0f, 0.0f};
    ring.gameObject().AddComponent<Pulse>();
    ring.gameObject().SetActive(false);

    Image& check = Decoration(tile, "Check", UiPlace::At({1, 1}, {64, 64}, {14, 14}));
    check.sprite = Sprite::MakeCircle(3.0f, Color{1.0f});
    check.color = {0.10f, 0.42f, 0.33f, 1.0f};
    Decoration(check.gameObject(), "Tick", UiPlace::Fill({14, 14}, {14, 14})).sprite =
        Sprite::MakeIcon(Icon::Check);
    check.gameObject().SetActive(false);

    // The level's record along the tile's foot, under the number.
    Text& best = Label(tile, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {-16, 36}}, "", FontFace::Display,
                       30.0f, UiTheme::kInk);
    auto& record = best.gameObject().AddComponent<RecordLabel>();
    record.of = RecordLabel::Of::kLevel;
    record.level = level;
    record.text = &best;
}

// The dark card that types the level's description, with the level number large.
GameObject& DescriptionCard(GameObject& content, LevelSelection& selection) {
    GameObject& panel = Element("Description", content, UiPlace::Fill());
    panel.AddComponent<PanelIntro>();
    Veil(panel, 0.8f);
    // Shrinks to the screen's width in portrait.
    GameObject& area = Element("Card Area", panel, UiPlace::Fill({40, 40}, {40, 40}));
    auto& fit = area.AddComponent<FitGrid>();
    fit.cellSize = kDescriptionCardSize;
    fit.columnChoices = {1};
    Image& card = Panel(area, UiPlace::At({0.5f, 0.5f}, kDescriptionCardSize), "Description Card");
    card.color = {0.05f, 0.07f, 0.12f, 0.97f};
    card.sprite = Sprite::Rounded(UiTheme::kPanelRadius, 2.0f, UiTheme::kPanelEdge);
    GameObject& o = card.gameObject();

    Label(o, UiPlace::At({0, 1}, {320, 60}, {60, -60}), "LEVEL", FontFace::Display, 56.0f,
          UiTheme::kTextDim, TextAnchor::MiddleLeft);
    Text& number = Label(o, UiPlace::At({0, 1}, {320, 240}, {60, -120}), "1", FontFace::Display,
                         260.0f, UiTheme::kAccent, TextAnchor::UpperLeft);
    number.shadowColor = UiTheme::kShadow;
    selection.levelCountText = &number;
    Decoration(o, "Rule", {{0, 0}, {0, 1}, {0, 0.5f}, {360, 0}, {4, -120}}).color =
        UiTheme::kPanelEdge;

    // Typed from its top left, so the words stay where they land as it grows.
    Text& description = Label(o, {{0, 0}, {1, 1}, {0, 1}, {410, -70}, {-550, -240}}, "",
                              FontFace::BodyBold, 54.0f, UiTheme::kText, TextAnchor::UpperLeft);
    description.settings.wrap = true;
    description.settings.lineSpacing = 1.15f;
    selection.descriptionText = &description;

    Button& close = RoundIconButton(o, UiPlace::At({1, 1}, {88, 88}, {-28, -28}), Icon::Close);
    close.gameObject().SetName("Close Button");
    close.gameObject().AddComponent<BackKeyTarget>();  // over the panel's own back arrow
    OnClick(close, [&selection] { selection._CloseDescription(); });
    Button& start = OnClick(
        TextButton(o, UiPlace::At({1, 0}, {420, 116}, {-48, 48}), "START", true, Icon::Play),
        [&selection] { selection._StartNowButton(); });
    MarkAutopilotStep(start, RouteKey::kStartLevel);

    auto& typing = panel.AddComponent<TextTypeWriter>();
    typing.afterReading = [&selection] { selection._StartNowButton(); };
    typing.txt = &description;
    selection.textTypeWriter = &typing;
    panel.SetActive(false);
    return panel;
}

}  // namespace

Canvas& BuildLevelSelectionPanel(MenuBuild& menu) {
    MainMenuManager& mm = menu.manager;
    Canvas& canvas = PanelCanvas("Level Selection", kPanelOrder);
    // Each opening reads the progress again and rebuilds the tiles' listeners,
    // and closing ends any typing.
    GameObject& content = ShownContent(canvas);
    auto& selection = content.AddComponent<LevelSelection>();
    selection.descriptions = menu.settings.levelDescriptions;
    selection.startRun = [&mm] { mm._Loading(); };

    Veil(content, 0.55f);
    BackButton(content, [&mm] { mm._CloseLevelSelection(); });
    PanelTitle(content, "SELECT LEVEL");
    CoinBalance(content);

    // Five across in landscape, three in portrait.
    GameObject& grid = Element("Levels", content, UiPlace::Fill({40, 40}, {40, 170}));
    auto& fit = grid.AddComponent<FitGrid>();
    fit.cellSize = Vec2{kTileSize};
    fit.gap = Vec2{kTileGap};
    fit.columnChoices = {5, 3};
    for (int level = 0; level < kChallengeLevelCount; ++level) LevelTile(grid, level);
    selection.buttonsPanel = &grid.transform();
    selection.descriptionContent = &DescriptionCard(content, selection);
    content.SetActive(false);
    return canvas;
}

}  // namespace game::menu_ui
