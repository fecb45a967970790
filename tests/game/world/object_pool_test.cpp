// The shared part of the traffic and pickup pools: parked copies and the
// recycle window around the main camera.
#include "game/world/object_pool.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/component.hpp"
#include "engine/core/random.hpp"
#include "game/base/tags.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;

struct Pooled : engine::Component {
    int id = 0;
};

// The id is captured by value because build runs after this function has returned. With
// withComponent false the built object has no Pooled, which is the case the pool has to leave out.
// The z of -1000 is the parking place the tests look for.
engine::Prefab Template(int id, bool withComponent = true) {
    return {.name = "Pooled",
            .build = [id, withComponent]() -> engine::GameObject& {
                engine::GameObject& o = engine::CreateObject("Pooled");
                if (withComponent) o.AddComponent<Pooled>().id = id;
                return o;
            },
            .position = {0.0, 0.5, -1000.0}};
}

class ObjectPoolTest : public ::testing::Test {
  protected:
    // Has to be called before pool.FindCamera(), which looks the camera up at the moment it is
    // called.
    void AddCamera(double z) {
        engine::GameObject& o = engine::CreateObject("Main Camera");
        o.SetTag(Tags::kMainCamera);
        o.transform().SetPosition({0.0, 3.0, z});
    }

    // Declared before the pool, so it is destroyed after it and the pool never outlives the engine
    // its copies live in.
    testing_support::TestEngine e;
    ObjectPool<Pooled> pool{"TestPool"};
};

TEST(RecycleWindow, RunsFrom15BehindTo325AheadOfTheCameraBoundsInside) {
    struct Case {
        double ahead;  // object z minus camera z
        bool outside;
    };
    // With the camera at 500 the window runs from 485 to 825, both ends inside. A centimetre
    // beyond either end, 484.99 or 825.01, is already outside.
    const Case cases[] = {{-15.0, false}, {-15.01, true}, {325.0, false}, {325.01, true},
                          {0.0, false},   {-400.0, true}, {2000.0, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(RecycleWindow::Outside(500.0, 500.0 + c.ahead), c.outside) << "ahead " << c.ahead;
    }
}

TEST_F(ObjectPoolTest, CopiesAreParkedHiddenAtTheTemplatesPoseInTheOrderMade) {
    pool.Add(Template(1), 2, "Pooled");
    pool.Add(Template(2, false), 3, "Pooled");
    pool.Add(Template(3), 0, "Pooled");
    pool.Add(Template(4), 1, "Pooled");
    ASSERT_EQ(pool.objects().size(), 3u) << "a template without the component adds nothing";
    // Two copies of template 1, none of template 2 for want of the component, none of template 3
    // because its count is 0, and one of template 4.
    const int ids[] = {1, 1, 4};
    for (size_t i = 0; i < 3; ++i) {
        const Pooled& p = *pool.objects()[i];
        EXPECT_EQ(p.id, ids[i]);
        EXPECT_FALSE(p.gameObject().activeSelf());
        EXPECT_EQ(p.transform().position().z, -1000.0);
    }
}

// Hidden copies are tested like visible ones: that is how they enter play.
TEST_F(ObjectPoolTest, RecycleHandsOverExactlyTheObjectsOutsideTheWindow) {
    AddCamera(500.0);
    pool.FindCamera();
    pool.Add(Template(0), 5, "Pooled");
    // The last entry puts a copy at -1000, hidden, just as a freshly made one is parked. The first
    // and third sit exactly on the window's bounds and must be left alone.
    const double ahead[] = {-15.0, -15.01, 325.0, 325.01, -1500.0};
    const bool active[] = {true, true, true, true, false};
    for (size_t i = 0; i < 5; ++i) {
        // All five come from one template with id 0, so each gets its index as id to let the
        // callback report which copy it was handed.
        pool.objects()[i]->id = static_cast<int>(i);
        pool.objects()[i]->transform().SetPosition({0.0, 0.0, 500.0 + ahead[i]});
        pool.objects()[i]->gameObject().SetActive(active[i]);
    }
    std::vector<int> recycled;
    pool.Recycle([&](Pooled& p) { recycled.push_back(p.id); });
    EXPECT_EQ(recycled, (std::vector<int>{1, 3, 4}));
}

TEST_F(ObjectPoolTest, WithoutAMainCameraNothingIsRecycled) {
    pool.FindCamera();
    pool.Add(Template(0), 1, "Pooled");
    EXPECT_FALSE(pool.HasCamera());
    int calls = 0;
    pool.Recycle([&](Pooled&) { ++calls; });
    EXPECT_EQ(calls, 0) << "the copy at -1000 would be outside any camera's window";
}

TEST_F(ObjectPoolTest, RespawnsLandOnEveryWholeMetreFrom100To299AheadOfTheCamera) {
    AddCamera(40.0);
    pool.FindCamera();
    engine::Random::InitState(3);
    std::set<double> ahead;
    // Each draw is one of 200 values, so 4000 draws average 20 per value and leave practically no
    // chance of missing one; the fixed seed makes the result repeatable. With the camera at 40 the
    // positions run from 140 to 339, all inside the recycle window, so a respawned object is not
    // recycled again at once.
    for (int i = 0; i < 4000; ++i) ahead.insert(pool.RespawnZ() - 40.0);
    EXPECT_EQ(*ahead.begin(), 100.0);
    EXPECT_EQ(*ahead.rbegin(), 299.0);
    EXPECT_EQ(ahead.size(), 200u) << "whole metres only, each one reached";
}

}  // namespace
