// Every screen on a notched portrait phone and on a landscape one with a side
// cutout, at each text size: nothing a player presses or reads sits in the
// insets, no label runs into another or into its icon, while the backdrops
// still reach the screen's edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sdf_atlas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/base/profile_keys.hpp"
#include "game/util/accessibility.hpp"
#include "support/game/screens.hpp"

namespace {

using namespace game;
using engine::UiInsets;
using engine::UiRect;
using engine::Vec2;
using testing_support::GameDriver;
using testing_support::PlayerSomeWayIn;
using testing_support::Reach;
using testing_support::Screen;
using testing_support::ScreenNamed;
using testing_support::Screens;

// Opens screens of the front end and of a run on two phones with insets and checks where their
// elements ended up on the screen. Visit builds a new game for each Screen, opens it, waits for it
// to settle, confirms through Showing that the expected canvas is up and hands over to
// ExpectClearOfTheInsets. That function walks the finished layout and sorts the elements: dims
// must cover the whole screen, while live controls and readable texts must lie within the safe
// rectangle. It returns how many it checked, so that a screen with nothing on it can't pass
// unnoticed.
struct Phone {
    const char* name;
    Vec2 screen;
    UiInsets safeArea;
};
// The insets run left, top, right, bottom. The portrait phone keeps 1080 by 1740 pixels free, the
// landscape one 2180 by 1030.
constexpr Phone kPhones[] = {
    {"portrait, notch and home bar", {1080, 1920}, {0, 120, 0, 60}},
    {"landscape, cutout left and home bar", {2400, 1080}, {130, 0, 90, 50}},
};

bool Inside(const UiRect& r, const UiRect& outer) {
    // With a safe edge at 130, an element starting at 129.6 still passes and one at 129.4 fails.
    constexpr float kSlack = 0.5f;  // rounding of the layout's arithmetic
    return r.min.x >= outer.min.x - kSlack && r.min.y >= outer.min.y - kSlack &&
           r.max.x <= outer.max.x + kSlack && r.max.y <= outer.max.y + kSlack;
}

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Dims are known by their exact object name. One under any other name is not asked to reach the
// edges, so a new or renamed dim has to be added here.
bool IsDim(const std::string& name) {
    return name == "Veil" || name == "Backdrop" || name == "Scrim" || name == "Tint";
}

// Checks every shown control and every visible text, and that dims and
// backdrops reach the screen's edges; returns how many it checked.
int ExpectClearOfTheInsets(GameDriver& game, const std::string& screen) {
    engine::UiSystem& ui = game.engine.Service<engine::UiSystem>();
    const UiRect safe = ui.SafeRect();
    const UiRect whole{{0, 0}, ui.screenSize()};
    int checked = 0;
    for (const engine::UiLayout::Element& e : ui.Layout().elements()) {
        engine::GameObject& o = e.graphic->gameObject();
        if (IsDim(o.name())) {
            ++checked;
            EXPECT_TRUE(Inside(whole, e.where.pixels())) << screen << ": " << o.name();
            continue;
        }
        const auto* control = o.GetComponentInParent<engine::Selectable>();
        const auto* text = dynamic_cast<const engine::Text*>(e.graphic);
        const bool readable = text && !text->text.empty() && text->drawColor().a > 0.05f;
        if (!readable && !(control && control->interactable)) continue;
        ++checked;
        const UiRect r = e.where.pixels();
        EXPECT_TRUE(Inside(r, safe)) << screen << ": " << o.name() << " at " << r.min.x << ","
                                     << r.min.y << " to " << r.max.x << "," << r.max.y;
    }
    return checked;
}

bool Showing(GameDriver& game, const std::string& canvas) {
    for (const engine::Canvas* c : game.engine.Service<engine::UiSystem>().Layout().canvases()) {
        if (c->gameObject().name() == canvas) return true;
    }
    return false;
}

// The glyphs a label draws, in screen pixels: empty for no text.
UiRect Ink(engine::Text& text, const engine::UiLayout::Element& e) {
    const engine::ui::TextLayout& layout = text.Layout(e.where.rect.size());
    // A glyph's quad has the distance field's margin round the letter.
    const float margin =
        (engine::ui::kSdfSpread + 1.0f) * layout.size / engine::ui::Font::kBasePixels;
    UiRect ink{Vec2{1e9f}, Vec2{-1e9f}};
    for (const engine::ui::PlacedGlyph& g : layout.glyphs) {
        ink.min = glm::min(ink.min, g.quad.min + margin);
        ink.max = glm::max(ink.max, g.quad.max - margin);
    }
    if (layout.glyphs.empty()) return {};
    return e.where.mapping.Apply(UiRect{e.where.rect.min + ink.min, e.where.rect.min + ink.max});
}

struct Readable {
    std::string name;
    const engine::Canvas* canvas;
    const engine::Transform* parent;
    UiRect ink;
    float grown;  // the size laid out over the designed one
};

// Whether a plate drawn after the label, not one it stands on, hides it whole
// (a card opened over a panel of the same canvas).
bool Covered(const UiRect& ink, size_t at, const std::vector<engine::UiLayout::Element>& all) {
    const engine::Transform& label = all[at].graphic->transform();
    for (size_t k = at + 1; k < all.size(); ++k) {
        const auto* plate = dynamic_cast<const engine::Image*>(all[k].graphic);
        if (!plate || plate->drawColor().a * all[k].alpha < 0.9f) continue;
        if (label.IsChildOf(plate->transform())) continue;
        if (all[k].canvas == all[at].canvas && Inside(ink, all[k].where.pixels())) return true;
    }
    return false;
}

std::vector<Readable> ReadableTexts(GameDriver& game) {
    std::vector<Readable> out;
    const std::vector<engine::UiLayout::Element>& all =
        game.engine.Service<engine::UiSystem>().Layout().elements();
    for (size_t at = 0; at < all.size(); ++at) {
        const engine::UiLayout::Element& e = all[at];
        auto* text = dynamic_cast<engine::Text*>(e.graphic);
        if (!text || text->text.empty() || text->drawColor().a <= 0.05f) continue;
        const UiRect ink = Ink(*text, e);
        if (Covered(ink, at, all)) continue;
        out.push_back({text->gameObject().name() + " \"" + text->text + "\"", e.canvas,
                       text->transform().parent(), ink,
                       text->Layout(e.where.rect.size()).size / text->settings.size});
    }
    return out;
}

// Each screen in a fresh game on each phone at each text size; the run on
// Android, so the steering arrows show too.
class SafeAreaAtTextSize : public testing::TestWithParam<int> {};

TEST_P(SafeAreaAtTextSize, EveryScreenKeepsEveryControlAndLabelInTheSafeArea) {
    const int textSize = GetParam();
    int grown = 0, shown = 0;
    for (const Phone& phone : kPhones) {
        SCOPED_TRACE(phone.name);
        for (const Screen& s : Screens()) {
            GameDriver game({.scene = s.scene,
                             .platform = s.scene == SceneIndex::kGameplay
                                             ? engine::RuntimePlatform::Android
                                             : engine::RuntimePlatform::Desktop,
                             .profile =
                                 [textSize](engine::Prefs& p) {
                                     PlayerSomeWayIn(p);
                                     p.SetInt(ProfileKeys::TextSize, textSize);
                                 },
                             .screen = phone.screen,
                             .safeArea = phone.safeArea});
            Reach(game, s);
            game.Run(0.6);  // past every panel's slide and fade
            if (s.canvas) {
                EXPECT_TRUE(Showing(game, s.canvas)) << s.name;
            }
            EXPECT_GE(ExpectClearOfTheInsets(game, s.name), 2) << s.name;
            const UiRect safe = game.engine.Service<engine::UiSystem>().SafeRect();
            const std::vector<Readable> texts = ReadableTexts(game);
            // A caption beside its icon (a button's) stays clear of it.
            for (const engine::UiLayout::Element& e :
                 game.engine.Service<engine::UiSystem>().Layout().elements()) {
                const auto* icon = dynamic_cast<const engine::Image*>(e.graphic);
                if (!icon || icon->sprite.kind != engine::Sprite::Kind::Icon) continue;
                // Touching is running into it too: a little air either side.
                UiRect around = e.where.pixels();
                const float air = around.width() * 0.15f;
                around.min.x -= air;
                around.max.x += air;
                for (const Readable& r : texts) {
                    EXPECT_FALSE(r.parent == icon->transform().parent() && Overlap(r.ink, around))
                        << s.name << ": " << r.name << " touches its icon";
                }
            }
            for (size_t i = 0; i < texts.size(); ++i) {
                const Readable& r = texts[i];
                ++shown;
                if (r.grown > 1.01f) ++grown;
                EXPECT_TRUE(Inside(r.ink, safe))
                    << s.name << ": " << r.name << " at " << r.ink.min.x << "," << r.ink.min.y
                    << " to " << r.ink.max.x << "," << r.ink.max.y;
                for (size_t j = i + 1; j < texts.size(); ++j) {
                    EXPECT_FALSE(r.canvas == texts[j].canvas && Overlap(r.ink, texts[j].ink))
                        << s.name << ": " << r.name << " runs into " << texts[j].name;
                }
            }
        }
    }
    // Most labels have the room to grow; those that have not keep their size.
    if (textSize == 0)
        EXPECT_EQ(grown, 0);
    else
        EXPECT_GT(grown, shown * 3 / 4) << "of " << shown;
}

INSTANTIATE_TEST_SUITE_P(TextSizes, SafeAreaAtTextSize, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& size) {
                             return std::to_string(static_cast<int>(
                                        game::Accessibility::kTextScales[size.param] * 100)) +
                                    "Percent";
                         });

// Where a part of the menu is drawn: every shown graphic under it, together.
UiRect Drawn(GameDriver& game, const engine::GameObject& part) {
    UiRect all{Vec2{1e9f}, Vec2{-1e9f}};
    for (const engine::UiLayout::Element& e :
         game.engine.Service<engine::UiSystem>().Layout().elements()) {
        const engine::Transform* t = &e.graphic->transform();
        while (t && t != &part.transform()) t = t->parent();
        if (!t) continue;
        const UiRect r = e.where.pixels();
        all = {glm::min(all.min, r.min), glm::max(all.max, r.max)};
    }
    return all;
}

// On the widest phones and on a tablet the main menu's cards and buttons each
// keep to their own place.
TEST(SafeAreaScreens, TheMainMenusCardsAndButtonsNeverLieOverEachOther) {
    std::vector<Phone> screens(std::begin(kPhones), std::end(kPhones));
    screens.push_back({"landscape, tall notch", {1560, 720}, {96, 0, 60, 34}});
    screens.push_back({"tablet", {2048, 1536}, {0, 0, 0, 0}});
    const char* const parts[] = {"Distance",      "Daily Reward",    "Missions",    "Promo Card",
                                 "Garage Button", "Play Button",     "Coins",       "OPTIONS Slot",
                                 "AWARDS Slot",   "FREE COINS Slot", "RATE US Slot"};
    for (const Phone& phone : screens) {
        GameDriver game({.scene = SceneIndex::kMainMenu,
                         .profile = PlayerSomeWayIn,
                         .screen = phone.screen,
                         .safeArea = phone.safeArea});
        game.Run(1.0);
        std::vector<std::pair<const char*, UiRect>> drawn;
        for (const char* name : parts) {
            const engine::GameObject* part = game.engine.Find(name);
            ASSERT_NE(part, nullptr) << name;
            drawn.emplace_back(name, Drawn(game, *part));
        }
        for (size_t a = 0; a < drawn.size(); ++a) {
            for (size_t b = a + 1; b < drawn.size(); ++b) {
                EXPECT_FALSE(Overlap(drawn[a].second, drawn[b].second))
                    << phone.name << ": " << drawn[a].first << " and " << drawn[b].first;
            }
        }
    }
}

TEST(SafeAreaScreens, TheAdvertisementCardsScrimIsShownOverTheWholeScreen) {
    for (const Phone& phone : kPhones) {
        SCOPED_TRACE(phone.name);
        const Screen& ad = ScreenNamed("advertisement");
        GameDriver game({.scene = ad.scene,
                         .profile = PlayerSomeWayIn,
                         .screen = phone.screen,
                         .safeArea = phone.safeArea});
        Reach(game, ad);
        engine::GameObject* scrim = game.engine.Find("Scrim");
        ASSERT_NE(scrim, nullptr);
        EXPECT_TRUE(engine::UiLayout::IsShown(*scrim)) << "checked with the dims";
    }
}

}  // namespace
