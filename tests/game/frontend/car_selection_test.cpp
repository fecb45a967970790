// The garage in the main menu scene: browsing with wrap-around, buying with
// the exact price or a coin short, unlocking by advertisements, painting with
// and without the burst, choosing the run's car, and a damaged profile.
#include "game/frontend/car_selection.hpp"

#include <gtest/gtest.h>

#include "content/assembly/car_body.hpp"
#include "engine/core/data_file.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/car_upgrades.hpp"
#include "game/frontend/shop.hpp"
#include "game/scenes/gameplay_settings.hpp"
#include "game/util/confirmation.hpp"
#include "game/util/notice.hpp"
#include "support/game/game_driver.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;
namespace Keys = game::ProfileKeys;

// The garage opened from the main menu on a profile a test writes.
struct CarSelectionScreen {
    // The profile function goes in with the launch, so the menu scene starts on the keys it
    // writes. The garage is then opened as a player would open it, after a short run of the menu.
    // Tests begin with no button sound left over, which the exact Sounding counts below depend on.
    explicit CarSelectionScreen(std::function<void(engine::Prefs&)> profile = {},
                                int memoryMb = 4096)
        : game(Launch{.scene = SceneIndex::kMainMenu, .memoryMb = memoryMb, .profile = profile}) {
        game.Run(0.1);
        game.menu()._Garage();
        game.Run(1.2);  // the button's sound has ended and the opening paint settled
    }
    CarSelection& cs() { return *game.menu().GetComponent<CarSelection>(); }
    bool Shown(engine::GameObject* o) { return o->activeInHierarchy(); }
    // Gives the index of the car whose own active flag is set, or -1 when none is. A second active
    // car fails the test on the spot but does not stop the search, so the last one found is
    // returned.
    int ActiveCar() {
        int active = -1;
        for (size_t i = 0; i < cs().cars.size(); ++i) {
            if (cs().cars[i]->activeSelf()) {
                EXPECT_EQ(active, -1) << "one showcase car at a time";
                active = static_cast<int>(i);
            }
        }
        return active;
    }
    // A local position, to be compared with one read earlier in the same test rather than with a
    // fixed number.
    double CameraZ() { return cs().CarCamera->transform().localPosition().z; }
    GameDriver game;
};

TEST(CarSelectionTest, BrowsingWrapsBothWaysAndAnIndexPastTheEndGivesCarZero) {
    CarSelectionScreen g;
    CarSelection& cs = g.cs();
    ASSERT_EQ(cs.cars.size(), 10u);
    EXPECT_EQ(g.ActiveCar(), 0);
    // From car 0 the steps go to 9, back to 0, on to 1, then to 0 for the index past the end, and
    // to 4.
    cs._Previous();
    EXPECT_EQ(g.ActiveCar(), 9);
    EXPECT_EQ(cs.carNameText->text, "APEX");
    EXPECT_TRUE(cs.carSelectedImages[9]->activeSelf());
    EXPECT_FALSE(cs.carSelectedImages[0]->activeSelf());
    cs._Next();
    EXPECT_EQ(g.ActiveCar(), 0);
    cs._Next();
    EXPECT_EQ(cs.browsedCar(), 1);
    // With ten cars, 10 is the first index that names none.
    cs._SelectCar(10);
    EXPECT_EQ(g.ActiveCar(), 0);
    cs._SelectCar(4);
    EXPECT_EQ(g.ActiveCar(), 4);
    // Two kinds of step and both direct choices count: one _Previous, two _Next and two
    // _SelectCar. No time has passed between them, so all five sounds are still going.
    EXPECT_EQ(g.game.Sounding("ForwardButton"), 5) << "each browse";
}

TEST(CarSelectionTest, CarNineAndCarEightSitFurtherAwayAndCarNineCannotBePainted) {
    CarSelectionScreen g([](engine::Prefs& p) {
        // Cars 3, 8 and 9 are made owned, so a missing paint button on car 9 comes from the car
        // and not from a lock. Car 0 needs no entry.
        for (const int car : {3, 8, 9}) p.SetInt(Keys::CarEqquipedKey(car), 1);
    });
    CarSelection& cs = g.cs();
    // Read while car 0 is on show, whose own offset is 0.
    const double base = g.CameraZ();
    struct Case {
        int car;
        double offset;
        bool paintable;
    };
    // The order shows that offsets do not add up: after car 9 at base + 1.0, car 8 sits at base +
    // 0.25 and not at base + 1.25. Car 9 then returns to the same place as before.
    for (const Case c : {Case{9, 1.0, false}, Case{8, 0.25, true}, Case{3, 0.0, true},
                         Case{9, 1.0, false}, Case{0, 0.0, true}}) {
        cs._SelectCar(c.car);
        EXPECT_NEAR(g.CameraZ(), base + c.offset, 1e-9) << c.car;
        EXPECT_EQ(cs.customizationButton->activeSelf(), c.paintable) << c.car;
    }
    cs._SelectCar(9);
    const engine::Color livery = cs.bodyMaterials[9]->color;
    cs._SetColor(3);
    // Longer than the one-second blend, so a colour on its way to the body would have arrived by
    // now.
    g.game.Run(1.5);
    EXPECT_EQ(g.game.prefs().GetInt(Keys::ColorIndexKey(9)), 3) << "the choice is stored";
    EXPECT_EQ(cs.bodyMaterials[9]->color, livery) << "but the livery stays";
}

TEST(CarSelectionTest, TheExactPriceBuysOnConfirmAndOneCoinShortOpensTheShopOnGoldCoins) {
    // Taken from the garage data, so the test follows a changed price as long as it has four
    // digits or more.
    const int price = LoadGarageData().cars[2].price;
    ASSERT_GE(price, 1000) << "the fixture shows the thousands separator";
    // The same steps run twice, once with exactly enough coins and once with one too few.
    for (const int coins : {price, price - 1}) {
        CarSelectionScreen g([coins](engine::Prefs& p) { p.SetInt(Keys::Currency, coins); });
        CarSelection& cs = g.cs();
        cs._SelectCar(2);
        ASSERT_TRUE(cs.buyButton->activeSelf());
        EXPECT_TRUE(cs.watchVideoButton->activeSelf());
        EXPECT_FALSE(cs.selectButton->activeSelf());
        EXPECT_EQ(cs.priceText->text, FormatCoins(price));
        EXPECT_TRUE(cs.lockedImages[2]->activeSelf());
        // Puts the shop on another tab first; gold coins showing at the end is then the work of
        // _Buy.
        cs.shop->_Offers();
        // Lets the sounds of browsing and of the tab end, so that the ForwardButton count below
        // belongs to _Buy alone.
        g.game.Run(0.5);
        cs._Buy();
        const bool bought = coins == price;
        Confirmation& question = *Confirmation::Instance;
        // The balance is checked before the question, so a player who is short goes to the shop
        // without being asked.
        EXPECT_EQ(question.asking(), bought) << "only coins in hand are asked about";
        EXPECT_EQ(g.game.prefs().GetInt(Keys::Currency), coins) << "nothing spent before a yes";
        if (bought) {
            EXPECT_EQ(question.questionText->text, "BUY " + cs.carDatas[2].carName + "?");
            EXPECT_EQ(question.detailText->text, FormatCoins(price) + " COINS");
            // Payment and ownership happen in here, not in _Buy.
            question._Confirm();
        }
        EXPECT_EQ(Notice::Showing(), bought ? "" : "NOT ENOUGH COINS");
        // The exact price leaves 0, and the failed purchase leaves price - 1 untouched.
        EXPECT_EQ(g.game.prefs().GetInt(Keys::Currency), bought ? 0 : coins);
        EXPECT_EQ(g.game.prefs().GetInt(Keys::CarEqquipedKey(2)), bought ? 1 : 0);
        EXPECT_EQ(g.game.Sounding("Purchase"), bought ? 1 : 0);
        EXPECT_EQ(g.game.menu().shop->enabled(), !bought);
        EXPECT_TRUE(g.game.menu().carselection->enabled()) << "the garage stays under the shop";
        EXPECT_EQ(cs.shop->goldCoins->activeSelf(), !bought);
        EXPECT_EQ(g.game.Sounding("ForwardButton"), bought ? 1 : 2)
            << "the question, or the shop and its tab";
        EXPECT_EQ(cs.selectButton->activeSelf(), bought);
        EXPECT_EQ(cs.buyButton->activeSelf(), !bought);
        EXPECT_EQ(cs.lockedImages[2]->activeSelf(), !bought);
    }
}

TEST(CarSelectionTest, CancelAndTheBackKeySpendNothingAndAYesPaysForTheCarAskedAbout) {
    const int price = LoadGarageData().cars[2].price;
    // Seven coins over the price, so a single payment is recognised by the 7 left at the end.
    CarSelectionScreen g([price](engine::Prefs& p) { p.SetInt(Keys::Currency, price + 7); });
    CarSelection& cs = g.cs();
    Confirmation& question = *Confirmation::Instance;
    cs._SelectCar(2);
    cs._Buy();
    question._Cancel();
    g.game.Run(0.3);
    cs._Buy();
    g.game.Run(0.3);
    // The first question was closed by its own button; this one is closed by the back key, which
    // must not go on to close the garage as well.
    g.game.Back();
    EXPECT_FALSE(question.asking());
    EXPECT_TRUE(g.game.menu().carselection->enabled()) << "the back key closed only the question";
    // Confirming with no question open must do nothing, or a cancelled purchase could still be
    // paid for.
    question._Confirm();
    EXPECT_EQ(g.game.prefs().GetInt(Keys::Currency), price + 7) << "an answered question is gone";
    EXPECT_EQ(g.game.prefs().GetInt(Keys::CarEqquipedKey(2)), 0);

    cs._Buy();
    // The question keeps the car it was opened for. If the answer used the browsed car, car 3
    // would be bought here instead of car 2.
    cs._SelectCar(3);  // the screen behind the question may move on
    question._Confirm();
    EXPECT_EQ(g.game.prefs().GetInt(Keys::CarEqquipedKey(2)), 1);
    EXPECT_EQ(g.game.prefs().GetInt(Keys::CarEqquipedKey(3)), 0);
    EXPECT_EQ(g.game.prefs().GetInt(Keys::Currency), 7);
}

TEST(CarSelectionTest, TheLastRequiredAdvertisementMakesTheCarOwnedAndSelectable) {
    const int needed = LoadGarageData().cars[3].adCount;
    // Two advertisements short, so the first unlock is one that does not complete the car and the
    // second is the one that does.
    CarSelectionScreen g(
        [needed](engine::Prefs& p) { p.SetInt(Keys::CarADCountKey(3), needed - 2); });
    CarSelection& cs = g.cs();
    cs._SelectCar(3);
    EXPECT_EQ(cs.carAdCountText->text, std::to_string(needed - 2) + "/" + std::to_string(needed));
    // Brings the count to needed - 1: no purchase sound, and the button for another advertisement
    // stays.
    cs.OnCarUnlock();
    EXPECT_EQ(g.game.Sounding("Purchase"), 0);
    EXPECT_TRUE(cs.watchVideoButton->activeSelf());
    // Choosing a locked car still moves on to the modes, but the run keeps the car that was
    // stored.
    cs._Select();
    EXPECT_EQ(g.game.prefs().GetInt(Keys::SelectedCarIndex), 0) << "not owned: nothing stored";
    EXPECT_TRUE(g.game.menu().modeselection->enabled()) << "mode selection opens anyway";

    g.game.menu()._CloseModeSelection();
    g.game.menu()._Garage();
    // Reopening the garage goes back to the selected car, so car 3 has to be browsed again before
    // its last advertisement counts for it.
    cs._SelectCar(3);
    cs.OnCarUnlock();
    EXPECT_EQ(g.game.Sounding("Purchase"), 1);
    EXPECT_EQ(g.game.prefs().GetInt(Keys::CarEqquipedKey(3)), 1);
    EXPECT_EQ(cs.carAdCountText->text, std::to_string(needed) + "/" + std::to_string(needed));
    EXPECT_FALSE(cs.watchVideoButton->activeSelf());
    EXPECT_FALSE(cs.buyButton->activeSelf());
    EXPECT_FALSE(cs.lockedImages[3]->activeSelf());
    // The same call as before now stores the car, because it is owned.
    cs._Select();
    EXPECT_EQ(g.game.prefs().GetInt(Keys::SelectedCarIndex), 3);
}

TEST(CarSelectionTest, LeavingWhileBrowsingAndReopeningShowsTheSelectedCar) {
    // Ownership is stored along with the selection, so that car 5 is a car the player may really
    // have chosen.
    CarSelectionScreen g([](engine::Prefs& p) {
        p.SetInt(Keys::CarEqquipedKey(5), 1);
        p.SetInt(Keys::SelectedCarIndex, 5);
    });
    CarSelection& cs = g.cs();
    EXPECT_EQ(g.ActiveCar(), 5) << "the garage opens on the stored car";
    // Browsing alone does not change the stored selection, which is why closing and reopening both
    // return to car 5.
    cs._SelectCar(7);
    g.game.menu()._CloseCarSelection();
    EXPECT_EQ(g.ActiveCar(), 5) << "the main menu shows the selected car again";
    g.game.menu()._Garage();
    EXPECT_EQ(cs.browsedCar(), 5);
    EXPECT_EQ(cs.carNameText->text, LoadGarageData().cars[5].carName);
    EXPECT_TRUE(cs.selectButton->activeSelf());
}

TEST(CarSelectionTest, PaintingBlendsOverASecondWithTheBurstOnlyFrom3072Mb) {
    // 3072 itself still has the burst, and 3071 is the first size below the limit.
    for (const int memoryMb : {4096, 3072, 3071}) {
        CarSelectionScreen g({}, memoryMb);
        CarSelection& cs = g.cs();
        cs._Customize();
        EXPECT_TRUE(cs.customization->activeSelf());
        EXPECT_FALSE(cs.garage->activeSelf());
        // The particle system also plays on arrival in the garage. Cleared and stopped here, it
        // can be found active later only if the painting started it.
        cs._particleSystem->Clear();
        cs._particleSystem->Stop();
        // Read before the painting starts, as the blend's starting point.
        const engine::Color from = cs.bodyMaterials[0]->color;
        const engine::Color to = cs.colors[11];
        cs._SetColor(11);
        EXPECT_EQ(g.game.Sounding("Spray"), 1);
        EXPECT_EQ(g.game.prefs().GetInt(Keys::ColorIndexKey(0)), 11);
        EXPECT_TRUE(cs.selectedImages[11]->activeSelf());
        // The index is picked so that it is not 11 whatever colour the car data holds: 0 if it
        // already says 11, else 5.
        EXPECT_FALSE(cs.selectedImages[cs.carDatas[0].colorIndex == 11 ? 0 : 5]->activeSelf());
        g.game.Run(0.5);
        const engine::Color half = cs.bodyMaterials[0]->color;
        // Halfway through the second, the colour is near the mean of both. A channel going from
        // 0.2 to 0.8 would read about 0.5, with 0.03 allowed for where the frames fall.
        EXPECT_NEAR(half.r, (from.r + to.r) * 0.5f, 0.03f) << memoryMb;
        EXPECT_NEAR(half.b, (from.b + to.b) * 0.5f, 0.03f) << memoryMb;
        // 1.1 s in total, past the end of the blend, so the colour must now match exactly.
        g.game.Run(0.6);
        EXPECT_EQ(cs.bodyMaterials[0]->color, to);
        const bool burst = memoryMb >= 3072;
        // Either sign counts, since emission can be over while its particles are still in the air.
        EXPECT_EQ(cs._particleSystem->isPlaying() || cs._particleSystem->particleCount() > 0, burst)
            << memoryMb;
        if (burst) {
            EXPECT_EQ(cs._particleSystem->startColor, to);
        }
        cs._CloseCustomize();
        EXPECT_TRUE(cs.garage->activeSelf());
    }
}

TEST(CarSelectionTest, TheBurstThatPlaysOnArrivalIsDrawnOverTheGarageOnly) {
    CarSelectionScreen g;
    CarSelection& cs = g.cs();
    MainMenuManager& mm = g.game.menu();
    const int layer = cs._particleSystem->gameObject().layer();
    // A camera shows the burst only if it is active in the scene and its mask includes the layer,
    // so switching the camera off is as good as masking the layer.
    auto drawn = [&](engine::GameObject* camera) {
        return camera->activeInHierarchy() &&
               camera->GetComponent<engine::Camera>()->DrawsLayer(layer);
    };
    EXPECT_TRUE(drawn(mm.UICamera)) << "over the car in the garage";
    EXPECT_FALSE(drawn(mm.CarCamera));
    EXPECT_FALSE(drawn(&mm.MainCamera->gameObject()));
    mm._CloseCarSelection();
    // The cameras are looked at after a frame has passed, once the menu has settled.
    g.game.Frames(1);
    EXPECT_FALSE(drawn(&mm.MainCamera->gameObject())) << "the menu's picture has no burst";
    EXPECT_FALSE(drawn(mm.UICamera));
}

TEST(CarSelectionTest, TheShowroomCarsAreBuiltAtTheStoredQualityNotTheDevicesDefault) {
    // Both of the listed levels lie below this device's default, high.
    for (const int stored : {0, 1}) {
        CarSelectionScreen g([stored](engine::Prefs& p) { p.SetInt(Keys::GraphicsState, stored); });
        for (int car : {0, 6}) {
            // The comparison goes by address: the garage's car must use the very paint and mesh
            // that this call gives for the same car and level.
            const content::CarBody at = content::BuildPlayerCarBody(car, stored);
            const content::CarBody high = content::BuildPlayerCarBody(car, 2);
            std::shared_ptr<engine::Mesh> shown;  // the painted body's
            for (auto* r : g.cs()
                               .cars[static_cast<size_t>(car)]
                               ->GetComponentsInChildren<engine::MeshRenderer>(true)) {
                // The paint material picks the body out of the car's other renderers. If no
                // renderer wears it, the pointer stays null and the check below fails.
                if (r->sharedMaterial == at.paint) shown = r->mesh;
            }
            // If both levels shared a mesh, the check that follows would pass at the wrong quality
            // too.
            ASSERT_NE(at.body->mesh, high.body->mesh) << "the levels differ in detail";
            EXPECT_EQ(shown.get(), at.body->mesh.get()) << "stored " << stored << " car " << car;
        }
    }
}

// The main menu on a profile file, as a launch opens it.
struct LaunchOnDisk : GameDriver {
    // Starts from a profile file instead of a function, so that two launches in turn can share
    // what is stored. The garage is not opened; the tests call its methods directly.
    explicit LaunchOnDisk(const std::string& profile)
        : GameDriver({.scene = SceneIndex::kMainMenu, .profileFile = profile}) {
        Frames(1);
    }
    CarSelection& cs() { return *menu().GetComponent<CarSelection>(); }
};

TEST(CarSelectionTest, AGaragePurchaseAndPaintAreThereAfterARestart) {
    // Declared ahead of both launches, so it is destroyed after them and the file outlives its
    // users.
    testing_support::TempDir dir;
    const std::string profile = dir.File("profile.db");
    const int price = LoadGarageData().cars[1].price;
    {
        // The inner scope ends this launch before the second one opens the same file.
        LaunchOnDisk first(profile);
        // Five coins over the price, which must be what the second launch finds.
        first.prefs().SetInt(Keys::Currency, price + 5);
        first.cs()._SelectCar(1);
        first.cs()._Buy();
        Confirmation::Instance->_Confirm();
        first.cs()._SetColor(2);
        // Stores car 1 as the run's car, so the second launch shows it without any browsing.
        first.cs()._Select();
        first.engine.RunFrame();
    }
    // The paint materials live for the process; a new process starts them unpainted.
    content::PlayerCarPaint(1)->color = engine::Color(0.0f);
    LaunchOnDisk second(profile);
    // Time for the opening paint to blend in from the black set above.
    second.engine.RunFrames(90);
    EXPECT_EQ(second.prefs().GetInt(Keys::Currency), 5);
    EXPECT_EQ(second.prefs().GetInt(Keys::CarEqquipedKey(1)), 1);
    EXPECT_EQ(second.cs().browsedCar(), 1) << "the bought car is the selected one";
    EXPECT_EQ(second.cs().bodyMaterials[1]->color, second.cs().colors[2]);
}

TEST(CarSelectionTest, AProfileWithOutOfRangeCarKeysOpensOnCarZeroInItsDesignedPaint) {
    // Both keys are past their ends: there are ten cars, and 40 must fall back to the designed
    // paint.
    CarSelectionScreen g([](engine::Prefs& p) {
        p.SetInt(Keys::SelectedCarIndex, 12);
        p.SetInt(Keys::ColorIndexKey(0), 40);
    });
    CarSelection& cs = g.cs();
    // Gives the opening paint a further full blend before the colours are compared exactly.
    g.game.Run(1.2);
    EXPECT_EQ(g.ActiveCar(), 0);
    EXPECT_EQ(cs.carDatas[0].colorIndex, LoadGarageData().cars[0].colorIndex);
    EXPECT_EQ(cs.bodyMaterials[0]->color, cs.colors[cs.carDatas[0].colorIndex]);
    g.game.menu()._CloseCarSelection();
    EXPECT_EQ(g.ActiveCar(), 0);
}

// Reads the tuning file the game itself uses, with its ranges, so prices and effects in these
// tests follow the shipped numbers.
UpgradeData ShippedUpgrades() {
    return ReadUpgradeData(engine::LoadDataFile("tuning.toml", GameplaySettings::TuningRanges()));
}

TEST(CarSelectionTest, UpgradesBuyStepByStepForTheBrowsedCarAndStopAtTheLast) {
    const UpgradeData data = ShippedUpgrades();
    int engineSteps = 0;
    for (int step = 0; step < kUpgradeSteps; ++step) engineSteps += data.PriceOf(0, step);
    // Enough for every engine step, with one coin less than a first step left over. PriceOf takes
    // a car and a step but no kind of upgrade, so that rest is also one short of the first
    // handling step.
    const int coins = engineSteps + data.PriceOf(0, 0) - 1;
    CarSelectionScreen g([coins](engine::Prefs& p) {
        p.SetInt(Keys::Currency, coins);
        p.SetInt(Keys::CarEqquipedKey(1), 1);
        // Car 1 starts with two brake steps, which is how its view is told from car 0's later on.
        p.SetInt(UpgradeKey(Upgrade::kBrakes, 1), 2);
    });
    CarSelection& cs = g.cs();
    ASSERT_TRUE(cs.upgradeButton->activeInHierarchy());
    cs._Upgrade();
    ASSERT_TRUE(cs.upgrading->activeInHierarchy());
    EXPECT_FALSE(cs.garage->activeInHierarchy());
    CarUpgrades& up = *cs.upgrades;
    const CarUpgrades::Row& engine = up.rows[0];
    int spent = 0;
    Confirmation& question = *Confirmation::Instance;
    // Each round checks the price shown, asks, confirms, and then expects the balance, the stored
    // step and the lit mark to have moved on by one.
    for (int step = 0; step < kUpgradeSteps; ++step) {
        EXPECT_EQ(engine.price->text, FormatCoins(data.PriceOf(0, step))) << step;
        up._Buy(Upgrade::kEngine);
        ASSERT_TRUE(question.asking());
        EXPECT_EQ(question.questionText->text, "UPGRADE ENGINE?");
        EXPECT_EQ(question.detailText->text, FormatCoins(data.PriceOf(0, step)) + " COINS");
        EXPECT_EQ(g.game.prefs().GetInt(Keys::Currency), coins - spent) << "nothing before a yes";
        question._Confirm();
        // A frame passes before the labels and marks are read again.
        g.game.Frames(1);
        spent += data.PriceOf(0, step);
        EXPECT_EQ(g.game.prefs().GetInt(Keys::Currency), coins - spent) << step;
        EXPECT_EQ(g.game.prefs().GetInt(UpgradeKey(Upgrade::kEngine, 0)), step + 1);
        EXPECT_EQ(engine.steps[static_cast<size_t>(step)]->color, UiTheme::kAccent);
    }
    EXPECT_EQ(engine.price->text, "MAX");
    EXPECT_FALSE(engine.buy->interactable);
    EXPECT_EQ(engine.effect->text, "FULLY UPGRADED");
    up._Buy(Upgrade::kEngine);
    // No question may open at the last step, since there is no further price to pay.
    EXPECT_FALSE(question.asking()) << "nothing past the last";
    EXPECT_EQ(g.game.prefs().GetInt(Keys::Currency), coins - spent);
    EXPECT_EQ(g.game.Played("Purchase"), kUpgradeSteps);

    // One coin short of the handling's first step: the shop, and nothing spent.
    up._Buy(Upgrade::kHandling);
    EXPECT_FALSE(question.asking());
    EXPECT_EQ(Notice::Showing(), "NOT ENOUGH COINS");
    EXPECT_EQ(g.game.prefs().GetInt(UpgradeKey(Upgrade::kHandling, 0)), 0);
    EXPECT_EQ(g.game.prefs().GetInt(Keys::Currency), coins - spent);
    EXPECT_TRUE(g.game.menu().shop->enabled());
    // The shortfall leads to the coins tab, as it does when buying a car.
    EXPECT_TRUE(cs.shop->goldCoins->activeSelf());

    // Another car shows its own steps.
    cs._CloseUpgrade();
    EXPECT_TRUE(cs.garage->activeInHierarchy());
    cs._SelectCar(1);
    cs._Upgrade();
    EXPECT_EQ(up.car(), 1);
    EXPECT_EQ(up.rows[0].steps[0]->color, UiTheme::kTrack);
    // Two stored brake steps light marks 0 and 1, leave mark 2 dark, and make the next price that
    // of step 2.
    EXPECT_EQ(up.rows[2].steps[1]->color, UiTheme::kAccent);
    EXPECT_EQ(up.rows[2].steps[2]->color, UiTheme::kTrack);
    EXPECT_EQ(up.rows[2].price->text, FormatCoins(data.PriceOf(1, 2)));
    // A yes after the view moved on to another car pays for the car asked about.
    g.game.prefs().SetInt(Keys::Currency, 10'000);
    // Asks about car 1, whose third brake step it would be; the view then moves to car 0 before
    // the answer.
    up._Buy(Upgrade::kBrakes);
    cs._CloseUpgrade();
    cs._SelectCar(0);
    cs._Upgrade();
    question._Confirm();
    // The step goes from 2 to 3 on car 1, while car 0's key stays at 0.
    EXPECT_EQ(g.game.prefs().GetInt(UpgradeKey(Upgrade::kBrakes, 1)), 3);
    EXPECT_EQ(g.game.prefs().GetInt(UpgradeKey(Upgrade::kBrakes, 0)), 0);
    EXPECT_EQ(up.rows[2].steps[0]->color, UiTheme::kTrack) << "car 0's view is not car 1's";
    cs._CloseUpgrade();
    cs._SelectCar(2);
    EXPECT_FALSE(cs.upgradeButton->activeInHierarchy()) << "a locked car has no upgrades";
}

// The last argument is the number of steps already bought, so 0 describes the first step and 4 the
// fifth. The texts are exact and come from the shipped tuning, so changing an upgrade there means
// changing them here as well.
TEST(CarSelectionTest, EachUpgradeSaysWhatItsNextStepAdds) {
    const UpgradeData data = ShippedUpgrades();
    EXPECT_EQ(UpgradeEffectLabel(Upgrade::kEngine, data, 0), "+5 KM/H, +5% PULL");
    EXPECT_EQ(UpgradeEffectLabel(Upgrade::kNitro, data, 0), "+0.3 S NITRO, REFILLS 0.8/S");
    EXPECT_EQ(UpgradeEffectLabel(Upgrade::kNitro, data, 4), "+0.7 S NITRO, REFILLS 4.0/S");
    EXPECT_EQ(UpgradeEffectLabel(Upgrade::kBrakes, data, 2), "+12% BRAKING");
    EXPECT_EQ(UpgradeEffectLabel(Upgrade::kHandling, data, 0), "+5% STEERING");
}

TEST(CarSelectionTest, ABoughtUpgradeAndItsCoinsAreThereAfterARestart) {
    testing_support::TempDir dir;
    const std::string profile = dir.File("profile.db");
    // The price of a first step on car 0, which holds for nitro too because prices do not differ
    // by kind.
    const int price = ShippedUpgrades().PriceOf(0, 0);
    {
        LaunchOnDisk first(profile);
        first.prefs().SetInt(Keys::Currency, price + 7);
        // Car 0 is the car on show and needs no ownership key to be upgraded.
        first.cs()._Upgrade();
        first.cs().upgrades->_Buy(Upgrade::kNitro);
        Confirmation::Instance->_Confirm();
        first.engine.RunFrame();
    }
    // The first launch has ended by now, so the coins and the step can come only from the file.
    LaunchOnDisk second(profile);
    EXPECT_EQ(second.prefs().GetInt(Keys::Currency), 7);
    EXPECT_EQ(second.prefs().GetInt(UpgradeKey(Upgrade::kNitro, 0)), 1);
}

}  // namespace

namespace {

// An owned car's PAINT and UPGRADE beside SELECT: each wide enough for its
// caption at full size clear of its icon, none over another or over the car's
// card, on phones held either way and at every text size.
TEST(CarSelectionTest, AnOwnedCarsButtonsEachHaveRoomForTheirCaptions) {
    // Two wide screens and one tall one, because the layout has to hold for both ways of holding a
    // phone.
    const engine::Vec2 screens[] = {{1920, 1080}, {2400, 1080}, {1080, 1920}};
    const char* names[] = {"Car Card", "PAINT Button", "Upgrade Button", "SELECT Button"};
    for (const int textSize : {0, 2}) {
        for (const engine::Vec2 screen : screens) {
            SCOPED_TRACE(testing::Message()
                         << screen.x << " x " << screen.y << ", text size " << textSize);
            GameDriver game({.scene = SceneIndex::kMainMenu,
                             .profile =
                                 [textSize](engine::Prefs& p) {
                                     // Car 2 is stored as owned; a locked car would not show the
                                     // upgrade button, and the test would stop at the active
                                     // check.
                                     p.SetInt(Keys::CarEqquipedKey(2), 1);
                                     p.SetInt(Keys::TextSize, textSize);
                                 },
                             .screen = screen});
            game.Run(0.1);
            game.menu()._Garage();
            game.Find<CarSelection>()._SelectCar(2);
            game.Run(1.2);
            // Laid out here by hand, so the rectangles read below belong to the car and the text
            // size now on show.
            engine::UiSystem::Find()->Layout();
            std::vector<engine::UiRect> rects;
            for (const char* name : names) {
                engine::GameObject* o = game.engine.Find(name);
                ASSERT_NE(o, nullptr) << name;
                ASSERT_TRUE(o->activeInHierarchy()) << name;
                rects.push_back(o->GetComponent<engine::RectTransform>()->rect());
            }
            // Compares each pair once: four names give six pairs.
            for (size_t i = 0; i < rects.size(); ++i) {
                for (size_t j = i + 1; j < rects.size(); ++j) {
                    const engine::UiRect &a = rects[i], &b = rects[j];
                    // Two rectangles overlap when they do so on both axes. The comparisons are
                    // strict, so buttons that merely share an edge pass.
                    EXPECT_FALSE(a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y &&
                                 b.min.y < a.max.y)
                        << names[i] << " and " << names[j];
                }
            }
            for (const char* name : {"PAINT Button", "Upgrade Button"}) {
                engine::GameObject& button = *game.engine.Find(name);
                engine::Text& caption = *button.GetComponentInChildren<engine::Text>();
                const engine::UiRect r = caption.GetComponent<engine::RectTransform>()->rect();
                // Lays the caption out in its own rectangle, which gives the font size really
                // used, the number of lines and the width of the text.
                const engine::ui::TextLayout& laid = caption.Layout(r.size());
                EXPECT_GE(laid.size, 40.0f) << name << ": the caption reads at about full size";
                EXPECT_EQ(laid.lines, 1) << name;
                // Centred in its place after the icon, with a gap to the icon.
                const float inkLeft = r.min.x + (r.width() - laid.extent.x) * 0.5f;
                // Far to the left of any screen, so a button without an icon passes the gap check.
                float iconRight = -1e9f;
                // Looks at direct children only, and the last one with an image sets the edge.
                for (engine::Transform* child : button.transform().children()) {
                    if (child->gameObject().GetComponent<engine::Image>())
                        iconRight =
                            child->gameObject().GetComponent<engine::RectTransform>()->rect().max.x;
                }
                // The ink starts inside the rectangle by half the spare width: a text 140 wide in
                // a place 200 wide begins 30 from its left edge. The gap is measured from there,
                // not from the rectangle.
                EXPECT_GE(inkLeft - iconRight, 12.0f) << name << ": the caption clear of its icon";
            }
        }
    }
}

}  // namespace
