// The advertisement card's countdown, its buttons and how it ends.
#include "sdk/ad_overlay.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds cards whose callbacks write back into this object. The callbacks hold its address, so a
// Recorder must stay in place for as long as its card is up.
struct Recorder {
    int countdownEnds = 0;
    int clicks = 0;
    std::vector<sdk::AdEnd> ends;

    sdk::AdPresentation Card(double seconds, std::optional<double> skipAfter = std::nullopt) {
        sdk::AdPresentation card;
        card.network = "Test Network";
        card.seconds = seconds;
        card.skipAfterSeconds = skipAfter;
        card.onCountdownEnd = [this] { ++countdownEnds; };
        card.onClick = [this] { ++clicks; };
        card.onEnd = [this](sdk::AdEnd end) { ends.push_back(end); };
        return card;
    }
};

TEST(AdOverlayTest, OneCardAtATime) {
    sdk::AdOverlay overlay;
    Recorder a, b;
    EXPECT_TRUE(overlay.Present(a.Card(5.0)));
    // The refused card must leave no trace: closing afterwards ends only the first one, so b hears
    // nothing.
    EXPECT_FALSE(overlay.Present(b.Card(5.0)));
    overlay.Close();
    EXPECT_TRUE(b.ends.empty());
    EXPECT_FALSE(overlay.showing());
}

TEST(AdOverlayTest, TheCountdownEndsOnceAndClosingThenCountsAsWatched) {
    sdk::AdOverlay overlay;
    Recorder r;
    overlay.Present(r.Card(5.0));
    overlay.Advance(4.9);
    EXPECT_EQ(r.countdownEnds, 0);
    EXPECT_NEAR(overlay.remainingSeconds(), 0.1, 1e-9);
    // 4.9 + 0.2 = 5.1 s crosses the 5 s mark. The further 3 s must not report the end a second
    // time.
    overlay.Advance(0.2);
    overlay.Advance(3.0);
    EXPECT_EQ(r.countdownEnds, 1);
    EXPECT_TRUE(overlay.showing()) << "the card waits for its close button";
    overlay.Close();
    EXPECT_EQ(r.ends, (std::vector<sdk::AdEnd>{sdk::AdEnd::Watched}));
}

TEST(AdOverlayTest, ClosingEarlyEndsWithoutTheCountdown) {
    sdk::AdOverlay overlay;
    Recorder r;
    overlay.Present(r.Card(5.0));
    overlay.Advance(2.0);
    overlay.Close();
    // Time that passes after the close must neither run the countdown out nor add a second end.
    overlay.Advance(10.0);
    EXPECT_EQ(r.countdownEnds, 0);
    EXPECT_EQ(r.ends, (std::vector<sdk::AdEnd>{sdk::AdEnd::ClosedEarly}));
}

TEST(AdOverlayTest, SkipIsOfferedOnlyFromItsTimeUntilTheCountdownEnds) {
    struct Case {
        double elapsed;
        std::optional<double> skipAfter;
        bool skips;
    };
    // The card runs 5 s, so skipping from 3 s means 3.0 is included and 5.0 is not. Without a skip
    // time it is not offered even at 4 s.
    for (const Case& c : {Case{1.0, 3.0, false}, Case{3.0, 3.0, true}, Case{4.0, 3.0, true},
                          Case{5.0, 3.0, false}, Case{4.0, std::nullopt, false}}) {
        sdk::AdOverlay overlay;
        Recorder r;
        overlay.Present(r.Card(5.0, c.skipAfter));
        overlay.Advance(c.elapsed);
        EXPECT_EQ(overlay.canSkip(), c.skips) << "after " << c.elapsed << " s";
        // Called even when no skip is on offer, to show that such a call leaves the card up.
        overlay.Skip();
        EXPECT_EQ(overlay.showing(), !c.skips);
        if (c.skips) {
            EXPECT_EQ(r.ends, (std::vector<sdk::AdEnd>{sdk::AdEnd::Skipped}));
        }
    }
}

TEST(AdOverlayTest, AZeroSecondCardHasRunOutAtOnce) {
    sdk::AdOverlay overlay;
    Recorder r;
    overlay.Present(r.Card(0.0));
    // No Advance is needed: presenting the card reports the end of the countdown by itself.
    EXPECT_EQ(r.countdownEnds, 1);
    overlay.Close();
    EXPECT_EQ(r.ends, (std::vector<sdk::AdEnd>{sdk::AdEnd::Watched}));
}

TEST(AdOverlayTest, TheEndListenerMayPutTheNextCardUp) {
    sdk::AdOverlay overlay;
    Recorder first, second;
    sdk::AdPresentation card = first.Card(1.0);
    // Presenting from inside onEnd succeeds only if the overlay has let go of the first card
    // before it calls the listener.
    card.onEnd = [&](sdk::AdEnd) { EXPECT_TRUE(overlay.Present(second.Card(1.0))); };
    overlay.Present(std::move(card));
    overlay.Click();
    overlay.Close();
    EXPECT_EQ(first.clicks, 1);
    // The first Close ended the first card, so what shows now is the second, and the next Close
    // ends that one.
    ASSERT_TRUE(overlay.showing());
    overlay.Close();
    EXPECT_EQ(second.ends.size(), 1u);
}

}  // namespace
