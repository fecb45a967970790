// Road chunks, effect templates and pickups assembled into scene objects.
#include <gtest/gtest.h>

#include <set>

#include "content/assembly/car_body.hpp"
#include "content/assembly/layers.hpp"
#include "content/assembly/pickup_object.hpp"
#include "content/assembly/road_object.hpp"
#include "content/road/road_layout.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "support/test_engine.hpp"

namespace content {
namespace {

// Runs at each of the three quality levels, with two chunks that differ only in their first
// argument and a rebuild of the first one.
TEST(RoadChunkObject, RendererBoundsGiveTheChunkLengthAndRepeatsShareMeshes) {
    testing_support::TestEngine engine;
    for (int quality = 0; quality <= 2; ++quality) {
        engine::GameObject& a = BuildRoadChunkObject(0, 7, quality);
        engine::GameObject& b = BuildRoadChunkObject(1, 7, quality);
        // Moving one chunk far down the road shows that the bounds are in world space: they must
        // then begin at 12345, because the mesh itself begins at z = 0. Floats near that value are
        // about 0.001 apart, hence the looser 0.01 tolerance below.
        b.transform().SetPosition(engine::DVec3(0.0, 0.0, 12345.0));
        for (engine::GameObject* chunk : {&a, &b}) {
            const auto* road = chunk->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(road, nullptr);
            EXPECT_NEAR(road->bounds().size.z, road::kChunkLength_m, 1e-3f) << quality;
        }
        EXPECT_NEAR(b.GetComponent<engine::MeshRenderer>()->bounds().min().z, 12345.0f, 0.01f);
        EXPECT_EQ(a.GetComponent<engine::MeshRenderer>()->mesh,
                  b.GetComponent<engine::MeshRenderer>()->mesh);

        // A second build of the same chunk draws every prop with the same mesh
        // and material, so repeats batch into instanced draws.
        engine::GameObject& again = BuildRoadChunkObject(0, 7, quality);
        // The loop below uses one index for both chunks, so a differing count has to stop the test
        // here.
        ASSERT_EQ(again.transform().childCount(), a.transform().childCount());
        int near = 0, far = 0, shown = 0;
        for (int i = 0; i < a.transform().childCount(); ++i) {
            const engine::GameObject& prop = a.transform().GetChild(i).gameObject();
            // Slots without a prop are inactive children; they have nothing to compare and do not
            // count as shown.
            if (!prop.activeSelf()) continue;
            ++shown;
            const auto* first = prop.GetComponent<engine::MeshRenderer>();
            const auto* second =
                again.transform().GetChild(i).gameObject().GetComponent<engine::MeshRenderer>();
            ASSERT_NE(first, nullptr);
            // These compare pointers, not contents: an equal but separate copy of the mesh would
            // fail.
            EXPECT_EQ(first->mesh, second->mesh);
            EXPECT_EQ(first->sharedMaterial, second->sharedMaterial);
            // Each comparison adds 1 or 0. The sum checked after the loop then proves that every
            // shown prop is on one of the two detail layers, since a prop on a third layer would
            // leave near + far below shown.
            near += prop.layer() == Layers::kNearDetail;
            far += prop.layer() == Layers::kFarDetail;
        }
        EXPECT_GT(near, 0);
        EXPECT_GT(far, 0);
        EXPECT_EQ(near + far, shown);
    }
}

// The road is a fixed pool: a chunk laid on a stretch of another place takes
// that place's ground and props into the slots it has, creating nothing.
TEST(RoadChunkObject, DressingForAnotherPlaceReusesTheChunksSlots) {
    testing_support::TestEngine engine;
    engine::GameObject& chunk = BuildRoadChunkObject(0, 7, 2);
    const int children = chunk.transform().childCount();
    auto* road = chunk.GetComponent<engine::MeshRenderer>();
    // A copy of the pointer, as dressing the chunk puts another mesh in the same renderer.
    const auto countryside = road->mesh;
    // Collects the meshes of the props now showing, read afresh at each call. A multiset keeps
    // repeats, so three trees of one mesh differ from two. It ignores which slot holds which prop.
    auto propMeshes = [&] {
        std::multiset<const engine::Mesh*> meshes;
        for (int i = 0; i < children; ++i) {
            const engine::GameObject& prop = chunk.transform().GetChild(i).gameObject();
            if (prop.activeSelf())
                meshes.insert(prop.GetComponent<engine::MeshRenderer>()->mesh.get());
        }
        return meshes;
    };
    const auto before = propMeshes();
    // Both the chunk's place in the road and its scenery change here, while the object, its
    // renderer and its number of children must stay the same.
    DressRoadChunkObject(chunk, 40, 7, 2, RoadStretch::Plain(Place::Desert));
    EXPECT_EQ(chunk.transform().childCount(), children);
    EXPECT_NE(road->mesh, countryside);
    EXPECT_NE(propMeshes(), before);
    EXPECT_NEAR(road->bounds().size.z, road::kChunkLength_m, 1e-3f);
    // Dressed back, it is the chunk it was.
    DressRoadChunkObject(chunk, 0, 7, 2, RoadStretch::Plain(Place::Countryside));
    EXPECT_EQ(road->mesh, countryside);
    EXPECT_EQ(propMeshes(), before);
}

// The two effects start differently: the burst plays by itself once made, the sparks stay still
// until Play is called. Both must stop without being told to.
TEST(EffectTemplates, CollisionBurstPlaysOnceWhenMadeWhileSparksWait) {
    testing_support::TestEngine engine;
    const CarBody car = BuildPlayerCarBody(0, 0);
    engine::GameObject& burst =
        engine->Instantiate(car.collisionBurst, engine::DVec3(1.0, 0.5, 3.0), engine::Quat());
    // This quaternion is no rotation at all, so the upward direction checked below has to come
    // from the spark object itself. A y above 0.99 means within about 8 degrees of straight up.
    engine::GameObject& spark =
        engine->Instantiate(car.contactSpark, engine::DVec3(0.0), engine::Quat(1, 0, 0, 0));
    engine->RunFrame();
    auto* bursting = burst.GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(bursting->isPlaying());
    auto* sparks = spark.GetComponent<engine::ParticleSystem>();
    EXPECT_FALSE(sparks->isPlaying());
    // Placed with no rotation, the sparks still fly up, as their look says.
    EXPECT_GT((spark.transform().rotation() * engine::kForward).y, 0.99f);

    // The wait is read from the effect, so the test still holds if the burst's length is changed.
    engine.RunSeconds(bursting->oneShotSeconds());
    EXPECT_FALSE(bursting->isPlaying()) << "played out within its one-shot time";
    sparks->Play();
    engine->RunFrame();
    EXPECT_TRUE(sparks->isPlaying());
    // Nothing calls a stop here: the sparks must run out by themselves within three seconds of
    // Play.
    engine.RunSeconds(3.0);
    EXPECT_FALSE(sparks->isPlaying());
}

}  // namespace
}  // namespace content
