// The overlay drawn over a sample screen through an offscreen GL ES context:
// the card on top of every canvas, the rest of the screen dimmed, the banner
// along the bottom. With LANESHIFT_SCREENSHOT_DIR set, the frames are written
// there as PNGs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ad_fixture.hpp"
#include "engine/ui/ui_system.hpp"
#include "sample_menu.hpp"
#include "sdk/roadside_ads.hpp"
#include "support/offscreen_gl.hpp"

namespace {

using namespace engine;
using namespace sdk::roadside_ads;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Layout units of the 1920 x 1080 reference to pixels.
constexpr float kUnit = kWidth / 1920.0f;

float Brightness(const Color& c) {
    return (c.r + c.g + c.b) / 3.0f;
}

class AdOverlayDrawTest : public ad_testing::AdFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        UiSystem& ui = engine->AddService(std::make_unique<UiSystem>());
        ASSERT_TRUE(ui.drawing());
        ui.SetScreenSize({kWidth, kHeight});
        engine::Device::Current().SetScreenSize(kWidth, kHeight, 320.0f);
        ad_testing::BuildSampleMenu();
    }

    void Draw() {
        gl.Clear({0, 0, 0, 1});
        engine->RunFrame();
    }

    void Save(const char* name) {
        if (const char* dir = std::getenv("LANESHIFT_SCREENSHOT_DIR")) {
            EXPECT_TRUE(gl.WritePng(std::string(dir) + "/" + name));
        }
    }

    template <class Ad>
    void LoadAndShow(Ad& ad, double watchSeconds) {
        ad.Load();
        engine.RunSeconds(ad_testing::kLoadSeconds);
        ad.Show();
        engine.RunSeconds(watchSeconds);
        Draw();
    }

    testing_support::OffscreenGl gl{kWidth, kHeight};
};

TEST_F(AdOverlayDrawTest, TheInterstitialCardCoversTheScreenAboveItsCanvases) {
    Draw();
    // Top left: the sample screen's sky, well outside the card.
    const Color skyBefore = gl.PixelAtBottomLeft(40, kHeight - 40);
    ASSERT_GT(Brightness(skyBefore), 0.3f);

    Interstitial interstitial(runtime->settings().testUnits.interstitial);
    LoadAndShow(interstitial, 1.2);
    Save("ads-interstitial.png");
    EXPECT_LT(Brightness(gl.PixelAtBottomLeft(40, kHeight - 40)), Brightness(skyBefore) * 0.35f)
        << "the screen beneath is dimmed";
    // Inside the card's left edge: its blue-black panel, above the sample's own canvas.
    const Color card =
        gl.PixelAtBottomLeft(static_cast<int>(kWidth / 2 - 440 * kUnit), kHeight / 2 + 60);
    EXPECT_LT(Brightness(card), 0.2f);
    EXPECT_GT(card.b, card.r);

    runtime->overlay().Close();
    Draw();
    EXPECT_NEAR(Brightness(gl.PixelAtBottomLeft(40, kHeight - 40)), Brightness(skyBefore), 0.02f)
        << "gone once closed";
}

TEST_F(AdOverlayDrawTest, TheRewardedCardFillsItsCountdownBarAsItRuns) {
    RewardedVideo rewarded(runtime->settings().testUnits.rewarded);
    LoadAndShow(rewarded, runtime->settings().rewardedSeconds * 0.6);
    Save("ads-rewarded.png");
    // The bar runs along the card's bottom, 880 units wide from 40 units in.
    const int barY = static_cast<int>(kHeight / 2 - (300 - 56) * kUnit);
    const int left = static_cast<int>(kWidth / 2 - (480 - 40) * kUnit);
    const Color filled = gl.PixelAtBottomLeft(left + static_cast<int>(880 * 0.3f * kUnit), barY);
    const Color unfilled = gl.PixelAtBottomLeft(left + static_cast<int>(880 * 0.9f * kUnit), barY);
    EXPECT_GT(filled.r, filled.b + 0.4f) << "the warm accent";
    EXPECT_LT(unfilled.r, 0.5f) << "the track";
}

TEST_F(AdOverlayDrawTest, TheBannerIsAStripAlongTheBottom) {
    Banner banner(runtime->settings().testUnits.banner,
                  BannerSize::Adaptive(BannerSize::kScreenWidth), BannerEdge::Bottom);
    banner.Load();
    engine.RunSeconds(ad_testing::kLoadSeconds);
    Draw();
    Save("ads-banner.png");
    // 640 x 360 density-independent pixels at 2 pixels each: a 54 dp strip is 108 pixels.
    const Color inStrip = gl.PixelAtBottomLeft(20, 100);
    const Color aboveStrip = gl.PixelAtBottomLeft(20, 116);
    EXPECT_LT(Brightness(inStrip), 0.15f);
    EXPECT_GT(Brightness(aboveStrip), Brightness(inStrip) + 0.2f);
}

}  // namespace
