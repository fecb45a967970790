#pragma once
// The engine: owns every scene object, runs the frame, loads scenes by build
// index and holds the services (subsystems) that other layers add. One Engine
// is current at a time; game code reaches it through the free functions below.
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/phase_list.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/subsystem.hpp"
#include "engine/core/time.hpp"

namespace engine {

// An object template: a builder that makes a fresh copy, placed at a default
// pose unless Instantiate is given one.
struct Prefab {
    std::string name;
    std::function<GameObject&()> build;
    DVec3 position{0.0};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

using SceneBuilder = std::function<void()>;

class Engine {
  public:
    explicit Engine(std::unique_ptr<FrameClock> clock = std::make_unique<FixedClock>());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // --- Objects ---
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab);
    GameObject& Instantiate(const Prefab& prefab, const DVec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);
    // Hooks stop at once; OnDisable and OnDestroy run and memory goes at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType() const;
    // Every such component on an active object, in creation order of the objects.
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    size_t objectCount() const { return objects_.size(); }

    // Groups object creation: no hooks run until the outermost scope closes, then
    // Awake for every new component of an active object, then OnEnable.
    class BuildScope {
      public:
        explicit BuildScope(Engine& e) : engine_(e) { ++engine_.buildDepth_; }
        ~BuildScope() { engine_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        Engine& engine_;
    };

    // --- Scenes ---
    void RegisterScene(int buildIndex, SceneBuilder builder);
    bool HasScene(int buildIndex) const { return scenes_.contains(buildIndex); }
    // Takes effect at the end of the frame; the last request of a frame wins.
    void LoadScene(int buildIndex);
    // Builds a scene at once; used to open the first scene before the loop runs.
    void LoadSceneNow(int buildIndex);
    int activeSceneIndex() const { return activeScene_; }
    int sceneLoadCount() const { return sceneLoads_; }

    // --- Frame ---
    void RunFrame();
    void RunFrame(double realSeconds);
    void RunFrames(int count);
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void SetFocus(bool focused);
    // Whether the application window has focus (a phone app: in the foreground).
    bool hasFocus() const { return hasFocus_; }
    // Frames take their real time from this clock from the next frame on; the
    // old one is handed back (a replay plays its own frame times, then returns them).
    std::unique_ptr<FrameClock> SwapClock(std::unique_ptr<FrameClock> clock) {
        return std::exchange(clock_, std::move(clock));
    }
    // Another screen covers the game (a full-screen advertisement). As a phone
    // suspends an app behind one, each frame that begins covered runs only its
    // platform events, drawing and end of frame: no game time passes, and no
    // fixed step, Update, routine or LateUpdate runs. Services hear of the change
    // at once (sound holds). A frame uncovered during its platform events still
    // runs covered, so the tap or key that dismissed the cover is not the game's.
    void SetCovered(bool covered);
    bool covered() const { return covered_; }
    // Draws (and presents) one frame in `frames`: a replay at four times its speed.
    void SetFramesPerDraw(int frames) { framesPerDraw_ = std::max(frames, 1); }
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }

    // --- Services ---
    // A service that also takes part in the frame when it derives from Subsystem.
    template <class T>
    T& AddService(std::unique_ptr<T> service);
    template <class T>
    T* FindService() const;
    template <class T>
    T& Service() const;

    // --- Used by GameObject and Component ---
    void ComponentAdded(Component& component);
    void ComponentEnabledChanged(Component& component);
    void HierarchyActivityChanged(GameObject& root);
    RoutineHandle StartRoutine(Component& owner, Routine routine, bool isDelayedCall);
    RoutineScheduler& routines() { return routines_; }
    uint64_t NextCreationIndex() { return nextCreationIndex_++; }

  private:
    void EndBuild();
    void RunPendingStarts();
    void RunFixedSteps();
    void DropFixedTime();
    void RunPhase(ComponentTraits::Phase phase, void (Component::*hook)());
    void Reconcile(Component& component);
    void SetLive(Component& component, bool live);
    void Awaken(Component& component);
    void MarkDestroyed(GameObject& object);
    void DestroyPending();
    void FreeDestroyed();
    void UnloadSceneObjects();
    void ForEachSubsystem(void (Subsystem::*hook)());
    RoutineScheduler::Clocks Clocks() const;
    static void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    std::vector<GameObject*>& AcquireSubtreeList();

    std::unique_ptr<FrameClock> clock_;
    TimeState time_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> buildQueue_;
    std::vector<Component*> startQueue_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<Component*> componentsToFree_;  // finished, freed after the phase sweep
    // Subtree lists for activity changes; one per nesting level, so a hook that
    // activates something while another change is under way gets its own list.
    std::deque<std::vector<GameObject*>> subtreeLists_;  // deque: lists stay put as it grows
    int subtreeDepth_ = 0;
    PhaseList phases_[ComponentTraits::kPhaseCount];
    RoutineScheduler routines_;
    std::unordered_map<std::type_index, void*> services_;
    std::vector<std::shared_ptr<void>> serviceOwners_;  // freed in reverse order of adding
    std::vector<Subsystem*> subsystems_;
    std::unordered_map<int, SceneBuilder> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    int sceneLoads_ = 0;
    int buildDepth_ = 0;
    uint64_t nextCreationIndex_ = 1;
    int framesPerDraw_ = 1;
    int framesSinceDraw_ = 0;
    bool quitRequested_ = false;
    bool warnedDroppedTime_ = false;
    bool hasFocus_ = true;
    bool covered_ = false;
    bool shuttingDown_ = false;
    Engine* previous_ = nullptr;
};

template <class T>
T& Engine::AddService(std::unique_ptr<T> service) {
    T& ref = *service;
    if constexpr (std::is_base_of_v<Subsystem, T>) subsystems_.push_back(&ref);
    serviceOwners_.push_back(std::shared_ptr<T>(std::move(service)));
    services_[std::type_index(typeid(T))] = &ref;
    return ref;
}

template <class T>
T* Engine::FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
}

template <class T>
T& Engine::Service() const {
    return *FindService<T>();
}

template <class T>
T* Engine::FindObjectOfType() const {
    for (const auto& o : objects_) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& o : objects_) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        if (T* t = o->GetComponent<T>()) found.push_back(t);
    }
    return found;
}

// Free functions on the current engine, as game code calls them.
GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab);
GameObject& Instantiate(const Prefab& prefab, const DVec3& position, const Quat& rotation,
                        GameObject* parent = nullptr);
void Destroy(GameObject& object);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);
GameObject* FindWithTag(std::string_view tag);

namespace SceneManager {
void LoadScene(int buildIndex);
int activeSceneIndex();
}  // namespace SceneManager

}  // namespace engine
