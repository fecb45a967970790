#pragma once
// The garage: browses the cars, buys one with coins or unlocks it by watched
// rewarded advertisements, paints it from the palette and chooses the car the
// runs use. Sits on the main menu controller's object and also keeps the
// showcase car the main menu displays. Everything the player owns or chose is
// in the profile under per-car keys.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/frontend/car_data.hpp"

namespace game {

class CarUpgrades;
class Shop;

class CarSelection : public engine::Component {
  public:
    // The supercar wears its own livery and is framed from further away, as
    // is the long mid-engined car before it.
    static constexpr int kUnpaintableCar = 9;
    // Painting blends the body colour over this many scaled seconds.
    static constexpr float kPaintSeconds = 1.0f;
    // Devices below this much memory get no paint burst.
    static constexpr int kPaintBurstMemoryMb = 3072;
    // How much further along z the car camera sits for a car; 0 for most.
    static float CameraOffsetOf(int car);

    engine::GameObject* CarCamera = nullptr;      // its z is set per car
    engine::GameObject* garage = nullptr;         // browsing view: price and the four buttons
    engine::GameObject* customization = nullptr;  // painting view with the palette
    engine::GameObject* upgrading = nullptr;      // upgrade view with the four bars
    CarUpgrades* upgrades = nullptr;              // shows and buys the browsed car's steps
    Shop* shop = nullptr;  // opened on its gold coins tab when coins are short
    engine::Text* priceText = nullptr;
    engine::Text* carNameText = nullptr;
    engine::Text* carAdCountText = nullptr;  // watched "/" needed, as 2/5
    engine::GameObject* buyButton = nullptr;
    engine::GameObject* watchVideoButton = nullptr;
    engine::GameObject* selectButton = nullptr;
    engine::GameObject* customizationButton = nullptr;
    engine::GameObject* upgradeButton = nullptr;        // shown with SELECT, on owned cars
    engine::ParticleSystem* _particleSystem = nullptr;  // played after a paint change
    std::vector<engine::GameObject*> cars;              // showcase models; one active
    std::vector<CarData> carDatas;
    std::vector<engine::Color> colors;                             // the palette
    std::vector<std::shared_ptr<engine::Material>> bodyMaterials;  // painting changes them
    std::vector<engine::GameObject*> selectedImages;               // palette marks, by paint
    std::vector<engine::GameObject*> carSelectedImages;            // car list marks, by car
    std::vector<engine::GameObject*> lockedImages;                 // lock marks, by car
    std::vector<engine::ParticleSystem*> _particleSystems;         // start colour follows the paint
    // The scene may add a line of character and a top-speed bar; null leaves them out.
    engine::Text* carTaglineText = nullptr;
    engine::Image* topSpeedFill = nullptr;
    engine::Text* topSpeedText = nullptr;
    // The menu's moves, set by the menu scene: the shop over the garage (coins
    // too short for a car), and on to the mode selection once a car is chosen.
    std::function<void()> showShop;
    std::function<void()> showModeSelection;

    // Car 0 owned, the stored car on show in its stored paint; registers the
    // car-unlock reward.
    void Awake() override;

    // Makes `index` the browsed car and shows it, its price or its buttons.
    void SelectCar(int index);
    // Counts one watched car-unlock advertisement for the browsed car.
    void OnCarUnlock();
    // One step towards unlocking `car`, as a watched advertisement counts; the
    // last step makes it owned.
    void AddUnlockStep(int car);
    // The car a step of the daily reward goes to: the locked car browsed last,
    // else the cheapest locked one; -1 when every car is owned.
    int StepCar() const;
    // Reads the chosen paints from the profile into the records.
    void GetColors();
    // Shows a car's paint: palette mark, a one-second blend, and the burst.
    void SetColor(int carIndex);
    // Blends a material's colour per channel, one step a frame.
    engine::Routine LerpFunction(std::shared_ptr<engine::Material> material,
                                 engine::Color startValue, engine::Color endValue, float duration);

    void _Next();
    void _Previous();
    // An index past the last car gives car 0.
    void _SelectCar(int index);
    void _Buy();
    void _Select();
    void _Customize();
    void _CloseCustomize();
    void _Upgrade();
    // Coins short of a car or an upgrade: the shop, on its gold coins tab.
    void OpenCoinShop();
    void _CloseUpgrade();
    void _SetColor(int colorIndex);

    int browsedCar() const { return tempCarIndex; }

  private:
    int carCount() const { return static_cast<int>(cars.size()); }
    bool Owned(int car) const;
    // Pays for a car once the player has said yes.
    void Purchase(int car);
    void ShowButtons(bool available);
    void SetLockedImage();
    void ShowSpecs(int car);

    int selectedCarIndex = 0;
    int tempCarIndex = 0;
    int lastLockedBrowsed = -1;
    double originalOffset = 0.0;
};

}  // namespace game
