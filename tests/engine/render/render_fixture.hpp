/*
 * Gives pixel tests a small picture with known colours, so a pixel can be compared with the base
 * colour a test asked for. SetUp opens the display and fills window_, renderer_ and box_; a test
 * then adds a camera, lights and boxes, adjusts them through the returned references, and calls
 * Frame to run the engine once and get the image.
 */
#pragma once
// An offscreen window and renderer on a headless engine, and helpers that
// build the small scenes the pixel tests look at.
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/renderer.hpp"
#include "support/test_engine.hpp"

namespace render_test {

using namespace engine;

inline constexpr int kWidth = 160;
inline constexpr int kHeight = 120;

inline constexpr Color kBackground{0.1f, 0.1f, 0.3f, 1.0f};

// Compares red, green and blue one by one and ignores alpha. The default allows 4 steps of an
// 8-bit channel.
inline bool Near(const Color& a, const Color& b, float tolerance = 4.0f / 255.0f) {
    return glm::all(glm::lessThanEqual(glm::abs(Vec3(a) - Vec3(b)), Vec3(tolerance)));
}

class RenderFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        std::optional<Display> display =
            AddDisplay(*engine, OffscreenWindow(kWidth, kHeight), &error);
        // A fatal failure here makes GoogleTest skip the test body, so tests can use the pointers
        // below without checking them.
        ASSERT_TRUE(display) << error;
        window_ = &display->window;
        renderer_ = &display->renderer;
        // Flat grey ambient and a white light straight along +z: a face that
        // looks back at a +z camera shows exactly its base colour.
        RenderSettings& s = settings_();
        s.ambientSkyColor = s.ambientEquatorColor = s.ambientGroundColor =
            Color(0.2f, 0.2f, 0.2f, 1);
        box_ = Mesh::Create(MakeBoxMesh(Vec3(1.0f)), "box");
    }

    RenderSettings& settings_() { return RenderWorld::Of(*engine).settings; }

    FrameImage Frame() {
        // The capture is requested first because it applies to the next frame run.
        window_->CaptureNextFrame();
        engine->RunFrame();
        return window_->capturedFrame();
    }

    Camera& AddCamera(const DVec3& position = DVec3(0.0), float fieldOfView = 60.0f) {
        GameObject& o = engine->CreateObject("camera");
        o.SetTag(engine::kMainCameraTag);
        o.transform().SetPosition(position);
        Camera& c = o.AddComponent<Camera>();
        c.fieldOfView = fieldOfView;
        c.clearFlags = CameraClearFlags::SolidColor;
        c.backgroundColor = kBackground;
        return c;
    }

    // The default 0.8 and the ambient 0.2 add up to 1.0, so a base red of 0.8 shows as 0.8.
    Light& AddLight(float intensity = 0.8f) {
        GameObject& o = engine->CreateObject("sun");
        Light& l = o.AddComponent<Light>();
        l.color = Color(1.0f);
        l.intensity = intensity;
        return l;
    }

    // Boxes share the one mesh in box_, which lets those with the same material draw as a batch.
    MeshRenderer& AddBox(const DVec3& position, std::shared_ptr<Material> material, int layer = 0) {
        GameObject& o = engine->CreateObject("box");
        o.SetLayer(layer);
        o.transform().SetPosition(position);
        return o.AddComponent<MeshRenderer>(box_, std::move(material));
    }

    testing_support::TestEngine engine;
    Window* window_ = nullptr;
    Renderer* renderer_ = nullptr;
    std::shared_ptr<Mesh> box_;
};

}  // namespace render_test
