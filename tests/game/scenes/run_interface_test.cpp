// The run's interface: every label, panel and button the GameManager and
// PlayerInput read is there, the hold buttons take two fingers at once, the
// layout holds from phones in both orientations to tablets, and the panels
// draw. LANESHIFT_WRITE_DOCS=1 also writes the screenshots under docs/.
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
#include "engine/ui/ui_kit.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/base/ui_theme.hpp"
#include "game/modes/challenges.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/revive.hpp"
#include "game/vehicle/player_input.hpp"
#include "support/doc_pictures.hpp"
#include "support/offscreen_gl.hpp"
#include "support/test_engine.hpp"

using namespace engine;
using game::GameManager;
using game::PlayerInput;
using game::UIController;

namespace {

// The interface built over a GameManager and a PlayerInput that only hold
// fields: their objects stay inactive, so none of their hooks run.
struct RunUi {
    const UiKit::StyleScope look{game::UiTheme::kKitStyle};  // as the game sets it at launch
    testing_support::TestEngine engine;
    UiSystem& ui;
    GameManager* gm = nullptr;
    PlayerInput* input = nullptr;
    game::RunInterface built;

    explicit RunUi(Vec2 screen, bool draw = false)
        : ui(engine->AddService(std::make_unique<UiSystem>(UiSystem::Options{.draw = draw}))) {
        ui.SetScreenSize(screen);
        engine->AddService(std::make_unique<Prefs>());  // the challenge panel reads its level
        Engine::BuildScope scope(*engine);
        GameObject& holder = CreateObject("Run");
        holder.SetActive(false);
        gm = &holder.AddComponent<GameManager>();
        input = &holder.AddComponent<PlayerInput>();
        built = game::BuildRunInterface(*gm, *input);
    }
    std::vector<Canvas*> panels() const {
        return {gm->gameplay, gm->pause,         gm->crashed, gm->options,
                gm->gameover, gm->resumecounter, gm->loading};
    }
    void Show(Canvas* panel) {
        for (Canvas* c : panels()) c->SetEnabled(c == panel);
        gm->revive->SetActive(false);
    }
    std::vector<UIController*> holdButtons() const {
        return {input->left, input->right, input->nos, input->nos2, input->brake, input->brake2};
    }
    UiRect RectOf(const GameObject& o) const { return o.GetComponent<RectTransform>()->rect(); }
    UiRect RectOf(const std::string& name) {
        GameObject* o = engine->Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? RectOf(*o) : UiRect{};
    }
    UiRect CanvasRect() const { return RectOf(gm->gameplay->gameObject()); }
    // A pointer at the centre of an element, in top-left screen pixels.
    void Pointer(int id, const GameObject& target, PointerPhase phase) {
        const Vec2 c = RectOf(target).center();
        const float scale = gm->gameplay->ScaleFactorFor(ui.screenSize());
        ui.SubmitPointer({id, {c.x * scale, ui.screenSize().y - c.y * scale}, phase});
    }
};

// The challenge panel as a level shows it: the description and the given counters.
using ChallengeWidget = GameObject* game::Challenges::*;
game::Challenges& ShowChallenge(RunUi& run, std::initializer_list<ChallengeWidget> counters) {
    auto& c = *run.gm->challenges->GetComponent<game::Challenges>();
    c.SetEnabled(false);  // no run to check: only its widgets show
    run.gm->challenges->SetActive(true);
    c.objectiveContent->SetActive(true);
    c.levelDescriptionGO->SetActive(true);
    for (ChallengeWidget w : counters) (c.*w)->SetActive(true);
    return c;
}

bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The close-call flash goes after 1.2 real seconds, also in a hit's slow motion.
TEST(RunInterface, TheCloseCallFlashHidesOnRealTime) {
    RunUi run({1920, 1080});
    run.gm->closeCall->SetActive(true);
    engine::Time::SetTimeScale(0.2f);
    run.engine.RunSeconds(1.1);
    EXPECT_TRUE(run.gm->closeCall->activeSelf());
    run.engine.RunSeconds(0.2);
    EXPECT_FALSE(run.gm->closeCall->activeSelf());
    engine::Time::SetTimeScale(1.0f);
}

TEST(RunInterface, SetsEveryFieldTheRunReadsAndStartsOnTheCountdown) {
    RunUi run({1920, 1080});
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
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_NE(labels[i], nullptr) << "label " << i;
    for (GameObject* o :
         {gm.challenges, gm.revive, gm.brokenGlass, gm.playAgainButton, gm.skipButton,
          gm.nextButton, gm._2xButton, gm.healthBarHolder, gm.closeCall}) {
        ASSERT_NE(o, nullptr);
    }
    for (UIController* hold : run.holdButtons()) ASSERT_NE(hold, nullptr);

    // Only the countdown shows at first; the GameManager takes it from there.
    for (Canvas* c : run.panels()) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->enabled(), c == gm.resumecounter) << c->gameObject().name();
    }
    EXPECT_FALSE(gm.revive->activeSelf());
    EXPECT_FALSE(gm.closeCall->activeSelf());
    EXPECT_FALSE(gm.healthBarHolder->activeSelf());
    EXPECT_FALSE(gm.challenges->activeSelf());
    ASSERT_NE(gm.revive->GetComponent<game::Revive>(), nullptr);
    EXPECT_NE(gm.revive->GetComponent<game::Revive>()->_text, nullptr);
    EXPECT_EQ(gm.healthBarFillImage->fillMethod, Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(gm.healthBarFillImage->fillAmount, 1.0f);
    for (Slider* s : {gm.musicSlider, gm.sfxSlider}) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->minValue, 0.0f);
        EXPECT_EQ(s->maxValue, 1.0f);
        EXPECT_EQ(s->onValueChanged.listenerCount(), 1);
    }
    // An endless run ends with play again and the doubled reward.
    EXPECT_TRUE(gm.playAgainButton->activeSelf());
    EXPECT_TRUE(gm._2xButton->activeSelf());
    EXPECT_FALSE(gm.nextButton->activeSelf());
    EXPECT_FALSE(gm.skipButton->activeSelf());
    EXPECT_EQ(gm.playAgainButton->GetComponent<Button>()->onClick.listenerCount(), 1);
    EXPECT_EQ(gm.nextButton->GetComponent<Button>()->onClick.listenerCount(), 1);
    // The rewarded buttons wait for the advertisement flow.
    for (Button* b : {run.built.reviveButton, run.built.skipButton, run.built.doubleRewardButton}) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->onClick.listenerCount(), 0);
    }
    EXPECT_EQ(&run.built.skipButton->gameObject(), gm.skipButton);
    EXPECT_EQ(&run.built.doubleRewardButton->gameObject(), gm._2xButton);
}

TEST(RunInterface, TheGameOverLinksOpenTheRunsAddressesOnlineOrNot) {
    RunUi run({1920, 1080});
    auto& device = run.engine->AddService(
        std::make_unique<Device>(DeviceOverrides{.networkReachable = false, .openUrls = false}));
    run.gm->links = {.moreGames = "https://a.example/games",
                     .privacyPolicy = "https://a.example/privacy",
                     .storeDetails = "https://store.example/details"};
    for (Button* b : run.gm->gameover->gameObject().GetComponentsInChildren<Button>(true)) {
        const Text* caption = b->GetComponentInChildren<Text>(true);
        if (!caption) continue;  // an icon button
        if (caption->text == "MORE GAMES" || caption->text == "PRIVACY POLICY" ||
            caption->text == "RATE US")
            b->onClick.Invoke();
    }
    const std::vector<std::string> expected{
        "https://a.example/games", "https://a.example/privacy",
        "https://store.example/details?id=" + device.appIdentifier()};
    EXPECT_EQ(device.openedUrls(), expected);
}

TEST(RunInterface, EachHoldButtonHoldsItsOwnControllerAndTwoFingersHoldTwo) {
    RunUi run({1920, 1080});
    run.Show(run.gm->gameplay);
    run.engine->RunFrame();
    const std::vector<UIController*> holds = run.holdButtons();
    for (size_t i = 0; i < holds.size(); ++i) {
        run.Pointer(1, holds[i]->gameObject(), PointerPhase::Down);
        run.engine->RunFrame();
        for (size_t j = 0; j < holds.size(); ++j) {
            EXPECT_EQ(holds[j]->pressing, i == j) << "pressed " << i << ", looked at " << j;
        }
        run.Pointer(1, holds[i]->gameObject(), PointerPhase::Up);
        run.engine->RunFrame();
        EXPECT_FALSE(holds[i]->pressing) << i;
    }

    // Steering with one thumb while the other fires nitro.
    UIController& right = *run.input->right;
    UIController& nitro = *run.input->nos;
    run.Pointer(1, right.gameObject(), PointerPhase::Down);
    run.Pointer(2, nitro.gameObject(), PointerPhase::Down);
    run.engine->RunFrames(12);
    EXPECT_TRUE(right.pressing);
    EXPECT_TRUE(nitro.pressing);
    EXPECT_FLOAT_EQ(right.input, 1.0f);
    EXPECT_FLOAT_EQ(nitro.input, 1.0f);
    run.Pointer(1, right.gameObject(), PointerPhase::Up);
    run.engine->RunFrame();
    EXPECT_FALSE(right.pressing);
    EXPECT_TRUE(nitro.pressing) << "lifting one thumb leaves the other held";

    // Hiding the display (pause) lets go of a held button.
    run.Show(run.gm->pause);
    run.engine->RunFrame();
    EXPECT_FALSE(nitro.pressing);
}

TEST(RunInterface, LayoutHoldsOnPhonesAndTabletsInBothOrientations) {
    const Vec2 screens[] = {{1920, 1080}, {2400, 1080}, {1280, 720}, {2048, 1536},
                            {1080, 1920}, {1080, 2400}, {720, 1280}, {1536, 2048}};
    const char* hudCards[] = {"Pause Button", "Camera Button", "Distance Card",
                              "Health Bar",   "Speed Card",    "Close Call"};
    const char* cards[] = {"Pause Card", "Options Card", "Game Over Card", "Revive Card"};
    // The widest challenge objective: a level with a timer and close calls.
    const char* objective[] = {"Level Description", "Timer", "Close Calls"};
    for (Vec2 screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        RunUi run(screen);
        for (Canvas* c : run.panels()) c->SetEnabled(true);
        run.gm->revive->SetActive(true);
        run.gm->healthBarHolder->SetActive(true);
        run.gm->closeCall->SetActive(true);
        ShowChallenge(run, {&game::Challenges::timeGO, &game::Challenges::closeCallGO});
        run.engine->RunFrame();  // the counters line up
        run.ui.Layout();
        const UiRect screenRect = run.CanvasRect();

        std::vector<UiRect> taken;
        for (const char* name : hudCards) taken.push_back(run.RectOf(name));
        for (const char* name : objective) taken.push_back(run.RectOf(name));
        for (UIController* hold : run.holdButtons()) {
            const UiRect r = run.RectOf(hold->gameObject());
            EXPECT_TRUE(Inside(r, screenRect)) << hold->gameObject().name();
            taken.push_back(r);
        }
        for (size_t i = 0; i < taken.size(); ++i) {
            EXPECT_TRUE(Inside(taken[i], screenRect)) << "element " << i;
            for (size_t j = i + 1; j < taken.size(); ++j) {
                EXPECT_FALSE(Overlap(taken[i], taken[j])) << "elements " << i << " and " << j;
            }
        }
        for (const char* name : cards) EXPECT_TRUE(Inside(run.RectOf(name), screenRect)) << name;
    }
}

TEST(RunInterface, TheLongestValuesFitTheirLabels) {
    RunUi run({1920, 1080});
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
        {gm.go_DistanceRewardText, "99999"},
        {gm.go_TotalText, "9999999"},
        {gm.go_totalDistanceText, "99999.99 KM"},
        {gm.pause_totalDistanceText, "999.99 KM"},
        {gm.percentageText, "98%"},
        {gm.resumecounterText, "GO!"},
    };
    for (auto [label, text] : longest) label->text = text;
    run.ui.Layout();
    for (auto [label, text] : longest) {
        const UiRect r = run.RectOf(label->gameObject());
        const float width = label->Layout(r.size()).extent.x;
        EXPECT_GT(width, 0.0f) << text;
        EXPECT_LE(width, r.width() + 0.5f) << text;
    }
}

// ---------------------------------------------------------------------------
// Drawing. An offscreen GL ES context from SDL's offscreen driver.

using testing_support::OffscreenGl;

constexpr Color kBackdrop{0.07f, 0.13f, 0.30f, 1.0f};

// Figures as a run shows them, so the pictures read like a game in progress.
void FillRun(GameManager& gm) {
    gm.speedText->text = "187KM/H";
    gm.distanceText->text = "12.34 KM";
    gm.scoreText->text = "48210";
    gm.hitCountText->text = "HIT COUNT: 1/3";
    gm.healthBarFillImage->fillAmount = 2.0f / 3.0f;
    gm.healthBarHolder->SetActive(true);
    gm.pause_totalCarsEquippedText->text = "4/10";
    gm.pause_totalDistanceText->text = "12.34 KM";
    gm.pause_totalChallengesText->text = "6/15";
    gm.go_DistanceText->text = "12.34";
    gm.go_DistanceRewardText->text = "123";
    gm.go_CloseCallText->text = "18";
    gm.go_CloseCallRewardText->text = "90";
    gm.go_OverSpeedText->text = "63.4";
    gm.go_OverSpeedRewardText->text = "190";
    gm.go_CollectedCoinsText->text = "37";
    gm.go_CollectedCoinsRewardText->text = "185";
    gm.go_TotalText->text = "588";
    gm.go_totalCarsEquippedText->text = "4/10";
    gm.go_totalDistanceText->text = "812.56 KM";
    gm.go_totalChallengesText->text = "6/15";
    gm.percentageText->text = "64%";
}

// The display of a challenge level with a timer and close calls, mid-run.
void ChallengeHud(RunUi& r) {
    r.Show(r.gm->gameplay);
    game::Challenges& c =
        ShowChallenge(r, {&game::Challenges::timeGO, &game::Challenges::closeCallGO});
    c.levelNumberText->text = "LEVEL 8";
    c.levelDescriptionText->text = "Make 10 close calls within 60 seconds.";
    c.timeText->text = "44 sec";
    c.closeCallText->text = "4 /10";
}

struct Shot {
    const char* file;
    void (*arrange)(RunUi&);
};
const Shot kLandscapeShots[] = {
    {"run-hud.png",
     [](RunUi& r) {
         r.Show(r.gm->gameplay);
         r.gm->closeCall->SetActive(true);
     }},
    {"run-countdown.png", [](RunUi& r) { r.Show(r.gm->resumecounter); }},
    {"run-pause.png", [](RunUi& r) { r.Show(r.gm->pause); }},
    {"run-options.png",
     [](RunUi& r) {
         r.Show(r.gm->pause);
         r.gm->options->SetEnabled(true);
         r.gm->musicSlider->SetValueWithoutNotify(0.8f);
         r.gm->sfxSlider->SetValueWithoutNotify(0.55f);
     }},
    {"run-revive.png",
     [](RunUi& r) {
         r.Show(r.gm->gameplay);
         r.gm->revive->SetActive(true);
     }},
    {"run-crashed.png", [](RunUi& r) { r.Show(r.gm->crashed); }},
    {"run-gameover.png", [](RunUi& r) { r.Show(r.gm->gameover); }},
    {"run-loading.png", [](RunUi& r) { r.Show(r.gm->loading); }},
    {"run-challenge.png", [](RunUi& r) { ChallengeHud(r); }},
};

// Draws one arrangement after the animations have settled; the pixels top-down.
std::vector<uint8_t> Draw(OffscreenGl& gl, RunUi& run, const Shot& shot, bool writeDocs) {
    shot.arrange(run);
    // Two long frames let the pops settle without drawing dozens of frames.
    run.engine->RunFrame(0.4);
    run.engine->RunFrame(0.4);
    gl.Clear(kBackdrop);
    run.engine->RunFrame();
    if (writeDocs) {
        EXPECT_TRUE(gl.WritePng(testing_support::DocsPath(shot.file))) << shot.file;
    }
    return gl.ReadPixels();
}

// Share of pixels that differ clearly from the backdrop.
float Covered(const std::vector<uint8_t>& pixels) {
    size_t differing = 0;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 3; ++c) {
            d += std::abs(pixels[i + c] - static_cast<int>(kBackdrop[c] * 255.0f + 0.5f));
        }
        if (d > 24) ++differing;
    }
    return static_cast<float>(differing) / static_cast<float>(pixels.size() / 4);
}

TEST(RunInterfaceDrawing, EveryPanelDrawsInLandscapeAndTheHudInPortrait) {
    const bool docs = testing_support::WritingDocs();
    {
        OffscreenGl gl(1920, 1080);
        ASSERT_TRUE(gl.ok()) << gl.error();
        RunUi run({1920, 1080}, true);
        ASSERT_TRUE(run.ui.drawing());
        FillRun(*run.gm);
        for (const Shot& shot : kLandscapeShots) {
            const float covered = Covered(Draw(gl, run, shot, docs));
            // The display leaves the road visible; the panels veil it.
            const std::string file = shot.file;
            if (file == "run-hud.png" || file == "run-challenge.png") {
                EXPECT_GT(covered, 0.05f) << shot.file;
                EXPECT_LT(covered, 0.5f) << shot.file;
            } else {
                EXPECT_GT(covered, 0.5f) << shot.file;
            }
        }
    }
    OffscreenGl gl(1080, 1920);
    ASSERT_TRUE(gl.ok()) << gl.error();
    RunUi run({1080, 1920}, true);
    FillRun(*run.gm);
    const Shot portrait{"run-hud-portrait.png", kLandscapeShots[0].arrange};
    const std::vector<uint8_t> pixels = Draw(gl, run, portrait, docs);
    Draw(gl, run, {"run-challenge-portrait.png", ChallengeHud}, docs);
    // The big nitro button's accent face near the bottom-right corner.
    const UiRect nitro = run.RectOf(run.input->nos->gameObject());
    const size_t x = static_cast<size_t>(nitro.center().x);
    const size_t y = static_cast<size_t>(1920 - nitro.min.y - 20);
    const uint8_t* p = &pixels[(y * 1080 + x) * 4];
    EXPECT_GT(p[0], 200);
    EXPECT_GT(p[1], 60);
    EXPECT_LT(p[2], 90);
}

}  // namespace
