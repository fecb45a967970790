// One run from countdown to settlement: labels, hits, the end panels, coins,
// pause, revive, the loading count and the advertisements between them.
#include <tuple>

#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/ads/ad_managers_setup.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/modes/challenges.hpp"
#include "game/scenes/run/run_interface.hpp"
#include "run_fixture.hpp"
#include "sdk/ad_networks_setup.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace run_fixture;

// Puts the real GameManager, with its interface and advertisement managers, on top of the
// fixture's small scene. A test calls StartRun, then usually FinishCountdown, and drives the
// manager by direct calls. Scene 0 builds the ad managers, 1 is the main menu and 2 is the run.
class Run : public RunFixture {
  protected:
    void SetUp() override {
        Build();
        e->RegisterScene(1, [] { CreateObject("MainMenu"); });
    }

    // Build calls this once prefs exists and before it loads the run's scene. The mode has to be
    // stored by then, because BuildScene reads it back through StoredRunSetup. Derived fixtures
    // therefore set mode and fill first and call this afterwards.
    void BeforeBuild() override {
        e->AddService(std::make_unique<UiSystem>(UiSystem::Options{.draw = false}));
        sdk::AdSettings ads;
        ads.fill = fill;
        adRuntime = &sdk::InstallAdNetworks(*e, ads, 1);
        e->RegisterScene(0, [] { BuildAdManagers(toml::table{}); });
        e->LoadSceneNow(0);
        prefs->SetInt(ProfileKeys::CurrentMode, mode);
    }

    // Fills in everything the GameManager's own start needs and lets it run.
    void StartRun() {
        // BuildScene left the manager disabled. Enabling it after BuildRest means its start finds
        // the panels, the camera and the payout rates already in place.
        BuildRest();
        gm->SetEnabled(true);
    }

    // The run's interface from the scene's own builder; hooks wait until
    // everything is in place.
    void BuildRest() {
        Engine::BuildScope scope(*e);
        BuildRunInterface(*gm, *playerInput);
        reviveCountdown = gm->revive->GetComponent<Revive>();
        // A level's own checks want the road and the car; the challenge tests have them.
        gm->challenges->GetComponent<Challenges>()->SetEnabled(false);
        gm->cameraController = cameraController;
        gm->bodyCollider = body;
        gm->_rigidbody = rigidbody;
        gm->_mainCamera = camera;
        // Coins per kilometre, per close call, per overspeed second and per collected coin; the
        // payouts expected in the tests below follow from these four rates.
        gm->totalDistanceMoneyMP = 10;
        gm->totalNearMissMoneyMP = 5;
        gm->totalOverspeedMoneyMP = 3;
        gm->totalCollecCoinMoneyMP = 2;
        // Neither 1000 nor 1, the values expected after the release and at the game-over panel, so
        // both changes can be seen.
        camera->farClipPlane = 300.0f;
    }

    // Frames until the countdown releases the run.
    void FinishCountdown() {
        while (!gm->gameStarted) e->RunFrame();
    }

    int mode = 0;
    sdk::FillMode fill = sdk::FillMode::Never;
    sdk::AdRuntime* adRuntime = nullptr;
    Revive* reviveCountdown = nullptr;
};

// The engine steps 1/50 s a frame, so 50 frames make a second. The loop collects stretches of
// equal labels with their lengths, which checks both the order of the labels and how long they
// stay.
TEST_F(Run, CountdownReadsThreeTwoOneGoThenReleasesTheRunTwoSecondsLater) {
    StartRun();
    std::vector<std::pair<std::string, int>> shown;  // label and frames it stayed
    int framesToStart = 0;
    while (!gm->gameStarted && framesToStart < 1000) {
        e->RunFrame();
        ++framesToStart;
        const std::string& label = gm->resumecounterText->text;
        if (shown.empty() || shown.back().first != label) shown.push_back({label, 0});
        ++shown.back().second;
    }
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].first, "3");
    EXPECT_EQ(shown[1].first, "2");
    EXPECT_EQ(shown[2].first, "1");
    EXPECT_EQ(shown[3].first, "GO!");
    // GO! is left out because it outlasts its second: it still stands during the two seconds
    // before the release, about 150 frames in all.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(shown[i].second, 50, 1) << shown[i].first;
    EXPECT_NEAR(framesToStart, 300, 2) << "3 s count, 1 s of GO!, 2 s more";
    EXPECT_TRUE(gm->gameplay->enabled());
    EXPECT_FALSE(gm->resumecounter->enabled());
    EXPECT_FLOAT_EQ(gm->hitLimit(), 3.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 1000.0f);
    EXPECT_EQ(prefs->GetInt(ProfileKeys::ModeKey(1)), 1);
    EXPECT_EQ(prefs->GetInt(ProfileKeys::ModeKey(2)), 1);
}

// UpdateText is called directly with the manager still disabled, since the fixture's own labels
// are enough for it. The last case gives 37.6 x 4 = 150.4, shown without the fraction.
TEST_F(Run, SpeedLabelIsFourTimesTheSpeedWithNoSpace) {
    const struct {
        float speed;
        const char* label;
    } cases[] = {{0.0f, "0KM/H"}, {12.5f, "50KM/H"}, {37.6f, "150KM/H"}};
    for (const auto& c : cases) {
        car->currentSpeed = c.speed;
        gm->UpdateText();
        EXPECT_EQ(gm->speedText->text, c.label);
    }
}

// The bar shows the share of hits left: after one of three it is (3 - 1) / 3, after three it is 0.
// The third hit also turns the body into a kinematic trigger, so physics no longer pushes the
// wreck about while the revive is offered.
TEST_F(Run, ThirdHitWrecksTheEndlessRunAndOffersARevive) {
    StartRun();
    FinishCountdown();
    gm->UpdateHealth();
    EXPECT_EQ(gm->hitCountText->text, "HIT COUNT: 1/3");
    EXPECT_TRUE(gm->healthBarHolder->activeSelf());
    EXPECT_NEAR(gm->healthBarFillImage->fillAmount, 2.0f / 3.0f, 1e-5);
    gm->UpdateHealth();
    gm->UpdateHealth();
    EXPECT_FLOAT_EQ(gm->healthBarFillImage->fillAmount, 0.0f);
    EXPECT_TRUE(gm->gameOver);
    EXPECT_EQ(gm->beforeReasonText->text, "WRECKED!");
    EXPECT_EQ(gm->afterReasonText->text, "WRECKED!");
    EXPECT_TRUE(body->isTrigger);
    EXPECT_TRUE(rigidbody->isKinematic);
    EXPECT_TRUE(gm->revive->activeSelf());
    EXPECT_EQ(reviveCountdown->_text->text, "5");

    // Contacts still reported behind the revive offer change nothing.
    gm->UpdateHealth();
    // Five calls in all by now: neither the count nor the bar may run past the limit, which would
    // read 5/3 and a negative fill.
    gm->UpdateHealth();
    EXPECT_EQ(gm->hitCountText->text, "HIT COUNT: 3/3");
    EXPECT_FLOAT_EQ(gm->healthBarFillImage->fillAmount, 0.0f);
}

// Ten frames are 0.2 s, well inside the first label of the count. The limit of three hits applies
// once the run is released; before that a single hit ends it.
TEST_F(Run, HitBeforeTheCountdownEndsFinishesTheRunAtOnce) {
    StartRun();
    e->RunFrames(10);
    gm->UpdateHealth();
    EXPECT_TRUE(gm->gameOver);
}

// The offer closes itself when its count runs out, which ends the loop. The test never calls
// EnableCrashedPanel, so the crashed panel must come from the countdown. The label is read before
// each frame, so the opening 5 is caught too.
TEST_F(Run, ReviveCountsFiveToZeroThenSettles) {
    StartRun();
    FinishCountdown();
    gm->OnGameOver("WRECKED!");
    std::vector<std::string> shown;
    while (gm->revive->activeSelf()) {
        if (shown.empty() || shown.back() != reviveCountdown->_text->text)
            shown.push_back(reviveCountdown->_text->text);
        e->RunFrame();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(gm->crashed->enabled());
}

// The checks bracket the two seconds of grace: the body is still a ghost through 95 frames (1.9 s)
// and solid after 0.2 s more (2.1 s). The car is first moved 4 m off the middle, so that its
// return to x = 0 can be seen.
TEST_F(Run, ARevivedRunHasOneHitLeftAfterAGraceOfTwoBlinkingSeconds) {
    StartRun();
    FinishCountdown();
    car->transform().SetPosition({4.0, 0.0, 500.0});
    gm->OnGameOver("WRECKED!");
    gm->OnRevive();
    EXPECT_FALSE(gm->revive->activeSelf());
    EXPECT_FALSE(gm->gameOver);
    EXPECT_EQ(gm->hitCountText->text, "0/1");
    EXPECT_FLOAT_EQ(gm->healthBarFillImage->fillAmount, 0.5f);
    EXPECT_DOUBLE_EQ(car->transform().position().x, 0.0) << "back to the middle of the road";

    const MeshRenderer& paint = *car->playerFxes[0]->GetComponentInChildren<MeshRenderer>();
    int hiddenFrames = 0;
    for (int frame = 0; frame < 95; ++frame) {  // 1.9 s
        EXPECT_TRUE(body->isTrigger) << "a ghost through its grace, frame " << frame;
        EXPECT_TRUE(rigidbody->isKinematic);
        // About half of the 95 frames should be hidden. The wide limits of 30 and 65 leave the
        // blink's rhythm free but rule out a car that stays shown or stays hidden.
        hiddenFrames += paint.enabled() ? 0 : 1;
        e->RunFrame();
    }
    EXPECT_GT(hiddenFrames, 30) << "it blinks";
    EXPECT_LT(hiddenFrames, 65);
    e.RunSeconds(0.2);
    EXPECT_FALSE(body->isTrigger);
    EXPECT_FALSE(rigidbody->isKinematic);
    EXPECT_TRUE(paint.enabled()) << "shown whole once solid";
    gm->UpdateHealth();
    EXPECT_TRUE(gm->gameOver);
    EXPECT_FLOAT_EQ(gm->healthBarFillImage->fillAmount, 0.0f);
}

// The rows are 1.239 x 10 = 12.39, paid as 12; 7.46 x 3 = 22.38, paid as 22; 4 x 5 = 20; and 3 x 2
// = 6. They add up to 60, which takes the balance from 100 to 160. The lifetime distance goes from
// 2 km to 3.239 km.
TEST_F(Run, CrashedPanelPaysTheCoinsAndGameOverStopsTimeThreeSecondsLater) {
    StartRun();
    FinishCountdown();
    prefs->SetInt(ProfileKeys::Currency, 100);
    prefs->SetFloat(ProfileKeys::TotalDistance, 2.0f);
    car->distance = 1.239f;
    car->highSpeed = 7.46f;
    car->closeCall = 4;
    car->collectedCoins = 3;
    gm->OnGameOver("WRECKED!");
    gm->EnableCrashedPanel();
    EXPECT_EQ(gm->go_DistanceText->text, "1.24");
    EXPECT_EQ(gm->go_DistanceRewardText->text, "12");
    EXPECT_EQ(gm->go_OverSpeedText->text, "7.5");
    EXPECT_EQ(gm->go_OverSpeedRewardText->text, "22");
    EXPECT_EQ(gm->go_CloseCallRewardText->text, "20");
    EXPECT_EQ(gm->go_CollectedCoinsRewardText->text, "6");
    EXPECT_EQ(gm->go_TotalText->text, "60");
    EXPECT_EQ(gm->go_totalDistanceText->text, "3.24 KM") << "lifetime distance includes this run";
    EXPECT_EQ(prefs->GetInt(ProfileKeys::Currency), 160);
    EXPECT_FALSE(gm->revive->activeSelf());

    // 2.9 s and then 0.2 s more bracket the three-second delay between the crashed panel and the
    // game-over panel.
    e.RunSeconds(2.9);
    EXPECT_FALSE(gm->gameover->enabled());
    e.RunSeconds(0.2);
    EXPECT_TRUE(gm->gameover->enabled());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 1.0f);

    // DoubleReward adds the run's 60 coins once more: the total reads 120 and the balance goes
    // from 160 to 220.
    gm->DoubleReward();
    EXPECT_EQ(gm->go_TotalText->text, "120");
    // The rows are paid twice too, so they still add up to the total.
    EXPECT_EQ(gm->go_DistanceRewardText->text, "24");
    EXPECT_EQ(gm->go_CloseCallRewardText->text, "40");
    EXPECT_EQ(gm->go_OverSpeedRewardText->text, "44");
    EXPECT_EQ(gm->go_CollectedCoinsRewardText->text, "12");
    EXPECT_EQ(prefs->GetInt(ProfileKeys::Currency), 220);
    gm->DoubleReward();
    EXPECT_EQ(gm->go_TotalText->text, "120");
    EXPECT_EQ(prefs->GetInt(ProfileKeys::Currency), 280);
}

TEST_F(Run, EachRewardLineIsTakenDownToAWholeCoinInSinglePrecision) {
    StartRun();
    gm->OnGameOver("WRECKED!");
    struct Case {
        float km;
        float overspeed_s;
        const char* distanceReward;   // at 10 coins a km
        const char* overspeedReward;  // at 3 coins a second
    };
    for (const Case c : {
             Case{1.27f, 7.9f, "12", "23"},     // 12.7 and 23.7: floored, not rounded
             Case{0.7f, 2.3333333f, "7", "7"},  // 7 in floats; just under it in doubles
             Case{0.09f, 0.3f, "0", "0"},       // less than a coin pays none
         }) {
        SCOPED_TRACE(c.km);
        car->distance = c.km;
        car->highSpeed = c.overspeed_s;
        // Read afresh in each case, since the panel pays into the same balance each time it is
        // enabled here.
        const int coins = prefs->GetInt(ProfileKeys::Currency);
        gm->EnableCrashedPanel();
        EXPECT_EQ(gm->go_DistanceRewardText->text, c.distanceReward);
        EXPECT_EQ(gm->go_OverSpeedRewardText->text, c.overspeedReward);
        // The total is the sum of rows already floored, not the floor of the sum: the first case
        // pays 12 + 23 = 35, although 12.7 + 23.7 = 36.4 would give 36.
        const int total = std::stoi(c.distanceReward) + std::stoi(c.overspeedReward);
        EXPECT_EQ(gm->go_TotalText->text, std::to_string(total));
        EXPECT_EQ(prefs->GetInt(ProfileKeys::Currency), coins + total);
    }
}

// 1500 coins at 2 make 3,000 and 100 close calls at 5 make 500. No frame runs after the start, so
// distance and overspeed add nothing to the 3,500.
TEST_F(Run, CoinAmountsFromAThousandUpReadWithTheThousandsSeparated) {
    StartRun();
    car->collectedCoins = 1500;
    car->closeCall = 100;
    gm->OnGameOver("WRECKED!");
    gm->EnableCrashedPanel();
    EXPECT_EQ(gm->go_CollectedCoinsText->text, "1,500");
    EXPECT_EQ(gm->go_CollectedCoinsRewardText->text, "3,000");
    EXPECT_EQ(gm->go_CloseCallRewardText->text, "500");
    EXPECT_EQ(gm->go_TotalText->text, "3,500");
    gm->DoubleReward();
    EXPECT_EQ(gm->go_CollectedCoinsRewardText->text, "6,000");
    EXPECT_EQ(gm->go_CloseCallRewardText->text, "1,000");
    EXPECT_EQ(gm->go_TotalText->text, "7,000");
}

// 5.25 x 2,147,483,647 and 3 x 2,147,483,647 both exceed a 32-bit int, as does the sum of two rows
// already at the limit. The balance has room for just 647 more coins. All of these must stop at
// the largest int instead of wrapping round.
TEST_F(Run, APayoutPastTheLargestCoinCountHoldsThereThroughTheDoubling) {
    StartRun();
    gm->OnGameOver("WRECKED!");
    prefs->SetInt(ProfileKeys::Currency, 2'147'483'000);
    gm->totalDistanceMoneyMP = 2'147'483'647;
    gm->totalNearMissMoneyMP = 2'147'483'647;
    car->distance = 5.25f;
    car->closeCall = 3;
    gm->EnableCrashedPanel();
    EXPECT_EQ(gm->go_DistanceRewardText->text, "2,147,483,647");
    EXPECT_EQ(gm->go_CloseCallRewardText->text, "2,147,483,647");
    EXPECT_EQ(gm->go_TotalText->text, "2,147,483,647");
    EXPECT_EQ(prefs->GetInt(ProfileKeys::Currency), 2'147'483'647);
    gm->DoubleReward();
    EXPECT_EQ(gm->go_TotalText->text, "2,147,483,647");
    EXPECT_EQ(prefs->GetInt(ProfileKeys::Currency), 2'147'483'647);
}

TEST_F(Run, EmptyRunPaysNothingAndStillAddsZeroKilometres) {
    StartRun();
    gm->OnGameOver("WRECKED!");
    gm->EnableCrashedPanel();
    EXPECT_EQ(gm->go_TotalText->text, "0");
    EXPECT_EQ(prefs->GetInt(ProfileKeys::Currency), 0);
    // HasKey tells a stored zero from a key never written, which reading the value alone might
    // not.
    EXPECT_TRUE(prefs->HasKey(ProfileKeys::TotalDistance));
}

// The count must run on unscaled time: after a pause or a game over the time scale is 0, and a
// scaled count would never reach the menu.
TEST_F(Run, LoadingCountRunsWhileTimeStandsStillAndEndsOnNinetyEight) {
    StartRun();
    FinishCountdown();
    // Reads the label late in each frame, as the screen shows it.
    struct LabelWatcher : Component {
        std::string* seen = nullptr;
        Text* label = nullptr;
        void LateUpdate() override { *seen = label->text; }
    };
    // Lives outside the scene, so the last percentage can still be read once the menu's scene has
    // replaced the run and its label.
    std::string last;
    auto& watcher = CreateObject("Watcher").AddComponent<LabelWatcher>();
    watcher.seen = &last;
    watcher.label = gm->percentageText;
    Time::SetTimeScale(0.0f);
    gm->_MainMenu();
    int frames = 0;
    while (e->activeSceneIndex() == 2 && frames < 500) {
        e->RunFrame();
        ++frames;
    }
    EXPECT_EQ(e->activeSceneIndex(), 1);
    EXPECT_EQ(last, "98%");
    EXPECT_NEAR(frames, 150, 2) << "three real seconds";
}

TEST_F(Run, PauseShowsThisRunsDistanceAndStopsTimeAndSound) {
    StartRun();
    FinishCountdown();
    // A lifetime total far from the run's 1.5 km shows that the pause panel neither reads it nor
    // adds it in.
    prefs->SetFloat(ProfileKeys::TotalDistance, 50.0f);
    car->distance = 1.5f;
    gm->_Pause();
    EXPECT_EQ(gm->pause_totalDistanceText->text, "1.50 KM");
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_TRUE(gm->pause->enabled());
    e->RunFrame();  // the last moving frame is measured in the next
    const float distance = car->distance;
    e->RunFrames(30);
    EXPECT_FLOAT_EQ(car->distance, distance);
    gm->_Resume();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_TRUE(gm->gameplay->enabled());
}

// Four presses give four readings, each taken before its press, so the last reading shows where
// the third press led.
TEST_F(Run, CameraButtonCyclesTheViewsBackToTheFirst) {
    StartRun();
    std::vector<CameraController::CameraMode> views;
    e.RunSeconds(2.0);  // past the opening drift
    for (int press = 0; press < 4; ++press) {
        views.push_back(cameraController->cameraMode);
        gm->_CameraButton();
        e->RunFrame();
    }
    using M = CameraController::CameraMode;
    EXPECT_EQ(views, (std::vector<M>{M::TPS, M::Top, M::FPS, M::TPS}));
}

// Every load fills, so each place that shows an advertisement can find the
// primary interstitial loaded, or spent with the secondary network's one ready.
class AdRun : public Run {
  public:
    // Pairs a member function that leads to one point where an advertisement may appear with
    // whether it does. It is public, like the functions below, because the parameter list at
    // namespace scope names them.
    struct Place {
        const char* name;
        void (AdRun::*reach)();
        bool shows;
        friend void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }
    };
    void Pause() { gm->_Pause(); }
    void GameOverPanel() {
        gm->OnGameOver("WRECKED!");
        gm->EnableCrashedPanel();
        e.RunSeconds(2.9);
        EXPECT_FALSE(adRuntime->overlay().showing()) << "not before the game-over panel";
        e.RunSeconds(0.2);
    }
    void MainMenu() { gm->_MainMenu(); }
    void Restart() { gm->_Restart(); }

  protected:
    void BeforeBuild() override {
        // Set before the base call, which copies fill into the ad settings. The game ID comes
        // after it, because the manager that holds it is built when the base loads scene 0.
        fill = sdk::FillMode::Always;
        Run::BeforeBuild();
        FallbackAdsManager::Instance->gameID =
            "laneshift-test";  // the network starts only with one
    }
};

// Each place, with the interstitial loaded or already spent.
class AdPlaces : public AdRun,
                 public ::testing::WithParamInterface<std::tuple<AdRun::Place, bool>> {};

// With the interstitial loaded the card must come from the primary network, once it is spent from
// the secondary one, and Restart must show no card in either state.
TEST_P(AdPlaces, TheInterstitialIfLoadedElseTheSecondNetworksAdvertisement) {
    const auto& [place, loaded] = GetParam();
    StartRun();
    FinishCountdown();  // every load has long completed
    ASSERT_TRUE(AdsManager::Instance->IsInterstitialLoaded());
    if (!loaded) {
        AdsManager::Instance->ShowInterstitial();
        // Closing the card matters: left open, it would be taken for the one the place shows, and
        // Restart would seem to show an advertisement.
        adRuntime->overlay().Close();
    }
    (this->*place.reach)();
    const sdk::AdPresentation* card = adRuntime->overlay().card();
    ASSERT_EQ(card != nullptr, place.shows);
    if (card) {
        const sdk::AdSettings& networks = adRuntime->settings();
        EXPECT_EQ(card->network, loaded ? networks.primaryName : networks.secondaryName);
        EXPECT_FALSE(card->rewarded);
    }
}

// Four places by two states make eight tests, named like PauseLoaded or RestartSpent. GoogleTest
// accepts no spaces in such names, so they are plain letters.
INSTANTIATE_TEST_SUITE_P(
    Run, AdPlaces,
    ::testing::Combine(::testing::Values(AdRun::Place{"Pause", &AdRun::Pause, true},
                                         AdRun::Place{"GameOverPanel", &AdRun::GameOverPanel, true},
                                         AdRun::Place{"MainMenu", &AdRun::MainMenu, true},
                                         AdRun::Place{"Restart", &AdRun::Restart, false}),
                       ::testing::Bool()),
    [](const auto& test) {
        return std::string(std::get<0>(test.param).name) +
               (std::get<1>(test.param) ? "Loaded" : "Spent");
    });

// How a run ends decides what the end panels offer.
struct Ending {
    const char* name;
    int mode;
    void (*end)(GameManager&);
    const char* reason;
    bool playAgain, skip, next, doubled;
    bool reviveOffered;  // else straight to the crashed panel, glass unbroken
    // A revive could not save a level lost on its clock, distance or nitro.
    friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
};

// As the challenge level decides it.
void Completed(GameManager& gm) {
    // Calls the manager's hook directly, with the reason for the panel and whether the level was
    // won, because BuildRest has switched the level's own checks off.
    gm.onLevelDecided("LEVEL COMPLETED!", true);
}
void FailedByTheLevelsRule(GameManager& gm) {
    gm.onLevelDecided("LEVEL FAILED!", false);
}

class RunEnding : public Run, public ::testing::WithParamInterface<Ending> {
  protected:
    void BeforeBuild() override {
        mode = GetParam().mode;
        Run::BeforeBuild();
    }
};

// The panels are checked right after the ending with no frame in between, so the choice must be
// made in the call itself. The crashed panel is the exact opposite of the revive offer, and broken
// glass goes with the offer.
TEST_P(RunEnding, OffersTheButtonsOfItsEnding) {
    const Ending& ending = GetParam();
    StartRun();
    FinishCountdown();
    ending.end(*gm);
    EXPECT_EQ(gm->afterReasonText->text, ending.reason);
    EXPECT_EQ(gm->playAgainButton->activeSelf(), ending.playAgain);
    EXPECT_EQ(gm->skipButton->activeSelf(), ending.skip);
    EXPECT_EQ(gm->nextButton->activeSelf(), ending.next);
    EXPECT_EQ(gm->_2xButton->activeSelf(), ending.doubled);
    EXPECT_EQ(gm->revive->activeSelf(), ending.reviveOffered);
    EXPECT_EQ(gm->brokenGlass->activeSelf(), ending.reviveOffered);
    EXPECT_EQ(gm->crashed->enabled(), !ending.reviveOffered);
}

// Both failed levels show the same text and buttons; they differ in the revive, offered after a
// wreck but not when the level's own rule ended the run. Skip belongs to a failed level and next
// to a completed one.
INSTANTIATE_TEST_SUITE_P(
    Run, RunEnding,
    ::testing::Values(Ending{"EndlessWrecked", GameMode::kEndless, testing_support::Wreck,
                             "WRECKED!", true, false, false, true, true},
                      Ending{"LevelFailed", GameMode::kChallenge, testing_support::Wreck,
                             "LEVEL FAILED!", true, true, false, false, true},
                      Ending{"LevelLostOnItsOwnRule", GameMode::kChallenge, FailedByTheLevelsRule,
                             "LEVEL FAILED!", true, true, false, false, false},
                      Ending{"LevelCompleted", GameMode::kChallenge, Completed, "LEVEL COMPLETED!",
                             false, false, true, true, false}),
    [](const auto& test) { return std::string(test.param.name); });

// The same run in another mode.
template <int kMode>
class RunInMode : public Run {
  protected:
    void BeforeBuild() override {
        mode = kMode;
        Run::BeforeBuild();
    }
};
using NoDamageRun = RunInMode<GameMode::kNoDamage>;

TEST_F(NoDamageRun, HitsNeverEndTheRun) {
    StartRun();
    FinishCountdown();
    // Five hits are more than the three that wreck an endless run.
    for (int i = 0; i < 5; ++i) gm->UpdateHealth();
    EXPECT_FALSE(gm->gameOver);
}

// A no-damage run ends only when the player leaves it, and pays then as a game
// over would; an endless run left from the pause pays nothing, as before.
struct LeftFromThePause {
    const char* name;
    int mode;
    void (*leave)(GameManager&);
    bool pays;
    friend void PrintTo(const LeftFromThePause& c, std::ostream* out) { *out << c.name; }
};

class RunLeftFromThePause : public Run, public ::testing::WithParamInterface<LeftFromThePause> {
  protected:
    void BeforeBuild() override {
        mode = GetParam().mode;
        Run::BeforeBuild();
    }
};

TEST_P(RunLeftFromThePause, PaysAsAGameOverOnlyWhenTheRunHasNoEndOfItsOwn) {
    const LeftFromThePause& c = GetParam();
    StartRun();
    FinishCountdown();
    prefs->SetInt(ProfileKeys::Currency, 100);
    car->distance = 1.95f;  // 19 coins at 10 a km
    car->closeCall = 2;     // 10 at 5 each
    gm->_Pause();
    c.leave(*gm);
    c.leave(*gm);  // a second press pays nothing more
    EXPECT_EQ(prefs->GetInt(ProfileKeys::Currency), c.pays ? 129 : 100);
    EXPECT_FLOAT_EQ(prefs->GetFloat(ProfileKeys::TotalDistance), c.pays ? 1.95f : 0.0f);
    if (c.pays) {
        EXPECT_EQ(gm->go_TotalText->text, "29");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Run, RunLeftFromThePause,
    ::testing::Values(LeftFromThePause{"NoDamageToTheMenu", GameMode::kNoDamage,
                                       [](GameManager& g) { g._MainMenu(); }, true},
                      LeftFromThePause{"NoDamageRestarted", GameMode::kNoDamage,
                                       [](GameManager& g) { g._Restart(); }, true},
                      LeftFromThePause{"EndlessToTheMenu", GameMode::kEndless,
                                       [](GameManager& g) { g._MainMenu(); }, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
