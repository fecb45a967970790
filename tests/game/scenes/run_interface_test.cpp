// The run's interface: every label, panel and button the GameManager and
// PlayerInput read is there, the hold buttons take two fingers at once, the
// layout holds from phones in both orientations to tablets, and the panels
// draw.
#include "game/scenes/run/run_interface.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/base/profile_keys.hpp"
#include "game/modes/challenges.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/revive.hpp"
#include "game/vehicle/player_input.hpp"
#include "support/game/run_panels.hpp"
#include "support/offscreen_gl.hpp"

using namespace engine;
using game::GameManager;
using game::PlayerInput;
using game::UIController;

namespace {

using testing_support::RunPanels;
using testing_support::ShowChallenge;

// The rectangle is in canvas units with y growing upwards, not in screen pixels. The object must
// carry a RectTransform, as the pointer is used unchecked.
UiRect RectOf(const GameObject& o) {
    return o.GetComponent<RectTransform>()->rect();
}
// A name that is not found fails the test but does not stop it. The default rectangle lets a loop
// over many names go on and report the others too.
UiRect RectOf(RunPanels& run, const std::string& name) {
    GameObject* o = run.engine.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? RectOf(*o) : UiRect{};
}
// A pointer at the centre of an element, in top-left screen pixels.
void Pointer(RunPanels& run, int id, const GameObject& target, PointerPhase phase) {
    // Two conversions lie between a layout rectangle and a touch: canvas units are scaled to
    // pixels, then y is flipped. At a scale of 1 on a screen 1080 high, a centre 100 above the
    // bottom is submitted at y = 980. The scale is the gameplay canvas's, so the target has to sit
    // on that canvas or on one scaled alike.
    const Vec2 c = RectOf(target).center();
    const float scale = run.gm->gameplay->ScaleFactorFor(run.ui.screenSize());
    run.ui.SubmitPointer({id, {c.x * scale, run.ui.screenSize().y - c.y * scale}, phase});
}

// Touching edges count as inside, so an element flush with the screen's border passes.
bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}
// The comparisons are strict, so neighbours that share an edge do not overlap: spans 0 to 100 and
// 100 to 200 are apart. They must cross on both axes to count.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The close-call flash goes after 1.2 real seconds, also in a hit's slow motion.
TEST(RunInterface, TheCloseCallFlashHidesOnRealTime) {
    RunPanels run({1920, 1080});
    run.gm->closeCall->SetActive(true);
    engine::Time::SetTimeScale(0.2f);
    // At 60 frames a second, 66 frames are 1.1 s and the 12 after them make 1.3 s, one on each
    // side of the limit. In time slowed to 0.2 only 0.26 s would have passed by then, so a flash
    // timed on game time would still be showing.
    run.engine.RunFrames(66);
    EXPECT_TRUE(run.gm->closeCall->activeSelf());
    run.engine.RunFrames(12);
    EXPECT_FALSE(run.gm->closeCall->activeSelf());
    // The scale is set through a static call rather than on this run, so it is put back to keep
    // the slow motion out of the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

// Checks the freshly built interface before any frame has run, so what it sees is the state the
// GameManager starts from.
TEST(RunInterface, SetsEveryFieldTheRunReadsAndStartsOnTheCountdown) {
    RunPanels run({1920, 1080});
    GameManager& gm = *run.gm;
    const std::vector<Text*> labels = {gm.resumecounterText,
                                       gm.speedText,
                                       gm.distanceText,
                                       gm.scoreText,
                                       gm.hitCountText,
                                       gm.percentageText,
                                       gm.beforeReasonText,
                                       gm.afterReasonText,
                                       gm.go_totalCarsEquippedText,
                                       gm.go_totalDistanceText,
                                       gm.go_totalChallengesText,
                                       gm.go_DistanceText,
                                       gm.go_CloseCallText,
                                       gm.go_OverSpeedText,
                                       gm.go_CollectedCoinsText,
                                       gm.go_DistanceRewardText,
                                       gm.go_CloseCallRewardText,
                                       gm.go_OverSpeedRewardText,
                                       gm.go_CollectedCoinsRewardText,
                                       gm.go_TotalText,
                                       gm.pause_totalCarsEquippedText,
                                       gm.pause_totalDistanceText,
                                       gm.pause_totalChallengesText};
    // EXPECT rather than ASSERT, so one pass reports every missing label. The number in the
    // message is the label's place in the list above, counted from 0.
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_NE(labels[i], nullptr) << "label " << i;
    for (GameObject* o :
         {gm.challenges, gm.revive, gm.brokenGlass, gm.playAgainButton, gm.skipButton,
          gm.nextButton, gm._2xButton, gm.healthBarHolder, gm.closeCall}) {
        // These have to stop the test when null, because some of the objects are dereferenced
        // further down.
        ASSERT_NE(o, nullptr);
    }
    for (UIController* hold : run.holdButtons()) ASSERT_NE(hold, nullptr);

    // Only the countdown shows at first; the GameManager takes it from there.
    for (Canvas* c : run.panels()) {
        ASSERT_NE(c, nullptr);
        // One comparison covers both cases: the countdown canvas must be on, and each other canvas
        // must be off.
        EXPECT_EQ(c->enabled(), c == gm.resumecounter) << c->gameObject().name();
    }
    // activeSelf is the object's own flag, so these must be switched off themselves and not merely
    // sit on a canvas that is disabled.
    for (GameObject* hidden : {gm.revive, gm.closeCall, gm.healthBarHolder, gm.challenges}) {
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    }
    ASSERT_NE(gm.revive->GetComponent<game::Revive>(), nullptr);
    EXPECT_NE(gm.revive->GetComponent<game::Revive>()->_text, nullptr);
    EXPECT_EQ(gm.healthBarFillImage->fillMethod, Image::FillMethod::Horizontal);
    // A fill of 1 is the whole bar, so the run starts with the health bar full.
    EXPECT_FLOAT_EQ(gm.healthBarFillImage->fillAmount, 1.0f);
    for (Slider* s : {gm.musicSlider, gm.sfxSlider}) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->minValue, 0.0f);
        EXPECT_EQ(s->maxValue, 1.0f);
        // Exactly one listener: with none the slider would move without effect, and with two each
        // change would be handled twice.
        EXPECT_EQ(s->onValueChanged.listenerCount(), 1);
    }
    // An endless run ends with play again and the doubled reward.
    const std::pair<GameObject*, bool> endButtons[] = {{gm.playAgainButton, true},
                                                       {gm._2xButton, true},
                                                       {gm.nextButton, false},
                                                       {gm.skipButton, false}};
    for (const auto& [button, shown] : endButtons) {
        EXPECT_EQ(button->activeSelf(), shown) << button->name();
    }
    EXPECT_EQ(gm.playAgainButton->GetComponent<Button>()->onClick.listenerCount(), 1);
    // The next button is hidden in an endless run but must already be wired, since showing it
    // later only changes its active flag.
    EXPECT_EQ(gm.nextButton->GetComponent<Button>()->onClick.listenerCount(), 1);
    // The rewarded buttons wait for the advertisement flow.
    for (Button* b : {run.built.reviveButton, run.built.skipButton, run.built.doubleRewardButton}) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->onClick.listenerCount(), 0);
    }
    // The same button is reached by two routes, as a component in the built interface and as an
    // object in the GameManager. Both must lead to one object, or a listener could be added to a
    // button other than the one being shown.
    EXPECT_EQ(&run.built.skipButton->gameObject(), gm.skipButton);
    EXPECT_EQ(&run.built.doubleRewardButton->gameObject(), gm._2xButton);
}

TEST(RunInterface, TheGameOverLinksOpenTheRunsAddressesOnlineOrNot) {
    RunPanels run({1920, 1080});
    // The network is reported as unreachable and opening is turned off, yet the device must still
    // list the addresses it was asked for. That list is what the test compares.
    auto& device = run.engine.AddService(
        std::make_unique<Device>(DeviceOverrides{.networkReachable = false, .openUrls = false}));
    // The links are assigned after the panels were built, so the test passes only if the buttons
    // look them up when clicked.
    run.gm->links = {.moreGames = "https://a.example/games",
                     .privacyPolicy = "https://a.example/privacy",
                     .storeDetails = "https://store.example/details"};
    // Buttons are picked by their caption and their onClick is invoked directly, so the game-over
    // panel need not be showing. Changing one of these captions means changing it here too, or the
    // click is left out and the lists differ.
    for (Button* b : run.gm->gameover->gameObject().GetComponentsInChildren<Button>(true)) {
        const Text* caption = b->GetComponentInChildren<Text>(true);
        if (!caption) continue;  // an icon button
        if (caption->text == "MORE GAMES" || caption->text == "PRIVACY POLICY" ||
            caption->text == "RATE US")
            b->onClick.Invoke();
    }
    // The whole list is compared, so the order in which the buttons are found matters, and an
    // extra or repeated address fails as well. The store address gets the application's identifier
    // appended as its id parameter.
    const std::vector<std::string> expected{
        "https://a.example/games", "https://a.example/privacy",
        "https://store.example/details?id=" + device.appIdentifier()};
    EXPECT_EQ(device.openedUrls(), expected);
}

TEST(RunInterface, EachHoldButtonHoldsItsOwnControllerAndTwoFingersHoldTwo) {
    RunPanels run({1920, 1080});
    // The run starts with only the countdown canvas on, so the display has to be shown before its
    // buttons can take a press.
    run.Show(run.gm->gameplay);
    run.engine.RunFrame();
    const std::vector<UIController*> holds = run.holdButtons();
    for (size_t i = 0; i < holds.size(); ++i) {
        Pointer(run, 1, holds[i]->gameObject(), PointerPhase::Down);
        run.engine.RunFrame();
        // Every controller is looked at for each press, not just the pressed one. This catches a
        // button wired to its neighbour's controller, or one press that holds two.
        for (size_t j = 0; j < holds.size(); ++j) {
            EXPECT_EQ(holds[j]->pressing, i == j) << "pressed " << i << ", looked at " << j;
        }
        // The same finger, id 1, is used for each button in turn, so it has to be lifted and a
        // frame run before it goes down on the next.
        Pointer(run, 1, holds[i]->gameObject(), PointerPhase::Up);
        run.engine.RunFrame();
        EXPECT_FALSE(holds[i]->pressing) << i;
    }

    // Steering with one thumb while the other fires nitro.
    UIController& right = *run.input->right;
    UIController& nitro = *run.input->nos;
    Pointer(run, 1, right.gameObject(), PointerPhase::Down);
    Pointer(run, 2, nitro.gameObject(), PointerPhase::Down);
    // Different pointer ids stand for different fingers. The inputs are compared with their full
    // value of 1 only after 12 frames, while the pressing flags above were checked after a single
    // frame.
    run.engine.RunFrames(12);
    EXPECT_TRUE(right.pressing);
    EXPECT_TRUE(nitro.pressing);
    EXPECT_FLOAT_EQ(right.input, 1.0f);
    EXPECT_FLOAT_EQ(nitro.input, 1.0f);
    Pointer(run, 1, right.gameObject(), PointerPhase::Up);
    run.engine.RunFrame();
    EXPECT_FALSE(right.pressing);
    EXPECT_TRUE(nitro.pressing) << "lifting one thumb leaves the other held";

    // Hiding the display (pause) lets go of a held button.
    run.Show(run.gm->pause);
    // Finger 2 is still down, as no Up was sent for it, so the release can only come from the
    // display being hidden.
    run.engine.RunFrame();
    EXPECT_FALSE(nitro.pressing);
}

// Changes the choice as the options would, through the stored preference. The frame lets the
// interface notice it, and the layout afterwards makes the rectangles current, so RectOf must be
// read after this call and not before.
void SetLeftHanded(RunPanels& run, bool on) {
    run.engine.Service<Prefs>().SetInt(game::ProfileKeys::LeftHanded, on ? 1 : 0);
    run.engine.RunFrame();
    run.ui.Layout();
}

TEST(RunInterface, LayoutHoldsOnPhonesAndTabletsInBothOrientationsAndEitherHand) {
    // Four landscape sizes followed by the same four turned upright. With both hands that makes 16
    // separately built interfaces.
    const Vec2 screens[] = {{1920, 1080}, {2400, 1080}, {1280, 720}, {2048, 1536},
                            {1080, 1920}, {1080, 2400}, {720, 1280}, {1536, 2048}};
    for (const bool leftHanded : {false, true}) {
        SCOPED_TRACE(leftHanded ? "left-handed" : "right-handed");
        const char* hudCards[] = {"Pause Button", "Camera Button", "Distance Card",
                                  "Health Bar",   "Speed Card",    "Close Call"};
        const char* cards[] = {"Pause Card", "Options Card", "Game Over Card", "Revive Card"};
        // The widest challenge objective: a level with a timer and close calls.
        const char* objective[] = {"Level Description", "Timer", "Close Calls"};
        for (Vec2 screen : screens) {
            SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
            RunPanels run(screen);
            // All panels are enabled together, so a single layout places everything to be
            // measured. They cover one another in this state, which is why the panel cards are
            // only checked against the screen and not against each other.
            for (Canvas* c : run.panels()) c->SetEnabled(true);
            run.gm->revive->SetActive(true);
            run.gm->healthBarHolder->SetActive(true);
            run.gm->closeCall->SetActive(true);
            ShowChallenge(run, {&game::Challenges::timeGO, &game::Challenges::closeCallGO});
            // This comes after everything has been shown, because its frame and layout settle the
            // rectangles read below.
            SetLeftHanded(run, leftHanded);  // and the counters line up
            const UiRect screenRect = run.CanvasRect();

            // The order gives the numbers in the failure messages: 0 to 5 are the HUD cards, 6 to
            // 8 the parts of the objective, and the hold buttons follow from 9.
            std::vector<UiRect> taken;
            for (const char* name : hudCards) taken.push_back(RectOf(run, name));
            for (const char* name : objective) taken.push_back(RectOf(run, name));
            for (UIController* hold : run.holdButtons()) {
                const UiRect r = RectOf(hold->gameObject());
                EXPECT_TRUE(Inside(r, screenRect)) << hold->gameObject().name();
                taken.push_back(r);
            }
            for (size_t i = 0; i < taken.size(); ++i) {
                EXPECT_TRUE(Inside(taken[i], screenRect)) << "element " << i;
                // Starting at i + 1 compares each pair once and never an element with itself,
                // which would always overlap.
                for (size_t j = i + 1; j < taken.size(); ++j) {
                    EXPECT_FALSE(Overlap(taken[i], taken[j])) << "elements " << i << " and " << j;
                }
            }
            for (const char* name : cards)
                EXPECT_TRUE(Inside(RectOf(run, name), screenRect)) << name;
        }
    }
}

// Left-handed: each button row mirrored across the screen, the steering arrows
// still left then right, the cards where they were; and back when turned off.
TEST(RunInterface, LeftHandedControlsMirrorTheButtonRowsAndComeBack) {
    const char* mirroredNames[] = {"Nitro Button",   "Brake Button", "Nitro 2 Button",
                                   "Brake 2 Button", "Pause Button", "Camera Button",
                                   "Objective"};
    const char* stillNames[] = {"Distance Card", "Health Bar", "Speed Card"};
    for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1080, 1920}}) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        RunPanels run(screen);
        run.Show(run.gm->gameplay);
        run.gm->healthBarHolder->SetActive(true);
        ShowChallenge(run, {&game::Challenges::timeGO});
        SetLeftHanded(run, false);
        // The sum of both edges is twice the centre, so the mirror also holds for a canvas whose
        // left edge is not at 0.
        const float width = run.CanvasRect().max.x + run.CanvasRect().min.x;
        auto mirror = [width](const UiRect& r) {
            // The edges trade places so that min stays on the left. On a canvas from 0 to 1920, a
            // button from 100 to 300 lands at 1620 to 1820.
            return UiRect{{width - r.max.x, r.min.y}, {width - r.min.x, r.max.y}};
        };
        // Every corner coordinate may differ by less than 0.01 units, which absorbs float rounding
        // in the layout and the mirror.
        auto same = [](const UiRect& a, const UiRect& b) {
            return glm::all(glm::lessThan(glm::abs(a.min - b.min), Vec2{0.01f})) &&
                   glm::all(glm::lessThan(glm::abs(a.max - b.max), Vec2{0.01f}));
        };
        std::vector<UiRect> before;
        // The order is relied on by the indexing below: the 7 mirrored elements at 0 to 6, the 3
        // still ones at 7 to 9, then the left arrow at 10 and the right arrow at 11. New names
        // belong in the two arrays, so that the arrows stay last.
        auto all = [&] {
            std::vector<UiRect> rects;
            for (const char* n : mirroredNames) rects.push_back(RectOf(run, n));
            for (const char* n : stillNames) rects.push_back(RectOf(run, n));
            rects.push_back(RectOf(run, "Left Button"));
            rects.push_back(RectOf(run, "Right Button"));
            return rects;
        };
        before = all();

        SetLeftHanded(run, true);
        const std::vector<UiRect> left = all();
        for (size_t i = 0; i < std::size(mirroredNames); ++i)
            EXPECT_TRUE(same(left[i], mirror(before[i]))) << mirroredNames[i];
        for (size_t i = 0; i < std::size(stillNames); ++i) {
            const size_t at = std::size(mirroredNames) + i;
            EXPECT_TRUE(same(left[at], before[at])) << stillNames[i];
        }
        const UiRect leftArrow = left[left.size() - 2], rightArrow = left.back();
        // The arrows swap places within their mirrored pair. With a width of 1920, a left arrow at
        // 60 to 260 and a right one at 300 to 500, the left arrow must end at 1420 to 1620, the
        // mirror of the right one, and the right arrow at 1660 to 1860.
        EXPECT_TRUE(same(leftArrow, mirror(before.back()))) << "the pair moves across whole";
        EXPECT_TRUE(same(rightArrow, mirror(before[before.size() - 2])));
        EXPECT_LT(leftArrow.center().x, rightArrow.center().x) << "left still steers on the left";
        EXPECT_GT(leftArrow.min.x, width * 0.5f) << "steering under the right thumb";
        EXPECT_LT(RectOf(run, "Nitro Button").max.x, width * 0.5f);
        // The buttons still answer where they now are.
        Pointer(run, 1, run.input->right->gameObject(), PointerPhase::Down);
        run.engine.RunFrame();
        EXPECT_TRUE(run.input->right->pressing);
        // Lifted before the hand is changed back, so no button is held while the row moves. The
        // frame inside SetLeftHanded follows it.
        Pointer(run, 1, run.input->right->gameObject(), PointerPhase::Up);

        SetLeftHanded(run, false);
        // Compared with the first measurement rather than mirrored again, so any drift left over
        // from the round trip shows.
        const std::vector<UiRect> back = all();
        for (size_t i = 0; i < back.size(); ++i) EXPECT_TRUE(same(back[i], before[i])) << i;
    }
}

TEST(RunInterface, TheLongestValuesFitTheirLabels) {
    RunPanels run({1920, 1080});
    GameManager& gm = *run.gm;
    for (Canvas* c : run.panels()) c->SetEnabled(true);
    run.gm->revive->SetActive(true);
    run.gm->healthBarHolder->SetActive(true);
    const std::pair<Text*, const char*> longest[] = {
        {gm.speedText, "288KM/H"},
        {gm.distanceText, "999.99 KM"},
        {gm.scoreText, "9999999"},
        {gm.hitCountText, "HIT COUNT: 3/3"},
        {gm.beforeReasonText, "LEVEL COMPLETED!"},
        {gm.afterReasonText, "LEVEL COMPLETED!"},
        {gm.go_DistanceText, "999.99"},
        {gm.go_OverSpeedText, "9999.9"},
        {gm.go_DistanceRewardText, "99,999"},
        {gm.go_TotalText, "9,999,999"},
        {gm.go_totalDistanceText, "99999.99 KM"},
        {gm.pause_totalDistanceText, "999.99 KM"},
        {gm.percentageText, "98%"},
        {gm.resumecounterText, "GO!"},
    };
    for (auto [label, text] : longest) label->text = text;
    // Only the layout runs, not a frame, so no update gets the chance to write the run's own
    // values over these texts.
    run.ui.Layout();
    for (auto [label, text] : longest) {
        const UiRect r = RectOf(label->gameObject());
        // Measures the text as laid out in its label's own rectangle.
        const float width = label->Layout(r.size()).extent.x;
        // A text that measured nothing would pass the width limit below, so it is ruled out first.
        // The limit itself allows half a unit for rounding.
        EXPECT_GT(width, 0.0f) << text;
        EXPECT_LE(width, r.width() + 0.5f) << text;
    }
}

// ---------------------------------------------------------------------------
// Drawing. An offscreen GL ES context from SDL's offscreen driver.

using testing_support::OffscreenGl;
using testing_support::RunPanelsShot;

constexpr Color kBackdrop = testing_support::kRunPanelsBackdrop;

// Draws the shot after its pops have settled; the pixels top-down.
std::vector<uint8_t> Draw(OffscreenGl& gl, RunPanels& run, const RunPanelsShot& shot) {
    // The order matters: settling runs before the clear, so that the pixels read back hold the
    // backdrop and one finished frame, with nothing left from the animation or from the shot
    // before.
    testing_support::Settle(run, shot);
    gl.Clear(kBackdrop);
    run.engine.RunFrame();
    return gl.ReadPixels();
}

// Share of pixels that differ clearly from the backdrop.
float Covered(const std::vector<uint8_t>& pixels) {
    // Pixels are four bytes each and the fourth, alpha, is ignored. The differences of the three
    // colours are summed and must exceed 24: 8 in each channel is still backdrop, while 9, 8 and 8
    // count. At least one pixel is needed, as the share divides by their number.
    size_t differing = 0;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 3; ++c) {
            // The backdrop is held as 0 to 1, so it is brought to a byte with rounding: 0.5
            // becomes 127.5, then 128.
            d += std::abs(pixels[i + c] - static_cast<int>(kBackdrop[c] * 255.0f + 0.5f));
        }
        if (d > 24) ++differing;
    }
    return static_cast<float>(differing) / static_cast<float>(pixels.size() / 4);
}

TEST(RunInterfaceDrawing, EveryPanelDrawsInLandscapeAndTheHudInPortrait) {
    {
        // The context is declared before the panels that draw with it, so it exists when they are
        // built and outlives them. The enclosing block ends both before the portrait context is
        // made.
        OffscreenGl gl(1920, 1080);
        ASSERT_TRUE(gl.ok()) << gl.error();
        RunPanels run({1920, 1080}, true);
        ASSERT_TRUE(run.ui.drawing());
        testing_support::FillRun(*run.gm);
        for (const RunPanelsShot& shot : testing_support::kRunPanelsLandscape) {
            const float covered = Covered(Draw(gl, run, shot));
            // The display leaves the road visible; the panels veil it.
            if (shot.overTheRoad) {
                // The lower bound catches a display that drew nothing, the upper one a display
                // that hides the road.
                EXPECT_GT(covered, 0.05f) << shot.file;
                EXPECT_LT(covered, 0.5f) << shot.file;
            } else {
                EXPECT_GT(covered, 0.5f) << shot.file;
            }
        }
    }
    OffscreenGl gl(1080, 1920);
    ASSERT_TRUE(gl.ok()) << gl.error();
    RunPanels run({1080, 1920}, true);
    testing_support::FillRun(*run.gm);
    const std::vector<uint8_t> pixels = Draw(gl, run, testing_support::kRunPanelsPortrait[0]);
    // The big nitro button's accent face near the bottom-right corner.
    const UiRect nitro = RectOf(run.input->nos->gameObject());
    // Canvas units are used directly as pixels here, without the scaling that Pointer applies, so
    // the sample relies on a scale of 1 at this screen size.
    const size_t x = static_cast<size_t>(nitro.center().x);
    // The rows run top-down while the layout counts from the bottom. The point is 20 above the
    // button's lower edge: an edge at 40 gives row 1860.
    const size_t y = static_cast<size_t>(1920 - nitro.min.y - 20);
    const uint8_t* p = &pixels[(y * 1080 + x) * 4];
    // Strong red, some green and little blue: the bounds are wide, so shading on the face does not
    // matter, only its warm colour.
    EXPECT_GT(p[0], 200);
    EXPECT_GT(p[1], 60);
    EXPECT_LT(p[2], 90);
}

}  // namespace
