// The garage: its car and interface cameras, the ten showcase cars on the
// showroom's plinth (the main menu shows the selected one too), the browsing
// view and the painting view, all handed to the CarSelection on the main menu
// controller's object.
#include <array>
#include <string>

#include "content/assembly/car_body.hpp"
#include "content/assembly/effect_objects.hpp"
#include "content/cars/player_cars.hpp"
#include "content/icon/icons.hpp"
#include "game/autopilot/autopilot_step.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/frontend/graphics_controller.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/fit_field_of_view.hpp"
#include "game/util/orientation_layout.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

// Drawn only by the interface camera, so the paint burst shows over the car in
// the garage and never in the main menu's picture: neither the car camera nor
// the menu's own camera draws it.
constexpr int kGarageEffectsLayer = 12;
constexpr double kPlinthTop_m = 0.08;
// The car camera looks at the car's nose from the front right, from a point
// whose z grows away from the car, so the per-car offsets move it back.
constexpr DVec3 kCarCameraAt{3.9, 1.55, 6.3};
constexpr DVec3 kCarCameraLookAt{0.35, 0.55, 0.0};
constexpr float kCarCameraFieldOfView_deg = 34.0f;
// The whole plinth stays in view across a portrait screen, so the car is
// small enough there to clear the browse arrows at the screen's edges.
constexpr float kCarCameraMinAcross_deg = 62.0f;
// The picture slides up: in landscape the car clears the buttons along the
// bottom, in portrait it sits between the car list and the car's card.
constexpr Vec2 kCarLandscapeShift{0.0f, 0.05f};
constexpr Vec2 kCarPortraitShift{0.0f, 0.04f};
// The burst rises round the car's middle.
constexpr DVec3 kPaintBurstAt{0.0, 0.9, 0.0};

// The banner lies along the bottom of the menu's screens.
constexpr float kBannerRoom = 100.0f;
constexpr float kTile = 76.0f;  // the car list's round tiles
constexpr float kTileStep = 92.0f;
constexpr float kSwatch = 92.0f;  // the palette's round swatches
constexpr float kSwatchStep = 112.0f;
// The halves of PAINT and UPGRADE in landscape, and the gap between them.
constexpr float kPairHalf = 220.0f;
constexpr float kPairGap = 16.0f;
// Nearly opaque, as the car's card is.
constexpr Color kButtonPlate{0.05f, 0.07f, 0.12f, 0.92f};

void SetLayerRecursively(GameObject& o, int layer) {
    o.SetLayer(layer);
    for (Transform* child : o.transform().children())
        SetLayerRecursively(child->gameObject(), layer);
}

void ShowcaseCars(CarSelection& garage, GameObject& plinth) {
    const DVec3 onPlinth = plinth.transform().position() + DVec3(0.0, kPlinthTop_m, 0.0);
    for (int i = 0; i < content::kPlayerCarCount; ++i) {
        const content::CarBody body =
            content::BuildPlayerCarBody(i, GraphicsController::StoredLevel());
        body.root->SetName("Showcase " + body.root->name());
        body.root->transform().SetPosition(onPlinth);
        SetLayerRecursively(*body.root, MainMenuManager::kPlayerLayer);
        body.root->SetActive(false);
        garage.cars.push_back(body.root);
        garage.bodyMaterials.push_back(body.paint);
    }
}

void FitToScreen(GameObject& camera) {
    auto& fit = camera.AddComponent<FitFieldOfView>();
    fit.verticalFieldOfView = kCarCameraFieldOfView_deg;
    fit.minHorizontalFieldOfView = kCarCameraMinAcross_deg;
    fit.landscapeShift = kCarLandscapeShift;
    fit.portraitShift = kCarPortraitShift;
}

// The car camera draws the whole studio itself, so the car and its floor are
// seen from the same place; the interface camera rides on it and adds the
// garage's effects on top.
void Cameras(MainMenuManager& mm, CarSelection& garage) {
    GameObject& carCamera = CreateObject("CarCamera");
    carCamera.transform().SetPosition(kCarCameraAt);
    carCamera.transform().LookAt(kCarCameraLookAt);
    auto& camera = carCamera.AddComponent<Camera>();
    camera.fieldOfView = kCarCameraFieldOfView_deg;
    FitToScreen(carCamera);
    camera.cullingMask = ~(1u << kGarageEffectsLayer);
    camera.clearFlags = mm.MainCamera->clearFlags;
    camera.backgroundColor = mm.MainCamera->backgroundColor;
    camera.depth = mm.MainCamera->depth + 1.0f;

    GameObject& uiCamera = CreateObject("UICamera", &carCamera);
    auto& overlay = uiCamera.AddComponent<Camera>();
    overlay.fieldOfView = camera.fieldOfView;
    FitToScreen(uiCamera);
    overlay.cullingMask = 1u << kGarageEffectsLayer;
    overlay.clearFlags = CameraClearFlags::Depth;
    overlay.depth = camera.depth + 1.0f;

    mm.MainCamera->cullingMask &= ~(1u << kGarageEffectsLayer);
    ParticleSystem& burst = content::CreateEffect(content::Effect::PaintBurst, nullptr, false);
    burst.transform().SetPosition(garage.cars.front()->transform().position() + kPaintBurstAt);
    SetLayerRecursively(burst.gameObject(), kGarageEffectsLayer);
    garage._particleSystem = &burst;
    garage._particleSystems = {&burst};

    carCamera.SetActive(false);
    uiCamera.SetActive(false);
    mm.CarCamera = &carCamera;
    mm.UICamera = &uiCamera;
    garage.CarCamera = &carCamera;
}

// A round button with the halo that marks it as the chosen one behind it.
struct RoundChoice {
    GameObject& slot;
    Button& button;
    GameObject& halo;
};

RoundChoice RoundTile(GameObject& parent, const std::string& name, Vec2 at, float size,
                      Color fill) {
    GameObject& slot =
        Element(name, parent, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, at, {size, size}});
    auto& halo = Element("Selected", slot, UiPlace::At({0.5f, 0.5f}, Vec2(size + 20.0f)))
                     .AddComponent<Image>();
    halo.sprite = Sprite::MakeCircle();
    halo.color = UiTheme::kAccent;
    halo.raycastTarget = false;
    GameObject& o = Element(name + " Button", slot, UiPlace::Fill());
    auto& image = o.AddComponent<Image>();
    image.sprite = Sprite::MakeCircle(3.0f, Color{1.0f, 1.0f, 1.0f, 0.28f});
    image.color = fill;
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &image;
    return {slot, button, halo.gameObject()};
}

// Where the browsed car is in the line-up, and which cars are still locked.
void CarList(CarSelection& garage, GameObject& view) {
    const int count = content::kPlayerCarCount;
    const float width = kTileStep * static_cast<float>(count - 1) + kTile;
    GameObject& strip = Element("Car List", view, UiPlace::At({0.5f, 1}, {width, kTile}));
    PlaceByOrientation(strip, UiPlace::At({0.5f, 1}, {width, kTile}, {0, -46}),
                       UiPlace::At({0.5f, 1}, {width, kTile}, {0, -176}));
    for (int i = 0; i < count; ++i) {
        const float x = kTileStep * static_cast<float>(i) + kTile * 0.5f;
        const RoundChoice tile = RoundTile(strip, "Car " + std::to_string(i), {x, 0}, kTile,
                                           Color{0.05f, 0.07f, 0.12f, 1.0f});
        OnClick(tile.button, [&garage, i] { garage._SelectCar(i); });
        MarkAutopilotStep(tile.button, RouteKey::kCar);
        GameObject& o = tile.button.gameObject();
        Label(o, UiPlace::Fill(), std::to_string(i + 1), FontFace::Display, 40.0f);
        garage.carSelectedImages.push_back(&tile.halo);
        Image& badge = Panel(o, UiPlace::At({1, 0}, {34, 34}, {4, -4}), "Locked");
        badge.sprite = Sprite::MakeCircle();
        badge.color = UiTheme::kAccentDeep;
        badge.raycastTarget = false;
        IconImage(badge.gameObject(), UiPlace::Fill({7, 7}, {7, 7}), Icon::Lock, UiTheme::kInk);
        garage.lockedImages.push_back(&badge.gameObject());
    }
}

// Name, a line of character and the top speed: what buying buys.
void CarCard(CarSelection& garage, GameObject& view) {
    Image& card = Panel(view, UiPlace::At({0, 0}, {640, 268}), "Car Card");
    PlaceByOrientation(card.gameObject(), {{0, 0}, {0, 0}, {0, 0}, {48, kBannerRoom}, {640, 268}},
                       {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kBannerRoom + 300}, {900, 268}});
    card.raycastTarget = false;
    GameObject& o = card.gameObject();
    garage.carNameText = &Label(o, {{0, 1}, {1, 1}, {0, 1}, {36, -18}, {-72, 100}}, "",
                                FontFace::Display, 96.0f, UiTheme::kText, TextAnchor::MiddleLeft);
    garage.carTaglineText =
        &Label(o, {{0, 1}, {1, 1}, {0, 1}, {38, -118}, {-72, 40}}, "", FontFace::Body, 28.0f,
               UiTheme::kTextDim, TextAnchor::MiddleLeft);
    Label(o, {{0, 0}, {0, 0}, {0, 0}, {38, 72}, {300, 30}}, "TOP SPEED", FontFace::BodyBold, 22.0f,
          UiTheme::kTextDim, TextAnchor::MiddleLeft);
    garage.topSpeedText = &Label(o, {{1, 0}, {1, 0}, {1, 0}, {-36, 68}, {260, 44}}, "",
                                 FontFace::Display, 44.0f, UiTheme::kText, TextAnchor::MiddleRight);
    garage.topSpeedFill = &Bar(o, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 36}, {-72, 18}}, 0.0f);
}

// A secondary button on a dark plate of its own: the showroom's floor behind
// it is pale, and white and orange must read over it.
void DarkPlate(Button& button) {
    button.GetComponent<Image>()->color = kButtonPlate;
}

// The four buttons share two places: BUY over SELECT and WATCH over PAINT,
// since a car shows one pair or the other.
void ActionButtons(CarSelection& garage, GameObject& view) {
    // In landscape one row along the bottom right, the main one where the
    // right thumb rests, so the car above keeps the screen's height; in
    // portrait stacked at the bottom centre.
    const UiPlace primary{{1, 0}, {1, 0}, {1, 0}, {-48, kBannerRoom}, {480, 132}};
    const UiPlace secondary{{1, 0}, {1, 0}, {1, 0}, {-48 - 480 - 24, kBannerRoom}, {330, 132}};
    const UiPlace primaryPortrait{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kBannerRoom}, {900, 132}};
    const UiPlace secondaryPortrait{
        {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kBannerRoom + 150}, {900, 100}};
    auto place = [&](Button& b, bool isPrimary) {
        PlaceByOrientation(b.gameObject(), isPrimary ? primary : secondary,
                           isPrimary ? primaryPortrait : secondaryPortrait);
    };
    Button& buy =
        OnClick(TextButton(view, primary, "0", true, Icon::Coin), [&garage] { garage._Buy(); });
    buy.gameObject().SetName("Buy Button");
    MarkAutopilotStep(buy, RouteKey::kBuy);
    place(buy, true);
    garage.priceText = buy.GetComponentInChildren<Text>();
    garage.priceText->settings.size = 64.0f;
    garage.buyButton = &buy.gameObject();

    // Bound to the car-unlock reward by the rewarded advertisements.
    Button& watch = TextButton(view, secondary, "WATCH", false, Icon::Play);
    watch.gameObject().SetName("Watch Video Button");
    place(watch, false);
    DarkPlate(watch);
    Text& watchCaption = *watch.GetComponentInChildren<Text>();
    watchCaption.settings.alignment = TextAnchor::MiddleLeft;
    // A gap after the play icon, and room on the right for the count.
    watchCaption.GetComponent<RectTransform>()->Stretch({96, 0}, {120, 0});
    garage.carAdCountText =
        &Label(watch.gameObject(), UiPlace::Fill({218, 0}, {28, 0}), "0/0", FontFace::Display,
               44.0f, UiTheme::kAccent, TextAnchor::MiddleRight);
    garage.watchVideoButton = &watch.gameObject();

    Button& select = OnClick(TextButton(view, primary, "SELECT", true, Icon::Check),
                             [&garage] { garage._Select(); });
    select.GetComponentInChildren<Text>()->settings.size = 64.0f;
    MarkAutopilotStep(select, RouteKey::kSelectCar);
    place(select, true);
    garage.selectButton = &select.gameObject();
    // An owned car's PAINT and UPGRADE share a wider place left of SELECT, half
    // each, so that both captions read at full size; the car's card ends well
    // left of it.
    UiPlace pair = secondary;
    pair.size.x = 2.0f * kPairHalf + kPairGap;
    auto half = [](UiPlace p, bool left) {
        p.size.x = (p.size.x - kPairGap) * 0.5f;
        // From the pivot: the right edge in landscape, the middle in portrait.
        const float rightHalfAt = (1.0f - p.pivot.x) * (p.size.x + kPairGap);
        p.position.x += left ? rightHalfAt - (p.size.x + kPairGap) : rightHalfAt;
        return p;
    };
    Button& paint = OnClick(TextButton(view, half(pair, true), "PAINT", false, Icon::Car),
                            [&garage] { garage._Customize(); });
    MarkAutopilotStep(paint, RouteKey::kPaint);
    PlaceByOrientation(paint.gameObject(), half(pair, true), half(secondaryPortrait, true));
    // A gap after the icon: a caption filling its place would touch it.
    auto clearOfIcon = [](Button& b) {
        b.GetComponentInChildren<Text>()->GetComponent<RectTransform>()->Stretch({88, 0}, {16, 0});
    };
    clearOfIcon(paint);
    DarkPlate(paint);
    garage.customizationButton = &paint.gameObject();
    Button& upgrade = OnClick(TextButton(view, half(pair, false), "UPGRADE", false, Icon::Star),
                              [&garage] { garage._Upgrade(); });
    upgrade.gameObject().SetName("Upgrade Button");
    MarkAutopilotStep(upgrade, RouteKey::kUpgrade);
    PlaceByOrientation(upgrade.gameObject(), half(pair, false), half(secondaryPortrait, false));
    clearOfIcon(upgrade);
    DarkPlate(upgrade);
    garage.upgradeButton = &upgrade.gameObject();
}

void BrowseArrows(CarSelection& garage, GameObject& view) {
    OnClick(RoundIconButton(view, UiPlace::At({0, 0.5f}, {120, 120}, {40, 40}), Icon::ArrowLeft),
            [&garage] { garage._Previous(); })
        .gameObject()
        .SetName("Previous Car");
    OnClick(RoundIconButton(view, UiPlace::At({1, 0.5f}, {120, 120}, {-40, 40}), Icon::ArrowRight),
            [&garage] { garage._Next(); })
        .gameObject()
        .SetName("Next Car");
}

GameObject& BrowsingView(MainMenuManager& mm, CarSelection& garage, GameObject& root) {
    GameObject& view = Element("Garage View", root, UiPlace::Fill());
    MarkAutopilotStep(BackButton(view, [&mm] { mm._CloseCarSelection(); }), RouteKey::kCloseGarage);
    PanelTitle(view, "GARAGE");
    CarList(garage, view);
    BrowseArrows(garage, view);
    CarCard(garage, view);
    ActionButtons(garage, view);
    return view;
}

// Two rows of round swatches, the chosen one ringed: in landscape at the bottom
// left where the car's card is (clear of the car's wheels), in portrait under
// the car.
GameObject& PaintingView(CarSelection& garage, GameObject& root, const GarageData& data) {
    GameObject& view = Element("Paint View", root, UiPlace::Fill());
    BackButton(view, [&garage] { garage._CloseCustomize(); });
    PanelTitle(view, "PAINT");
    const int count = static_cast<int>(data.colors.size());
    const int across = (count + 1) / 2;
    const Vec2 traySize{kSwatchStep * static_cast<float>(across - 1) + kSwatch + 64.0f,
                        kSwatchStep + kSwatch + 64.0f};
    Image& tray = Panel(view, UiPlace::At({0, 0}, traySize), "Palette");
    PlaceByOrientation(tray.gameObject(), {{0, 0}, {0, 0}, {0, 0}, {48, kBannerRoom}, traySize},
                       UiPlace::At({0.5f, 0}, traySize, {0, kBannerRoom + 170}));
    tray.raycastTarget = false;
    for (int i = 0; i < count; ++i) {
        const bool upper = i < across;
        const Vec2 at{
            32.0f + kSwatchStep * static_cast<float>(upper ? i : i - across) + kSwatch * 0.5f,
            (upper ? 0.5f : -0.5f) * kSwatchStep};
        const RoundChoice swatch = RoundTile(tray.gameObject(), "Paint " + std::to_string(i), at,
                                             kSwatch, data.colors[static_cast<size_t>(i)]);
        OnClick(swatch.button, [&garage, i] { garage._SetColor(i); });
        MarkAutopilotStep(swatch.button, RouteKey::kSwatch);
        garage.selectedImages.push_back(&swatch.halo);
    }
    Button& done =
        OnClick(TextButton(view, UiPlace::At({1, 0}, {400, 120}), "DONE", true, Icon::Check),
                [&garage] { garage._CloseCustomize(); });
    PlaceByOrientation(done.gameObject(), {{1, 0}, {1, 0}, {1, 0}, {-48, kBannerRoom}, {400, 120}},
                       {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kBannerRoom}, {900, 132}});
    done.gameObject().SetName("Done Button");
    MarkAutopilotStep(done, RouteKey::kPaintDone);
    view.SetActive(false);
    return view;
}

}  // namespace

Canvas& BuildCarSelectionPanel(MenuBuild& menu) {
    MainMenuManager& mm = menu.manager;
    CarSelection& garage = mm.gameObject().AddComponent<CarSelection>();
    garage.carDatas = menu.settings.garage.cars;
    garage.colors = menu.settings.garage.colors;
    garage.shop = menu.shopTabs;
    garage.showShop = [&mm] { mm._FreeCash(); };
    garage.showModeSelection = [&mm] { mm._Play(); };
    ShowcaseCars(garage, *menu.showroomPlinth);
    Cameras(mm, garage);

    Canvas& canvas = PanelCanvas("Garage", kPanelOrder);
    GameObject& root = canvas.gameObject();
    garage.garage = &BrowsingView(mm, garage, root);
    garage.customization = &PaintingView(garage, root, menu.settings.garage);
    garage.upgrading =
        &UpgradeView(garage, root, menu.settings.upgrades, [&garage] { garage.OpenCoinShop(); });
    CoinBalance(root);
    return canvas;
}

}  // namespace game::menu_ui
