/*
 * Builds two canvases that outlive scene loads, one for the card and one for the banner strip, and
 * copies the overlay's state into them. BuildAdOverlayView makes the objects and stores their
 * pointers in the view; from then on Refresh writes only texts, bar fill, strip height and
 * visibility. Presses go the other way: the button handlers call the overlay, and the screen
 * follows at the next Refresh. The view holds no advertisement state of its own, so refreshing it
 * more than once a frame does no harm.
 */
#include "sdk/ad_overlay_view.hpp"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/sdf_shapes.hpp"
#include "engine/ui/ui_kit.hpp"
#include "sdk/ad_look.hpp"

namespace sdk {
namespace {

using engine::FontFace;
using engine::TextAnchor;
using engine::UiPlace;
namespace Kit = engine::UiKit;

// The card's close cross, the network's own.
float CloseCross(engine::Vec2 p) {
    using namespace engine::sdf;
    return Union(Stroke(p, {-0.62f, -0.62f}, {0.62f, 0.62f}, 0.15f),
                 Stroke(p, {-0.62f, 0.62f}, {0.62f, -0.62f}, 0.15f));
}
constexpr engine::IconShape kClose{"close", CloseCross};
// An icon this view draws has to be listed here, since this array is what goes to RegisterIcons.
constexpr const engine::IconShape* kIcons[] = {&kClose};
// Registered as the program starts, before any interface makes the atlas.
[[maybe_unused]] const bool kIconsRegistered = engine::ui::RegisterIcons(kIcons);

constexpr engine::Color kScrim{0.0f, 0.0f, 0.0f, 0.78f};
constexpr engine::Color kBannerColor{0.06f, 0.08f, 0.13f, 0.96f};

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which a plain char can hold.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string CountdownText(const AdOverlay& overlay, const AdPresentation& card) {
    if (overlay.countdownDone()) return card.rewarded ? "Reward earned" : "You can close this now";
    // Rounds up, so 4.2 seconds left reads "5 s". The small subtraction absorbs rounding error in
    // the clock: 3.0000000001 becomes just under 3 and shows 3, where a bare ceil would show 4.
    const int seconds = static_cast<int>(std::ceil(overlay.remainingSeconds() - 1e-9));
    return (card.rewarded ? "Reward in " : "Ends in ") + std::to_string(seconds) + " s";
}

std::string NoticeText(const AdPresentation& card) {
    std::string notice =
        card.rewarded ? "Watch to the end to earn your reward" : "Your game goes on after this";
    return card.testAd ? "Test ad  \u00b7  " + notice : notice;
}

// The handlers keep a reference to the overlay, so it must outlive the card's canvas. Labels whose
// text is empty here are filled by ShowCard.
void BuildCard(AdOverlayView& view, AdOverlay& overlay) {
    view.cardCanvas = &Kit::CreateCanvas("Advertisement", AdOverlayView::kCardSortOrder);
    engine::GameObject& root = view.cardCanvas->gameObject();
    engine::DontDestroyOnLoad(root);
    auto& scrim = Kit::Element("Scrim", root, UiPlace::FullScreen()).AddComponent<engine::Image>();
    scrim.color = kScrim;  // catches every press meant for the screens below

    view.card = &Kit::Panel(root, UiPlace::At({0.5f, 0.5f}, {960, 600}), "Card");
    view.card->color.a = 1.0f;  // an advertisement hides what is behind it
    engine::GameObject& card = view.card->gameObject();
    auto& cardButton = card.AddComponent<engine::Button>();
    // The whole card is a button, and a scale of 1 keeps it from shrinking under a press.
    cardButton.pressedScale = 1.0f;
    cardButton.onClick.AddPersistentListener([&overlay] { overlay.Click(); });

    view.networkLabel =
        &Kit::Label(card, UiPlace::At({0, 1}, {700, 60}, {40, -36}), "", FontFace::Display, 44.0f,
                    kAdLook.accent, TextAnchor::MiddleLeft);
    Kit::Label(card, UiPlace::At({0.5f, 0.5f}, {880, 140}, {0, 40}), "Advertisement",
               FontFace::Display, 128.0f);
    view.noticeLabel = &Kit::Label(card, UiPlace::At({0.5f, 0.5f}, {880, 50}, {0, -60}), "",
                                   FontFace::Body, 30.0f, kAdLook.textDim);
    view.countdownLabel =
        &Kit::Label(card, UiPlace::At({0, 0}, {600, 50}, {40, 84}), "", FontFace::BodyBold, 30.0f,
                    kAdLook.text, TextAnchor::MiddleLeft);
    // 880 is the card's width of 960 less 40 on either side.
    view.countdownBar = &Kit::Bar(card, UiPlace::At({0, 0}, {880, 16}, {40, 48}), 0.0f);

    view.closeButton =
        &Kit::RoundIconButton(card, UiPlace::At({1, 1}, {84, 84}, {-28, -28}), kClose);
    view.closeButton->onClick.AddPersistentListener([&overlay] { overlay.Close(); });
    view.skipButton =
        &Kit::TextButton(card, UiPlace::At({1, 0}, {220, 76}, {-40, 70}), "SKIP", false);
    view.skipButton->onClick.AddPersistentListener([&overlay] { overlay.Skip(); });
    view.cardCanvas->SetEnabled(false);
}

// The banner gets no button or handler, so nothing here needs the overlay.
void BuildBanner(AdOverlayView& view) {
    view.bannerCanvas = &Kit::CreateCanvas("Banner", AdOverlayView::kBannerSortOrder);
    // Banner heights are screen pixels, so this canvas lays out in pixels.
    view.bannerCanvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    engine::GameObject& root = view.bannerCanvas->gameObject();
    engine::DontDestroyOnLoad(root);
    // The strip is anchored from the left to the right bottom corner, so its width follows the
    // screen and the 0 adds nothing to it. The height of 50 holds only until ShowBanner writes the
    // banner's own.
    view.bannerStrip = &Kit::Element("Strip", root, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 50}})
                            .AddComponent<engine::Image>();
    view.bannerStrip->color = kBannerColor;
    view.bannerLabel = &Kit::Label(view.bannerStrip->gameObject(), UiPlace::Fill({12, 4}, {12, 4}),
                                   "", FontFace::BodyBold, 20.0f, kAdLook.textDim);
    // The strip's height varies with the banner, so the text is left to fit itself to it.
    view.bannerLabel->settings.bestFit = true;
    view.bannerCanvas->SetEnabled(false);
}

}  // namespace

// Uses the overlay and widget pointers without checking them, so it may run only once
// BuildAdOverlayView has set them all. A hidden card keeps its old texts; ShowCard rewrites them
// in the same call that shows the canvas again.
void AdOverlayView::Refresh() {
    const AdPresentation* shown = overlay->card();
    cardCanvas->SetEnabled(shown != nullptr);
    if (shown) ShowCard(*shown);
    ShowBanner();
}

void AdOverlayView::ShowCard(const AdPresentation& shown) {
    networkLabel->text = Upper(shown.network);
    noticeLabel->text = NoticeText(shown);
    countdownLabel->text = CountdownText(*overlay, shown);
    // The share of the countdown already run: with 4 of 10 seconds left, 1 - 4 / 10 fills 0.6 of
    // the bar. A card of no length counts as finished, which also avoids dividing by zero.
    countdownBar->fillAmount =
        shown.seconds > 0.0 ? static_cast<float>(1.0 - overlay->remainingSeconds() / shown.seconds)
                            : 1.0f;
    // A skippable advertisement offers skip, and close only once it has run out.
    const bool skippable = shown.skipAfterSeconds.has_value();
    // A card without a skip time has its close button from the start, even while the countdown
    // runs.
    closeButton->gameObject().SetActive(!skippable || overlay->countdownDone());
    skipButton->gameObject().SetActive(overlay->canSkip());
}

void AdOverlayView::ShowBanner() {
    const std::optional<BannerStrip>& banner = overlay->banner();
    // Set before the early return, so that a banner taken away is also hidden.
    bannerCanvas->SetEnabled(banner.has_value());
    if (!banner) return;
    // Both vertical anchors of the strip sit on the bottom edge, so sizeDelta.y is its full
    // height.
    bannerStrip->GetComponent<engine::RectTransform>()->sizeDelta.y =
        static_cast<float>(banner->heightPixels);
    bannerLabel->text = Upper(banner->network) + "  \u00b7  Advertisement" +
                        (banner->testAd ? "  \u00b7  Test ad" : "");
}

// Each call builds a new set of objects, so the caller must call it once and keep the result, as
// AdRuntime does with view_. Both scopes last to the end of the function, so the card and the
// banner are built under the same engine and look.
AdOverlayView& BuildAdOverlayView(AdOverlay& overlay) {
    engine::Engine::BuildScope scope(engine::Engine::Current());
    const Kit::StyleScope look(kAdLook);
    engine::GameObject& root = engine::CreateObject("Ad Overlay");
    engine::DontDestroyOnLoad(root);
    auto& view = root.AddComponent<AdOverlayView>();
    // Set before the view is returned, because Refresh reads the overlay at once.
    view.overlay = &overlay;
    BuildCard(view, overlay);
    BuildBanner(view);
    return view;
}

}  // namespace sdk
