// Panels ease in on real time, so they also open in a paused game, start again
// each time they are shown, and take taps from their first frame.
#include "game/util/panel_intro.hpp"

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_kit.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/test_engine.hpp"

using namespace engine;
using game::PanelIntro;

namespace {

// A panel is shown over a paused game, frames are stepped one at a time, and the CanvasGroup's
// alpha and shift are read to follow the fade. SetUp builds the canvas hidden, so each test
// decides the moment of showing and counts frames from there. A button in the middle of the screen
// counts its clicks, which lets Tap prove that input lands at any stage of the fade.
class PanelIntroTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ui_ = &e->AddService(std::make_unique<UiSystem>(UiSystem::Options{.draw = false}));
        ui_->SetScreenSize({1920, 1080});
        canvas_ = &UiKit::CreateCanvas("Pause");
        canvas_->SetEnabled(false);
        intro_ = &canvas_->gameObject().AddComponent<PanelIntro>();
        // Looked up only after PanelIntro has been added; the first test asserts that the group
        // exists.
        group_ = canvas_->gameObject().GetComponent<CanvasGroup>();
        button_ = &UiKit::TextButton(canvas_->gameObject(), UiPlace::At({0.5f, 0.5f}, {400, 120}),
                                     "RESUME");
        button_->onClick.AddListener([this] { ++clicks_; });
        Time::SetTimeScale(0.0f);  // panels open over a paused game
    }
    void TearDown() override { Time::SetTimeScale(1.0f); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) e->RunFrame();
    }
    // The point (960, 540) is the centre of the 1920 by 1080 screen, where the button sits. Press
    // and release are both queued before the single frame that handles them.
    void Tap() {
        for (PointerPhase phase : {PointerPhase::Down, PointerPhase::Up})
            ui_->SubmitPointer({0, {960, 540}, phase});
        e->RunFrame();
    }

    testing_support::TestEngine e;  // 60 frames a second
    UiSystem* ui_ = nullptr;
    Canvas* canvas_ = nullptr;
    PanelIntro* intro_ = nullptr;
    CanvasGroup* group_ = nullptr;
    Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(PanelIntroTest, FadesAndRisesInOverItsDurationOfRealTimeInAPausedGame) {
    ASSERT_NE(group_, nullptr);
    ASSERT_LE(PanelIntro::kDuration, 0.2f);
    Frames(3);
    EXPECT_EQ(group_->alpha, 0.0f) << "a hidden panel waits clear";
    canvas_->SetEnabled(true);
    struct Row {
        int frames;  // since shown, at 1/60 s
        float alphaMin, alphaMax;
    };
    const Row rows[] = {
        {1, 0.05f, 0.35f},  // moving from the first frame
        {5, 0.75f, 0.99f},  // eased out: most of the way by half time
        {10, 0.99f, 1.0f},  // 0.167 s: all but settled
        {11, 1.0f, 1.0f},   // 0.183 s: done
        {30, 1.0f, 1.0f},
    };
    // Row frames count from the showing, so each pass runs only the difference: 1, 4, 5, 1 and 19
    // frames.
    int run = 0;
    // Low enough for the first row to pass; after that the shift must climb strictly towards zero.
    float lastShift = -1e9f;
    for (const Row& row : rows) {
        Frames(row.frames - run);
        run = row.frames;
        EXPECT_GE(group_->alpha, row.alphaMin) << row.frames << " frames";
        EXPECT_LE(group_->alpha, row.alphaMax) << row.frames << " frames";
        // Only the first two rows are certain to be still moving, so the shift is checked just
        // there.
        if (row.alphaMax < 1.0f) {
            EXPECT_LT(group_->shift.y, 0.0f) << "it rises into place from below";
            EXPECT_GT(group_->shift.y, lastShift) << row.frames << " frames";
            lastShift = group_->shift.y;
        }
    }
    EXPECT_EQ(group_->shift, Vec2(0.0f));
}

TEST_F(PanelIntroTest, EachShowingStartsAgainWhetherByCanvasOrByObject) {
    canvas_->SetEnabled(true);
    Frames(20);
    ASSERT_EQ(group_->alpha, 1.0f);
    canvas_->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(group_->alpha, 0.0f);
    canvas_->SetEnabled(true);
    Frames(1);
    EXPECT_LT(group_->alpha, 0.35f) << "shown again: from clear";
    Frames(20);
    // Deactivating the object must clear alpha at once, with no frame run, whereas switching off
    // the canvas was given a frame.
    canvas_->gameObject().SetActive(false);
    EXPECT_EQ(group_->alpha, 0.0f);
    canvas_->gameObject().SetActive(true);
    Frames(1);
    EXPECT_LT(group_->alpha, 0.35f) << "activated again: from clear";
}

TEST_F(PanelIntroTest, ButtonsTakeTapsDuringTheFadeAndAfterIt) {
    canvas_->SetEnabled(true);
    Tap();  // the first frame shown
    EXPECT_LT(group_->alpha, 0.5f);
    EXPECT_EQ(clicks_, 1) << "a tap mid-fade lands";
    // Twenty frames are 0.33 s, past the 0.2 s ceiling on the duration, so this tap meets a
    // settled panel.
    Frames(20);
    Tap();
    EXPECT_EQ(clicks_, 2);
}

}  // namespace
