// The garage panel and its two cameras: the car camera that shows the
// showroom car on its own, and the interface camera.
#include "game/frontend/main_menu_manager.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"

namespace game::menu_ui {

using namespace engine;

namespace {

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
