/*
 * Small building blocks that the menu's panels share: a tab segment, content that follows its
 * canvas, the back button, the title and the coin balance. Each adds its objects under the parent
 * it is given and returns a reference or pointers into them, so the caller can bind, mark or
 * restyle the result. The scene's objects own what is made here.
 */
#include "game/scenes/main_menu/menu_parts.hpp"

#include "content/icon/icons.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/back_key_target.hpp"
#include "game/util/active_while_shown.hpp"
#include "game/util/currency_update.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

Segment SegmentButton(GameObject& bar, float x0, float x1, const std::string& caption,
                      float captionSize, std::function<void()> handler) {
    // The size of -12 insets the segment by 6 units on each side. On a 720 by 96 bar, a segment
    // from 0 to 0.5 is 360 - 12 = 348 wide and 84 high.
    GameObject& o =
        Element(caption + " Tab", bar, {{x0, 0}, {x1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12}});
    // Taps land on this image, which spans the segment whether or not the highlight is lit; the
    // highlight itself lets pointers through.
    auto& hit = o.AddComponent<Image>();
    hit.color = Color{0.0f};
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &hit;
    OnClick(button, std::move(handler));
    auto& lit = Element("Selected", o, UiPlace::Fill()).AddComponent<Image>();
    lit.sprite = Sprite::Gradient(UiTheme::kAccent, UiTheme::kAccentDeep, 30.0f);
    lit.raycastTarget = false;
    Text& text = Label(o, UiPlace::Fill(), caption, FontFace::Display, captionSize);
    return {&button, &lit.gameObject(), &text};
}

GameObject& ShownContent(Canvas& canvas) {
    GameObject& content = Element("Content", canvas.gameObject(), UiPlace::Fill());
    // The follower sits on the canvas object, not on the content it switches, so turning the
    // content off does not turn the follower off too.
    auto& follow = canvas.gameObject().AddComponent<ActiveWhileShown>();
    follow.canvas = &canvas;
    follow.content = &content;
    return content;
}

Button& BackButton(GameObject& canvas, std::function<void()> handler) {
    Button& back =
        RoundIconButton(canvas, UiPlace::At({0, 1}, {104, 104}, {40, -36}), Icon::ArrowLeft);
    back.gameObject().SetName("Back Button");
    back.gameObject().AddComponent<BackKeyTarget>();
    return OnClick(back, std::move(handler));
}

Text& PanelTitle(GameObject& canvas, const std::string& text) {
    Text& title = Label(canvas, {{0, 1}, {0, 1}, {0, 1}, {168, -40}, {900, 96}}, text,
                        FontFace::Display, 88.0f, UiTheme::kText, TextAnchor::MiddleLeft);
    title.shadowColor = UiTheme::kShadow;
    title.shadowOffset = {0, -4};
    return title;
}

Text& CoinBalance(GameObject& canvas) {
    Image& pill = Panel(canvas, UiPlace::At({1, 1}, {300, 84}, {-40, -46}), "Coins");
    pill.sprite = Sprite::Rounded(42.0f, 2.0f, UiTheme::kPanelEdge);
    pill.raycastTarget = false;
    GameObject& o = pill.gameObject();
    IconImage(o, UiPlace::At({0, 0.5f}, {56, 56}, {16, 0}), Icon::Coin, UiTheme::kAccent);
    // The icon ends at 16 + 56 = 72, so the figure starts at 84 and has 300 - 84 - 26 = 190 units;
    // a long balance shrinks from 56 down to 28.
    Text& value = Label(o, UiPlace::Fill({84, 0}, {26, 0}),
                        FormatCoins(PlayerPrefs::GetInt(ProfileKeys::Currency)), FontFace::Display,
                        56.0f, UiTheme::kText, TextAnchor::MiddleRight);
    value.settings.bestFit = true;
    value.settings.minSize = 28.0f;
    o.AddComponent<CurrencyUpdate>().currencyText = &value;
    return value;
}

}  // namespace game::menu_ui
