// The renderer's frame: precision far from the origin, batching, render
// resolution and quality, particles and trails on screen.
#include "engine/platform/device.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "render_fixture.hpp"

namespace render_test {
namespace {

// The column where the box's left edge shows along the middle row.
int LeftEdgeColumn(const FrameImage& frame) {
    for (int x = 0; x < frame.width; ++x) {
        if (!Near(frame.Pixel(x, frame.height / 2), kBackground, 0.2f)) {
            return x;
        }
    }
    return -1;
}

// A driver holds a couple of MB for each program: only the plain lit one is
// built with the renderer, each other one when a material first draws with it.
TEST_F(RenderFixture, AProgramIsBuiltWhenAMaterialFirstDrawsWithIt) {
    AddCamera();
    AddLight();
    EXPECT_EQ(renderer_->programsBuilt(), 1);
    AddBox(DVec3(-1.5, 0.0, 6.0), Material::Create(Shader::Lit, Color(0.9f, 0.2f, 0.2f, 1)));
    Frame();
    EXPECT_EQ(renderer_->programsBuilt(), 1) << "the plain lit program was there already";
    const Color unlit(0.1f, 0.8f, 0.3f, 1.0f);
    AddBox(DVec3(1.5, 0.0, 6.0), Material::Create(Shader::Unlit, unlit));
    const FrameImage frame = Frame();
    EXPECT_EQ(renderer_->programsBuilt(), 2);
    EXPECT_TRUE(Near(frame.Pixel(kWidth * 3 / 4 - 8, kHeight / 2), unlit))
        << "the program built mid-run draws in that same frame";
    Frame();
    EXPECT_EQ(renderer_->programsBuilt(), 2) << "and is built once";
}

TEST_F(RenderFixture, FarFromTheOriginAMillimetreStillMovesThePicture) {
    // A one-degree view of a box one metre away: a millimetre is about seven pixels.
    Camera& camera = AddCamera(DVec3(0.0), 1.0f);
    AddLight();
    MeshRenderer& box =
        AddBox(DVec3(0.0), Material::Create(Shader::Lit, Color(0.9f, 0.9f, 0.9f, 1)));
    box.transform().SetLocalScale(Vec3(0.01f));
    auto edgeAt = [&](double z, double shift) {
        camera.transform().SetPosition(DVec3(0.0, 0.0, z));
        box.transform().SetPosition(DVec3(0.005 + shift, 0.0, z + 1.0));
        return LeftEdgeColumn(Frame());
    };
    const int nearOrigin = edgeAt(0.0, 0.0);
    const int nearOriginMoved = edgeAt(0.0, 0.001);
    const int farOut = edgeAt(1'000'000.0, 0.0);
    const int farOutMoved = edgeAt(1'000'000.0, 0.001);
    ASSERT_GT(nearOrigin, 0);
    EXPECT_NEAR(nearOriginMoved - nearOrigin, 7, 1);
    EXPECT_EQ(farOut, nearOrigin);
    EXPECT_EQ(farOutMoved, nearOriginMoved);
}

TEST_F(RenderFixture, RepeatedMeshesBatchIntoOneDrawPerMaterial) {
    AddCamera(DVec3(0.0, 0.0, -30.0));
    AddLight();
    auto red = Material::Create(Shader::Lit, Color(0.8f, 0.2f, 0.2f, 1));
    auto blue = Material::Create(Shader::Lit, Color(0.2f, 0.2f, 0.8f, 1));
    for (int i = 0; i < 40; ++i) {
        AddBox(DVec3(i % 8 - 4.0, i / 8 - 2.0, 0.0), i % 2 ? red : blue);
    }
    Frame();
    EXPECT_EQ(renderer_->stats().drawCalls, 2);
    EXPECT_EQ(renderer_->stats().instances, 40);
    EXPECT_EQ(renderer_->stats().triangles, 40 * 12);
}

TEST_F(RenderFixture, PastItsFarDistanceARendererDrawsItsFarMeshOrNothing) {
    AddCamera();
    AddLight();
    MeshRenderer& near = AddBox(DVec3(0.0), Material::Create(Shader::Lit, Color(0.8f)));
    near.farDistance = 20.0f;
    const auto quad = Mesh::Create(MakeQuadMesh(Vec2(1.0f)));
    struct Case {
        double z;
        bool withFarMesh;
        int draws, triangles;
    } const cases[] = {
        {10.0, true, 1, 12},  // the box
        {30.0, true, 1, 2},   // the quad in its place
        {30.0, false, 0, 0},  // nothing
        {19.0, false, 1, 12},
    };
    for (const Case& c : cases) {
        near.transform().SetPosition(DVec3(0.0, 0.0, c.z));
        near.farMesh = c.withFarMesh ? quad : nullptr;
        Frame();
        EXPECT_EQ(renderer_->stats().drawCalls, c.draws) << c.z;
        EXPECT_EQ(renderer_->stats().triangles, c.triangles) << c.z;
    }
}

TEST_F(RenderFixture, RenderResolutionFollowsRequestsAndQuality) {
    AddCamera();
    AddLight();
    const Color red(0.8f, 0.2f, 0.2f, 1.0f);
    AddBox(DVec3(0.0, 0.0, 10.0), Material::Create(Shader::Lit, red));
    Device& device = engine->AddService(std::make_unique<Device>());
    struct Case {
        int quality;
        Resolution request;
        std::optional<QualityLevel> exact;
        int width, height, samples;
    };
    const QualityLevel antialiased{.renderScale = 1.0f, .msaaSamples = 4, .particleScale = 1.0f};
    const Case cases[] = {
        // No size asked: the window's. The software rasterizer drops quality 2's samples.
        {2, {0, 0}, std::nullopt, kWidth, kHeight, 0},
        {2, {320, 240}, std::nullopt, 320, 240, 0},  // the game's request
        {0, {320, 240}, std::nullopt, 192, 144, 0},  // low quality scales it down
        {1, {kWidth, kHeight}, std::nullopt, 128, 96, 0},
        // The multisampled path a phone takes, at the window's size and scaled.
        {2, {kWidth, kHeight}, antialiased, kWidth, kHeight, 4},
        {2, {320, 240}, antialiased, 320, 240, 4},
    };
    for (const Case& c : cases) {
        device.SetQualityLevel(c.quality);
        device.SetResolution(c.request);
        renderer_->OverrideQuality(c.exact);
        const FrameImage frame = Frame();
        EXPECT_EQ(renderer_->renderWidth(), c.width) << c.quality;
        EXPECT_EQ(renderer_->renderHeight(), c.height) << c.quality;
        EXPECT_EQ(renderer_->msaaSamples(), c.samples) << c.quality;
        // The window keeps its size: the picture is scaled into it.
        EXPECT_EQ(frame.width, kWidth);
        EXPECT_TRUE(Near(frame.Pixel(kWidth / 2, kHeight / 2), red, 0.02f)) << c.width;
        EXPECT_TRUE(Near(frame.Pixel(10, 10), kBackground)) << c.width;
    }
}

// The fixture draws on Mesa's software rasterizer, where a smooth upscale
// costs more than the smaller picture saves.
TEST_F(RenderFixture, ASoftwareRasterizerScalesUpWithoutBlendingPixels) {
    AddCamera();
    AddLight();
    const Color red(0.8f, 0.2f, 0.2f, 1.0f);
    AddBox(DVec3(0.3, 0.1, 10.0), Material::Create(Shader::Lit, red));
    engine->AddService(std::make_unique<Device>()).SetQualityLevel(0);
    const FrameImage frame = Frame();
    ASSERT_LT(renderer_->renderWidth(), kWidth);
    int boxPixels = 0;
    for (int x = 0; x < kWidth; ++x) {
        const Color c = frame.Pixel(x, kHeight / 2);
        boxPixels += Near(c, red, 0.02f);
        EXPECT_TRUE(Near(c, red, 0.02f) || Near(c, kBackground, 0.02f))
            << x << " " << glm::to_string(c);
    }
    EXPECT_GT(boxPixels, 5);
}

TEST_F(RenderFixture, ParticlesAndTrailsShowInFrontOfTheCamera) {
    AddCamera();
    GameObject& fx = engine->CreateObject("sparks");
    fx.transform().SetPosition(DVec3(-1.5, 0.0, 6.0));
    ParticleSystem& sparks = fx.AddComponent<ParticleSystem>();
    sparks.startSpeed = 0.0f;
    sparks.coneRadius = 0.0f;
    sparks.startSize = 1.0f;
    sparks.startColor = Color(1.0f, 0.8f, 0.2f, 1.0f);
    sparks.startColorOverLife = sparks.endColorOverLife = Color(1.0f);
    sparks.emission.rateOverTime = 0.0f;
    sparks.emission.bursts = {{0.0f, 5}};
    sparks.Play();  // it started when added, before it was set up
    GameObject& streak = engine->CreateObject("streak");
    streak.transform().SetPosition(DVec3(1.5, -1.0, 6.0));
    TrailRenderer& trail = streak.AddComponent<TrailRenderer>();
    trail.startWidth = trail.endWidth = 0.6f;
    trail.startColor = trail.endColor = Color(0.2f, 1.0f, 0.4f, 1.0f);
    Frame();
    streak.transform().SetPosition(DVec3(1.5, 1.0, 6.0));
    const FrameImage frame = Frame();
    const Color spark = frame.Pixel(kWidth / 2 - 26, kHeight / 2);
    EXPECT_GT(spark.r, 0.9f);
    EXPECT_GT(spark.g, 0.6f);
    const Color ribbon = frame.Pixel(kWidth / 2 + 26, kHeight / 2);
    EXPECT_GT(ribbon.g, 0.8f);
    EXPECT_LT(ribbon.r, 0.3f);
    EXPECT_EQ(renderer_->stats().particles, 5);
}

}  // namespace
}  // namespace render_test
