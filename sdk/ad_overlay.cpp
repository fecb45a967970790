#include "sdk/ad_overlay.hpp"

#include <algorithm>
#include <utility>

namespace sdk {
namespace {
// Frame times summed up fall a hair short of round numbers.
constexpr double kTolerance = 1e-9;
}  // namespace

bool AdOverlay::countdownDone() const {
    return showing() && elapsed_ + kTolerance >= card_->seconds;
}

bool AdOverlay::Present(AdPresentation presentation) {
    if (showing()) return false;
    card_ = std::move(presentation);
    elapsed_ = 0.0;
    countdownReported_ = false;
    if (onShowingChanged) onShowingChanged(true);
    // A card with no countdown has run out the moment it appears.
    Advance(0.0);
    return true;
}

double AdOverlay::remainingSeconds() const {
    return showing() ? std::max(0.0, card_->seconds - elapsed_) : 0.0;
}

bool AdOverlay::canSkip() const {
    return showing() && card_->skipAfterSeconds && !countdownDone() &&
           elapsed_ + kTolerance >= *card_->skipAfterSeconds;
}

void AdOverlay::Advance(double realSeconds) {
    if (!showing()) return;
    elapsed_ += realSeconds;
    if (countdownReported_ || !countdownDone()) return;
    countdownReported_ = true;
    if (card_->onCountdownEnd) card_->onCountdownEnd();
}

void AdOverlay::Close() {
    if (showing()) End(countdownDone() ? AdEnd::Watched : AdEnd::ClosedEarly);
}

void AdOverlay::Skip() {
    if (canSkip()) End(AdEnd::Skipped);
}

void AdOverlay::Click() {
    if (showing() && card_->onClick) card_->onClick();
}

void AdOverlay::End(AdEnd how) {
    // The card is gone before its listener runs, so the listener may present the next one.
    AdPresentation ended = std::move(*card_);
    card_.reset();
    if (onShowingChanged) onShowingChanged(false);
    if (ended.onEnd) ended.onEnd(how);
}

}  // namespace sdk
