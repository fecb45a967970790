#pragma once
// Draws the advertisement overlay with the interface toolkit: a full-screen
// card (network name, "Advertisement", a countdown, close and skip buttons)
// on a canvas above every other, and the banner as a strip along the bottom of
// the screen on the canvas just below it. The full-screen layer catches every
// press, so nothing underneath can be touched while an advertisement shows.
#include <climits>

#include "engine/core/component.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "sdk/ad_overlay.hpp"

namespace sdk {

class AdOverlayView : public engine::Component {
  public:
    static constexpr int kCardSortOrder = INT_MAX;
    static constexpr int kBannerSortOrder = INT_MAX - 1;

    AdOverlay* overlay = nullptr;

    engine::Canvas* cardCanvas = nullptr;
    engine::Canvas* bannerCanvas = nullptr;
    engine::Image* card = nullptr;  // a press on it is a click on the advertisement
    engine::Text* networkLabel = nullptr;
    engine::Text* noticeLabel = nullptr;     // what the viewer gets, or that it is a test
    engine::Text* countdownLabel = nullptr;  // the seconds left, or that it may close now
    engine::Image* countdownBar = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* skipButton = nullptr;
    engine::Image* bannerStrip = nullptr;
    engine::Text* bannerLabel = nullptr;

    // After Update and the routines, so the frame draws the overlay as it now is.
    void LateUpdate() override { Refresh(); }
    // Shows the card and the banner as the overlay now has them.
    void Refresh();

  private:
    void ShowCard(const AdPresentation& shown);
    void ShowBanner();
};

// Builds the view's persistent objects, hidden until the overlay has something to show.
AdOverlayView& BuildAdOverlayView(AdOverlay& overlay);

}  // namespace sdk
