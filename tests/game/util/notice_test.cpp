// A short message shows over whatever is on screen, on real time, lets taps
// through, fits a portrait phone and goes away by itself.
#include "game/util/notice.hpp"

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_kit.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/test_engine.hpp"

using namespace engine;
using game::Notice;

namespace {

// Messages are raised through the static calls of Notice above a canvas with one button, and the
// tests follow their text, fade, order, place and width as frames run. SetUp lays the interface
// out on a 1920 by 1080 screen without drawing it, and clicks_ counts the presses that reach the
// button below. Show replaces the current message at once, whereas Queue waits until it has gone.
// Pop, hold and fade times add up to one message's whole stay. TearDown restores the static time
// scale, which the pause test sets to zero.
class NoticeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ui_ = &e->AddService(std::make_unique<UiSystem>(UiSystem::Options{.draw = false}));
        ui_->SetScreenSize({1920, 1080});
        Canvas& panel = UiKit::CreateCanvas("Garage", 40);
        button_ =
            &UiKit::TextButton(panel.gameObject(), UiPlace::At({0.5f, 0.5f}, {900, 300}), "BUY");
        button_->onClick.AddListener([this] { ++clicks_; });
        e->RunFrame();
    }
    void TearDown() override { Time::SetTimeScale(1.0f); }

    // The point is the centre of a 1920 by 1080 screen, where the button lies, so it suits that
    // screen size. Down and up are both submitted before the frame that handles them.
    void Tap() {
        for (PointerPhase phase : {PointerPhase::Down, PointerPhase::Up})
            ui_->SubmitPointer({0, {960, 540}, phase});
        e->RunFrame();
    }
    // Lays out first so that the rectangle matches the current words. Call it only after a message
    // has been shown, as the pill is looked up by name.
    UiRect PillRect() {
        ui_->Layout();
        return e->Find("Pill")->GetComponent<RectTransform>()->rect();
    }

    testing_support::TestEngine e;  // 60 frames a second
    UiSystem* ui_ = nullptr;
    Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(NoticeTest, ShowsOverAPausedGameForItsTimeThenGoes) {
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(Notice::Showing(), "");
    Notice::Show("NOT ENOUGH COINS");
    e->RunFrame();
    EXPECT_EQ(Notice::Showing(), "NOT ENOUGH COINS");
    auto* group = e->Find("Notice")->GetComponent<CanvasGroup>();
    const float total = Notice::kPopSeconds + Notice::kHoldSeconds + Notice::kFadeSeconds;
    // The extra 0.05 seconds is three frames, enough to be past the pop and into the hold.
    e.RunSeconds(Notice::kPopSeconds + 0.05);
    EXPECT_EQ(group->alpha, 1.0f) << "fully shown once it has popped in";
    // Adding the whole hold to that small lead puts the clock just inside the fade, where alpha
    // lies between 0 and 1.
    e.RunSeconds(Notice::kHoldSeconds);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f) << "fading at the end";
    EXPECT_EQ(Notice::Showing(), "NOT ENOUGH COINS");
    // What remains is the fade time, and the lead from before carries the clock past the end.
    e.RunSeconds(total - Notice::kPopSeconds - Notice::kHoldSeconds);
    EXPECT_EQ(Notice::Showing(), "");
}

TEST_F(NoticeTest, ANewMessageReplacesTheOneShowingAndHoldsAgain) {
    Notice::Show("FINISH LEVEL 2 FIRST");
    e.RunSeconds(Notice::kHoldSeconds);
    Notice::Show("NOT ENOUGH COINS");
    // By now twice the hold time has passed since the first message, so the second is still up
    // only because its own time began afresh.
    e.RunSeconds(Notice::kHoldSeconds);
    EXPECT_EQ(Notice::Showing(), "NOT ENOUGH COINS");
    EXPECT_EQ(e->FindObjectsOfType<Notice>().size(), 1u) << "one layer for every message";
}

TEST_F(NoticeTest, QueuedMessagesWaitTheirTurnInOrder) {
    const double total = Notice::kPopSeconds + Notice::kHoldSeconds + Notice::kFadeSeconds;
    Notice::Queue("MISSION DONE");  // nothing showing: at once
    e->RunFrame();
    Notice::Queue("ACHIEVEMENT: MARATHON");
    Notice::Queue("ACHIEVEMENT: TUNED");
    // With the one frame already run, this stops just short of the first message's end.
    e.RunSeconds(total - 0.1);
    EXPECT_EQ(Notice::Showing(), "MISSION DONE") << "the first keeps its whole time";
    // Crosses that end by about a tenth of a second. Each later wait of one whole stay lands
    // equally far into the next message, or after the last one.
    e.RunSeconds(0.2);
    EXPECT_EQ(Notice::Showing(), "ACHIEVEMENT: MARATHON");
    e.RunSeconds(total);
    EXPECT_EQ(Notice::Showing(), "ACHIEVEMENT: TUNED");
    e.RunSeconds(total);
    EXPECT_EQ(Notice::Showing(), "");
}

TEST_F(NoticeTest, NewsOfTheRunStandsAboveTheRoadNoWiderThanTheHudLeaves) {
    const std::string longest = "MISSION DONE: NITRO FOR THIRTY SECONDS IN ONE RUN, TWO-WAY";
    Notice::Queue(longest);
    e.RunSeconds(0.5);
    const UiRect middle = PillRect();
    // Lets the first message run out, so the next one queued shows at once and not after a wait.
    e.RunSeconds(Notice::kHoldSeconds + Notice::kFadeSeconds);
    Notice::Queue(longest, Notice::Place::kAboveTheRoad);
    e.RunSeconds(0.5);
    const UiRect high = PillRect();
    // Heights count upwards: 540 is the middle of the screen, and the high pill needs its centre
    // above 700 and its top edge below 930.
    EXPECT_FLOAT_EQ(middle.center().y, 540.0f);
    EXPECT_GT(high.center().y, 700.0f) << "over the sky";
    EXPECT_LT(high.max.y, 1080.0f - 150.0f) << "under the HUD's top row";
    EXPECT_LT(high.width(), middle.width()) << "clear of the corner panels";
}

TEST_F(NoticeTest, TapsPassThroughToTheScreenBelow) {
    Notice::Show("NO VIDEO RIGHT NOW");
    e->RunFrame();
    Tap();
    EXPECT_EQ(clicks_, 1);
}

TEST_F(NoticeTest, ThePillFitsItsWordsAndThePortraitScreen) {
    Notice::Show("OK");
    e.RunSeconds(0.5);
    const float shortWidth = PillRect().width();
    Notice::Show("NOT ENOUGH COINS");
    e.RunSeconds(0.5);
    const float longWidth = PillRect().width();
    EXPECT_GT(longWidth, shortWidth + 200.0f) << "sized to its words";

    ui_->SetScreenSize({1080, 1920});
    Notice::Show("THIS MESSAGE IS FAR TOO LONG FOR ANY PHONE HELD UPRIGHT IN ONE LINE");
    e.RunSeconds(0.5);
    const UiRect pill = PillRect();
    // The pill is compared with the notice's own rectangle and not with 1080 pixels, so the check
    // holds whatever scale the canvas uses.
    const UiRect screen = e->Find("Notice")->GetComponent<RectTransform>()->rect();
    EXPECT_GT(pill.min.x, screen.min.x);
    EXPECT_LT(pill.max.x, screen.max.x);
}

}  // namespace
