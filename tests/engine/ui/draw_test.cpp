// Drawing through an offscreen GL ES 3.0 context, checked pixel by pixel.
#include <gtest/gtest.h>

#include "engine/ui/gui.hpp"
#include "engine/ui/icons.hpp"
#include "engine/ui/sdf_shapes.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_atlas.hpp"
#include "engine/ui/ui_kit.hpp"
#include "support/offscreen_gl.hpp"
#include "ui_scene.hpp"

using namespace engine;

namespace {

// Renders whole UI frames into an offscreen framebuffer and compares chosen pixels with the
// colours the layout should put there. The fixture owns a GL context and a UI world: a test builds
// widgets, calls Draw to clear and run one engine frame, then reads pixels back through At in
// layout units or straight from gl in screen pixels. Draw must come before the reads, since a
// widget change reaches the framebuffer only with the next frame. The gallery test sets up its own
// larger context and world instead.
constexpr int kWidth = 960;
constexpr int kHeight = 540;  // half the 1920 x 1080 reference: layout units are 2 pixels

class Drawing : public ::testing::Test {
  protected:
    // The context has to be good before the world is made with drawing on. A failed ASSERT here
    // keeps the test body from running, so tests can use world without a null check.
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        world = std::make_unique<ui_test::UiWorld>(UiSystem::Options{.draw = true});
        world->ui.SetScreenSize({kWidth, kHeight});
        ASSERT_TRUE(world->ui.drawing());
    }
    void Draw() {
        gl.Clear({0, 0, 0, 1});
        (*world).engine->RunFrame();
    }
    // A pixel at a point of the 1920 x 1080 layout, y up.
    Color At(Vec2 layout) const {
        // Halves layout units to pixels and flips y: (600, 880) becomes pixel (300, 100). A y of 0
        // would give row 540, one past the last, so pass points above the bottom edge.
        return gl.PixelAt(static_cast<int>(layout.x / 2), static_cast<int>(kHeight - layout.y / 2));
    }
    // Declared before world, so it is destroyed after it and the context outlives the UI that
    // draws with it.
    testing_support::OffscreenGl gl{kWidth, kHeight};
    std::unique_ptr<ui_test::UiWorld> world;
};

// A look unlike the defaults, so a builder that ignores the style shows.
constexpr UiStyle kGreenStyle{.accent = {0.2f, 0.9f, 0.3f, 1.0f},
                              .accentDeep = {0.1f, 0.5f, 0.2f, 1.0f}};

// A ring, registered as the program starts like any look's icons; a square
// that never is.
float RingShape(Vec2 p) {
    return sdf::Ring(p, {0, 0}, 0.7f, 0.2f);
}
float SquareShape(Vec2 p) {
    return sdf::Box(p, {0, 0}, {0.8f, 0.8f});
}
constexpr IconShape kRing{"ring", RingShape};
constexpr IconShape kUnregistered{"square", SquareShape};
constexpr const IconShape* kTestIcons[] = {&kRing};
[[maybe_unused]] const bool kTestIconsRegistered = ui::RegisterIcons(kTestIcons);

// Compares red, green and blue; alpha is left out. The default tolerance is about 15 steps of an
// 8-bit channel.
void ExpectColor(Color actual, Color expected, const char* where, float tolerance = 0.06f) {
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(actual[c], expected[c], tolerance) << where << " channel " << c;
    }
}

TEST_F(Drawing, SamplePanelShowsTextFilledBarButtonAndSliderWhereTheyBelong) {
    const UiKit::StyleScope look(kGreenStyle);
    Canvas& canvas = UiKit::CreateCanvas("panel");
    GameObject& root = canvas.gameObject();
    auto& panel = UiKit::Panel(root, UiPlace::At({0, 0}, {1200, 800}, {100, 100}));
    panel.color = {0.1f, 0.1f, 0.4f, 1};
    GameObject& p = panel.gameObject();
    // A white block of text: a full stop is too thin to hit, "MMMM" in the display face is not.
    Text& title = UiKit::Label(p, UiPlace::At({0, 1}, {600, 200}, {50, -50}), "MMMM",
                               FontFace::Display, 200.0f, {1, 1, 1, 1}, TextAnchor::MiddleLeft);
    UiKit::Bar(p, UiPlace::At({0, 0}, {800, 60}, {50, 500}), 0.25f, {1, 0, 0, 1});
    UiKit::TextButton(p, UiPlace::At({0, 0}, {400, 150}, {50, 300}), "GO");
    Slider& slider = UiKit::MakeSlider(p, UiPlace::At({0, 0}, {800, 60}, {50, 100}), 0.75f);
    Draw();

    // Text: the left stem of the first M is white; the gap above the text is panel.
    const float textLeft = 100 + 50 + title.Layout({600, 200}).glyphs[0].quad.min.x;
    ExpectColor(At({textLeft + 20 + ui::kSdfSpread * 200 / ui::Font::kBasePixels, 700}),
                {1, 1, 1, 1}, "title stem");
    ExpectColor(At({600, 880}), panel.color, "panel above the title");
    // Bar: red over its first quarter, the lighter track after it.
    ExpectColor(At({150 + 100, 630}), {1, 0, 0, 1}, "bar fill");
    const Color track = At({150 + 600, 630});
    EXPECT_GT(track.b, 0.4f) << "track shows the panel's blue through it";
    EXPECT_LT(track.r, 0.5f);
    // Button: the style's accent gradient, the caption dark in its middle band.
    const Color accentMiddle = glm::mix(kGreenStyle.accentDeep, kGreenStyle.accent, 0.5f);
    ExpectColor(At({150 + 20, 400 + 75}), accentMiddle, "button face", 0.08f);
    // Slider: accent fill left of the handle, track right of it, white handle at 75 %.
    const float sliderLeft = 150, sliderWidth = 800, midY = 200 + 30;
    ExpectColor(At({sliderLeft + sliderWidth * 0.3f, midY}), accentMiddle, "slider fill", 0.08f);
    EXPECT_LT(At({sliderLeft + sliderWidth * 0.9f, midY}).g, 0.5f) << "slider track";
    ExpectColor(At({sliderLeft + sliderWidth * 0.75f, midY}), {1, 1, 1, 1}, "slider handle");
    // One call for each stretch of shapes or of text: the panel, its title, the
    // bar and the button, the caption, the slider.
    EXPECT_EQ(world->ui.drawCalls(), 5);

    // A new value moves the handle on the next frame.
    slider.SetValue(0.25f);
    Draw();
    ExpectColor(At({sliderLeft + sliderWidth * 0.25f, midY}), {1, 1, 1, 1}, "moved handle");
    EXPECT_LT(At({sliderLeft + sliderWidth * 0.6f, midY}).r, 0.5f) << "track after the move";
}

TEST_F(Drawing, HiddenCanvasDrawsNothingAndSortOrderPutsTheHigherOnTop) {
    Canvas& low = UiKit::CreateCanvas("low", 0);
    Canvas& high = UiKit::CreateCanvas("high", 5);
    // Red is made before green, so painting elements in order of creation would leave green on
    // top.
    UiKit::Element("red", high.gameObject(), UiPlace::Fill()).AddComponent<Image>().color = {1, 0,
                                                                                             0, 1};
    UiKit::Element("green", low.gameObject(), UiPlace::Fill()).AddComponent<Image>().color = {0, 1,
                                                                                              0, 1};
    Draw();
    ExpectColor(At({960, 540}), {1, 0, 0, 1}, "higher sort order on top");
    high.SetEnabled(false);
    Draw();
    ExpectColor(At({960, 540}), {0, 1, 0, 1}, "hidden canvas gone");
}

TEST_F(Drawing, ARegisteredIconDrawsItsShapeInTheImagesColourAndAnUnregisteredOneNothing) {
    Canvas& canvas = UiKit::CreateCanvas("icons");
    GameObject& root = canvas.gameObject();
    const Color red{1, 0, 0, 1};
    UiKit::IconImage(root, UiPlace::At({0, 0}, {400, 400}, {100, 100}), kRing, red);
    UiKit::IconImage(root, UiPlace::At({0, 0}, {400, 400}, {1100, 100}), kUnregistered, red);
    Draw();
    // The ring's band at 0.7 of the half-width, its hole in the middle.
    ExpectColor(At({300 + 0.7f * 200, 300}), red, "on the ring");
    ExpectColor(At({300, 300}), {0, 0, 0, 1}, "the ring's hole");
    ExpectColor(At({300 + 0.98f * 200, 300 + 0.98f * 200}), {0, 0, 0, 1}, "the square's corner");
    for (const float x : {0.0f, 0.7f}) {
        ExpectColor(At({1300 + x * 200, 300}), {0, 0, 0, 1}, "an icon the atlas never baked");
    }
}

// The game's one interface lets the atlas's texels go after the upload; an
// interface made later in the same process makes the same texels again.
TEST_F(Drawing, AnAtlasLetGoAfterItsUploadStillDrawsAndIsMadeAgainForTheNextInterface) {
    const std::vector<uint8_t> texels = ui::SharedUiAtlasForUpload().texels();
    ASSERT_FALSE(texels.empty());
    const Color red{1, 0, 0, 1};
    const auto drawRing = [&] {
        Canvas& canvas = UiKit::CreateCanvas("icons");
        UiKit::IconImage(canvas.gameObject(), UiPlace::At({0, 0}, {400, 400}, {100, 100}), kRing,
                         red);
        Draw();
        ExpectColor(At({300 + 0.7f * 200, 300}), red, "on the ring");
    };
    world.reset();
    world = std::make_unique<ui_test::UiWorld>(
        UiSystem::Options{.draw = true, .releaseAtlasTexels = true});
    world->ui.SetScreenSize({kWidth, kHeight});
    EXPECT_TRUE(ui::SharedUiAtlas().atlas.texels().empty());
    drawRing();

    world.reset();
    world = std::make_unique<ui_test::UiWorld>(UiSystem::Options{.draw = true});
    world->ui.SetScreenSize({kWidth, kHeight});
    EXPECT_EQ(ui::SharedUiAtlas().atlas.texels(), texels);
    drawRing();
}

struct CornerLabel : Component {
    void OnGUI() override {
        GuiStyle style;
        style.settings = {
            .font = FontFace::Display, .size = 160, .alignment = TextAnchor::UpperLeft};
        GUI::Label({0, 0, 400, 200}, "MMMM", style);
    }
};

TEST_F(Drawing, GuiLabelIsPlacedFromTheTopLeftAboveTheCanvases) {
    Canvas& canvas = UiKit::CreateCanvas("cover", 100);
    UiKit::Element("black", canvas.gameObject(), UiPlace::Fill()).AddComponent<Image>().color = {
        0, 0, 0, 1};
    CreateObject("fps").AddComponent<CornerLabel>();
    Draw();
    int whiteTop = 0, whiteBottom = 0;
    for (int x = 0; x < 300; ++x) {
        for (int y : {40, 60, 80}) whiteTop += gl.PixelAt(x, y).r > 0.9f;
        // Row 500 is where the letters would show if the label's y were counted from the bottom.
        whiteBottom += gl.PixelAt(x, kHeight - 40).r > 0.9f;
    }
    EXPECT_GT(whiteTop, 100) << "the label's letters near the top edge, over the canvas";
    EXPECT_EQ(whiteBottom, 0);
    EXPECT_EQ(world->ui.drawCalls(), 2);
    Draw();
    EXPECT_EQ(world->ui.drawCalls(), 2) << "labels are drawn each frame OnGUI asks for them";
}

TEST_F(Drawing, AnEmulatedPhonesGlassCoversTheCornersAndCutoutAndShowsTheHomeBar) {
    Canvas& canvas = UiKit::CreateCanvas("backdrop");
    // Reaches behind the insets too, so black at an edge can come only from the mask, not from the
    // cleared background.
    auto& backdrop = UiKit::Element("Backdrop", canvas.gameObject(), UiPlace::FullScreen())
                         .AddComponent<Image>();
    backdrop.color = {0.1f, 0.2f, 0.6f, 1};
    // Insets are left, top, right, bottom in pixels: 60 rows at the top and 30 at the bottom.
    world->ui.SetSafeArea({0, 60, 0, 30});
    world->ui.SetDeviceMask(true);
    Draw();
    const Color black{0, 0, 0, 1};
    ExpectColor(gl.PixelAt(1, 1), black, "top left corner");
    ExpectColor(gl.PixelAt(kWidth - 2, kHeight - 2), black, "bottom right corner");
    ExpectColor(gl.PixelAt(kWidth / 2, 10), black, "the cutout in the top inset");
    ExpectColor(gl.PixelAt(kWidth / 2, 70), backdrop.color, "under the cutout");
    ExpectColor(gl.PixelAt(kWidth / 4, 10), backdrop.color, "beside the cutout");
    EXPECT_GT(gl.PixelAt(kWidth / 2, kHeight - 15).r, 0.6f) << "the home bar";
    ExpectColor(gl.PixelAt(kWidth / 2, kHeight / 2), backdrop.color, "the middle");

    world->ui.SetDeviceMask(false);  // a real phone: its own glass, nothing drawn
    Draw();
    ExpectColor(gl.PixelAt(1, 1), backdrop.color, "top left corner, no mask");
    ExpectColor(gl.PixelAt(kWidth / 2, 10), backdrop.color, "top inset, no mask");
}

}  // namespace
