// Render components on an engine with no renderer: bounds, the main camera,
// particle and trail simulation, material properties.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/trail_renderer.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace engine;

// Puts render components on a fresh engine, sets their transforms and fields, advances time and
// reads their state back, without drawing. Time passes only through RunFrame and RunFrames at 60
// frames a second, so the timed checks are frame counts set against durations in seconds. Playing
// a particle system is the exception: a burst at time zero goes out inside Play. ParticleLife
// builds on the same engine and adds a system whose particle counts are easy to predict.
class RenderComponents : public ::testing::Test {
  protected:
    testing_support::TestEngine engine;
};

// A mesh lives as long as its scene: the spare room its builder's lists grew
// into is not kept with it, when it is made or given new data.
TEST_F(RenderComponents, AMeshKeepsNoSpareRoomFromItsBuilder) {
    // Returns a box whose lists have at least four times the room they use. The extra 4 gives uvs
    // spare room even if the box has none.
    auto grown = [] {
        MeshData d = MakeBoxMesh(Vec3(1.0f));
        d.positions.reserve(d.positions.size() * 4);
        d.normals.reserve(d.normals.size() * 4);
        d.colors.reserve(d.colors.size() * 4);
        d.uvs.reserve(d.uvs.size() * 4 + 4);
        d.indices.reserve(d.indices.size() * 4);
        return d;
    };
    const auto expectFitted = [](const MeshData& d) {
        EXPECT_EQ(d.positions.capacity(), d.positions.size());
        EXPECT_EQ(d.normals.capacity(), d.normals.size());
        EXPECT_EQ(d.colors.capacity(), d.colors.size());
        EXPECT_EQ(d.uvs.capacity(), d.uvs.size());
        EXPECT_EQ(d.indices.capacity(), d.indices.size());
    };
    const auto mesh = Mesh::Create(grown());
    // Fitting the lists must not lose any points.
    EXPECT_EQ(mesh->data().positions.size(), MakeBoxMesh(Vec3(1.0f)).positions.size());
    expectFitted(mesh->data());
    // A list that is moved in brings its capacity along, so new data has to be fitted just as at
    // creation.
    mesh->SetData(grown());
    expectFitted(mesh->data());
}

TEST_F(RenderComponents, BoundsFollowTheTransformAndItsParent) {
    GameObject& parent = engine->CreateObject("parent");
    GameObject& child = engine->CreateObject("child", &parent);
    auto& renderer = child.AddComponent<MeshRenderer>(Mesh::Create(MakeBoxMesh(Vec3(2, 1, 4))),
                                                      Material::Create());
    child.transform().SetLocalPosition(DVec3(1, 0, 0));
    child.transform().SetLocalEulerAngles(Vec3(0, 90, 0));  // the 4 long side turns onto x
    Bounds b = renderer.bounds();
    // The quarter turn swaps x and z: the local size (2, 1, 4) becomes (4, 1, 2) along the world
    // axes.
    EXPECT_NEAR(b.center.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.size.x, 4.0f, 1e-4f);
    EXPECT_NEAR(b.size.z, 2.0f, 1e-4f);
    // The child is not touched, so its bounds must pick up the parent's change on the next call:
    // the offset of 1 doubles to 2, the height of 1 becomes 2 and the centre rises to 10.
    parent.transform().SetPosition(DVec3(0, 10, 0));
    parent.transform().SetLocalScale(Vec3(2.0f));
    b = renderer.bounds();
    EXPECT_NEAR(b.center.x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.center.y, 10.0f, 1e-5f);
    EXPECT_NEAR(b.size.y, 2.0f, 1e-4f);
}

TEST_F(RenderComponents, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& untagged = engine->CreateObject("other");
    untagged.AddComponent<Camera>();
    GameObject& first = engine->CreateObject("first");
    first.SetTag("MainCamera");
    Camera& a = first.AddComponent<Camera>();
    GameObject& second = engine->CreateObject("second");
    second.SetTag("MainCamera");
    Camera& b = second.AddComponent<Camera>();
    // The untagged camera was made earlier but is passed over; of the two tagged ones, the first
    // made wins.
    EXPECT_EQ(Camera::main(), &a);
    a.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &b);
    // Deactivating the object rules its camera out just as disabling the component does.
    second.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Only the untagged camera remains, so disabled and inactive cameras leave this list as well.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(RenderComponents, ViewportPointsAreNotMirrored) {
    GameObject& o = engine->CreateObject("camera");
    // Neighbouring floats are 0.0625 apart this far out, yet the depth of 10 must come back within
    // 0.0001.
    o.transform().SetPosition(DVec3(0, 0, 1'000'000.0));
    Camera& c = o.AddComponent<Camera>();
    const Vec3 ahead = c.WorldToViewportPoint(DVec3(0, 0, 1'000'010.0));
    EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    // Right and up must both land above the centre value of 0.5; a flipped axis would land below
    // it.
    const Vec3 rightUp = c.WorldToViewportPoint(DVec3(1, 1, 1'000'010.0));
    EXPECT_GT(rightUp.x, 0.5f);
    EXPECT_GT(rightUp.y, 0.5f);
}

// A shift lens slides the whole picture, the same at every depth.
TEST_F(RenderComponents, ALensShiftSlidesThePictureByItsFractionOfTheViewport) {
    GameObject& o = engine->CreateObject("camera");
    Camera& c = o.AddComponent<Camera>();
    const Vec3 offAxisBefore = c.WorldToViewportPoint(DVec3(1, -2, 30));
    c.lensShift = {0.25f, -0.1f};
    // The centre moves from 0.5 to 0.75 and 0.4 at both depths. Moving the camera sideways instead
    // would shift near points more than far ones.
    for (double depth : {5.0, 50.0}) {
        const Vec3 ahead = c.WorldToViewportPoint(DVec3(0, 0, depth));
        EXPECT_NEAR(ahead.x, 0.75f, 1e-5f) << depth;
        EXPECT_NEAR(ahead.y, 0.4f, 1e-5f) << depth;
    }
    const Vec3 offAxis = c.WorldToViewportPoint(DVec3(1, -2, 30));
    EXPECT_NEAR(offAxis.x - offAxisBefore.x, 0.25f, 1e-5f);
    EXPECT_NEAR(offAxis.y - offAxisBefore.y, -0.1f, 1e-5f);
}

class ParticleLife : public RenderComponents {
  protected:
    // Returns a stopped, empty system with no steady rate and a single burst at the start of its
    // cycle, so a test can change fields before Play and count particles exactly.
    ParticleSystem& MakeBurst(int count, bool loop) {
        GameObject& o = engine->CreateObject("burst");
        ParticleSystem& p = o.AddComponent<ParticleSystem>();
        p.loop = loop;
        // Longer than the lifetime, which leaves a stretch where the particles are gone but the
        // cycle still runs.
        p.duration = 0.5f;
        p.startLifetime = 0.3f;
        p.emission.rateOverTime = 0.0f;
        p.emission.bursts = {{0.0f, count}};
        // Stop lets live particles go on, so Clear is needed as well to start from none.
        p.Stop();
        p.Clear();
        return p;
    }
};

TEST_F(ParticleLife, ABurstPlaysOnceAndEndsWhenItsParticlesDie) {
    ParticleSystem& p = MakeBurst(8, false);
    EXPECT_FALSE(p.isPlaying());
    p.Play();
    EXPECT_EQ(p.particleCount(), 8);  // at once, not a frame later
    engine->RunFrames(20);            // 0.33 s: the particles have died, the cycle has not ended
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_TRUE(p.isPlaying());
    engine->RunFrames(15);  // past the 0.5 s cycle
    EXPECT_FALSE(p.isPlaying());
}

// Emitting to the end of its cycle, a one-shot plays on while the last
// particles live: its one-shot time is the cycle and a whole lifetime.
TEST_F(ParticleLife, AOneShotEmittingToTheEndOfItsCyclePlaysForItsOneShotSeconds) {
    ParticleSystem& p = MakeBurst(0, false);
    p.emission.bursts.clear();
    // One particle per frame, right up to the end of the cycle.
    p.emission.rateOverTime = 60.0f;
    p.Play();
    // The 0.5 s cycle plus the 0.3 s lifetime.
    EXPECT_FLOAT_EQ(p.oneShotSeconds(), 0.8f);
    engine->RunFrames(45);  // 0.75 s
    EXPECT_GT(p.particleCount(), 0);
    EXPECT_TRUE(p.isPlaying());
    engine->RunFrames(4);  // 0.82 s
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(ParticleLife, ALoopBurstsEveryCycleAndStopLetsParticlesLiveOut) {
    ParticleSystem& p = MakeBurst(4, true);
    // Long enough for both bursts of 4 to be alive together through frame 61, about 1.02 s.
    p.startLifetime = 2.0f;
    p.Play();
    engine->RunFrames(31);  // 0.52 s: the second cycle's burst has gone out
    EXPECT_EQ(p.particleCount(), 8);
    p.Stop();
    EXPECT_FALSE(p.isPlaying());
    engine->RunFrames(30);
    EXPECT_EQ(p.particleCount(), 8);  // no new bursts, the old ones live on
    // 151 frames in all, about 2.52 s: the second burst left at 0.5 s and lives 2 s, so it has
    // just died.
    engine->RunFrames(90);
    EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleLife, EmissionSwitchedOffEmitsNothingButStillPlays) {
    ParticleSystem& p = MakeBurst(5, true);
    p.emission.enabled = false;
    p.emission.rateOverTime = 100.0f;
    p.Play();
    // 0.67 s reaches into the second cycle, so its burst has to be held back too, not just the
    // steady rate.
    engine->RunFrames(40);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_TRUE(p.isPlaying());
    p.emission.enabled = true;
    engine->RunFrames(6);  // 0.1 s at 100 per second
    // The next burst is due at 1 s, so these come from the rate alone; what was missed while
    // switched off is not made up.
    EXPECT_NEAR(p.particleCount(), 10, 1);
}

TEST_F(ParticleLife, LowQualityEmitsFewerAndDeactivationClears) {
    // The service has to be in place before Play, since the burst is sent there. At level 0 the 20
    // must shrink to under half without vanishing.
    Device& device = engine->AddService(std::make_unique<Device>());
    device.SetQualityLevel(0);
    ParticleSystem& p = MakeBurst(20, false);
    p.Play();
    EXPECT_GT(p.particleCount(), 0);
    EXPECT_LT(p.particleCount(), 10);
    // Unlike Stop, deactivating removes live particles at once.
    p.gameObject().SetActive(false);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(ParticleLife, WorldSpaceParticlesStayBehindAMovingEmitter) {
    ParticleSystem& p = MakeBurst(1, false);
    p.simulationSpace = SimulationSpace::World;
    // With no speed and no cone radius, the particle starts at the emitter, so following it would
    // show as a shift of 50 along z.
    p.startSpeed = 0.0f;
    p.coneRadius = 0.0f;
    p.startLifetime = 5.0f;
    p.transform().SetPosition(DVec3(0, 0, 1'000'000.0));
    p.Play();
    p.transform().SetPosition(DVec3(0, 0, 1'000'050.0));
    engine->RunFrame();
    // Positions are kept as offsets from worldOrigin, so the sum is done in doubles to keep its
    // precision far from the origin.
    const DVec3 world = p.worldOrigin() + DVec3(p.particles()[0].position);
    EXPECT_NEAR(world.z, 1'000'000.0, 1e-3);
}

TEST_F(RenderComponents, TrailDropsPointsWhileEmittingAndTheyExpire) {
    GameObject& o = engine->CreateObject("trail");
    TrailRenderer& t = o.AddComponent<TrailRenderer>();
    t.time = 0.5f;
    t.minVertexDistance = 0.5f;
    for (int i = 0; i < 10; ++i) {
        // Steps of 1 exceed the minimum distance of 0.5, so a point is dropped in each of the 10
        // frames.
        o.transform().SetPosition(DVec3(0, 0, i * 1.0));
        engine->RunFrame();
    }
    EXPECT_EQ(t.pointCount(), 10);
    t.emitting = false;
    o.transform().SetPosition(DVec3(0, 0, 20.0));
    engine->RunFrame();
    EXPECT_EQ(t.pointCount(), 10);  // nothing new while not emitting
    // After 33 frames the first point is about 0.53 s old and gone, while the tenth is only about
    // 0.38 s old. Ten frames later that one has expired too.
    engine->RunFrames(22);          // half a second after the first point: the oldest go
    EXPECT_GT(t.pointCount(), 0);
    EXPECT_LT(t.pointCount(), 10);
    engine->RunFrames(10);
    EXPECT_EQ(t.pointCount(), 0);
}

TEST_F(RenderComponents, TrailKeepsAtMostItsPointLimit) {
    GameObject& o = engine->CreateObject("trail");
    TrailRenderer& t = o.AddComponent<TrailRenderer>();
    t.maxPoints = 8;
    // No point can expire within 20 frames, so only the limit removes any.
    t.time = 100.0f;
    for (int i = 0; i < 20; ++i) {
        o.transform().SetPosition(DVec3(0, 0, i * 1.0));
        engine->RunFrame();
    }
    ASSERT_EQ(t.pointCount(), 8);
    // Points were dropped at z 0 to 19; the newest eight remain, with the oldest of them at index
    // 0.
    EXPECT_EQ(t.point(0).position.z, 12.0);
    EXPECT_EQ(t.point(7).position.z, 19.0);
}

TEST(MaterialProperties, NamedValuesAndCopies) {
    Material m(Shader::Dissolve, Color(1, 0, 0, 1));
    EXPECT_EQ(m.GetFloat("_Dissolve"), 0.0f);
    // Checked after the read above, which must return 0 without creating the value.
    EXPECT_FALSE(m.HasFloat("_Dissolve"));
    m.SetFloat("_Dissolve", 0.25f);
    m.SetFloat("_Dissolve", 0.75f);
    EXPECT_EQ(m.GetFloat("_Dissolve"), 0.75f);
    // This name reaches the material's own color field.
    m.SetColor("_Color", Color(0, 1, 0, 1));
    EXPECT_EQ(m.color, Color(0, 1, 0, 1));
    const Material copy(m);
    // A copy takes over the named values but gets its own id.
    EXPECT_NE(copy.id(), m.id());
    EXPECT_EQ(copy.GetFloat("_Dissolve"), 0.75f);
}

}  // namespace
