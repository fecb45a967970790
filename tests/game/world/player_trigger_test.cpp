// The road's trigger volumes answer the player car and nothing else: a
// collider counts as the car's when it moves with the body tagged "Player".
// In the gameplay scene they recycle the road and move the time of day on.
#include "game/world/player_trigger.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/light.hpp"
#include "game/base/tags.hpp"
#include "game/world/road_spawner.hpp"
#include "game/world/skybox_blender.hpp"
#include "support/headless_game.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;

// Checks which colliders a trigger volume answers, then what the volumes of the gameplay scene do
// when the car enters. Both tests call OnTriggerEnter directly, so no physics step or driving is
// needed. The first counts callbacks for colliders on various arrangements of bodies and tags,
// which Body helps to build. The second passes the car's own collider to two scene volumes and
// looks at the road order and the light colour.
engine::GameObject& Body(const char* name, const char* tag, engine::GameObject* parent = nullptr) {
    engine::GameObject& o = engine::CreateObject(name, parent);
    o.SetTag(tag);
    o.AddComponent<engine::Rigidbody>().isKinematic = true;
    return o;
}

// The collider comes from a function so that its objects are created when the case's turn comes,
// not while the table is built.
struct ColliderCase {
    const char* name;
    std::function<engine::Collider&()> make;
    bool answered;
};

TEST(PlayerTrigger, AnswersOnlyCollidersThatMoveWithThePlayersBody) {
    testing_support::TestEngine e;
    int answers = 0;
    auto& trigger = engine::CreateObject("Respawn").AddComponent<PlayerTrigger>();
    trigger.onPlayerEnter = [&answers] { ++answers; };
    auto box = [](engine::GameObject& o) -> engine::Collider& {
        return o.AddComponent<engine::BoxCollider>();
    };
    const ColliderCase cases[] = {
        {"the car's box", [&]() -> engine::Collider& { return box(Body("Car", Tags::kPlayer)); },
         true},
        {"a part of the car",
         [&]() -> engine::Collider& {
             // The wheel has neither a tag nor a body, so the answer must come from the body on
             // its parent.
             return box(engine::CreateObject("Wheel", &Body("Car", Tags::kPlayer)));
         },
         true},
        {"a traffic car",
         [&]() -> engine::Collider& { return box(Body("Car", Tags::kTrafficCar)); }, false},
        {"tagged without a body",
         [&]() -> engine::Collider& {
             // The tag alone is not enough: without a rigidbody there is no player body for the
             // collider to move with.
             engine::GameObject& o = engine::CreateObject("Decoy");
             o.SetTag(Tags::kPlayer);
             return box(o);
         },
         false},
        {"a body of its own on the car",
         [&]() -> engine::Collider& {
             // The trailer's own body lies nearer than the car's and decides, although its parent
             // is tagged as the player.
             return box(Body("Trailer", "Untagged", &Body("Car", Tags::kPlayer)));
         },
         false},
    };
    for (const ColliderCase& c : cases) {
        SCOPED_TRACE(c.name);
        answers = 0;
        trigger.OnTriggerEnter(c.make());
        EXPECT_EQ(answers, c.answered ? 1 : 0);
    }
}

TEST(PlayerTrigger, TheScenesVolumesRecycleTheRoadAndMoveTheTimeOfDayOn) {
    testing_support::HeadlessGame game;
    game.engine.RunFrame();
    const RoadSpawner& road = *game.engine.FindObjectOfType<RoadSpawner>();
    const SkyboxBlender& sky = *game.engine.FindObjectOfType<SkyboxBlender>();
    // If day and evening had the same colour, the light checks below could not tell whether the
    // time of day had moved.
    ASSERT_NE(sky.dayColor, sky.eveningColor);
    ASSERT_EQ(sky.directionalLight->color, sky.dayColor);
    engine::Collider& car =
        *game.engine.FindWithTag(Tags::kPlayer)->GetComponent<engine::Collider>();
    struct Case {
        const char* tag;
        bool recycles;
        engine::Color sky;
    };
    // The order matters, as both cases share one game: the respawn volume must leave the day
    // colour alone before the skybox trigger moves it to evening.
    for (const Case c : {Case{Tags::kRespawn, true, sky.dayColor},
                         Case{Tags::kSkyboxTrigger, false, sky.eveningColor}}) {
        SCOPED_TRACE(c.tag);
        // Read afresh for each case, since recycling changes which road is at the front.
        const engine::GameObject* rearmost = road.roads.front();
        game.engine.FindWithTag(c.tag)->GetComponent<PlayerTrigger>()->OnTriggerEnter(car);
        EXPECT_EQ(road.roads.front() != rearmost, c.recycles);
        EXPECT_EQ(sky.directionalLight->color, c.sky);
    }
}

}  // namespace
