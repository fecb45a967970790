// The main menu panel: the game's name, the player's coins and distance, PLAY
// and GARAGE, and a row of smaller buttons for the rest. It stays at the edges
// so the showroom car is seen.
#include <array>
#include <optional>

#include "content/icon/icons.hpp"
#include "game/autopilot/autopilot_step.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/frontend/shop.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/fit_grid.hpp"
#include "game/util/orientation_layout.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

// Stacks the name and its accent rule down from the top left corner. The name covers 30 to 180
// units below the top edge and the rule 186 to 194, which leaves 26 units before the distance tile
// at 220; a taller name has to move both.
void Title(GameObject& root) {
    Text& name = Label(root, {{0, 1}, {0, 1}, {0, 1}, {48, -30}, {760, 150}}, "LANESHIFT",
                       FontFace::Display, 150.0f, UiTheme::kText, TextAnchor::MiddleLeft);
    name.shadowColor = UiTheme::kShadow;
    name.shadowOffset = {0, -6};
    auto& rule =
        Element("Rule", root, UiPlace::At({0, 1}, {140, 8}, {54, -186})).AddComponent<Image>();
    rule.sprite = Sprite::Rounded(4.0f);
    rule.color = UiTheme::kAccent;
    rule.raycastTarget = false;
}

// Returns the value's Text rather than the tile, because the caller hands it to the manager to be
// updated. "0.00 KM" is only what it reads until then.
Text& DistanceTile(GameObject& root) {
    Image& tile = Panel(root, {{0, 1}, {0, 1}, {0, 1}, {48, -220}, {380, 96}}, "Distance");
    tile.raycastTarget = false;
    GameObject& o = tile.gameObject();
    IconImage(o, UiPlace::At({0, 0.5f}, {48, 48}, {22, 0}), Icon::Play, UiTheme::kAccent);
    // The width is relative to the tile: 380 - 100 = 280, starting at 88, so the text ends 12
    // units short of the right edge. The value below uses the same inset to line up.
    Label(o, {{0, 1}, {1, 1}, {0, 1}, {88, -8}, {-100, 30}}, "TOTAL DISTANCE", FontFace::BodyBold,
          20.0f, UiTheme::kTextDim, TextAnchor::MiddleLeft);
    Text& value = Label(o, {{0, 0}, {1, 0}, {0, 0}, {88, 6}, {-100, 54}}, "0.00 KM",
                        FontFace::Display, 50.0f, UiTheme::kText, TextAnchor::MiddleLeft);
    return value;
}

// Room left at the bottom for the banner advertisement.
constexpr float kBannerRoom = 100.0f;

// The smaller buttons: a row along the bottom left in landscape, a column down
// the right edge in portrait, each an icon over a caption.
void SideButtons(MenuBuild& menu, GameObject& root) {
    MainMenuManager& mm = menu.manager;
    struct Entry {
        Icon icon;
        const char* caption;
        // A plain function pointer, which lambdas without captures convert to, so the table can be
        // constexpr. The manager is therefore passed in at the press.
        void (*handler)(MainMenuManager&);
        std::optional<RouteKey> route = std::nullopt;  // the autopilot's way in
    };
    constexpr std::array<Entry, 6> kEntries{{
        {Icon::Gear, "OPTIONS", [](MainMenuManager& m) { m._Options(); }, RouteKey::kOptions},
        {Icon::Trophy, "AWARDS", [](MainMenuManager& m) { m._Achievements(); },
         RouteKey::kAchievements},
        // Opens on the tab that holds the free coins.
        {Icon::Gift, "FREE COINS",
         [](MainMenuManager& m) {
             m._FreeCash();
             // The shop is looked up at the press, not while building, so m.shop need not be set
             // when this panel is made, but it must be set and hold a Shop before anyone presses.
             m.shop->GetComponent<Shop>()->_Offers();
         }},
        {Icon::Play, "MORE GAMES", [](MainMenuManager& m) { m.links._MoreGames(); }},
        {Icon::Lock, "PRIVACY", [](MainMenuManager& m) { m.links._PrivacyPolicy(); }},
        {Icon::Star, "RATE US", [](MainMenuManager& m) { m.links._RateUs(); }},
    }};
    constexpr Vec2 kSlot{136, 150};
    constexpr Vec2 kGap{16, 16};
    GameObject& row = Element("Side Buttons", root, UiPlace::Fill());
    // A float, because it feeds the size sums below. With six entries the row is 6 * 136 + 5 * 16
    // = 896 wide and 150 high, and the column is 136 wide and 6 * 150 + 5 * 16 = 980 high, so both
    // follow the table when an entry is added.
    constexpr float kCount = kEntries.size();
    PlaceByOrientation(
        row,
        {{0, 0},
         {0, 0},
         {0, 0},
         {48, kBannerRoom},
         {kCount * kSlot.x + (kCount - 1) * kGap.x, kSlot.y}},
        {{1, 1}, {1, 1}, {1, 1}, {-40, -160}, {kSlot.x, kCount * kSlot.y + (kCount - 1) * kGap.y}});
    auto& grid = row.AddComponent<FitGrid>();
    grid.cellSize = kSlot;
    grid.gap = kGap;
    // One column per entry gives the single row, and one column gives the portrait stack; these
    // have to match the two shapes placed above.
    grid.columnChoices = {static_cast<int>(kEntries.size()), 1};
    for (const Entry& e : kEntries) {
        GameObject& slot =
            Element(std::string(e.caption) + " Slot", row, UiPlace::At({0.5f, 0.5f}, kSlot));
        // The 100 unit button hangs from the slot's top and the 36 unit caption sits at its foot,
        // leaving 14 of the slot's 150 between them. The last argument is true for the gift icon
        // alone, so a second entry using that icon would get it too.
        Button& b =
            RoundIconButton(slot, UiPlace::At({0.5f, 1}, {100, 100}), e.icon, e.icon == Icon::Gift);
        b.gameObject().SetName(std::string(e.caption) + " Button");
        // The handler is copied into the closure because kEntries is local and gone once this
        // function returns; capturing the entry by reference would dangle. The manager is held by
        // reference and must outlive the button.
        OnClick(b, [&mm, h = e.handler] { h(mm); });
        if (e.route) MarkAutopilotStep(b, *e.route);
        Label(slot, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 36}}, e.caption, FontFace::BodyBold,
              20.0f, UiTheme::kText)
            .shadowColor = UiTheme::kShadow;
    }
}

}  // namespace

Canvas& BuildMainMenuPanel(MenuBuild& menu) {
    MainMenuManager& mm = menu.manager;
    Canvas& canvas = PanelCanvas("Main Menu", kMainMenuOrder);
    GameObject& root = canvas.gameObject();
    Title(root);
    // The manager keeps a pointer to this text, so the tile has to live as long as the manager
    // writes the distance.
    mm.totalDistanceText = &DistanceTile(root);
    CoinBalance(root);
    SideButtons(menu, root);
    BuildPromoCard(root);

    // Bottom right where the right thumb rests in landscape, bottom centre in portrait.
    Button& garage =
        OnClick(TextButton(root, UiPlace::At({1, 0}, {520, 104}), "GARAGE", false, Icon::Car),
                [&mm] { mm._Garage(); });
    // The offsets stack GARAGE above PLAY. In landscape PLAY spans 100 to 236 and GARAGE starts at
    // 256; in portrait PLAY spans 100 to 250 and GARAGE starts at 276, ending at 386, below the
    // daily reward card at 440. Changing PLAY's height means changing these too.
    PlaceByOrientation(garage.gameObject(),
                       {{1, 0}, {1, 0}, {1, 0}, {-48, kBannerRoom + 156}, {520, 104}},
                       {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kBannerRoom + 176}, {760, 110}});
    garage.gameObject().SetName("Garage Button");
    MarkAutopilotStep(garage, RouteKey::kGarage);
    Button& play =
        OnClick(TextButton(root, UiPlace::At({1, 0}, {520, 136}), "PLAY", true, Icon::Play),
                [&mm] { mm._Play(); });
    PlaceByOrientation(play.gameObject(), {{1, 0}, {1, 0}, {1, 0}, {-48, kBannerRoom}, {520, 136}},
                       {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kBannerRoom}, {760, 150}});
    play.gameObject().SetName("Play Button");
    play.GetComponentInChildren<Text>()->settings.size = 72.0f;
    MarkAutopilotStep(play, RouteKey::kPlay);
    return canvas;
}

}  // namespace game::menu_ui
