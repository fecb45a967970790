/*
 * Builds the pieces that the panels of a run have in common, each under a parent the caller passes
 * in. A builder returns what its caller goes on to use: the object to fill, or the label whose
 * text changes. Offsets run down from the top edge, so a change of title size also moves what
 * hangs below it.
 */
#include "game/scenes/run/run_parts.hpp"

#include "content/icon/icons.hpp"
#include "game/base/ui_theme.hpp"

namespace game::run_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

GameObject& Card(GameObject& parent, Vec2 size, const std::string& name, Vec2 position) {
    Image& card = Panel(parent, UiPlace::At({0.5f, 0.5f}, size, position), name);
    card.sprite.cornerRadius = 36.0f;
    // The Image sits on the returned object itself, so a caller can restyle the card through
    // GetComponent<Image>, as the options card does.
    return card.gameObject();
}

Text& CardTitle(GameObject& card, const std::string& text, float size) {
    Text& title = Label(card, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -28}, {-64, size * 1.05f}}, text,
                        FontFace::Display, size);
    title.settings.bestFit = true;
    title.settings.minSize = size * 0.5f;
    title.shadowColor = UiTheme::kShadow;
    title.shadowOffset = {0, -4};
    // The rule stays 16 below the title box at any size: at 96 the box is 100.8 high and ends at
    // -128.8, and the rule starts at -144.8.
    auto& rule = Element("Rule", card, UiPlace::At({0.5f, 1}, {96, 6}, {0, -44 - size * 1.05f}))
                     .AddComponent<Image>();
    rule.sprite = Sprite::Rounded(3.0f);
    rule.color = UiTheme::kAccent;
    rule.raycastTarget = false;
    return title;
}

Text& StatTile(GameObject& parent, const UiPlace& place, Icon icon, const std::string& caption,
               const std::string& value) {
    Image& tile = Panel(parent, place, caption + " Tile");
    tile.color = UiTheme::kGlass;
    tile.sprite = Sprite::Rounded(20.0f, 2.0f, Color{1.0f, 1.0f, 1.0f, 0.10f});
    tile.raycastTarget = false;
    GameObject& o = tile.gameObject();
    IconImage(o, UiPlace::At({0.5f, 1}, {44, 44}, {0, -16}), icon, UiTheme::kAccent);
    Label(o, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -66}, {-16, 28}}, caption, FontFace::BodyBold, 20.0f,
          UiTheme::kTextDim);
    Text& v =
        Label(o, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {-20, 56}}, value, FontFace::Display, 50.0f);
    // A long figure shrinks from 50 towards 24 to stay in the tile's width less 20.
    v.settings.bestFit = true;
    v.settings.minSize = 24.0f;
    return v;
}

void Name(Component& component, const std::string& name) {
    component.gameObject().SetName(name);
}

}  // namespace game::run_ui
