#pragma once
// The chase camera: a high view behind the road's centre line (Top), a third
// person view (TPS) and a cockpit view from the driver's eye (FPS), cycled by
// the camera button, with field-of-view easing, speed shake, steering roll and
// the hit and car-switch side shots.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;
class PlayerInput;

class CameraController : public engine::Component {
  public:
    enum class CameraMode { Top = 0, TPS = 1, FPS = 2 };

    CameraMode cameraMode = CameraMode::Top;
    engine::Transform* hoodCam = nullptr;  // rewritten each tick from the selected car
    engine::Transform* tpsCam = nullptr;   // travels with the car; its height and depth place TPS
    int cameraSwitchCount = 0;             // 0 TPS, 1 Top, 2 FPS
    float targetFieldOfView = 50.0f;
    float topFOV = 48.0f;
    float tpsFOV = 55.0f;
    float fpsFOV = 65.0f;
    // FPS: degrees at least in view across, so a portrait picture still shows
    // the lanes beside the car; the speed cues widen and narrow it alike.
    float fpsMinAcross = 0.0f;
    // Shown only while the camera sits at the driver's eye; may be unset.
    engine::GameObject* cockpit = nullptr;
    // Layers the camera leaves undrawn meanwhile: the car's own model, whose
    // bonnet the cockpit draws.
    uint32_t hiddenFromTheCockpit = 0;
    engine::Transform* playerCar = nullptr;
    // The opening shot sits at (2, 1, 5) from this anchor, turned 40 degrees
    // left; the car's own position when unset.
    engine::Transform* openingShotAnchor = nullptr;
    bool gameover = false;   // when set, the camera stops following and glides on
    float distance = 8.0f;   // Top: back along the view direction
    float height = 8.5f;     // Top: absolute height
    float rotation = 30.0f;  // Top: downward pitch, degrees
    // Top: degrees at least in view across, so a narrow (portrait) picture
    // still shows the outer lanes; 0 leaves topFOV alone.
    float topMinAcross = 0.0f;
    float maxShakeAmount = 0.00025f;  // TPS shake radius per m/s of car speed
    bool playerCarSwitching = false;

    // Cycles TPS -> Top -> FPS -> TPS, one tick later.
    void ChangeCamera();
    // Whether the last tick placed the camera behind the car or at its eye,
    // looking down the road: not from above, in a side shot or drifting.
    bool LooksDownTheRoad() const { return downTheRoad_; }

    void Start() override;
    void LateUpdate() override;

  private:
    static constexpr float kOpeningDriftSeconds = 1.5f;

    void TOP(float dt);
    void TPS(float dt);
    void FPS(float dt);
    void FollowSpeedCues();
    void ShowView(CameraMode mode);
    void EaseRotationTowards(const engine::Vec3& euler, float dt);
    void SideShot(const engine::DVec3& offset);
    void SkipMissingView();
    float FittedFieldOfView() const;
    void ShowCockpit(bool shown);

    engine::Camera* cam = nullptr;
    PlayerController* playerController = nullptr;
    PlayerInput* playerInput = nullptr;
    float currentT = 0.0f;
    float oldT = 0.0f;
    bool atTheEye_ = false;     // the FPS view placed the camera this tick
    bool downTheRoad_ = false;  // the TPS or the FPS view did
};

}  // namespace game
