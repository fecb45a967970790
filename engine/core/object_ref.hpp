#pragma once
// Checked references to objects and components that may be destroyed while
// something still points at them: a stale reference reads as null instead of
// dangling. Each live object holds a slot in a table with a generation number.
#include <cstdint>
#include <vector>

namespace engine {

class ObjectSlots {
  public:
    struct Id {
        uint32_t slot = 0;
        uint32_t generation = 0;
    };
    Id Acquire();
    void Release(Id id);
    bool IsLive(Id id) const {
        return id.generation != 0 && id.slot < generations_.size() &&
               generations_[id.slot] == id.generation;
    }

    static ObjectSlots& Global();

  private:
    std::vector<uint32_t> generations_;
    std::vector<uint32_t> free_;
};

// The identity every GameObject and Component carries.
class Object {
  public:
    Object() : id_(ObjectSlots::Global().Acquire()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ObjectSlots::Global().Release(id_); }
    ObjectSlots::Id instanceId() const { return id_; }

  private:
    ObjectSlots::Id id_;
};

// A reference that turns null when its target is freed or marked destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* target) : ptr_(target), id_(target ? target->instanceId() : ObjectSlots::Id{}) {}
    T* get() const {
        return ptr_ && ObjectSlots::Global().IsLive(id_) && !IsDestroyed(ptr_) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

  private:
    template <class U>
    static bool IsDestroyed(U* target) {
        return target->isDestroyed();
    }
    T* ptr_ = nullptr;
    ObjectSlots::Id id_;
};

}  // namespace engine
