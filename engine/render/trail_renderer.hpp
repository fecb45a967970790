#pragma once
// A fading ribbon behind a moving object: skid marks, light streaks. While
// emitting it drops a point whenever the object has moved far enough; each
// point lives `time` seconds, narrowing and fading from the head to the tail.
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/material.hpp"

namespace engine {

enum class TrailAlignment : uint8_t {
    View,  // the ribbon turns to face the camera
    Flat,  // the ribbon lies flat across the object's up axis (marks on a road)
};

class TrailRenderer : public Component {
  public:
    struct Point {
        DVec3 position;
        Vec3 up;      // the object's up axis when the point was dropped
        float birth;  // scaled game time
    };

    bool emitting = true;
    float time = 1.0f;  // seconds a point lives
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.2f;  // world units between dropped points
    TrailAlignment alignment = TrailAlignment::View;
    BlendMode blend = BlendMode::Alpha;
    int maxPoints = 96;  // the oldest point goes when a new one would exceed this

    void Clear();
    // Oldest first; the renderer adds the object's current position as the head.
    int pointCount() const { return count_; }
    const Point& point(int indexFromOldest) const;
    float now() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void Drop();
    void Expire();

    std::vector<Point> ring_;
    int first_ = 0;
    int count_ = 0;
};

}  // namespace engine
