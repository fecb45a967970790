// The secondary network's stand-in: initialisation, loads and shows by
// placement, and what its listeners hear.
#include "sdk/placement_ads.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ad_fixture.hpp"

namespace {

using namespace sdk::placement_ads;
using ad_testing::kInitSeconds;
using ad_testing::kLoadSeconds;

// Writes down every callback as one line.
class RecordingListener : public StartListener, public FetchListener, public ShowListener {
  public:
    // One list serves all three interfaces, so it also keeps the order between start, load and
    // show callbacks, which separate lists would lose.
    std::vector<std::string> heard;

    void Started() override { heard.push_back("init complete"); }
    void StartFailed(StartError error, const std::string&) override {
        heard.push_back(error == StartError::BadAccount ? "init failed: argument"
                                                        : "init failed: internal");
    }
    void Fetched(const std::string& p) override { heard.push_back("loaded " + p); }
    void FetchFailed(const std::string& p, FetchError error, const std::string&) override {
        heard.push_back("load failed " + p +
                        (error == FetchError::NoFill ? ": no fill" : ": not initialised"));
    }
    void ShowFailed(const std::string& p, ShowError error, const std::string&) override {
        // Indexed by the number behind ShowError, so the names must stay in the order of its
        // enumerators. An enumerator added without a name here would read past the end of the
        // array.
        static const char* const kNames[] = {": not initialised", ": not ready",
                                             ": already showing"};
        heard.push_back("show failed " + p + kNames[static_cast<int>(error)]);
    }
    void ShowStarted(const std::string& p) override { heard.push_back("start " + p); }
    void Clicked(const std::string& p) override { heard.push_back("click " + p); }
    void ShowEnded(const std::string& p, ViewEnd state) override {
        heard.push_back(p + (state == ViewEnd::Watched ? " completed" : " skipped"));
    }

    // Hands over the lines and leaves the list empty, so the next check sees only what was heard
    // since this one.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

using Lines = std::vector<std::string>;

class PlacementAdsTest : public ad_testing::AdFixture {
  protected:
    // Start has to complete before Fetch, since a fetch on a network not yet started fails. The
    // final Take() drops the lines from both steps, so a test begins with an empty list and a
    // loaded placement.
    void InitialiseAndLoad(const std::string& placement) {
        Placements::Start("laneshift-test", true, &listener);
        engine.RunSeconds(kInitSeconds);
        Placements::Fetch(placement, &listener);
        engine.RunSeconds(kLoadSeconds);
        listener.Take();
    }

    RecordingListener listener;
};

TEST_F(PlacementAdsTest, StartingNeedsAnAccountOfLettersDigitsAndDashes) {
    // Each id breaks the rule in one way: empty, a space, an underscore, a slash. Failed starts
    // must not block the valid one made after the loop.
    for (const char* id : {"", "lane shift", "lane_shift", "laneshift/test"}) {
        Placements::Start(id, false, &listener);
        engine.RunSeconds(kInitSeconds);
        EXPECT_EQ(listener.Take(), Lines{"init failed: argument"}) << '"' << id << '"';
    }
    EXPECT_FALSE(Placements::started());
    Placements::Start("laneshift-test", true, &listener);
    // Stopping 0.1 s short and then running that 0.1 s pins the completion to kInitSeconds,
    // neither earlier nor later.
    engine.RunSeconds(kInitSeconds - 0.1);
    EXPECT_TRUE(listener.heard.empty());
    engine.RunSeconds(0.1);
    EXPECT_EQ(listener.Take(), Lines{"init complete"});
    EXPECT_TRUE(Placements::started());
    EXPECT_TRUE(Placements::testMode());
}

TEST_F(PlacementAdsTest, LoadingBeforeInitialisationFails) {
    Placements::Fetch("video", &listener);
    // The refusal does not take the time of a load: one frame is enough to hear it.
    engine->RunFrame();
    EXPECT_EQ(listener.Take(), Lines{"load failed video: not initialised"});
}

TEST_F(PlacementAdsTest, APlacementIsReadyOnceLoadedAndAShowUsesItUp) {
    InitialiseAndLoad("video");
    EXPECT_TRUE(Placements::ready("video"));
    EXPECT_FALSE(Placements::ready("rewardedVideo"));
    Placements::Show("video", &listener);
    // The load is used up as soon as the card goes up, not when it closes.
    EXPECT_FALSE(Placements::ready("video"));
    ASSERT_TRUE(overlay().showing());
    EXPECT_EQ(overlay().card()->network, "Placement Ads");
    EXPECT_TRUE(overlay().card()->testAd);
    engine->RunFrame();
    overlay().Click();
    // These five seconds cover the countdown of this card, so Close() reports it as completed.
    // Closing before the countdown is done reports skipped, as a later test does with the same
    // placement.
    engine.RunSeconds(5.0);
    overlay().Close();
    engine->RunFrame();
    // All three lines arrive in the one frame after the card has gone, in the order in which the
    // events took place.
    EXPECT_EQ(listener.Take(), (Lines{"start video", "click video", "video completed"}));
}

TEST_F(PlacementAdsTest, SkippingReportsSkipped) {
    InitialiseAndLoad("rewardedVideo");
    Placements::Show("rewardedVideo", &listener);
    EXPECT_TRUE(overlay().card()->rewarded);
    engine.RunSeconds(3.0);
    overlay().Skip();
    engine->RunFrame();
    EXPECT_EQ(listener.Take(), (Lines{"start rewardedVideo", "rewardedVideo skipped"}));
}

TEST_F(PlacementAdsTest, ShowFailuresAreReportedNotShown) {
    Placements::Show("video", &listener);
    engine->RunFrame();
    EXPECT_EQ(listener.Take(), Lines{"show failed video: not initialised"});

    InitialiseAndLoad("video");
    Placements::Show("rewardedVideo", &listener);
    engine->RunFrame();
    EXPECT_EQ(listener.Take(), Lines{"show failed rewardedVideo: not ready"});

    Placements::Fetch("rewardedVideo", &listener);
    engine.RunSeconds(kLoadSeconds);
    // Both placements are loaded by now, so the second show can be refused only because a card is
    // already up.
    Placements::Show("video", &listener);
    Placements::Show("rewardedVideo", &listener);
    engine->RunFrame();
    // This line was heard before the card went up. What the two shows have to report is still
    // waiting.
    EXPECT_EQ(listener.Take(), Lines{"loaded rewardedVideo"})
        << "the game behind the card hears nothing until it has gone";
    overlay().Close();
    engine->RunFrame();
    EXPECT_EQ(listener.Take(), (Lines{"start video", "show failed rewardedVideo: already showing",
                                      "video skipped"}));
    // A refused show does not use up its load, so the placement can be shown later.
    EXPECT_TRUE(Placements::ready("rewardedVideo"));
}

TEST_F(PlacementAdsTest, ALoadWithoutFillFailsAndLeavesThePlacementUnready) {
    Placements::Start("laneshift-test", false, &listener);
    engine.RunSeconds(kInitSeconds);
    runtime->SetFillMode(sdk::FillMode::Never);
    Placements::Fetch("video", &listener);
    engine.RunSeconds(kLoadSeconds);
    EXPECT_EQ(listener.Take(), (Lines{"init complete", "load failed video: no fill"}));
    EXPECT_FALSE(Placements::ready("video"));
}

TEST_F(PlacementAdsTest, ADestroyedListenerHearsNothing) {
    auto gone = std::make_unique<RecordingListener>();
    Placements::Start("laneshift-test", false, gone.get());
    // The start is still pending and was given only a raw pointer. The listener's destruction must
    // be noticed before the callback comes due.
    gone.reset();
    engine.RunSeconds(kInitSeconds);  // would call into freed memory
    EXPECT_TRUE(Placements::started()) << "the SDK itself still starts";

    // Starts a network that is already started, now with the fixture's own listener, which must
    // still lead to a loaded placement.
    InitialiseAndLoad("video");
    auto viewer = std::make_unique<RecordingListener>();
    Placements::Show("video", viewer.get());
    // Destroyed while the card is up, so the callback for the start of the show is still waiting
    // as well as the one for its end.
    viewer.reset();
    overlay().Close();  // its end would go to the freed listener
    engine->RunFrame();
    EXPECT_FALSE(overlay().showing());
}

class OfflinePlacementAdsTest : public ad_testing::AdFixture {
  protected:
    OfflinePlacementAdsTest() : AdFixture(false) {}
    RecordingListener listener;
};

TEST_F(OfflinePlacementAdsTest, InitialisationFailsWithoutANetwork) {
    Placements::Start("laneshift-test", false, &listener);
    engine.RunSeconds(kInitSeconds);
    // The account id is well formed, so the failure is reported as internal rather than as a bad
    // argument.
    EXPECT_EQ(listener.Take(), Lines{"init failed: internal"});
    EXPECT_FALSE(Placements::started());
}

}  // namespace
