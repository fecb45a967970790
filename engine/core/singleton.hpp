#pragma once
// A component with a static Instance. When a second live instance appears it
// destroys its own scene object and the first keeps working. Persistent
// singletons also survive scene loads.
#include "engine/core/engine.hpp"

namespace engine {

enum class SingletonLifetime { Scene, Persistent };

template <class T, SingletonLifetime Lifetime = SingletonLifetime::Scene>
class Singleton : public Component {
  public:
    inline static T* Instance = nullptr;

    // Claims Instance; a duplicate removes its object and skips OnAwake.
    void Awake() final {
        if (Instance && Instance != this) {
            Destroy(gameObject());
            return;
        }
        Instance = static_cast<T*>(this);
        if constexpr (Lifetime == SingletonLifetime::Persistent) DontDestroyOnLoad(gameObject());
        OnAwake();
    }

    void OnDestroy() final {
        if (Instance != this) return;
        OnRelease();
        Instance = nullptr;
    }

  protected:
    // Awake of the instance that won.
    virtual void OnAwake() {}
    // OnDestroy of the instance that won.
    virtual void OnRelease() {}
};

}  // namespace engine
