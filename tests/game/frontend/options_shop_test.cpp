// The options panel's tabs, quality buttons and steering rows, and the shop's tabs.
#include <gtest/gtest.h>

#include "engine/input/input_system.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/tap_point.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/account_summary.hpp"
#include "game/frontend/graphics_controller.hpp"
#include "game/frontend/option.hpp"
#include "game/frontend/shop.hpp"
#include "game/frontend/steering_options.hpp"
#include "game/util/currency_update.hpp"
#include "game/util/fps.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;

// The caption colours the checks expect: black on the selected tab or row, white on the others.
// They are compared for exact equality.
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// Looks the buttons up afresh on each call, so a test that has loaded the menu again reads the new
// scene's buttons and not pointers kept from the old one.
std::vector<GraphicsController*> QualityButtons(GameDriver& game) {
    return game.engine.FindObjectsOfType<GraphicsController>();
}

// Which level each quality button shows a mark for, one entry per button.
std::vector<int> ShownMarks(GameDriver& game) {
    std::vector<int> shown;
    for (GraphicsController* c : QualityButtons(game)) {
        // Stays -1 when no mark is active. A button with only its middle mark lit gives 1, and one
        // with low and high both lit goes from 0 to 9, which matches no expected level.
        int mark = -1;
        for (int level = 0; level < 3; ++level) {
            // The temporary array puts the marks in the order of the stored levels: 0 is low, 1 is
            // med and 2 is high.
            const engine::GameObject* m = std::array{c->low, c->med, c->high}[level];
            if (m->activeSelf()) mark = mark == -1 ? level : 9;  // 9: more than one
        }
        shown.push_back(mark);
    }
    return shown;
}

// Each case launches a game of its own and checks the level twice: after the first frame, and
// after the menu has been loaded again over a device set to something else.
TEST(Options, TheFirstUseDefaultFollowsTheMemoryAndAStoredLevelIsKept) {
    struct Case {
        int memoryMb;
        // Empty means the key is left out of the profile, as on a first use.
        std::optional<int> stored;
        int level;
    };
    // With nothing stored, 3072 and 4096 MB give level 2, 2048 gives 1 and 1536 gives 0. The pairs
    // with 4096 and 0, and with 1536 and 2, go against the memory's own default, so they pass only
    // if the stored level wins.
    for (const Case& c : {Case{4096, {}, 2}, Case{3072, {}, 2}, Case{2048, {}, 1},
                          Case{1536, {}, 0}, Case{4096, 0, 0}, Case{1536, 2, 2},
                          // an unknown level, mended at launch to the device's default
                          Case{2048, 7, 1}, Case{1536, -1, 0}}) {
        GameDriver game({.scene = SceneIndex::kMainMenu,
                         .memoryMb = c.memoryMb,
                         .profile = [&](engine::Prefs& p) {
                             // A missing level must not be written as 0, because 0 is itself a
                             // valid choice, the lowest level.
                             if (c.stored) p.SetInt(ProfileKeys::GraphicsState, *c.stored);
                         }});
        game.engine.RunFrame();
        EXPECT_EQ(game.device().qualityLevel(), c.level) << c.memoryMb;
        // Each arrival in the menu applies the stored level again.
        game.device().SetQualityLevel(c.level == 2 ? 0 : 2);
        // The device now holds a level other than the expected one, 0 where 2 is expected and 2
        // otherwise, so the check below passes only if loading the menu sets it again.
        game.engine.LoadScene(SceneIndex::kMainMenu);
        game.engine.RunFrame();
        // Reading the profile shows that a default or mended level was also written back: a stored
        // 7 with 2048 MB must now read 1.
        EXPECT_EQ(game.prefs().GetInt(ProfileKeys::GraphicsState), c.level) << c.memoryMb;
        EXPECT_EQ(game.device().qualityLevel(), c.level) << c.memoryMb;
        EXPECT_EQ(ShownMarks(game), std::vector<int>(3, c.level)) << c.memoryMb;
    }
}

// The profile starts at level 0, so the press has to change the stored value, the device and the
// marks; none of them can be right beforehand by luck.
TEST(Options, PressingMediumStoresItMarksItEverywhereAndAppliesIt) {
    GameDriver game({.scene = SceneIndex::kMainMenu,
                     .profile = [](engine::Prefs& p) { p.SetInt(ProfileKeys::GraphicsState, 0); }});
    game.engine.RunFrame();
    game.menu()._Options();
    game.engine.RunFrame();
    // Counted after the panel has opened, so that only the press itself can account for the one
    // extra sound.
    const int before = game.Sounding("ForwardButton");
    game.ButtonNamed("MEDIUM Quality").onClick.Invoke();
    EXPECT_EQ(game.prefs().GetInt(ProfileKeys::GraphicsState), 1);
    EXPECT_EQ(game.device().qualityLevel(), 1);
    // All three buttons must show the medium mark, not just the one pressed, since each carries
    // its own set of marks.
    EXPECT_EQ(ShownMarks(game), std::vector<int>(3, 1));
    EXPECT_EQ(game.Sounding("ForwardButton"), before + 1);
}

// Written during a session, after the launch has checked the profile.
TEST(Options, AnUnknownStoredLevelShowsNoMarkAndChangesNothing) {
    GameDriver game({.scene = SceneIndex::kMainMenu});
    game.engine.RunFrame();
    game.prefs().SetInt(ProfileKeys::GraphicsState, 7);
    // A level set by hand, which the reload must leave alone because the stored 7 names no level
    // to apply.
    game.device().SetQualityLevel(1);
    game.engine.LoadScene(SceneIndex::kMainMenu);
    game.engine.RunFrame();
    EXPECT_EQ(game.device().qualityLevel(), 1);
    EXPECT_EQ(ShownMarks(game), std::vector<int>(3, -1));
}

// The buttons' handlers are invoked directly and the state is read with no frame in between, so
// the switch has to be complete when the click returns.
TEST(Options, TheTabsSwitchHighlightCaptionsAndContents) {
    GameDriver game({.scene = SceneIndex::kMainMenu});
    game.engine.RunFrame();
    Option& option = *game.engine.FindObjectOfType<Option>();
    // Checks both tabs every time, so one that lights up without the other going dark fails as
    // well.
    auto graphicsShown = [&](bool graphics) {
        EXPECT_EQ(option.graphicsSelected->activeSelf(), graphics);
        EXPECT_EQ(option.accountSelected->activeSelf(), !graphics);
        EXPECT_EQ(option.graphicsContent->activeSelf(), graphics);
        EXPECT_EQ(option.accountContent->activeSelf(), !graphics);
        EXPECT_EQ(option.graphicsText->color, graphics ? kBlack : kWhite);
        EXPECT_EQ(option.accountText->color, graphics ? kWhite : kBlack);
    };
    graphicsShown(true);  // it opens on graphics
    const int before = game.Sounding("ForwardButton");
    game.ButtonNamed("ACCOUNT Tab").onClick.Invoke();
    graphicsShown(false);
    game.ButtonNamed("GRAPHICS Tab").onClick.Invoke();
    graphicsShown(true);
    EXPECT_EQ(game.Sounding("ForwardButton"), before + 2);
}

// Covers two showings of one panel in the same session, with the profile changed while it is
// closed, so texts filled in just once would fail the second half.
TEST(Options, TheAccountTabCountsTheCarsOwnedAndReadsTheCoinsAtEachShowing) {
    // Cars 0, 3 and 7 owned; the modes panel, which writes "TotalCarsEqquiped", never opened.
    GameDriver game({.scene = SceneIndex::kMainMenu, .profile = [](engine::Prefs& p) {
                         for (int car : {0, 3, 7}) p.SetInt(ProfileKeys::CarEqquipedKey(car), 1);
                         // Car 5 has a key holding 0. Counting the keys that exist would give 4
                         // cars; counting those set to 1 gives the expected 3.
                         p.SetInt(ProfileKeys::CarEqquipedKey(5), 0);
                         p.SetInt(ProfileKeys::Currency, 500);
                     }});
    game.engine.RunFrame();
    AccountSummary& summary = game.Find<AccountSummary>(game.menu().options);
    game.menu()._Options();
    game.engine.FindObjectOfType<Option>()->_Account();
    game.Frames(1);
    EXPECT_EQ(summary.carsText->text, "3/10");
    EXPECT_EQ(summary.coinsText->text, "500");
    // Closed on the account tab, coins arrive, and the options open on it again.
    game.menu()._CloseOptions();
    game.Frames(1);
    // Written while the panel is closed, so the new values can reach the texts only through the
    // next showing.
    engine::PlayerPrefs::SetInt(ProfileKeys::Currency, 3000);
    engine::PlayerPrefs::SetInt(ProfileKeys::CarEqquipedKey(9), 1);
    game.menu()._Options();
    // The account tab is not selected again here: the panel kept it through the closing. Car 9
    // brings the count from 3 to 4, and 3000 is large enough to need its separator.
    game.Frames(1);
    EXPECT_EQ(summary.coinsText->text, "3,000");
    EXPECT_EQ(summary.carsText->text, "4/10");
}

// The frame-rate label, switched on in the account tab, leaves that tab's rows
// to be read, landscape and portrait, on a notched phone too.
TEST(Options, TheFrameRateLabelCoversNothingOfTheAccountTab) {
    const struct {
        engine::Vec2 screen;
        engine::UiInsets safeArea;
    } cases[] = {{{1280, 720}, {}},
                 {{720, 1280}, {}},
                 {{2400, 1080}, {120, 0, 0, 60}},
                 {{1080, 2400}, {0, 120, 0, 60}}};
    for (const auto& c : cases) {
        // Adds the screen size to each failure in this round, since the overlap check itself names
        // only the object.
        SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
        GameDriver game(
            {.scene = SceneIndex::kMainMenu, .screen = c.screen, .safeArea = c.safeArea});
        game.engine.RunFrame();
        game.menu()._Options();
        game.engine.FindObjectOfType<Option>()->_Account();
        game.Frames(1);
        engine::UiSystem& ui = game.engine.Service<engine::UiSystem>();
        // The rectangles read below must belong to the tab now open at this screen size, so the
        // layout is brought up to date first.
        ui.Layout();
        const engine::GuiRect label = Fps::Where();
        // Pixels for each canvas unit. At a factor of 1.5, a canvas x of 100 lies at pixel 150.
        const float scale = game.menu().options->ScaleFactorFor(ui.screenSize());
        int checked = 0;
        // Takes every graphic under the card, backgrounds as well as texts, so the label has to
        // stay clear of the whole card.
        for (const engine::Graphic* g :
             game.engine.Find("Options Card")->GetComponentsInChildren<engine::Graphic>()) {
            const engine::UiRect r = g->GetComponent<engine::RectTransform>()->rect();
            // Canvas units from the bottom left to pixels from the top left.
            const float left = r.min.x * scale, right = r.max.x * scale;
            // Flipping the axis swaps the edges: the larger canvas y becomes the top. On a screen
            // 720 high at factor 1, a row from 650 to 700 runs from pixel 20 down to pixel 70.
            const float top = c.screen.y - r.max.y * scale, bottom = c.screen.y - r.min.y * scale;
            // Two rectangles are apart when one lies wholly beyond any one edge of the other.
            // Edges that only touch count as apart.
            const bool apart = label.x + label.width <= left || right <= label.x ||
                               label.y + label.height <= top || bottom <= label.y;
            EXPECT_TRUE(apart) << g->gameObject().name();
            ++checked;
        }
        // An empty card would run through the loop without a single check and pass, so the number
        // of graphics seen is checked too.
        EXPECT_GT(checked, 20) << "the tab's rows were looked at";
        // Keeping clear of the card must not push the label under the cutout or the home bar, so
        // it is held inside the safe area at the left and at the bottom.
        EXPECT_GE(label.x, c.safeArea.left);
        EXPECT_LE(label.y + label.height, c.screen.y - c.safeArea.bottom);
    }
}

// The options open on the account tab, with or without a tilt sensor.
SteeringOptions& SteeringRows(GameDriver& game, bool sensor) {
    // The scene gets a frame before the lookups below, which are dereferenced without a null
    // check.
    game.engine.RunFrame();
    // Set before the panel opens, so that the rows already meet the chosen sensor state when they
    // are shown.
    engine::InputSystem::Current()->accelerometer().SetPresent(sensor);
    game.menu()._Options();
    game.engine.FindObjectOfType<Option>()->_Account();
    game.engine.RunFrame();
    // The reference belongs to the loaded scene and must not be used after the menu is loaded
    // again.
    return *game.engine.FindObjectOfType<SteeringOptions>();
}

// The profile stores tilt on purpose: what is shown, the arrows, then differs from what is stored,
// and the test can tell the two apart.
TEST(Options, WithoutATiltSensorTheSteeringRowsAreGreyedOutAndOnlyAnswerWithTheNullSound) {
    GameDriver game({.scene = SceneIndex::kMainMenu, .profile = [](engine::Prefs& p) {
                         p.SetInt(ProfileKeys::SteeringTilt, 1);
                         p.SetFloat(ProfileKeys::TiltSensitivity, 0.3f);
                     }});
    SteeringOptions& rows = SteeringRows(game, false);
    EXPECT_TRUE(rows.unavailable->activeInHierarchy());
    EXPECT_FALSE(rows.buttons.button->interactable);
    EXPECT_FALSE(rows.tilt.button->interactable);
    EXPECT_FALSE(rows.sensitivity->interactable);
    // It shows what steers here, the arrows, and keeps the stored choice.
    EXPECT_TRUE(rows.buttons.selected->activeSelf());
    EXPECT_FALSE(rows.tilt.selected->activeSelf());
    // The slider is locked but still shows the player's stored 0.3 and not the default.
    EXPECT_FLOAT_EQ(rows.sensitivity->value(), 0.3f);
    EXPECT_FALSE(engine::TapPoint(*engine::UiSystem::Find(), *rows.buttons.button))
        << "greyed out, with the cover over it";
    // Both sounds are counted, because the press must add one refusal and no ordinary click.
    const int sounds = game.Sounding("ForwardButton");
    const int refusals = game.Sounding("NullButton");
    // Sent as a touch and not through onClick, because what lies over the row is part of what is
    // tested.
    game.Touch(*rows.buttons.button);
    EXPECT_EQ(game.prefs().GetInt(ProfileKeys::SteeringTilt), 1);
    EXPECT_EQ(game.Sounding("ForwardButton"), sounds);
    EXPECT_EQ(game.Sounding("NullButton"), refusals + 1) << "a press is answered, never ignored";
}

TEST(Options, WithASensorTheSwitchStoresTheSteeringAndTheSliderItsSensitivity) {
    GameDriver game({.scene = SceneIndex::kMainMenu});
    SteeringRows(game, true);
    // A pointer and not a reference, since it is aimed at the new rows after the reload. The
    // lambda below captures it by reference and so follows it there.
    SteeringOptions* rows = game.engine.FindObjectOfType<SteeringOptions>();
    EXPECT_FALSE(rows->unavailable->activeInHierarchy());
    EXPECT_TRUE(rows->sensitivity->interactable);
    // Passing false means that the buttons row is the lit one. Both rows are checked, so exactly
    // one may be lit.
    auto lit = [&](bool tilt) {
        EXPECT_EQ(rows->tilt.selected->activeSelf(), tilt);
        EXPECT_EQ(rows->buttons.selected->activeSelf(), !tilt);
        EXPECT_EQ(rows->tilt.caption->color, tilt ? kBlack : kWhite);
        EXPECT_EQ(rows->buttons.caption->color, tilt ? kWhite : kBlack);
    };
    // With nothing stored, steering starts on the buttons and the slider at its default.
    lit(false);
    EXPECT_FLOAT_EQ(rows->sensitivity->value(), ProfileKeys::DefaultTiltSensitivity);

    const int sounds = game.Sounding("ForwardButton");
    game.Touch(*rows->tilt.button);
    EXPECT_EQ(game.prefs().GetInt(ProfileKeys::SteeringTilt), 1);
    EXPECT_EQ(game.Sounding("ForwardButton"), sounds + 1);
    lit(true);
    // The profile is read straight after this with no frame run, so the slider has to store its
    // value as it changes.
    rows->sensitivity->SetValue(0.8f);
    EXPECT_FLOAT_EQ(game.prefs().GetFloat(ProfileKeys::TiltSensitivity), 0.8f);

    // The menu built afresh shows what was stored.
    game.engine.LoadScene(SceneIndex::kMainMenu);
    game.engine.RunFrame();
    SteeringRows(game, true);
    // Looked up again because the reload built new rows. 0.8 and a lit tilt row can now come only
    // from the profile.
    rows = game.engine.FindObjectOfType<SteeringOptions>();
    lit(true);
    EXPECT_FLOAT_EQ(rows->sensitivity->value(), 0.8f);
    // The way back: choosing the buttons has to write 0 over the stored 1.
    game.Touch(*rows->buttons.button);
    EXPECT_EQ(game.prefs().GetInt(ProfileKeys::SteeringTilt), 0);
    lit(false);
}

TEST(Shop, ItOpensOnGoldCoinsAndEachTabShowsItsOwnContents) {
    GameDriver game({.scene = SceneIndex::kMainMenu});
    game.engine.RunFrame();
    Shop& shop = *game.engine.FindObjectOfType<Shop>();
    // Both arrays use the order offers, gold coins, bundles. It has to match the order of the
    // shop's selectedImages, because one index is used for all three below.
    const std::array<engine::GameObject*, 3> contents{shop.offers, shop.goldCoins, shop.bundles};
    const std::array<engine::Text*, 3> captions{shop.offersText, shop.goldCoinsText,
                                                shop.bundlesText};
    // The reason and the index are printed together, so a failure reads, for example, "OFFERS
    // Tab2" when the bundles entry is wrong.
    auto shown = [&](size_t tab, const char* why) {
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(contents[i]->activeSelf(), i == tab) << why << i;
            EXPECT_EQ(shop.selectedImages[i]->activeSelf(), i == tab) << why << i;
            EXPECT_EQ(captions[i]->color, i == tab ? kBlack : kWhite) << why << i;
        }
    };
    shown(1, "at first");
    struct Case {
        const char* tab;
        size_t index;
    };
    // The tab already shown repeats its sound and changes nothing.
    for (const Case& c : {Case{"OFFERS Tab", 0}, Case{"BUNDLES Tab", 2}, Case{"BUNDLES Tab", 2},
                          Case{"GOLD COINS Tab", 1}}) {
        // Counted anew for each press, so the second press on the bundles tab must bring a sound
        // of its own although nothing on screen changes.
        const int before = game.Sounding("ForwardButton");
        game.ButtonNamed(c.tab).onClick.Invoke();
        shown(c.index, c.tab);
        EXPECT_EQ(game.Sounding("ForwardButton"), before + 1) << c.tab;
    }
    // Price labels are the shop's content: every paid offer has one.
    EXPECT_EQ(shop.goldCoinPrices.size(), 4u);
    EXPECT_EQ(shop.bundlePrices.size(), 3u);
    EXPECT_EQ(shop.offerPrices.size(), 2u) << "the free offer is watched, not paid";
}

// Follows the main menu's button from the tap to the visible offer.
TEST(Shop, FreeCoinsOnTheMainMenuOpensItWhereTheFreeCoinsAre) {
    GameDriver game({.scene = SceneIndex::kMainMenu});
    game.Frames(2);
    Shop& shop = *game.engine.FindObjectOfType<Shop>();
    // Leaves the shop on another tab than the one expected, so the offers can be showing only if
    // the button selects them.
    shop._Bundles();  // where a visit before left it
    game.Tap("FREE COINS Button");
    game.Frames(1);
    EXPECT_TRUE(game.menu().shop->enabled());
    EXPECT_TRUE(shop.offers->activeSelf());
    // Asks for more than the line above: activeSelf is an object's own flag and says nothing about
    // its parents, while this looks at the button where it stands in the shop.
    EXPECT_TRUE(engine::UiLayout::IsShown(game.ButtonLabelled("WATCH").gameObject()))
        << "the free offer is on screen";
}

// The panels are never opened here, so each balance has to be right before it is first looked at.
TEST(Shop, EveryCoinBalanceReadsWithTheThousandsSeparatedFromTheFirstFrame) {
    GameDriver game({.scene = SceneIndex::kMainMenu,
                     .profile = [](engine::Prefs& p) { p.SetInt(ProfileKeys::Currency, 12450); }});
    game.Frames(1);
    const std::vector<CurrencyUpdate*> balances = game.engine.FindObjectsOfType<CurrencyUpdate>();
    // Stops the test when too few labels are found, as the loop below would pass on an empty list.
    ASSERT_GE(balances.size(), 4u) << "the shop, the garage, the modes and the levels";
    // The first round reads the labels as the first frame left them, the second 1.5 seconds later,
    // so a text that starts out wrong or is rewritten later fails.
    for (double seconds : {0.0, 1.5}) {
        game.Run(seconds);
        for (CurrencyUpdate* b : balances) EXPECT_EQ(b->currencyText->text, "12,450") << seconds;
    }
}

// Every tab is measured on a wide and on a tall screen, because the width left for the cards
// differs between them.
TEST(Shop, EachTabsCardsSitCentredAndEveryCaptionStaysOnOneLine) {
    for (const engine::Vec2 screen : {engine::Vec2{1920, 1080}, engine::Vec2{1080, 1920}}) {
        GameDriver game({.scene = SceneIndex::kMainMenu, .screen = screen});
        game.Frames(2);
        game.menu()._FreeCash();
        Shop& shop = *game.engine.FindObjectOfType<Shop>();
        // Pointers to the three tab methods, called on the shop below, so that one body measures
        // each tab.
        for (auto select : {&Shop::_Offers, &Shop::_GolsCoins, &Shop::_Bundles}) {
            (shop.*select)();
            game.Frames(2);
            engine::UiSystem::Find()->Layout();
            for (engine::GameObject* tab : {shop.offers, shop.goldCoins, shop.bundles}) {
                // Only the selected tab is measured; the two hidden ones get their turn when their
                // own method has been called.
                if (!tab->activeSelf()) continue;
                const engine::UiRect area = tab->GetComponent<engine::RectTransform>()->rect();
                // Starts far outside any screen, so the first card replaces both bounds and the
                // others can only widen them.
                float left = 1e9f, right = -1e9f;
                for (engine::Transform* card : tab->transform().children()) {
                    const engine::UiRect r =
                        card->gameObject().GetComponent<engine::RectTransform>()->rect();
                    left = std::min(left, r.min.x);
                    right = std::max(right, r.max.x);
                    for (engine::Text* t :
                         card->gameObject().GetComponentsInChildren<engine::Text>()) {
                        // The text is laid out in the size of its own rectangle. A caption too
                        // wide for it would wrap and report 2 lines.
                        const engine::Vec2 size =
                            t->GetComponent<engine::RectTransform>()->rect().size();
                        EXPECT_EQ(t->Layout(size).lines, 1) << t->text;
                    }
                }
                // Compares the free space on either side of the whole row. In an area from 0 to
                // 1000, cards from 100 to 900 leave 100 on both sides; a difference of up to 2
                // units is accepted.
                EXPECT_NEAR(left - area.min.x, area.max.x - right, 2.0f)
                    << tab->name() << " at " << screen.x << "x" << screen.y;
            }
        }
    }
}

}  // namespace
