// The garage panel and its two cameras (the car camera that shows the
// showroom car on its own, and the interface camera), and the selected car on
// the showroom's plinth.
#include "content/assembly/car_body.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/render/quality.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/run/profile_keys.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"

namespace game::menu_ui {

using namespace engine;

namespace {

constexpr double kPlinthTop_m = 0.08;

void SetLayerRecursively(GameObject& o, int layer) {
    o.SetLayer(layer);
    for (Transform* child : o.transform().children())
        SetLayerRecursively(child->gameObject(), layer);
}

void ShowroomCar(GameObject& plinth) {
    const int car = PlayerPrefs::GetInt(ProfileKeys::SelectedCarIndex);
    const content::CarBody body = content::BuildPlayerCarBody(car, CurrentQualityLevel());
    body.root->SetName("Showroom Car");
    // Beside the plinth rather than under it: the plinth is scaled to its radius.
    body.root->transform().SetPosition(plinth.transform().position() +
                                       DVec3(0.0, kPlinthTop_m, 0.0));
    SetLayerRecursively(*body.root, MainMenuManager::kPlayerLayer);
}

GameObject& CarCamera(const MainMenuManager& mm) {
    GameObject& o = CreateObject("CarCamera");
    o.transform().SetPositionAndRotation(mm.MainCamera->transform().position(),
                                         mm.MainCamera->transform().rotation());
    auto& camera = o.AddComponent<Camera>();
    camera.fieldOfView = mm.MainCamera->fieldOfView;
    camera.cullingMask = 1u << MainMenuManager::kPlayerLayer;
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = 1.0f;
    o.SetActive(false);
    return o;
}

}  // namespace

Canvas& BuildGaragePanel(MenuBuild& menu) {
    MainMenuManager& mm = menu.manager;
    ShowroomCar(*menu.showroomPlinth);
    mm.CarCamera = &CarCamera(mm);
    // The interface draws over every camera by itself; this object only marks
    // the garage's interface view for the switch.
    mm.UICamera = &CreateObject("UICamera");
    mm.UICamera->SetActive(false);

    Canvas& canvas = PanelCanvas("Garage", kPanelOrder);
    GameObject& root = canvas.gameObject();
    BackButton(root, [&mm] { mm._CloseCarSelection(); });
    PanelTitle(root, "GARAGE");
    CoinBalance(root);
    return canvas;
}

}  // namespace game::menu_ui
