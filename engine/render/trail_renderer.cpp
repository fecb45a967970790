/*
 * Keeps an object's path as a ring buffer of timed points. Each LateUpdate first drops points that
 * have outlived `time`, then, while emitting, adds one if the trail is empty or the object has
 * moved far enough. Enabling enters the component in the render world's trail list; disabling
 * leaves it and empties the trail.
 */
#include "engine/render/trail_renderer.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/render_world.hpp"

namespace engine {

void TrailRenderer::Clear() {
    first_ = 0;
    count_ = 0;
}

const TrailRenderer::Point& TrailRenderer::point(int i) const {
    return ring_[static_cast<size_t>((first_ + i) % static_cast<int>(ring_.size()))];
}

float TrailRenderer::now() const {
    return Time::time();
}

void TrailRenderer::Drop() {
    const int capacity = std::max(maxPoints, 2);
    // A changed maxPoints rebuilds the ring and discards the current trail.
    if (static_cast<int>(ring_.size()) != capacity) {
        ring_.assign(static_cast<size_t>(capacity), Point{});
        Clear();
    }
    const Point p{transform().position(), transform().up(), now()};
    if (count_ == capacity) {
        first_ = (first_ + 1) % capacity;
        --count_;
    }
    // With capacity 4, first_ 3 and count_ 2, the point goes in slot (3 + 2) % 4 = 1.
    ring_[static_cast<size_t>((first_ + count_) % capacity)] = p;
    ++count_;
}

void TrailRenderer::Expire() {
    const float t = now();
    // Points are stored in order of birth, so the first one still young enough ends the scan.
    while (count_ > 0 && t - point(0).birth >= time) {
        first_ = (first_ + 1) % static_cast<int>(ring_.size());
        --count_;
    }
}

void TrailRenderer::LateUpdate() {
    Expire();
    if (!emitting) return;
    if (count_ == 0) {
        Drop();
        return;
    }
    const DVec3 last = point(count_ - 1).position;
    if (glm::length(transform().position() - last) >= minVertexDistance) Drop();
}

void TrailRenderer::OnEnable() {
    RenderWorld::Enter(RenderWorld::Of(gameObject().engine()).trails, this);
}

void TrailRenderer::OnDisable() {
    RenderWorld::Leave(RenderWorld::Of(gameObject().engine()).trails, this);
    Clear();
}

}  // namespace engine
