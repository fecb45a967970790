// The overlay on screen: shown and hidden with the advertisement, its labels,
// its buttons pressed with a pointer, and nothing beneath it reachable.
#include "sdk/ad_overlay_view.hpp"

#include <gtest/gtest.h>

#include "ad_fixture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_kit.hpp"
#include "engine/ui/ui_system.hpp"
#include "sdk/roadside_ads.hpp"

namespace {

using namespace sdk::roadside_ads;
// Runs the advertisement overlay with a UI that lays out and routes presses but draws nothing.
// Advertisements arrive either through the network's own Load and Show or straight from Present. A
// frame then brings the view up to date, and the tests read its labels and canvases or tap its
// buttons. Taps go in as pointer events, so they pass through the same routing as a player's
// press, and what they cause comes back through the overlay's state or the card's callbacks.
constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};

class AdOverlayViewTest : public ad_testing::AdFixture {
  protected:
    // The reference member has to be bound in the initialiser list, which is why this is not done
    // in SetUp. The base fixture is built first, so the engine and the ad runtime already exist.
    // The view is fetched only after a frame has run with the UI system in place.
    AdOverlayViewTest()
        : ui(engine->AddService(
              std::make_unique<engine::UiSystem>(engine::UiSystem::Options{.draw = false}))) {
        ui.SetScreenSize(kScreen);
        engine->RunFrame();
        view = runtime->view();
    }

    // Presses and releases at a point of the screen (y up), then runs the frames
    // that route the press and deliver what it caused.
    void Tap(engine::Vec2 p) {
        // Pointer positions count y from the top while the tests and layout rects count it from
        // the bottom: y = 100 becomes 1080 - 100 = 980.
        const engine::Vec2 topLeft{p.x, kScreen.y - p.y};
        ui.SubmitPointer(
            {.pointerId = 1, .position = topLeft, .phase = engine::PointerPhase::Down});
        ui.SubmitPointer({.pointerId = 1, .position = topLeft, .phase = engine::PointerPhase::Up});
        engine->RunFrames(2);
    }
    // Taps the centre of the element's rect, so the press reaches it only if nothing lies over
    // that point.
    void Tap(const engine::Component& element) {
        Tap(element.GetComponent<engine::RectTransform>()->rect().center());
    }

    // Presents a card that counts its clicks and remembers how it ended.
    void Present(bool rewarded, std::optional<double> skipAfter) {
        // The callbacks write to the fixture, so a test can tell a click on the card from the way
        // it ended.
        sdk::AdPresentation card;
        card.network = "Roadside Ads";
        card.rewarded = rewarded;
        card.seconds = 5.0;
        card.skipAfterSeconds = skipAfter;
        card.onClick = [this] { ++clicks; };
        card.onEnd = [this](sdk::AdEnd how) { end = how; };
        // A failed ASSERT here returns from this helper only. The test that called it goes on.
        ASSERT_TRUE(overlay().Present(std::move(card)));
        engine->RunFrame();
    }

    engine::UiSystem& ui;
    sdk::AdOverlayView* view = nullptr;
    int clicks = 0;
    // Empty until the card reports its end, so comparing it with an AdEnd also fails if no end was
    // ever reported.
    std::optional<sdk::AdEnd> end;
};

TEST_F(AdOverlayViewTest, TheCardShowsWithTheAdvertisementAndCountsDown) {
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->cardCanvas->enabled());
    Interstitial ad(runtime->settings().testUnits.interstitial);
    ad.Load();
    engine.RunSeconds(ad_testing::kLoadSeconds);
    ad.Show();
    engine->RunFrame();
    EXPECT_TRUE(view->cardCanvas->enabled());
    EXPECT_EQ(view->networkLabel->text, "ROADSIDE ADS");
    EXPECT_EQ(view->noticeLabel->text, "Test ad  \u00b7  Your game goes on after this");
    // The seconds left are rounded up, so the label still says 5 just after the start.
    EXPECT_EQ(view->countdownLabel->text, "Ends in 5 s");
    // About 2.5 of the 5 s are left, shown as 3 by rounding up, while the bar stands at half.
    engine.RunSeconds(2.5);
    EXPECT_EQ(view->countdownLabel->text, "Ends in 3 s");
    EXPECT_NEAR(view->countdownBar->fillAmount, 0.5f, 0.01f);
    // An interstitial can be closed before its countdown is over.
    Tap(*view->closeButton);
    EXPECT_FALSE(overlay().showing());
    EXPECT_FALSE(view->cardCanvas->enabled());
}

TEST_F(AdOverlayViewTest, NothingBeneathTheCardCanBePressed) {
    // This button fills the whole screen, so any tap the overlay lets through would land on it.
    engine::Canvas& game = engine::UiKit::CreateCanvas("Game", 100);
    engine::Button& below = engine::UiKit::TextButton(game.gameObject(), engine::UiPlace::Fill(),
                                                      "UNDER THE ADVERTISEMENT");
    int pressedBelow = 0;
    below.onClick.AddListener([&] { ++pressedBelow; });
    Present(false, std::nullopt);
    // This tap must count neither as a press below nor as a click on the card. The single click
    // expected further down comes from the tap on the card itself.
    Tap({100.0f, 100.0f});  // outside the card
    Tap(*view->card);
    EXPECT_EQ(pressedBelow, 0);
    EXPECT_EQ(clicks, 1) << "a press on the card is a click on the advertisement";
    Tap(*view->closeButton);
    // The same point as before now reaches the button, which shows that it was the card that
    // blocked the first tap.
    Tap({100.0f, 100.0f});
    EXPECT_EQ(pressedBelow, 1) << "reachable again once the card is gone";
}

TEST_F(AdOverlayViewTest, ASkippableCardOffersSkipThenClose) {
    Present(true, 3.0);
    // A rewarded card starts with no way out: skip appears only after its 3 s, and close is not
    // offered yet.
    EXPECT_FALSE(view->closeButton->gameObject().activeSelf());
    EXPECT_FALSE(view->skipButton->gameObject().activeSelf());
    EXPECT_EQ(view->countdownLabel->text, "Reward in 5 s");
    engine.RunSeconds(3.0);
    ASSERT_TRUE(view->skipButton->gameObject().activeSelf());
    Tap(*view->skipButton);
    EXPECT_EQ(end, sdk::AdEnd::Skipped);
}

TEST_F(AdOverlayViewTest, AWatchedCardSaysSoAndClosesAsWatched) {
    Present(true, 3.0);
    // The full 5 s of the card, past the 3 s at which skip was offered, so close has taken the
    // place of skip.
    engine.RunSeconds(5.0);
    EXPECT_EQ(view->countdownLabel->text, "Reward earned");
    EXPECT_FALSE(view->skipButton->gameObject().activeSelf());
    ASSERT_TRUE(view->closeButton->gameObject().activeSelf());
    Tap(*view->closeButton);
    EXPECT_EQ(end, sdk::AdEnd::Watched);
}

TEST_F(AdOverlayViewTest, TheBannerIsAStripAlongTheBottomAsTallAsItsSize) {
    // 480 dots per inch over the baseline of 160 gives 3 pixels per density-independent pixel, so
    // the screen is 640 x 360 of them and a strip of 54 is 162 pixels high.
    engine::Device::Current().SetScreenSize(1920, 1080, 480.0f);
    Banner banner("unit/banner", BannerSize::Adaptive(BannerSize::kScreenWidth),
                  BannerEdge::Bottom);
    banner.Load();
    engine.RunSeconds(ad_testing::kLoadSeconds);
    engine->RunFrame();
    ASSERT_TRUE(view->bannerCanvas->enabled());
    const engine::UiRect strip = view->bannerStrip->GetComponent<engine::RectTransform>()->rect();
    // Rects count y upwards, so a minimum of 0 puts the strip on the bottom edge.
    EXPECT_EQ(strip.min.y, 0.0f);
    EXPECT_EQ(strip.width(), kScreen.x);
    EXPECT_EQ(strip.height(), 54.0f * 3.0f) << "54 density-independent pixels at 3 pixels each";
    banner.Hide();
    engine->RunFrame();
    EXPECT_FALSE(view->bannerCanvas->enabled());
}

}  // namespace
