// Pixel checks of what a camera shows: placement, culling, materials, light.
#include <atomic>

#include "render_fixture.hpp"

namespace render_test {
namespace {

// A point x units off the view axis and d units ahead lands about x / d * 104 pixels from the
// centre, 104 being half the window's height over tan 30 degrees. The fixed pixel offsets below
// rest on this, so a change of window size or default field of view moves them all.
constexpr int kCenterX = kWidth / 2;
constexpr int kCenterY = kHeight / 2;

TEST_F(RenderFixture, LitBoxShowsItsColourWhereTheCameraSeesIt) {
    AddCamera();
    AddLight();
    const Color red(0.8f, 0.2f, 0.2f, 1.0f);
    // Two units to the right at ten ahead: right of the centre, and not mirrored.
    AddBox(DVec3(2.0, 0.0, 10.0), Material::Create(Shader::Lit, red));
    const FrameImage frame = Frame();
    // 0.5236 radians is 30 degrees, half the vertical view, so 10 * tan is the half height seen at
    // that distance. The half height in pixels also scales the sideways offset because pixels are
    // square. The result is 2 / 5.77 * 60 = 20.8, cut to 20 columns; the near face spans about 16
    // to 27.
    const int boxX = kCenterX + static_cast<int>(2.0 / (10.0 * std::tan(0.5236)) * (kHeight / 2.0));
    EXPECT_TRUE(Near(frame.Pixel(boxX, kCenterY), red))
        << glm::to_string(frame.Pixel(boxX, kCenterY));
    // The same column reflected about the centre, where the box would show if the picture were
    // mirrored.
    EXPECT_TRUE(Near(frame.Pixel(kWidth - boxX, kCenterY), kBackground));
    // The box reaches only about 5 rows above the middle, so 30 rows up must be clear.
    EXPECT_TRUE(Near(frame.Pixel(boxX, kCenterY + 30), kBackground));
}

TEST_F(RenderFixture, BoxAboveTheCentreAppearsInTheUpperHalf) {
    AddCamera();
    AddLight();
    const Color green(0.2f, 0.8f, 0.2f, 1.0f);
    AddBox(DVec3(0.0, 2.0, 10.0), Material::Create(Shader::Lit, green));
    const FrameImage frame = Frame();  // rows count from the bottom
    // The near face spans heights 1.5 to 2.5 at 9.5 ahead, which is rows 16 to 27 above the
    // centre, so row 18 lies on it. The row 18 below catches a picture drawn upside down.
    EXPECT_TRUE(Near(frame.Pixel(kCenterX, kCenterY + 18), green));
    EXPECT_TRUE(Near(frame.Pixel(kCenterX, kCenterY - 18), kBackground));
}

struct CullCase {
    const char* name;
    int layer;
    uint32_t cullingMask;
    float layerDistance;  // for the box's layer; 0 leaves the far clip alone
    // True measures the layer distance straight from the camera to the object, false along the
    // viewing direction.
    bool spherical;
    float farClip;
    bool drawn;
};

class CullingTest : public RenderFixture, public ::testing::WithParamInterface<CullCase> {};

TEST_P(CullingTest, DrawsOnlyWhatMaskDistanceAndFarClipAllow) {
    const CullCase& c = GetParam();
    Camera& camera = AddCamera();
    camera.cullingMask = c.cullingMask;
    // Only the box's own layer gets the distance, so the table must have an entry for each layer
    // number used in the cases.
    camera.layerCullDistances[static_cast<size_t>(c.layer)] = c.layerDistance;
    camera.layerCullSpherical = c.spherical;
    camera.farClipPlane = c.farClip;
    AddLight();
    const Color white(0.9f, 0.9f, 0.9f, 1.0f);
    // Off the axis, so spherical and planar distances differ: 20 ahead, 10 to the side.
    AddBox(DVec3(10.0, 0.0, 20.0), Material::Create(Shader::Lit, white), c.layer);
    // Unturned, the camera would show the box about 52 columns off the centre. Turning towards it
    // puts it on the centre pixel, so that one pixel tells whether it was drawn.
    camera.transform().LookAt(DVec3(10.0, 0.0, 20.0));
    const FrameImage frame = Frame();
    // Compares two booleans, so a box that shows when it should be culled fails just as a missing
    // one does.
    EXPECT_EQ(Near(frame.Pixel(kCenterX, kCenterY), white), c.drawn) << c.name;
}

// The box's centre is sqrt(10² + 20²) = 22.4 away, so limits of 15 and 30 fall clearly on either
// side. In the planar case its nearest corner is still about 21.7 deep, past the limit of 21, so
// the result is the same whether the centre or the edge is measured.
INSTANTIATE_TEST_SUITE_P(
    Cases, CullingTest,
    ::testing::Values(
        CullCase{"visible", 8, 0xffffffffu, 0.0f, false, 1000.0f, true},
        CullCase{"layer left out of the mask", 8, ~(1u << 8), 0.0f, false, 1000.0f, false},
        CullCase{"other layer left out", 8, ~(1u << 9), 0.0f, false, 1000.0f, true},
        CullCase{"beyond its layer distance", 8, 0xffffffffu, 15.0f, true, 1000.0f, false},
        CullCase{"within its layer distance", 8, 0xffffffffu, 30.0f, true, 1000.0f, true},
        // 22.4 away but 20 along the axis the camera looked along first... the
        // camera turned towards the box, so planar depth is the full 22.4 too.
        CullCase{"planar distance", 8, 0xffffffffu, 21.0f, false, 1000.0f, false},
        CullCase{"beyond the far clip", 0, 0xffffffffu, 0.0f, false, 15.0f, false}),
    [](const ::testing::TestParamInfo<CullCase>& testInfo) {
        // GoogleTest takes only letters, digits and underscores in a parameterized test's name,
        // and each must be unique. "planar distance" becomes "planar_distance"; two case names
        // differing only in punctuation would collide.
        std::string name = testInfo.param.name;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(RenderFixture, SharedMaterialChangeShowsOnEveryRenderer) {
    AddCamera();
    AddLight();
    auto shared = Material::Create(Shader::Lit, Color(0.8f, 0.2f, 0.2f, 1.0f));
    AddBox(DVec3(-2.0, 0.0, 10.0), shared);
    MeshRenderer& right = AddBox(DVec3(2.0, 0.0, 10.0), shared);
    // Draws once with the old colour, so the change must also reach a material that has already
    // been used for a frame.
    Frame();
    const Color blue(0.2f, 0.3f, 0.9f, 1.0f);
    // Changed through the right box's pointer alone; the left box follows because both point at
    // the same material.
    right.sharedMaterial->color = blue;
    const FrameImage frame = Frame();
    // Two units aside at ten ahead is 20.8 pixels, so 21 columns either way hits each box.
    EXPECT_TRUE(Near(frame.Pixel(kCenterX - 21, kCenterY), blue));
    EXPECT_TRUE(Near(frame.Pixel(kCenterX + 21, kCenterY), blue));
}

TEST_F(RenderFixture, OwnMaterialChangeShowsOnThatRendererOnly) {
    AddCamera();
    AddLight();
    const Color red(0.8f, 0.2f, 0.2f, 1.0f);
    auto shared = Material::Create(Shader::Lit, red);
    AddBox(DVec3(-2.0, 0.0, 10.0), shared);
    MeshRenderer& right = AddBox(DVec3(2.0, 0.0, 10.0), shared);
    const Color blue(0.2f, 0.3f, 0.9f, 1.0f);
    // Unlike sharedMaterial, material() must give this renderer a material of its own, so writing
    // to it leaves the left box and the shared object red.
    right.material().color = blue;
    const FrameImage frame = Frame();
    EXPECT_TRUE(Near(frame.Pixel(kCenterX - 21, kCenterY), red));
    EXPECT_TRUE(Near(frame.Pixel(kCenterX + 21, kCenterY), blue));
    EXPECT_EQ(shared->color, red);
}

TEST_F(RenderFixture, DissolveZeroIsSolidAndOneIsGone) {
    AddCamera();
    AddLight();
    const Color gold(0.9f, 0.7f, 0.2f, 1.0f);
    auto material = Material::Create(Shader::Dissolve, gold);
    MeshRenderer& box = AddBox(DVec3(0.0, 0.0, 3.0), material);
    box.transform().SetLocalScale(Vec3(1.5f));  // the near face fills about +-34 pixels
    // Counts the pixels that are not background in a 60 by 60 square around the centre. The square
    // stays inside the near face, whose half width is 0.75 / 2.25 * 104 = 34 pixels, so a solid
    // box gives exactly 3600 and the outline never counts as a hole.
    auto coverage = [&] {
        const FrameImage frame = Frame();
        int covered = 0;
        for (int y = kCenterY - 30; y < kCenterY + 30; ++y) {
            for (int x = kCenterX - 30; x < kCenterX + 30; ++x) {
                covered += Near(frame.Pixel(x, y), kBackground) ? 0 : 1;
            }
        }
        return covered;
    };
    material->SetFloat("_Dissolve", 0.0f);
    EXPECT_EQ(coverage(), 60 * 60);
    material->SetFloat("_Dissolve", 0.5f);
    const int half = coverage();
    // The bounds are loose, 450 to 3150 of 3600: they ask for a partly eaten surface, not for an
    // exact share.
    EXPECT_GT(half, 60 * 60 / 8);
    EXPECT_LT(half, 60 * 60 * 7 / 8);
    material->SetFloat("_Dissolve", 1.0f);
    // Exactly zero, so at the top value not even a stray pixel may survive.
    EXPECT_EQ(coverage(), 0);
}

TEST_F(RenderFixture, AmbientEquatorColourTintsSidewaysFaces) {
    AddCamera();  // no light: ambient only
    // A white surface shows the ambient light's colour unchanged, so the pixel can be compared
    // with the setting directly.
    AddBox(DVec3(0.0, 0.0, 10.0), Material::Create(Shader::Lit, Color(1.0f)));
    RenderSettings& s = settings_();
    // Pure red above and pure blue below: any share of either leaking into the vertical face would
    // shift the pixel off the equator colour.
    s.ambientSkyColor = Color(1, 0, 0, 1);
    s.ambientGroundColor = Color(0, 0, 1, 1);
    s.ambientEquatorColor = Color(0.1f, 0.7f, 0.2f, 1.0f);
    // The face towards the camera is vertical: it takes the equator colour alone.
    EXPECT_TRUE(Near(Frame().Pixel(kCenterX, kCenterY), Color(0.1f, 0.7f, 0.2f, 1.0f)));
    // A second colour shows that the setting is read anew for the next frame.
    s.ambientEquatorColor = Color(0.6f, 0.3f, 0.1f, 1.0f);
    EXPECT_TRUE(Near(Frame().Pixel(kCenterX, kCenterY), Color(0.6f, 0.3f, 0.1f, 1.0f)));
}

TEST_F(RenderFixture, FogBlendsDistantSurfacesTowardsItsColour) {
    AddCamera();
    AddLight();
    AddBox(DVec3(0.0, 0.0, 10.0), Material::Create(Shader::Lit, Color(0.8f, 0.2f, 0.2f, 1.0f)));
    RenderSettings& s = settings_();
    s.fog = true;
    s.fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    s.fogStartDistance = 0.0f;
    s.fogEndDistance = 9.5f;  // the near face is 9.5 away: all fog
    EXPECT_TRUE(Near(Frame().Pixel(kCenterX, kCenterY), s.fogColor));
}

// Fog is worked out per vertex: a floor far bigger than the fog's reach
// must still be clear at the camera's feet and fogged towards the horizon.
TEST_F(RenderFixture, ABigFloorIsClearNearbyAndFoggedFarOff) {
    AddCamera(DVec3(0.0, 2.0, 0.0));
    GameObject& floor = engine->CreateObject("floor");
    // The floor reaches 300 m each way, so its corners lie far beyond the fog's end. Fog taken at
    // the corners alone would cover the whole floor, even at the camera's feet.
    floor.AddComponent<MeshRenderer>(Mesh::Create(MakePlaneMesh(Vec2(600.0f))),
                                     Material::Create(Shader::Lit, Color(1.0f)));
    RenderSettings& s = settings_();
    s.fog = true;
    s.fogColor = Color(0.9f, 0.3f, 0.1f, 1.0f);
    // The two rows checked lie on either side of this range: about 10 m is before the fog starts
    // and about 100 m is past its end.
    s.fogStartDistance = 30.0f;
    s.fogEndDistance = 60.0f;
    const FrameImage frame = Frame();
    // 2 m below the eye, a row 208 / d pixels under the centre lies d metres off.
    EXPECT_TRUE(Near(frame.Pixel(kCenterX, kCenterY - 21), Color(0.2f, 0.2f, 0.2f, 1.0f)))
        << glm::to_string(frame.Pixel(kCenterX, kCenterY - 21));  // 10 m
    EXPECT_TRUE(Near(frame.Pixel(kCenterX, kCenterY - 2), s.fogColor))
        << glm::to_string(frame.Pixel(kCenterX, kCenterY - 2));  // 100 m
}

TEST_F(RenderFixture, CamerasDrawByDepthIntoTheirViewports) {
    Camera& back = AddCamera();
    back.depth = 5.0f;
    // The right half of the window at full height. Its clear must stay within this rectangle, or
    // the left half would lose the other camera's colour.
    back.rect = ViewportRect{0.5f, 0.0f, 0.5f, 1.0f};
    back.backgroundColor = Color(0.9f, 0.1f, 0.1f, 1.0f);
    Camera& front = AddCamera();
    // The lower depth draws first and fills the whole window, then the camera with depth 5 paints
    // over the right half. In order of enabling, the full window camera would come last and hide
    // the other.
    front.depth = -1.0f;  // drawn first although enabled second
    front.backgroundColor = Color(0.1f, 0.9f, 0.1f, 1.0f);
    const FrameImage frame = Frame();
    EXPECT_TRUE(Near(frame.Pixel(20, kCenterY), front.backgroundColor));
    EXPECT_TRUE(Near(frame.Pixel(kWidth - 20, kCenterY), back.backgroundColor));
}

TEST_F(RenderFixture, SkyboxFillsWhatTheSceneLeavesUncovered) {
    Camera& camera = AddCamera();
    camera.clearFlags = CameraClearFlags::Skybox;
    AddLight();
    auto sky = Material::Create(Shader::Sky, Color(0.2f, 0.4f, 0.9f, 1.0f));
    sky->SetColor("_HorizonColor", Color(0.9f, 0.8f, 0.6f, 1.0f));
    settings_().skybox = sky;
    const Color red(0.8f, 0.2f, 0.2f, 1.0f);
    AddBox(DVec3(0.0, 0.0, 10.0), Material::Create(Shader::Lit, red));
    const FrameImage frame = Frame();
    EXPECT_TRUE(Near(frame.Pixel(kCenterX, kCenterY), red));
    const Color top = frame.Pixel(kCenterX, kHeight - 2);
    // The middle row looks level at the horizon, and column 5 is far from the box, which covers
    // only about 5 columns either side of the centre.
    const Color horizon = frame.Pixel(5, kCenterY);
    EXPECT_GT(top.b, top.r);      // overhead tends to the main colour
    EXPECT_GT(horizon.r, top.r);  // the horizon band is warmer
}

}  // namespace
}  // namespace render_test

namespace render_test {
namespace {

TEST_F(RenderFixture, SkyDomeRendererDrawsBehindEverything) {
    Camera& camera = AddCamera();
    // The dome's radius is 400, so a limit of 450 for its layer keeps it; a limit under 400 would
    // cull it and leave the background.
    camera.layerCullDistances[7] = 450.0f;
    camera.layerCullSpherical = true;
    auto sky = Material::Create(Shader::Sky, Color(0.2f, 0.4f, 0.9f, 1.0f));
    const Color horizon(0.9f, 0.8f, 0.6f, 1.0f);
    sky->SetColor("_HorizonColor", horizon);
    GameObject& dome = engine->CreateObject("dome");
    dome.SetLayer(7);
    dome.AddComponent<MeshRenderer>(Mesh::Create(MakeSphereMesh(400.0f, 24, 12, true)), sky);
    AddLight();
    const Color red(0.8f, 0.2f, 0.2f, 1.0f);
    AddBox(DVec3(0.0, 0.0, 10.0), Material::Create(Shader::Lit, red));
    const FrameImage frame = Frame();
    EXPECT_TRUE(Near(frame.Pixel(kCenterX, kCenterY), red));
    // A big dome still grades from the horizon band up to the main colour.
    const Color top = frame.Pixel(kCenterX, kHeight - 2);
    // Three ways to fail are told apart: the plain background means the dome was not drawn, the
    // horizon colour means it did not grade, and more red than blue means it graded the wrong way.
    EXPECT_FALSE(Near(top, kBackground, 0.05f));
    EXPECT_FALSE(Near(top, horizon, 0.1f));
    EXPECT_GT(top.b, top.r);
}

}  // namespace
}  // namespace render_test

namespace render_test {
namespace {

// Two texels side by side: red on the left, green on the right.
const std::vector<uint8_t> kRedGreen = {230, 20, 20, 255, 20, 230, 20, 255};
// The texels of kRedGreen as fractions: 230 / 255 = 0.90 and 20 / 255 = 0.08. The tests expect
// them on screen unchanged.
constexpr Color kRed(0.9f, 0.08f, 0.08f, 1);
constexpr Color kGreen(0.08f, 0.9f, 0.08f, 1);

// Puts the texture on an unlit quad, so no light is needed and the texels reach the screen
// untinted. Two units wide at two ahead, the quad reaches 52 pixels either side of the centre, so
// with two texels each fills one half and columns 20 aside fall well inside them.
void AddTexturedQuad(Engine& engine, std::shared_ptr<Texture> texture) {
    auto material = Material::Create(Shader::Unlit);
    material->mainTexture = std::move(texture);
    GameObject& quad = engine.CreateObject("quad");
    quad.transform().SetPosition(DVec3(0.0, 0.0, 2.0));
    quad.AddComponent<MeshRenderer>(Mesh::Create(MakeQuadMesh(Vec2(2.0f))), material);
}

TEST_F(RenderFixture, TexturedMaterialShowsItsTexture) {
    AddCamera();
    AddTexturedQuad(
        *engine, Texture::Create(2, 1, kRedGreen, Texture::Wrap::Clamp, Texture::Filter::Nearest));
    const FrameImage frame = Frame();
    EXPECT_TRUE(Near(frame.Pixel(kCenterX - 20, kCenterY), kRed));
    EXPECT_TRUE(Near(frame.Pixel(kCenterX + 20, kCenterY), kGreen));
}

TEST_F(RenderFixture, ABakedTextureShowsWhatItsBakeMadeAndBakesOnce) {
    AddCamera();
    // The bake counts through a reference, so this must outlive every bake; being atomic, it may
    // be raised from any thread.
    std::atomic<int> bakes{0};
    const auto texture = Texture::CreateBaked(
        2, 1,
        [&] {
            ++bakes;
            return kRedGreen;
        },
        Texture::Wrap::Clamp, Texture::Filter::Nearest);
    AddTexturedQuad(*engine, texture);
    EXPECT_EQ(bakes, 0) << "nothing bakes before it is wanted";
    // This picture is discarded: the second frame must still show the texture while the count
    // stays at one.
    Frame();
    const FrameImage frame = Frame();
    EXPECT_TRUE(Near(frame.Pixel(kCenterX - 20, kCenterY), kRed));
    EXPECT_TRUE(Near(frame.Pixel(kCenterX + 20, kCenterY), kGreen));
    EXPECT_EQ(bakes, 1);  // the pixels went after the upload; the driver's copy serves

    // Gives up what the texture holds but keeps the bake function, so the next draw can make the
    // pixels again.
    texture->Release();
    EXPECT_FALSE(texture->held());
    const FrameImage again = Frame();
    EXPECT_EQ(bakes, 2) << "a released texture bakes again when next drawn";
    // Read from the first frame after the release, so the bake and upload must both finish within
    // that frame.
    EXPECT_TRUE(Near(again.Pixel(kCenterX - 20, kCenterY), kRed));
    EXPECT_TRUE(texture->held());
}

// Builds width * height opaque texels of one colour, four bytes each, the amount a texture of that
// size needs.
std::vector<uint8_t> Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {r, g, b, 255});
    return rgba;
}

TEST_F(RenderFixture, ATexturedSkyShowsItsTextureAloneWhateverItsColours) {
    Camera& camera = AddCamera();
    camera.clearFlags = CameraClearFlags::Skybox;
    auto sky = Material::Create(Shader::Sky, Color(0.2f, 0.4f, 0.9f, 1.0f));
    sky->SetColor("_HorizonColor", Color(0.9f, 0.8f, 0.6f, 1.0f));
    sky->SetColor("_GroundColor", Color(0.1f, 0.1f, 0.1f, 1.0f));
    sky->mainTexture = Texture::Create(8, 4, Solid(8, 4, 0, 160, 140), Texture::Wrap::Repeat,
                                       Texture::Filter::Magnified);
    settings_().skybox = sky;
    const FrameImage frame = Frame();
    const Color teal(0.0f, 160.0f / 255.0f, 140.0f / 255.0f, 1.0f);
    // The bottom, middle and top rows, where an untextured sky would take its ground, horizon and
    // main colours. None of those is near teal, so a tint from any of them would show.
    for (int y : {2, kCenterY, kHeight - 2}) {
        EXPECT_TRUE(Near(frame.Pixel(kCenterX, y), teal)) << y;
    }
}

// A texture without mipmaps read through a mipmapped filter is incomplete,
// and an incomplete texture samples black.
TEST_F(RenderFixture, AMagnifiedTextureShowsItsColour) {
    AddCamera();
    // 64 texels spread over about 104 pixels, so the texture is drawn larger than its size.
    AddTexturedQuad(*engine, Texture::Create(64, 64, Solid(64, 64, 230, 20, 20),
                                             Texture::Wrap::Clamp, Texture::Filter::Magnified));
    EXPECT_TRUE(Near(Frame().Pixel(kCenterX, kCenterY), kRed));
}

TEST_F(RenderFixture, ABakeOfTheWrongSizeShowsWhite) {
    AddCamera();
    // A 4 by 4 texture needs 64 bytes and this bake returns 8. The mismatch must be noticed before
    // upload and answered with plain white, not with a read past the end of the data.
    AddTexturedQuad(*engine, Texture::CreateBaked(4, 4, [] { return kRedGreen; }));
    EXPECT_TRUE(Near(Frame().Pixel(kCenterX, kCenterY), Color(1.0f)));
}

}  // namespace
}  // namespace render_test
