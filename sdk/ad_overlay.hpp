#pragma once
// What the stand-in networks put on screen, as plain state: at most one
// full-screen advertisement card (network name, countdown, close and perhaps
// skip) and the banner strip. The view draws it above every canvas; tests and
// scripted drivers press its buttons through Close, Skip and Click.
#include <functional>
#include <optional>
#include <string>

namespace sdk {

// How a full-screen advertisement went away.
enum class AdEnd {
    Watched,      // closed after the countdown ran out
    ClosedEarly,  // closed while the countdown was still running
    Skipped,      // skipped while the countdown was still running
};

struct AdPresentation {
    std::string network;  // shown on the card
    bool rewarded = false;
    bool testAd = false;   // the card says it is a test advertisement
    double seconds = 5.0;  // countdown, in real seconds
    // Skip is offered once this much has run; none when empty.
    std::optional<double> skipAfterSeconds;
    std::function<void()> onCountdownEnd;  // once, when the countdown reaches zero
    std::function<void()> onClick;         // each click on the card
    std::function<void(AdEnd)> onEnd;      // once, when the card goes
};

struct BannerStrip {
    std::string network;
    int heightPixels = 0;
    bool testAd = false;
};

class AdOverlay {
  public:
    // Puts the card up; refused (false) while another card is showing.
    bool Present(AdPresentation presentation);
    bool showing() const { return card_.has_value(); }
    // The card on screen, or null.
    const AdPresentation* card() const { return card_ ? &*card_ : nullptr; }
    double remainingSeconds() const;
    bool countdownDone() const;
    bool canSkip() const;

    // Runs the countdown on by real seconds.
    void Advance(double realSeconds);
    // The close button: always there.
    void Close();
    // The skip button: only while skip is offered; otherwise nothing happens.
    void Skip();
    void Click();

    // The banner strip at the bottom of the screen; one banner at a time.
    void ShowBanner(BannerStrip strip) { banner_ = std::move(strip); }
    void HideBanner() { banner_.reset(); }
    const std::optional<BannerStrip>& banner() const { return banner_; }

    // Told when a card comes up (true) and goes (false, before its listener runs).
    std::function<void(bool showing)> onShowingChanged;

  private:
    void End(AdEnd how);

    std::optional<AdPresentation> card_;
    double elapsed_ = 0.0;
    bool countdownReported_ = false;
    std::optional<BannerStrip> banner_;
};

}  // namespace sdk
