/*
 * Builds the run's panels without a run and arranges them for pictures. The constructor sets up an
 * engine, a UI system and the two components whose fields the interface builder fills; everything
 * after it works through those fields. A shot's arrange function picks the panels, and Settle
 * calls it and then runs frames. Arrangements mostly switch things on, so what one leaves active
 * can still be there for the next on the same RunPanels.
 */
#include "support/game/run_panels.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace testing_support {

using game::GameManager;

RunPanels::RunPanels(engine::Vec2 screen, bool draw)
    : engine(std::make_unique<engine::FixedClock>(1.0 / 60.0)),
      ui(engine.AddService(
          std::make_unique<engine::UiSystem>(engine::UiSystem::Options{.draw = draw}))) {
    engine::Log::SetMinimumLevel(engine::Log::Level::Error);
    ui.SetScreenSize(screen);
    engine.AddService(std::make_unique<engine::Prefs>());  // the challenge panel reads its level
    // CreateObject is given no engine, so the scope must be open before the first object is made.
    engine::Engine::BuildScope scope(engine);
    engine::GameObject& holder = engine::CreateObject("Run");
    // Switched off before the components are added, since adding them to an active object could
    // run their hooks.
    holder.SetActive(false);
    gm = &holder.AddComponent<GameManager>();
    input = &holder.AddComponent<game::PlayerInput>();
    built = game::BuildRunInterface(*gm, *input);
}

// The canvases only: the revive offer is a plain object, which is why Show deals with it
// separately.
std::vector<engine::Canvas*> RunPanels::panels() const {
    return {gm->gameplay, gm->pause,         gm->crashed, gm->options,
            gm->gameover, gm->resumecounter, gm->loading};
}

// Enables the one panel and disables the others, so a null panel hides them all.
void RunPanels::Show(engine::Canvas* panel) {
    for (engine::Canvas* c : panels()) c->SetEnabled(c == panel);
    gm->revive->SetActive(false);
}

std::vector<game::UIController*> RunPanels::holdButtons() const {
    return {input->left, input->right, input->nos, input->nos2, input->brake, input->brake2};
}

engine::UiRect RunPanels::CanvasRect() const {
    return gm->gameplay->GetComponent<engine::RectTransform>()->rect();
}

// Only switches widgets on, so counters from an earlier call stay visible. The returned component
// is for filling in the texts.
game::Challenges& ShowChallenge(RunPanels& run, std::initializer_list<ChallengeWidget> counters) {
    auto& c = *run.gm->challenges->GetComponent<game::Challenges>();
    c.SetEnabled(false);  // no run to check: only its widgets show
    run.gm->challenges->SetActive(true);
    c.objectiveContent->SetActive(true);
    c.levelDescriptionGO->SetActive(true);
    for (ChallengeWidget w : counters) (c.*w)->SetActive(true);
    return c;
}

void FillRun(GameManager& gm) {
    gm.speedText->text = "187KM/H";
    gm.distanceText->text = "12.34 KM";
    gm.scoreText->text = "48210";
    gm.hitCountText->text = "HIT COUNT: 1/3";
    // Two thirds full, to agree with one hit out of three in the line above.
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
    // The sum of the four rewards above: 123 + 90 + 190 + 185 = 588. Change one and this must
    // follow.
    gm.go_TotalText->text = "588";
    gm.go_totalCarsEquippedText->text = "4/10";
    gm.go_totalDistanceText->text = "812.56 KM";
    gm.go_totalChallengesText->text = "6/15";
    gm.percentageText->text = "64%";
}

namespace {

void Hud(RunPanels& r) {
    r.Show(r.gm->gameplay);
    // Show does not reset this, so the close-call notice stays on in later arrangements of the
    // same panels.
    r.gm->closeCall->SetActive(true);
}

// The display of a challenge level with a timer and close calls, mid-run.
void ChallengeHud(RunPanels& r) {
    r.Show(r.gm->gameplay);
    // The two counters chosen here are the ones the description speaks of: 44 of its 60 seconds
    // are left and 4 of its 10 close calls made.
    game::Challenges& c =
        ShowChallenge(r, {&game::Challenges::timeGO, &game::Challenges::closeCallGO});
    c.levelNumberText->text = "LEVEL 8";
    c.levelDescriptionText->text = "Make 10 close calls within 60 seconds.";
    c.timeText->text = "44 sec";
    c.closeCallText->text = "4 /10";
}

}  // namespace

// The arrangements are held as plain function pointers, so a lambda here cannot capture anything.
const std::vector<RunPanelsShot> kRunPanelsLandscape = {
    {"run-hud.png", Hud, true},
    {"run-countdown.png", [](RunPanels& r) { r.Show(r.gm->resumecounter); }, false},
    {"run-pause.png", [](RunPanels& r) { r.Show(r.gm->pause); }, false},
    {"run-options.png",
     [](RunPanels& r) {
         // Show would hide the pause panel again, so options is enabled on its own on top of it.
         r.Show(r.gm->pause);
         r.gm->options->SetEnabled(true);
         // Moves the slider without calling its listeners, as there is no running game behind
         // them.
         r.gm->musicSlider->SetValueWithoutNotify(0.8f);
         r.gm->sfxSlider->SetValueWithoutNotify(0.55f);
     },
     false},
    {"run-revive.png",
     [](RunPanels& r) {
         // Must come before the revive offer is switched on, because Show hides it.
         r.Show(r.gm->gameplay);
         r.gm->revive->SetActive(true);
     },
     false},
    {"run-crashed.png", [](RunPanels& r) { r.Show(r.gm->crashed); }, false},
    {"run-gameover.png", [](RunPanels& r) { r.Show(r.gm->gameover); }, false},
    {"run-loading.png", [](RunPanels& r) { r.Show(r.gm->loading); }, false},
    {"run-challenge.png", ChallengeHud, true},
};

// The portrait shape comes from the screen size given to RunPanels, not from the shot; the
// arrangements are the landscape ones.
const std::vector<RunPanelsShot> kRunPanelsPortrait = {
    {"run-hud-portrait.png", Hud, true},
    {"run-challenge-portrait.png", ChallengeHud, true},
};

void Settle(RunPanels& run, const RunPanelsShot& shot) {
    shot.arrange(run);
    // Two steps of 0.4 s cover 0.8 s, which would take 48 frames at the clock's 1/60 s.
    run.engine.RunFrame(0.4);
    run.engine.RunFrame(0.4);
}

}  // namespace testing_support
