// Colour drift, spinning, anchoring, the showroom camera's fit and the button
// click: the arithmetic and which clock each follows.
#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/button_click_sound.hpp"
#include "game/util/change_color.hpp"
#include "game/util/fit_field_of_view.hpp"
#include "game/util/rotate.hpp"
#include "game/util/set_anchors.hpp"
#include "support/test_engine.hpp"

using namespace game;
using engine::Color;
using engine::GameObject;

namespace {

// Small components are put on objects in a headless engine, frames are run or an event is fired,
// and the resulting colour, rotation, rectangle, sound or camera setting is checked. Each test has
// its own engine, but the time scale is static, so TearDown sets it back to 1 or a paused test
// would freeze the next. The colour blend follows the scaled clock and stops at scale 0, while the
// spin keeps turning on real time.
class DecorativeMotionTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }
    testing_support::TestEngine e;
};

TEST_F(DecorativeMotionTest, ColourBlendStartsAfterFiveSecondsAndEndsOpaqueASecondLater) {
    auto material = engine::Material::Create(engine::Shader::Lit, Color(0.2f, 0.4f, 0.6f, 0.3f));
    // The component writes into the shared material itself, so the test can watch the colour
    // through its own pointer.
    engine::CreateObject("Sign").AddComponent<ChangeColor>()._materialToChange = material;
    e.RunSeconds(4.95);
    EXPECT_EQ(material->color, Color(0.2f, 0.4f, 0.6f, 0.3f));
    // The clock reaches 5.5 seconds. Alpha goes from 0.3 to 1, so half-way it is near 0.65,
    // between the two limits below.
    e.RunSeconds(0.55);  // half-way through the blend
    EXPECT_GT(material->color.a, 0.5f);
    EXPECT_LT(material->color.a, 0.8f);
    e.RunSeconds(0.55);
    EXPECT_EQ(material->color.a, 1.0f);
    const Color reached = material->color;
    // This brings the clock to 9.85 seconds, still short of the next blend.
    e.RunSeconds(3.8);
    EXPECT_EQ(material->color, reached) << "holds until the next blend, five seconds on";
    engine::Time::SetTimeScale(0.0f);
    // Ten seconds would be enough for another blend if the component ignored the time scale.
    e.RunSeconds(10.0);
    EXPECT_EQ(material->color, reached) << "paused";
}

TEST_F(DecorativeMotionTest, RotateTurnsAQuarterTurnARealSecondEvenWhenPaused) {
    for (const float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        GameObject& o = engine::CreateObject("Coin");
        auto& spin = o.AddComponent<Rotate>();
        spin.speed = 90.0f;
        spin._axis = Rotate::Y;
        e.RunSeconds(1.0);
        // Turning the forward axis +z by 90 degrees about Y gives +x, so x near 1 confirms both
        // the angle and the direction.
        const engine::Vec3 facing = o.transform().rotation() * engine::Vec3(0, 0, 1);
        EXPECT_NEAR(facing.x, 1.0f, 1e-3f);
        EXPECT_NEAR(facing.y, 0.0f, 1e-3f);
    }
}

struct AnchorCase {
    float x, y, width, height;
    engine::Vec2 min, max;
};

TEST_F(DecorativeMotionTest, AnchorsCoverTheirShareOfTheParent) {
    // X and Y give the centre and the sizes spread evenly around it. In the last row 0.8 with
    // height 0.2 runs from 0.7 to 0.9, and the full width around 0.5 runs from 0 to 1.
    const AnchorCase cases[] = {
        {0.25f, 0.5f, 0.5f, 1.0f, {0.0f, 0.0f}, {0.5f, 1.0f}},
        {0.5f, 0.5f, 0.5f, 1.0f, {0.25f, 0.0f}, {0.75f, 1.0f}},
        {0.5f, 0.8f, 1.0f, 0.2f, {0.0f, 0.7f}, {1.0f, 0.9f}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.x);
        GameObject& o = engine::CreateObject("Panel");
        auto& rect = o.AddComponent<engine::RectTransform>();
        // The size and offset start out non-zero so that the zeros checked below show that Change
        // cleared them, leaving the panel exactly on its anchors.
        rect.sizeDelta = {40.0f, 40.0f};
        rect.anchoredPosition = {10.0f, -5.0f};
        // This object has no RectTransform, so the component finds nothing to lay out and the
        // panel is handed to Change instead.
        auto& anchors = engine::CreateObject("Layout").AddComponent<SetAnchors>();
        EXPECT_EQ(anchors.panelRectTransform, nullptr) << "no rectangle of its own: nothing done";
        anchors.X = c.x;
        anchors.Y = c.y;
        anchors.horizontalSize = c.width;
        anchors.verticalSize = c.height;
        anchors.Change(rect);
        EXPECT_NEAR(rect.anchorMin.x, c.min.x, 1e-6f);
        EXPECT_NEAR(rect.anchorMin.y, c.min.y, 1e-6f);
        EXPECT_NEAR(rect.anchorMax.x, c.max.x, 1e-6f);
        EXPECT_NEAR(rect.anchorMax.y, c.max.y, 1e-6f);
        EXPECT_EQ(rect.sizeDelta, engine::Vec2(0.0f));
        EXPECT_EQ(rect.anchoredPosition, engine::Vec2(0.0f));
    }
    // Enabling applies the defaults: the middle half of the parent at full height.
    GameObject& o = engine::CreateObject("Panel");
    // The rectangle has to be there before SetAnchors is added, because the defaults are applied
    // as the component is enabled.
    auto& rect = o.AddComponent<engine::RectTransform>();
    o.AddComponent<SetAnchors>();
    EXPECT_EQ(rect.anchorMin, engine::Vec2(0.25f, 0.0f));
    EXPECT_EQ(rect.anchorMax, engine::Vec2(0.75f, 1.0f));
}

TEST_F(DecorativeMotionTest, ButtonClickPlaysItsClipOnTheEffectsChannel) {
    auto& audio = e->AddService(
        std::make_unique<engine::AudioSystem>(engine::AudioSettings{.openDevice = false}));
    GameObject& managerObject = engine::CreateObject("AudioManager");
    auto& manager = managerObject.AddComponent<AudioManager>();
    manager.sfxSource = &managerObject.AddComponent<engine::AudioSource>();
    GameObject& o = engine::CreateObject("MoreGames");
    auto& button = o.AddComponent<engine::Button>();
    const std::vector<int16_t> samples(800, 1000);
    o.AddComponent<ButtonClickSound>()._clip =
        std::make_shared<engine::AudioClip>("ButtonClick", 8000, 1, samples);
    // A frame passes in silence first, so the voice counted after the click can come from nothing
    // but the click.
    e->RunFrame();
    EXPECT_EQ(audio.voices().playingCount(), 0u);
    button.onClick.Invoke();
    EXPECT_EQ(audio.voices().playingCount(), 1u);
    EXPECT_TRUE(manager.sfxSource->isPlaying());
}

// A showroom camera framed for landscape keeps its car whole across a portrait
// picture, and slides each kind of picture by that orientation's shift.
TEST_F(DecorativeMotionTest, FitFieldOfViewWidensNarrowPicturesAndShiftsByOrientation) {
    GameObject& o = engine::CreateObject("Camera");
    auto& camera = o.AddComponent<engine::Camera>();
    auto& fit = o.AddComponent<FitFieldOfView>();
    fit.verticalFieldOfView = 38.0f;
    fit.minHorizontalFieldOfView = 52.0f;
    fit.landscapeShift = {0.0f, 0.05f};
    fit.portraitShift = {0.0f, -0.12f};
    // The vertical angle stays at 38 while the width it gives is at least 52 degrees; at 16:9 it
    // is about 63. In a square both angles are equal, so 38 rises to 52. At 9:16 the half angle is
    // atan(tan(26) / 0.5625), about 40.93 degrees, which doubles to 81.86.
    const struct {
        float aspect;
        float fieldOfView;
        engine::Vec2 shift;
    } cases[] = {{16.0f / 9.0f, 38.0f, {0.0f, 0.05f}},
                 {1.0f, 52.0f, {0.0f, 0.05f}},  // square counts as landscape
                 {9.0f / 16.0f, 81.86f, {0.0f, -0.12f}}};
    for (const auto& c : cases) {
        // The same camera changes shape between frames, so the fit has to be worked out again and
        // not just once at the start.
        camera.aspect = c.aspect;
        e->RunFrame();
        EXPECT_NEAR(camera.fieldOfView, c.fieldOfView, 0.01f) << c.aspect;
        EXPECT_EQ(camera.lensShift, c.shift) << c.aspect;
    }
}

}  // namespace
