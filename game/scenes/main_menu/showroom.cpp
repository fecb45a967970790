// The main menu's 3D set: a plinth in the lit studio with the main camera
// circling it.
#include "content/gallery/studio.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/change_color.hpp"
#include "game/util/fit_field_of_view.hpp"
#include "game/util/rotate_around.hpp"

namespace game::menu_ui {

using namespace engine;

namespace {

constexpr float kPlinthRadius_m = 3.2f;
// Where the camera starts its circle: behind the car's right shoulder, looking
// at a point above the car's centre so the car sits low in the picture, under
// the title and clear of the buttons.
constexpr DVec3 kCameraStart{6.2, 2.5, 7.6};
constexpr DVec3 kLookAt{0.0, 0.45, 0.0};
// A darker studio than the gallery's, so the car and the interface stand out:
// a night-blue backdrop fading to a lit horizon, a slate floor.
constexpr Color kZenith{0.04f, 0.06f, 0.11f, 1.0f};
constexpr Color kHorizon{0.30f, 0.36f, 0.46f, 1.0f};
constexpr Color kFloor{0.20f, 0.23f, 0.29f, 1.0f};

void DarkenStudio() {
    RenderSettings& s = RenderSettings::Current();
    s.skybox->color = kZenith;
    s.skybox->SetColor("_HorizonColor", kHorizon);
    s.skybox->SetColor("_GroundColor", kHorizon);
    s.fogColor = kHorizon;
    if (GameObject* floor = Engine::Current().Find("Floor"))
        floor->GetComponent<MeshRenderer>()->sharedMaterial->color = kFloor;
}
constexpr float kFieldOfView_deg = 38.0f;
// The car stays whole across a portrait screen, and sits low there, just over
// the PLAY and GARAGE buttons, rather than mid-screen above an empty band.
constexpr float kMinAcross_deg = 52.0f;
constexpr Vec2 kPortraitShift{0.0f, -0.12f};

// A lit step around the plinth's foot whose colour drifts, as show floors glow.
void NeonRim() {
    constexpr float kRadius_m = kPlinthRadius_m + 0.3f;
    GameObject& rim = content::AddPlinth(DVec3(0.0), kRadius_m);
    rim.SetName("Neon Rim");
    rim.transform().SetLocalScale(Vec3(kRadius_m, 0.5f, kRadius_m));
    auto material = Material::Create(Shader::Unlit, Color{0.2f, 0.7f, 1.0f, 1.0f});
    rim.GetComponent<MeshRenderer>()->sharedMaterial = material;
    rim.AddComponent<ChangeColor>()._materialToChange = material;
}

}  // namespace

void BuildShowroom(MenuBuild& menu) {
    MainMenuManager& mm = menu.manager;
    content::BuildStudio();
    DarkenStudio();
    GameObject& plinth = content::AddPlinth(DVec3(0.0), kPlinthRadius_m);
    menu.showroomPlinth = &plinth;
    NeonRim();
    Camera& camera = content::AddGalleryCamera(kCameraStart, kLookAt, kFieldOfView_deg);
    camera.gameObject().SetName("Main Camera");
    auto& fit = camera.gameObject().AddComponent<FitFieldOfView>();
    fit.verticalFieldOfView = kFieldOfView_deg;
    fit.minHorizontalFieldOfView = kMinAcross_deg;
    fit.portraitShift = kPortraitShift;
    auto& orbit = camera.gameObject().AddComponent<RotateAround>();
    orbit.target = &plinth;
    mm.MainCamera = &camera;
    mm.rotateAround = &orbit;
}

}  // namespace game::menu_ui
