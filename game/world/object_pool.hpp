#pragma once
// The shared part of the traffic and pickup pools: copies of templates made
// once and parked hidden, and the window around the main camera they stay in.
// A pooled object that falls outside the window goes back into play ahead of
// the camera; nothing is destroyed.
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine {
class Transform;
}

namespace game {

namespace RecycleWindow {
// The window runs from this far behind the camera's z to this far ahead of it.
inline constexpr double kBehind_m = 15.0;
inline constexpr double kAhead_m = 325.0;
// Respawn distances ahead of the camera, whole metres, upper bound excluded.
inline constexpr int kRespawnMin_m = 100;
inline constexpr int kRespawnEnd_m = 300;

// True when an object at `z` has left the window around a camera at `cameraZ`;
// the bounds themselves are inside.
bool Outside(double cameraZ, double z);
}  // namespace RecycleWindow

// The camera the window follows and the parking of fresh copies; `ObjectPool`
// adds the typed list.
class PoolWindow {
  public:
    // `owner` names the pool in warnings.
    explicit PoolWindow(std::string name) : owner(std::move(name)) {}

    // Takes the object tagged as the view's anchor, or else the main camera;
    // warns when there is neither, and the pool then stays parked.
    void FindCamera();
    bool HasCamera() const { return camera != nullptr; }
    // A z drawn at random from the respawn distances ahead of the camera.
    double RespawnZ() const;
    bool Outside(const engine::Transform& t) const;

  protected:
    // A fresh copy of `prefab` at its own pose, already hidden.
    engine::GameObject& MakeParked(const engine::Prefab& prefab);
    void WarnNoComponent(const engine::Prefab& prefab, const char* component) const;

  private:
    std::string owner;
    engine::Transform* camera = nullptr;
};

// Pooled objects found by their component `T` on the copy's root.
template <class T>
class ObjectPool : public PoolWindow {
  public:
    using PoolWindow::PoolWindow;

    // `copies` hidden copies of `prefab`, kept in the order made; a template
    // without `T` at its root adds nothing and is reported once per copy.
    void Add(const engine::Prefab& prefab, int copies, const char* component) {
        for (int i = 0; i < copies; ++i) {
            engine::GameObject& copy = MakeParked(prefab);
            if (T* object = copy.GetComponent<T>()) {
                objects_.push_back(object);
            } else {
                WarnNoComponent(prefab, component);
            }
        }
    }

    // Calls `respawn(T&)` for every pooled object outside the window. Hidden
    // objects are tested too: that is how fresh copies enter play.
    template <class Respawn>
    void Recycle(Respawn&& respawn) {
        if (!HasCamera()) return;
        for (T* object : objects_) {
            if (Outside(object->transform())) respawn(*object);
        }
    }

    const std::vector<T*>& objects() const { return objects_; }

  private:
    std::vector<T*> objects_;
};

}  // namespace game
