/*
 * Finds the camera for a pool and measures the recycle window around it. FindCamera must have
 * found one before RespawnZ or the member Outside is called, as both dereference it untested;
 * ObjectPool::Recycle checks HasCamera first.
 */
#include "game/world/object_pool.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "game/base/tags.hpp"

namespace game {

bool RecycleWindow::Outside(double cameraZ, double z) {
    // A camera at 1000 keeps objects from 985 to 1325.
    return cameraZ > z + kBehind_m || cameraZ < z - kAhead_m;
}

void PoolWindow::FindCamera() {
    engine::GameObject* found = engine::FindWithTag(Tags::kViewAnchor);
    if (!found) found = engine::FindWithTag(Tags::kMainCamera);
    camera = found ? &found->transform() : nullptr;
    if (!camera) engine::Log::Warn(owner + ": no main camera, the pool stays parked");
}

double PoolWindow::RespawnZ() const {
    const int ahead =
        engine::Random::Range(RecycleWindow::kRespawnMin_m, RecycleWindow::kRespawnEnd_m);
    // At 100 to 299 m ahead, the result lies inside the window, so an object placed there is not
    // recycled again at once.
    return camera->position().z + ahead;
}

bool PoolWindow::Outside(const engine::Transform& t) const {
    return RecycleWindow::Outside(camera->position().z, t.position().z);
}

engine::GameObject& PoolWindow::MakeParked(const engine::Prefab& prefab) {
    engine::GameObject& copy = engine::Instantiate(prefab);
    copy.SetActive(false);
    return copy;
}

void PoolWindow::WarnNoComponent(const engine::Prefab& prefab, const char* component) const {
    engine::Log::Warn(owner + ": template '" + prefab.name + "' has no " + component);
}

}  // namespace game
