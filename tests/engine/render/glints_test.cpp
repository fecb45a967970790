// Point lights show as glints on a glossy floor: the nearest few in front of
// the camera, mirrored in the ground, spread wider the nearer they are.
#include "engine/render/glints.hpp"

#include <array>

#include "render_fixture.hpp"

namespace render_test {
namespace {

Light& PointLight(Engine& engine, const DVec3& at, float intensity = 1.0f) {
    GameObject& o = engine.CreateObject("lamp");
    o.transform().SetPosition(at);
    Light& light = o.AddComponent<Light>();
    light.type = LightType::Point;
    light.color = Color(1.0f, 0.5f, 0.25f, 1.0f);
    light.intensity = intensity;
    light.range = 100.0f;
    return light;
}

TEST(Glints, TheNearestLitLightsInFrontAreMirroredInTheGround) {
    testing_support::TestEngine engine;
    Light& far = PointLight(*engine, {0.0, 3.0, 60.0});
    Light& near = PointLight(*engine, {2.0, 3.0, 10.0});
    PointLight(*engine, {0.0, 3.0, -10.0});             // behind the camera
    PointLight(*engine, {0.0, 3.0, 150.0});             // beyond its range
    PointLight(*engine, {0.0, 3.0, 20.0}, 0.0f);        // switched off
    PointLight(*engine, {0.0, -1.0, 20.0});             // under the ground
    engine->CreateObject("sun").AddComponent<Light>();  // a directional light has no glint
    const DVec3 camera(0.0, 2.0, 0.0);
    std::array<Glint, kMaxGlints> out{};
    const int count = GatherGlints(RenderWorld::Of(*engine).lights, camera, kForward, out);
    ASSERT_EQ(count, 2);
    // Nearest first; the image lies as far below the ground as the light above it.
    const Vec3 image = glm::normalize(Vec3(2.0f, -5.0f, 10.0f));
    EXPECT_NEAR(glm::distance(Vec3(out[0].image), image), 0.0f, 1e-5f);
    EXPECT_LT(out[1].image.y, 0.0f);
    // The nearer glint is wider (a smaller 1/spread²) and brighter, its colour the light's.
    EXPECT_LT(out[0].image.w, out[1].image.w);
    EXPECT_GT(out[0].color.r, out[1].color.r);
    EXPECT_FLOAT_EQ(out[0].color.g / out[0].color.r, 0.5f);
    // Every glint is drawn out further towards the viewer than across.
    EXPECT_LT(out[0].color.w, out[0].image.w);

    // With room for one only the nearest is kept; a nearer light joining takes its place.
    std::array<Glint, 1> one{};
    EXPECT_EQ(GatherGlints(RenderWorld::Of(*engine).lights, camera, kForward, one), 1);
    EXPECT_NEAR(one[0].image.x, image.x, 1e-5f);
    near.intensity = 0.0f;
    GatherGlints(RenderWorld::Of(*engine).lights, camera, kForward, one);
    EXPECT_NEAR(one[0].image.x, 0.0f, 1e-5f);
    PointLight(*engine, {-1.0, 3.0, 5.0});
    GatherGlints(RenderWorld::Of(*engine).lights, camera, kForward, one);
    EXPECT_LT(one[0].image.x, 0.0f);
    (void)far;
}

// A floor 2 m below the eye and a lamp 3 m up, 20 m ahead: its image lies a
// quarter as far below the horizon as ahead, 26 rows under the centre.
class GlossyFloor : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        AddCamera(DVec3(0.0, 2.0, 0.0));
        floor = Material::Create(Shader::Lit, Color(0.3f, 0.3f, 0.3f, 1.0f));
        engine->CreateObject("floor").AddComponent<MeshRenderer>(
            Mesh::Create(MakePlaneMesh(Vec2(200.0f))), floor);
    }
    std::shared_ptr<Material> floor;
    static constexpr int kImageX = kWidth / 2;
    static constexpr int kImageY = kHeight / 2 - 26;
};

TEST_F(GlossyFloor, AGlossyFloorShowsTheLampsGlintWhereItsImageIsAndNowhereElse) {
    PointLight(*engine, {0.0, 3.0, 20.0});
    const FrameImage dull = Frame();
    floor->SetFloat("_Gloss", 1.0f);
    const FrameImage wet = Frame();
    EXPECT_GT(wet.Pixel(kImageX, kImageY).r, dull.Pixel(kImageX, kImageY).r + 0.3f);
    EXPECT_GT(wet.Pixel(kImageX, kImageY).r, wet.Pixel(kImageX, kImageY).b + 0.2f);  // its colour
    // Drawn out towards the viewer: still bright 8 rows nearer, dull 30 columns aside.
    EXPECT_GT(wet.Pixel(kImageX, kImageY - 8).r, dull.Pixel(kImageX, kImageY - 8).r + 0.1f);
    EXPECT_TRUE(Near(wet.Pixel(kImageX + 30, kImageY), dull.Pixel(kImageX + 30, kImageY)));
    // Half as glossy, a weaker glint.
    floor->SetFloat("_Gloss", 0.5f);
    EXPECT_LT(Frame().Pixel(kImageX, kImageY).r, wet.Pixel(kImageX, kImageY).r - 0.05f);
}

TEST_F(GlossyFloor, WithoutALightToCatchAGlossyFloorLooksDull) {
    const FrameImage dull = Frame();
    floor->SetFloat("_Gloss", 1.0f);
    PointLight(*engine, {0.0, 3.0, -20.0});  // behind the camera
    const FrameImage wet = Frame();
    for (const int y : {kImageY, kImageY - 8, kImageY + 10}) {
        EXPECT_TRUE(Near(wet.Pixel(kImageX, y), dull.Pixel(kImageX, y))) << y;
    }
}

}  // namespace
}  // namespace render_test
