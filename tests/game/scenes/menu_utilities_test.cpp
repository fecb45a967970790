// The main menu's utilities where a player meets them: the cross-promotion
// card and web links only online, the banners rotating and opening their
// pages, and the options' frame-rate switch.
#include <gtest/gtest.h>

#include "engine/platform/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/util/fps.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

// Found also when inactive, under the menu or options panel, or among the live objects.
engine::GameObject& Named(const char* name) {
    if (engine::GameObject* o = engine::Engine::Current().Find(name)) return *o;
    const MainMenuManager& mm = *MainMenuManager::Instance;
    // Only these two panels are walked, so a hidden object elsewhere in the scene ends in the
    // failure below.
    for (const engine::Canvas* panel : {mm.mainmenu, mm.options}) {
        // The true argument includes inactive children, without which a hidden slot or banner
        // could not be asked for its state.
        for (auto* r : panel->GetComponentsInChildren<engine::RectTransform>(true)) {
            if (r->gameObject().name() == name) return r->gameObject();
        }
    }
    // Records the failure without stopping the test. A reference must still be returned, so the
    // menu's own object is handed back and later checks on it mean nothing.
    ADD_FAILURE() << name << " not found";
    return mm.mainmenu->gameObject();
}

testing_support::HeadlessGame MenuOnline(bool online) {
    engine::LaunchOptions o = testing_support::HeadlessOptions();
    // Reachability is part of the launch options, so it is settled before the menu scene loads.
    o.device.networkReachable = online;
    return testing_support::HeadlessGame(o, testing_support::HeadlessGameOptions(),
                                         SceneIndex::kMainMenu);
}

TEST(MenuUtilities, PromotionAndLinksShowOnlyOnline) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "flight mode");
        // Built anew in each pass and destroyed at its end, so the two engines do not overlap.
        testing_support::HeadlessGame game = MenuOnline(online);
        game.engine.RunFrames(10);
        EXPECT_EQ(Named("Promo Card").activeSelf(), online);
        for (const char* slot : {"MORE GAMES Slot", "PRIVACY Slot", "RATE US Slot"})
            EXPECT_EQ(Named(slot).activeSelf(), online) << slot;
        // Checked in both passes, to show that being offline hides chosen slots and not the whole
        // row.
        EXPECT_TRUE(Named("OPTIONS Slot").activeSelf());
    }
}

TEST(MenuUtilities, BannersRotateAndOpenTheirPages) {
    testing_support::HeadlessGame game = MenuOnline(true);
    game.engine.RunFrames(10);
    engine::GameObject& first = Named("HARBOR DASH Banner");
    engine::GameObject& second = Named("NIGHT RUN Banner");
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    // Five seconds at sixty frames each; with the ten frames already run, 310 have passed, just
    // beyond the change.
    game.engine.RunFrames(5 * 60);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    second.GetComponent<engine::Button>()->onClick.Invoke();
    const auto& opened = engine::Device::Current().openedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened.back().find("night-run"), std::string::npos);
}

TEST(MenuUtilities, TheOptionsSwitchShowsAndHidesTheFrameRate) {
    testing_support::HeadlessGame game = MenuOnline(true);
    game.engine.RunFrames(10);
    // The switch acts on the component's enabled flag, so that is what is read here and not
    // whether the object is active.
    Fps& label = *Named("Frame Rate").GetComponent<Fps>();
    EXPECT_FALSE(label.enabled());
    engine::Button& toggle = *Named("Frame Rate Toggle").GetComponent<engine::Button>();
    toggle.onClick.Invoke();
    game.engine.RunFrames(30);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::ShowFps), 1);
    EXPECT_TRUE(label.enabled());
    // A search from the back limited to position 0 returns 0 only when the text begins with the
    // prefix.
    EXPECT_EQ(label.text().rfind("FPS :", 0), 0u) << label.text();
    toggle.onClick.Invoke();
    game.engine.RunFrame();
    EXPECT_FALSE(label.enabled());
}

TEST(MenuUtilities, TheShowroomRimDriftsToANewColourEveryFiveSeconds) {
    testing_support::HeadlessGame game = MenuOnline(true);
    game.engine.RunFrame();
    // A reference to the material itself, so later reads see its current colour, while the colour
    // saved below is a copy.
    const engine::Material& rim =
        *Named("Neon Rim").GetComponent<engine::MeshRenderer>()->sharedMaterial;
    const engine::Color first = rim.color;
    // 294 frames after the first make 295, about 4.92 seconds, still short of five. The 72 frames
    // that follow bring it to 367, about 6.1 seconds.
    game.engine.RunFrames(static_cast<int>(4.9 * 60));
    EXPECT_EQ(rim.color, first);
    game.engine.RunFrames(static_cast<int>(1.2 * 60));
    EXPECT_NE(rim.color, first);
    EXPECT_EQ(rim.color.a, 1.0f);
}

}  // namespace
