// The options panel's tabs and quality buttons, and the shop's tabs.
#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "frontend_fixture.hpp"
#include "game/frontend/graphics_controller.hpp"
#include "game/frontend/option.hpp"
#include "game/frontend/shop.hpp"
#include "game/run/profile_keys.hpp"
#include "game/scenes/scene_index.hpp"

namespace {

using namespace game;
using frontend_fixture::FrontEnd;
using frontend_fixture::Launch;

constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

std::vector<GraphicsController*> QualityButtons(FrontEnd& game) {
    return game.engine.FindObjectsOfType<GraphicsController>();
}

// Which level each quality button shows a mark for, one entry per button.
std::vector<int> ShownMarks(FrontEnd& game) {
    std::vector<int> shown;
    for (GraphicsController* c : QualityButtons(game)) {
        int mark = -1;
        for (int level = 0; level < 3; ++level) {
            const engine::GameObject* m = std::array{c->low, c->med, c->high}[level];
            if (m->activeSelf()) mark = mark == -1 ? level : 9;  // 9: more than one
        }
        shown.push_back(mark);
    }
    return shown;
}

TEST(Options, TheFirstUseDefaultFollowsTheMemoryAndAStoredLevelIsKept) {
    struct Case {
        int memoryMb;
        std::optional<int> stored;
        int level;
    };
    for (const Case& c : {Case{4096, {}, 2}, Case{3072, {}, 2}, Case{2048, {}, 1},
                          Case{1536, {}, 0}, Case{4096, 0, 0}, Case{1536, 2, 2}}) {
        FrontEnd game({.scene = SceneIndex::kMainMenu,
                       .memoryMb = c.memoryMb,
                       .profile = [&](engine::Prefs& p) {
                           if (c.stored) p.SetInt(ProfileKeys::GraphicsState, *c.stored);
                       }});
        game.engine.RunFrame();
        EXPECT_EQ(game.device().qualityLevel(), c.level) << c.memoryMb;
        // Each arrival in the menu applies the stored level again.
        game.device().SetQualityLevel(c.level == 2 ? 0 : 2);
        game.engine.LoadScene(SceneIndex::kMainMenu);
        game.engine.RunFrame();
        EXPECT_EQ(game.prefs().GetInt(ProfileKeys::GraphicsState), c.level) << c.memoryMb;
        EXPECT_EQ(game.device().qualityLevel(), c.level) << c.memoryMb;
        EXPECT_EQ(ShownMarks(game), std::vector<int>(3, c.level)) << c.memoryMb;
    }
}

TEST(Options, PressingMediumStoresItMarksItEverywhereAndAppliesIt) {
    FrontEnd game({.scene = SceneIndex::kMainMenu,
                   .profile = [](engine::Prefs& p) { p.SetInt(ProfileKeys::GraphicsState, 0); }});
    game.engine.RunFrame();
    game.menu()._Options();
    game.engine.RunFrame();
    const int before = game.Sounding("ForwardButton");
    game.ButtonNamed("MEDIUM Quality").onClick.Invoke();
    EXPECT_EQ(game.prefs().GetInt(ProfileKeys::GraphicsState), 1);
    EXPECT_EQ(game.device().qualityLevel(), 1);
    EXPECT_EQ(ShownMarks(game), std::vector<int>(3, 1));
    EXPECT_EQ(game.Sounding("ForwardButton"), before + 1);
}

TEST(Options, AnUnknownStoredLevelShowsNoMarkAndChangesNothing) {
    FrontEnd game({.scene = SceneIndex::kMainMenu,
                   .profile = [](engine::Prefs& p) { p.SetInt(ProfileKeys::GraphicsState, 7); }});
    game.engine.RunFrame();
    game.device().SetQualityLevel(1);
    game.engine.LoadScene(SceneIndex::kMainMenu);
    game.engine.RunFrame();
    EXPECT_EQ(game.device().qualityLevel(), 1);
    EXPECT_EQ(ShownMarks(game), std::vector<int>(3, -1));
}

TEST(Options, TheTabsSwitchHighlightCaptionsAndContents) {
    FrontEnd game({.scene = SceneIndex::kMainMenu});
    game.engine.RunFrame();
    Option& option = *game.engine.FindObjectOfType<Option>();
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

TEST(Shop, ItOpensOnGoldCoinsAndEachTabShowsItsOwnContents) {
    FrontEnd game({.scene = SceneIndex::kMainMenu});
    game.engine.RunFrame();
    Shop& shop = *game.engine.FindObjectOfType<Shop>();
    const std::array<engine::GameObject*, 3> contents{shop.offers, shop.goldCoins, shop.bundles};
    const std::array<engine::Text*, 3> captions{shop.offersText, shop.goldCoinsText,
                                                shop.bundlesText};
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

}  // namespace
