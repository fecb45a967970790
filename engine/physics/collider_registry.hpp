#pragma once
// The colliders that take part in contacts, one slot each, and the snapshot of
// their flags that a fixed step works from: a switch that an event handler
// makes is seen at the next step.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/box_geometry.hpp"
#include "engine/physics/layer_mask.hpp"

namespace engine {

class Collider;
class CollisionScene;
class Rigidbody;

enum class PairKind : uint8_t { None, Trigger, Collision };

struct ColliderSlot {
    Collider* collider = nullptr;
    uint32_t serial = 0;  // new on every registration; 0 while the slot is free
    // The step's snapshot.
    Rigidbody* body = nullptr;
    bool trigger = false;
    bool kinematic = false;
    int layer = 0;
    // What the collision scene was last given, to skip colliders that did not move.
    bool placed = false;
    uint32_t version = 0;
    LocalBox box;
    // What the body was last looked up for.
    uint64_t ancestry = 0;
    uint32_t bodyGeneration = 0;
    int liveIndex = -1;

    bool dynamic() const { return body && !kinematic; }
};

class ColliderRegistry {
  public:
    explicit ColliderRegistry(CollisionScene& scene);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // A Rigidbody came or went: every collider looks its body up again.
    void BodiesChanged() { ++bodyGeneration_; }

    // Start of a step: lets go of destroyed colliders (their OnDisable comes at
    // the end of the frame), takes the snapshot, places moved boxes.
    void Sync();

    const ColliderSlot& slot(int index) const { return slots_[static_cast<size_t>(index)]; }
    // The slot still holds the same registration, and its collider still runs.
    bool IsLive(int index, uint32_t serial) const;
    // Which events a pair gets, from the snapshot.
    PairKind Classify(int a, int b) const;

    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return layerMasks_[Layer(a)].Contains(Layer(b)); }

    // Frees the memory of free slots, after a scene load.
    void TrimFreeSlots();
    size_t liveCount() const { return live_.size(); }

  private:
    static int Layer(int layer) { return LayerMask::IsLayer(layer) ? layer : 0; }
    int Acquire();
    void Release(int index);
    void RefreshBody(ColliderSlot& s, bool moved);

    CollisionScene& scene_;
    std::vector<ColliderSlot> slots_;
    std::vector<int> free_;
    std::vector<int> live_;  // slots in use, for the per-step sweep
    uint32_t nextSerial_ = 0;
    uint32_t bodyGeneration_ = 1;
    std::array<LayerMask, 32> layerMasks_;
};

}  // namespace engine
