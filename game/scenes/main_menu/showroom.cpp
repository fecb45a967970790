// The main menu's 3D set: a plinth in the lit studio with the main camera
// circling it.
#include "content/gallery/studio.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/rotate_around.hpp"

namespace game::menu_ui {

using namespace engine;

namespace {

constexpr float kPlinthRadius_m = 3.2f;
// Where the camera starts its circle: behind the car's right shoulder, looking
// at a point above the car's centre so the car sits low in the picture, under
// the title and clear of the buttons.
constexpr DVec3 kCameraStart{5.4, 2.4, 6.6};
constexpr DVec3 kLookAt{0.0, 0.9, 0.0};
constexpr float kFieldOfView_deg = 38.0f;

void SetLayerRecursively(GameObject& o, int layer) {
    o.SetLayer(layer);
    for (Transform* child : o.transform().children())
        SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace

void BuildShowroom(MenuBuild& menu) {
    MainMenuManager& mm = menu.manager;
    content::BuildStudio();
    GameObject& plinth = content::AddPlinth(DVec3(0.0), kPlinthRadius_m);
    menu.showroomPlinth = &plinth;
    Camera& camera = content::AddGalleryCamera(kCameraStart, kLookAt, kFieldOfView_deg);
    camera.gameObject().SetName("Main Camera");
    auto& orbit = camera.gameObject().AddComponent<RotateAround>();
    orbit.target = &plinth;
    mm.MainCamera = &camera;
    mm.rotateAround = &orbit;
}

}  // namespace game::menu_ui
