/*
 * Runs the garage around one browsed index, tempCarIndex, which the arrows and the car list move
 * and the buttons act on. Ownership, coins, watched counts and paints are kept in the profile, so
 * a change is written there first and then drawn by SelectCar, or by GetColors and SetColor for a
 * paint. Awake has to run before any browsing, as it takes the camera position that each car's
 * offset is added to. The per-car vectors share one index, and the length of cars sets the range.
 */
#include "game/frontend/car_selection.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/platform/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/ads/reward_dispatch.hpp"
#include "game/base/car_profile.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"
#include "game/frontend/car_upgrades.hpp"
#include "game/frontend/shop.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/change_color.hpp"
#include "game/util/confirmation.hpp"
#include "game/util/notice.hpp"
#include "game/util/panel_set.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {
namespace {

namespace PlayerPrefs = engine::PlayerPrefs;

}  // namespace

// Car 9 gets 1.0, car 8 gets 0.25 and any other car 0.
float CarSelection::CameraOffsetOf(int car) {
    if (car == kUnpaintableCar) return 1.0f;
    if (car == kUnpaintableCar - 1) return 0.25f;
    return 0.0f;
}

void CarSelection::Awake() {
    PlayerPrefs::SetInt(ProfileKeys::CarEqquipedKey(0), 1);
    selectedCarIndex = StoredSelectedCar(carCount());
    tempCarIndex = selectedCarIndex;
    // Has to be taken before the first SelectCar, which places the camera from it.
    originalOffset = CarCamera->transform().localPosition().z;
    SelectCar(selectedCarIndex);
    GetColors();
    SetColor(selectedCarIndex);
    // The handler names no car: the step goes to whichever car is browsed when the reward is
    // granted.
    RegisterRewardGrant(&PendingRewardFlags::carUnlockButtonPressed, *this,
                        [this] { OnCarUnlock(); });
}

bool CarSelection::Owned(int car) const {
    return PlayerPrefs::GetInt(ProfileKeys::CarEqquipedKey(car)) == 1;
}

void CarSelection::SelectCar(int index) {
    tempCarIndex = index;
    engine::Transform& camera = CarCamera->transform();
    engine::DVec3 at = camera.localPosition();
    // Added to the resting z rather than the current one, so offsets do not pile up while
    // browsing.
    at.z = originalOffset + CameraOffsetOf(index);
    camera.SetLocalPosition(at);
    const CarData& record = carDatas[static_cast<size_t>(index)];
    const int watched = PlayerPrefs::GetInt(ProfileKeys::CarADCountKey(index));
    carNameText->text = record.carName;
    carAdCountText->text = FormatCount(watched, record.adCount);
    ShowOnly(cars, *cars[static_cast<size_t>(index)]);
    const bool available = Owned(index) || watched >= record.adCount;
    // Remembered for StepCar, and kept when the player browses on to an owned car.
    if (!Owned(index)) lastLockedBrowsed = index;
    if (!available) priceText->text = FormatCoins(record.price);
    ShowButtons(available);
    ShowOnly(carSelectedImages, *carSelectedImages[static_cast<size_t>(index)]);
    SetLockedImage();
    // Has to follow ShowButtons, which switches this button on for every available car.
    if (index == kUnpaintableCar) customizationButton->SetActive(false);
    ShowSpecs(index);
    SetColor(index);
}

// Two groups that are never shown together: buying and watching for a locked car, the rest for an
// available one.
void CarSelection::ShowButtons(bool available) {
    buyButton->SetActive(!available);
    watchVideoButton->SetActive(!available);
    selectButton->SetActive(available);
    customizationButton->SetActive(available);
    if (upgradeButton) upgradeButton->SetActive(available);
}

void CarSelection::SetLockedImage() {
    for (int car = 0; car < carCount(); ++car) {
        lockedImages[static_cast<size_t>(car)]->SetActive(!Owned(car));
    }
}

void CarSelection::ShowSpecs(int car) {
    if (carTaglineText) carTaglineText->text = carDatas[static_cast<size_t>(car)].tagline;
    const float top = PlayerController::MaxSpeedOf(car);
    // The bar is measured against the last car's top speed, so that car fills it completely; the
    // text drops any fraction.
    if (topSpeedFill) topSpeedFill->fillAmount = top / PlayerController::MaxSpeedOf(carCount() - 1);
    if (topSpeedText)
        topSpeedText->text = std::to_string(static_cast<int>(top * kSpeedDisplayFactor)) + " KM/H";
}

// Overwrites the paint in each record, so a later call hands StoredPaint the paint read last time,
// not the designer's.
void CarSelection::GetColors() {
    const int paletteSize = static_cast<int>(colors.size());
    for (size_t car = 0; car < carDatas.size(); ++car) {
        CarData& record = carDatas[car];
        record.colorIndex = StoredPaint(static_cast<int>(car), record.colorIndex, paletteSize);
    }
}

void CarSelection::SetColor(int carIndex) {
    // Leaves before any palette mark or body material is touched.
    if (carIndex == kUnpaintableCar) return;
    const size_t paint = static_cast<size_t>(carDatas[static_cast<size_t>(carIndex)].colorIndex);
    ShowOnly(selectedImages, *selectedImages[paint]);
    const std::shared_ptr<engine::Material>& body = bodyMaterials[static_cast<size_t>(carIndex)];
    // Blends from the colour the body has now, so repainting during a blend carries on from the
    // shade reached.
    StartRoutine(LerpFunction(body, body->color, colors[paint], kPaintSeconds));
    // Only the burst is skipped; the mark and the blend have already been done. A device with
    // exactly 3072 MB still gets it.
    if (engine::Device::Current().systemMemoryMb() < kPaintBurstMemoryMb) return;
    for (engine::ParticleSystem* effect : _particleSystems) effect->startColor = colors[paint];
    _particleSystem->Play();
}

// The same one-second blend the showroom's colour drift runs.
engine::Routine CarSelection::LerpFunction(std::shared_ptr<engine::Material> material,
                                           engine::Color startValue, engine::Color endValue,
                                           float duration) {
    return ChangeColor::LerpFunction(std::move(material), startValue, endValue, duration);
}

void CarSelection::OnCarUnlock() {
    AddUnlockStep(tempCarIndex);
    // Shows the new count, and the owned buttons if that was the last step.
    SelectCar(tempCarIndex);
}

// Changes the profile but not the panel, which needs a SelectCar afterwards. With an adCount of 5,
// the step from 4 to 5 plays the sound and makes the car owned.
void CarSelection::AddUnlockStep(int car) {
    const std::string key = ProfileKeys::CarADCountKey(car);
    const int watched = PlayerPrefs::GetInt(key) + 1;
    PlayerPrefs::SetInt(key, watched);
    if (watched >= carDatas[static_cast<size_t>(car)].adCount) {
        PlaySound("Purchase");
        PlayerPrefs::SetInt(ProfileKeys::CarEqquipedKey(car), 1);
    }
}

int CarSelection::StepCar() const {
    // The remembered car may have been bought or unlocked since, so its ownership is checked
    // again.
    if (lastLockedBrowsed >= 0 && !Owned(lastLockedBrowsed)) return lastLockedBrowsed;
    for (int car = 0; car < carCount(); ++car) {
        if (!Owned(car)) return car;  // the cars are listed cheapest first
    }
    return -1;
}

void CarSelection::_Next() {
    PlaySound("ForwardButton");
    // Wraps at the end: with ten cars, 9 goes to 0, and _Previous takes 0 back to 9.
    SelectCar(tempCarIndex + 1 < carCount() ? tempCarIndex + 1 : 0);
}

void CarSelection::_Previous() {
    PlaySound("ForwardButton");
    SelectCar(tempCarIndex > 0 ? tempCarIndex - 1 : carCount() - 1);
}

void CarSelection::_SelectCar(int index) {
    PlaySound("ForwardButton");
    SelectCar(index >= 0 && index < carCount() ? index : 0);
}

void CarSelection::_Buy() {
    const CarData& record = carDatas[static_cast<size_t>(tempCarIndex)];
    // A balance equal to the price is enough.
    if (PlayerPrefs::GetInt(ProfileKeys::Currency) < record.price) {
        OpenCoinShop();
        return;
    }
    // Coins are only spent on a yes; the car asked about is the one bought.
    const int car = tempCarIndex;
    Confirmation::Instance->Ask("BUY " + record.carName + "?", FormatCoins(record.price) + " COINS",
                                [this, car] { Purchase(car); });
}

// Reads price and balance afresh, and leaves both coins and car untouched when the balance no
// longer covers the price. With 1000 coins and a price of 800, 200 are stored.
void CarSelection::Purchase(int car) {
    const int price = carDatas[static_cast<size_t>(car)].price;
    const int coins = PlayerPrefs::GetInt(ProfileKeys::Currency);
    // The balance may have changed while the question was up.
    if (coins < price) return;
    PlaySound("Purchase");
    PlayerPrefs::SetInt(ProfileKeys::Currency, coins - price);
    PlayerPrefs::SetInt(ProfileKeys::CarEqquipedKey(car), 1);
    // Draws from the profile, so it comes after both writes; it also brings the bought car back on
    // show if another was browsed meanwhile.
    SelectCar(car);
}

void CarSelection::OpenCoinShop() {
    // The menu scene must have set this: calling an empty std::function throws. The same holds for
    // showModeSelection in _Select.
    showShop();
    shop->_GolsCoins();
    Notice::Show("NOT ENOUGH COINS");
}

void CarSelection::_Select() {
    // The stored choice changes only for an owned car, while the menu moves on either way.
    if (Owned(tempCarIndex)) PlayerPrefs::SetInt(ProfileKeys::SelectedCarIndex, tempCarIndex);
    showModeSelection();
}

void CarSelection::_Customize() {
    PlaySound("ForwardButton");
    garage->SetActive(false);
    customization->SetActive(true);
}

void CarSelection::_CloseCustomize() {
    PlaySound("BackButton");
    customization->SetActive(false);
    garage->SetActive(true);
}

void CarSelection::_Upgrade() {
    PlaySound("ForwardButton");
    // The upgrade view is given its car before it is made active.
    upgrades->Show(tempCarIndex);
    garage->SetActive(false);
    upgrading->SetActive(true);
}

void CarSelection::_CloseUpgrade() {
    PlaySound("BackButton");
    upgrading->SetActive(false);
    garage->SetActive(true);
}

void CarSelection::_SetColor(int colorIndex) {
    PlaySound("Spray");
    PlayerPrefs::SetInt(ProfileKeys::ColorIndexKey(tempCarIndex), colorIndex);
    // Reads back the paint just written, which SetColor then takes from the record; without this
    // step it would show the old one.
    GetColors();
    SetColor(tempCarIndex);
}

}  // namespace game
