// The game's coin rows: recycled as one into a single lane, and a row
// collected coin by coin comes back whole after its delay, in scaled time.
#include <set>

#include "game/scenes/gameplay_pickups.hpp"
#include "game/util/rotate.hpp"
#include "game/world/show_after_time.hpp"
#include "pickup_fixture.hpp"

namespace {

using namespace pickup_fixture;

class CoinRowTest : public PickupFixture {
  protected:
    // The pickups as the gameplay scene builds them from pickups.toml.
    PickupPooling& GamePickups() {
        BuildPickupRun();
        PickupPooling* pool = nullptr;
        {
            Engine::BuildScope scope(*e);
            pool = &BuildGameplayPickups(
                GameplaySettings::Load(engine::LaunchOptions{}, GameOptions{}));
        }
        pool->run = gm;
        e->RunFrame();  // the pool is made at its first frame
        return *pool;
    }
};

TEST_F(CoinRowTest, RowsComeAheadWholeInOneLane) {
    PickupPooling& pool = GamePickups();
    ASSERT_EQ(pool.rows().size(), 4u) << "pickups.toml's rows";
    gm->gameStarted = true;
    e->RunFrame();
    std::set<double> lanes;
    for (const ShowAfterTime* row : pool.rows()) {
        ASSERT_EQ(row->pickups.size(), 5u);
        EXPECT_TRUE(row->gameObject().activeSelf());
        const double x = row->transform().position().x;
        lanes.insert(x);
        for (size_t i = 0; i < row->pickups.size(); ++i) {
            const GameObject& coin = *row->pickups[i];
            EXPECT_TRUE(coin.activeInHierarchy());
            EXPECT_EQ(coin.GetComponent<Pickup>()->pickupType, PickupType::COIN);
            EXPECT_DOUBLE_EQ(coin.transform().position().x, x) << "one lane";
            EXPECT_DOUBLE_EQ(coin.transform().position().z,
                             row->transform().position().z + 4.0 * static_cast<double>(i));
        }
        const double ahead = row->transform().position().z - CameraZ();
        EXPECT_GE(ahead, 100.0);
        EXPECT_LT(ahead, 300.0);
    }
    // Once the camera is past a row, the whole row comes ahead again.
    ShowAfterTime& row = *pool.rows()[0];
    SetCameraZ(row.transform().position().z + 16.0);
    e->RunFrame();
    EXPECT_GT(row.transform().position().z, CameraZ() + 99.0);
}

TEST_F(CoinRowTest, ARowCollectedCoinByCoinComesBackWholeAfterItsDelayInScaledTime) {
    PickupPooling& pool = GamePickups();
    ShowAfterTime& row = *pool.rows()[0];
    const float delay = row.delay;
    ASSERT_GE(delay, 1.0f) << "long enough for the car to leave the row first";
    row.transform().SetPosition({1.75, 0.0, 60.0});
    row.gameObject().SetActive(true);
    Time::SetTimeScale(0.5f);

    // The car drives along the row, through one coin after another.
    float sinceFirst = 0.0f;
    for (GameObject* coin : row.pickups) {
        const DVec3 at = coin->transform().position();
        car->transform().SetPosition({at.x, 0.0, at.z});
        for (int i = 0; i < 10 && coin->activeSelf(); ++i) {
            e->RunFrame();
            if (car->collectedCoins > 0) sinceFirst += Time::deltaTime();
        }
        EXPECT_FALSE(coin->activeSelf());
    }
    EXPECT_EQ(car->collectedCoins, 5);
    car->transform().SetPosition({-5.25, 0.0, 200.0});  // gone on down another lane

    // Nothing returns until the first coin's delay is over, in scaled time.
    while (sinceFirst < delay - 0.05f) {
        e->RunFrame();
        sinceFirst += Time::deltaTime();
        for (GameObject* coin : row.pickups) ASSERT_FALSE(coin->activeSelf()) << sinceFirst;
    }
    for (int i = 0; i < 10; ++i) e->RunFrame();  // 0.1 scaled seconds on
    for (GameObject* coin : row.pickups) EXPECT_TRUE(coin->activeSelf());
    EXPECT_EQ(car->collectedCoins, 5) << "coming back collects nothing";
    Time::SetTimeScale(1.0f);
}

// The game's pickups turn on real time: still turning while the game is paused.
TEST_F(CoinRowTest, PickupsKeepTurningWhileTimeStandsStill) {
    GamePickups();
    gm->gameStarted = true;
    e->RunFrame();  // the pool brings its copies ahead
    Time::SetTimeScale(0.0f);
    std::vector<std::pair<Transform*, Quat>> models;
    for (Rotate* spin : e->FindObjectsOfType<Rotate>()) {
        EXPECT_GT(spin->speed, 0.0f);
        models.emplace_back(&spin->transform(), spin->transform().localRotation());
    }
    ASSERT_FALSE(models.empty());
    e.RunSeconds(0.25);
    for (const auto& [model, before] : models) EXPECT_NE(model->localRotation(), before);
    Time::SetTimeScale(1.0f);
}

}  // namespace
