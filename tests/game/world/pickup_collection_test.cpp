/*
 * Checks what happens when a collider enters a pickup's trigger, and how collected coins come
 * back. Most tests build the run, instantiate pickups, let a frame pass and then call
 * OnTriggerEnter directly with a chosen collider, which leaves the physics out; one test lets the
 * car drive into the pickup instead. Results are read from the car's counters and nitro, the
 * playing voices, the count of effects made and the pickup's own active flag. The later tests add
 * a ShowAfterTime, whose delayed call reactivates the listed coins.
 */
#include "game/base/tags.hpp"
#include "game/world/show_after_time.hpp"
#include "pickup_fixture.hpp"

namespace {

using namespace pickup_fixture;

using PickupCollectionTest = PickupFixture;

// What one collection should change, as differences from the state just before it, because car,
// audio and effect count are shared by all cases of a test.
struct TypeCase {
    PickupType type;
    bool sounds;
    int coins;  // added to the car's collected coins
    int stars;  // added to the run's star counter
    bool refills;
};

constexpr TypeCase kTypes[] = {
    {PickupType::NOS, true, 0, 0, true},
    {PickupType::COLOR, false, 0, 0, false},
    {PickupType::COIN, true, 1, 0, false},
    {PickupType::STAR, true, 0, 1, false},
};

// The parameter is the device memory in megabytes, handed to BuildPickupRun.
class PickupMemoryTest : public PickupFixture, public testing::WithParamInterface<int> {};

// Below the memory floor only the effect is left out.
TEST_P(PickupMemoryTest, EachTypeActsSoundsAndDisappearsTheEffectOnlyWithEnoughMemory) {
    const int memoryMb = GetParam();
    BuildPickupRun(memoryMb);
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type));
        GameObject& o = Instantiate(Template(c.type), {1.75, 0.0, 30.0}, Quat(1, 0, 0, 0));
        e->RunFrame();
        // Neither empty nor full, so a refill to 100 and an untouched 10 can be told apart.
        car->nos = 10.0f;
        const int coins = car->collectedCoins;
        const int stars = car->collectedStars;
        // No frame runs between this reading and the one after the trigger, so no voice can finish
        // in between and the difference is exactly what the pickup started.
        const size_t voices = audio->voices().playingCount();
        const int effects = effectsMade;
        o.GetComponent<Pickup>()->OnTriggerEnter(*body);
        EXPECT_FALSE(o.activeSelf());
        // The same for every type: even COLOR, which makes no sound, gets its effect.
        EXPECT_EQ(effectsMade - effects, memoryMb >= 3072 ? 1 : 0);
        EXPECT_EQ(audio->voices().playingCount() - voices, c.sounds ? 1u : 0u);
        EXPECT_EQ(car->collectedCoins - coins, c.coins);
        EXPECT_EQ(car->collectedStars - stars, c.stars);
        EXPECT_EQ(car->nos, c.refills ? 100.0f : 10.0f);
    }
}

// 3072 is the floor itself and still gets the effect; 3071 is the first value that goes without.
INSTANTIATE_TEST_SUITE_P(Memory, PickupMemoryTest, testing::Values(4096, 3072, 3071));

TEST_F(PickupCollectionTest, OnlyAColliderUnderAnObjectTaggedPlayerCollects) {
    BuildPickupRun();
    GameObject& traffic = CreateObject("Traffic");
    auto& trafficBox = traffic.AddComponent<BoxCollider>();
    // The decoy carries the player tag itself but hangs under untagged Traffic, so it must not
    // collect. The wheel is the reverse, untagged but under the car, and must. A check of the
    // collider's own tag would get both wrong.
    GameObject& decoy = CreateObject("Decoy", &traffic);
    decoy.SetTag(game::Tags::kPlayer);
    auto& decoyBox = decoy.AddComponent<BoxCollider>();
    auto& wheel = CreateObject("Wheel", &car->gameObject()).AddComponent<BoxCollider>();
    GameObject& o = Instantiate(Template(PickupType::COIN), {1.75, 0.0, 30.0}, Quat(1, 0, 0, 0));
    e->RunFrame();
    Pickup& pickup = *o.GetComponent<Pickup>();
    pickup.OnTriggerEnter(trafficBox);
    pickup.OnTriggerEnter(decoyBox);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_EQ(car->collectedCoins, 0);
    EXPECT_EQ(effectsMade, 0);
    pickup.OnTriggerEnter(wheel);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_EQ(car->collectedCoins, 1);
}

// The car really drives into the pickup: the trigger event comes from the physics.
TEST_F(PickupCollectionTest, TheCarDrivingThroughANitroPickupRefillsIt) {
    BuildPickupRun();
    car->SetEnabled(true);
    gm->gameStarted = true;
    // The pickup goes into the car's own lane, 12 along z, so that driving straight on is enough
    // to hit it.
    const double laneX = car->transform().position().x;
    GameObject& o = Instantiate(Template(PickupType::NOS), {laneX, 0.0, 12.0}, Quat(1, 0, 0, 0));
    car->nos = 0.0f;
    e.RunSeconds(3.0);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FLOAT_EQ(car->nos, 100.0f);
}

TEST_F(PickupCollectionTest, ACollectedCoinBringsBackItsGroupAfterTheDelayInScaledTime) {
    BuildPickupRun();
    GameObject& row = CreateObject("CoinRow");
    auto& show = row.AddComponent<ShowAfterTime>();
    std::vector<GameObject*> coins;
    for (int i = 0; i < 3; ++i) {
        GameObject& coin = Instantiate(Template(PickupType::COIN), {0.0, 0.0, 30.0 + 5 * i},
                                       Quat(1, 0, 0, 0), &row);
        coins.push_back(&coin);
        show.pickups.push_back(&coin);
    }
    e->RunFrame();
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        // Hidden directly and not through its trigger, so it schedules no return of its own; it
        // can only come back through the call that coins[0] starts.
        coins[2]->SetActive(false);  // collected earlier, its own wait long over
        coins[0]->GetComponent<Pickup>()->OnTriggerEnter(*body);
        EXPECT_FALSE(coins[0]->activeSelf());
        // Dividing by the scale turns scaled seconds into real ones: at 0.5 the engine runs 0.26 s
        // and then 0.08 s. Either way the coins are still hidden after 0.13 scaled seconds and
        // back by 0.17.
        e.RunSeconds(0.13 / scale);
        EXPECT_FALSE(coins[0]->activeSelf());
        EXPECT_FALSE(coins[2]->activeSelf());
        e.RunSeconds(0.04 / scale);
        for (GameObject* coin : coins) EXPECT_TRUE(coin->activeSelf());
    }
}

TEST_F(PickupCollectionTest, EachCollectedCoinSchedulesItsOwnReturn) {
    BuildPickupRun();
    GameObject& row = CreateObject("CoinRow");
    auto& show = row.AddComponent<ShowAfterTime>();
    GameObject& first =
        Instantiate(Template(PickupType::COIN), {0.0, 0.0, 30.0}, Quat(1, 0, 0, 0), &row);
    GameObject& second =
        Instantiate(Template(PickupType::COIN), {0.0, 0.0, 35.0}, Quat(1, 0, 0, 0), &row);
    show.pickups = {&first, &second};
    e->RunFrame();
    first.GetComponent<Pickup>()->OnTriggerEnter(*body);
    e.RunSeconds(0.1);
    second.GetComponent<Pickup>()->OnTriggerEnter(*body);
    e.RunSeconds(0.1);  // the first wait is over, the second not yet
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf()) << "the first return shows every listed coin";
    first.GetComponent<Pickup>()->OnTriggerEnter(*body);
    // Counted from the first collection, the second coin was taken at 0.1 and the first again at
    // 0.2. By 0.28 the second coin's wait is over, while the new one has run only 0.08, so it is
    // the older call that shows the first coin.
    e.RunSeconds(0.08);  // the second wait ends before the new one
    EXPECT_TRUE(first.activeSelf());
}

// The delayed call belongs to the collected coin itself and outlives its deactivation.
TEST_F(PickupCollectionTest, ACoinCarryingItsOwnShowAfterTimeComesBack) {
    BuildPickupRun();
    GameObject& coin = Instantiate(Template(PickupType::COIN), {0.0, 0.0, 30.0}, Quat(1, 0, 0, 0));
    auto& show = coin.AddComponent<ShowAfterTime>();
    show.pickups = {&coin};
    e->RunFrame();
    coin.GetComponent<Pickup>()->OnTriggerEnter(*body);
    EXPECT_FALSE(coin.activeSelf());
    e.RunSeconds(0.2);
    EXPECT_TRUE(coin.activeSelf());
    EXPECT_EQ(car->collectedCoins, 1);
}

}  // namespace
