#include "engine/core/engine.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {
namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine(std::unique_ptr<FrameClock> clock) : clock_(std::move(clock)), previous_(current) {
    current = this;
}

Engine::~Engine() {
    shuttingDown_ = true;
    ForEachSubsystem(&Subsystem::Shutdown);
    for (const auto& o : objects_) {
        if (!o->transform().parent()) Destroy(*o);
    }
    DestroyPending();
    FreeDestroyed();
    subsystems_.clear();
    services_.clear();
    while (!serviceOwners_.empty()) serviceOwners_.pop_back();
    current = previous_;
}

Engine& Engine::Current() {
    return *current;
}
bool Engine::HasCurrent() {
    return current != nullptr;
}

// ---------------------------------------------------------------------------
// The frame. Every phase of the game's frame is here, in order; the
// component lifecycle (Awake, OnEnable, OnDisable) is in component_lifecycle.cpp.
//
// Within a phase, services run in the order they were added to the engine,
// and components in execution order, then creation order. What the game
// relies on from the service order (AddEngineServices, then the game's own):
// - the input system and the platform bridge come before the interface, so
//   pointer routing sees this frame's presses;
// - the renderer draws its cameras before the interface draws its canvases,
//   so labels, captions and panels lie over the scene;
// - the ad runtime is added by the game after every engine service: its
//   callbacks reach the game at the end of phase 1, after input and before
//   any FixedUpdate or Update, and its overlay is a canvas above all others;
// - the window presents last, after every draw and AfterGUI overlay.
// tests/engine/core/frame_order_test.cpp records one frame of every phase.

void Engine::RunFrame() {
    RunFrame(clock_->NextFrameSeconds());
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) RunFrame();
}

void Engine::RunFrame(double realSeconds) {
    TimeState& t = time_;
    const bool beganCovered = covered_;
    ++t.frameCount;
    t.unscaledDeltaTime = realSeconds;
    t.unscaledTime += realSeconds;
    t.deltaTime =
        beganCovered ? 0.0 : std::min(realSeconds, TimeState::kMaxDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    if (beganCovered) t.coveredTime += realSeconds;

    // 1. Platform events: input, pointers, buttons and sliders, focus.
    ForEachSubsystem(&Subsystem::BeginFrame);
    if (!beganCovered && !covered_) {
        // 2. Fixed steps: FixedUpdate, then contact detection and events.
        RunPendingStarts();
        RunFixedSteps();
        // 3. Update, in execution order, then creation order.
        RunPendingStarts();
        RunPhase(ComponentTraits::kUpdate, &Component::Update);
        // 4. Routines and delayed calls that are due.
        routines_.ResumeDue(Clocks());
        // 5. LateUpdate.
        RunPhase(ComponentTraits::kLateUpdate, &Component::LateUpdate);
    }
    // 6. Drawing: cameras, canvases, OnGUI, overlays, present.
    if (++framesSinceDraw_ >= framesPerDraw_) {
        framesSinceDraw_ = 0;
        ForEachSubsystem(&Subsystem::Render);
        RunPhase(ComponentTraits::kOnGUI, &Component::OnGUI);
        ForEachSubsystem(&Subsystem::AfterGUI);
        ForEachSubsystem(&Subsystem::Present);
    }
    // 7. End of frame: deferred destruction, a pending scene load, preferences.
    DestroyPending();
    FreeDestroyed();
    if (pendingScene_ >= 0) {
        const int scene = std::exchange(pendingScene_, -1);
        LoadSceneNow(scene);
    }
    ForEachSubsystem(&Subsystem::EndFrame);
}

void Engine::RunFixedSteps() {
    TimeState& t = time_;
    t.fixedAccumulator += t.deltaTime;
    // The tolerance keeps 60 frames of 1/60 s from yielding 49 steps to rounding.
    constexpr double kTolerance = 1e-9;
    for (int steps = 0; t.fixedAccumulator + kTolerance >= TimeState::kFixedDeltaTime; ++steps) {
        if (steps == TimeState::kMaxFixedStepsPerFrame) {
            DropFixedTime();
            break;
        }
        t.fixedAccumulator -= TimeState::kFixedDeltaTime;
        t.inFixedStep = true;
        RunPhase(ComponentTraits::kFixedUpdate, &Component::FixedUpdate);
        ForEachSubsystem(&Subsystem::FixedStep);
        t.inFixedStep = false;
    }
    t.fixedAccumulator = std::max(t.fixedAccumulator, 0.0);
}

void Engine::DropFixedTime() {
    if (!warnedDroppedTime_) {
        warnedDroppedTime_ = true;
        Log::Warn("engine: a frame was owed more than " +
                  std::to_string(TimeState::kMaxFixedStepsPerFrame) + " fixed steps; dropped " +
                  std::to_string(std::lround(time_.fixedAccumulator * 1000.0)) +
                  " ms of game time (said once, however often it happens)");
    }
    time_.fixedAccumulator = 0.0;
}

void Engine::RunPhase(ComponentTraits::Phase phase, void (Component::*hook)()) {
    phases_[phase].ForEach([hook](Component* c) {
        if (c->live_ && c->started_ && !c->destroyed_) (c->*hook)();
    });
}

void Engine::RunPendingStarts() {
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        c->startQueued_ = false;
        if (c->live_ && !c->started_ && !c->destroyed_) {
            c->started_ = true;
            c->Start();
        }
    }
    startQueue_.clear();
}

void Engine::ForEachSubsystem(void (Subsystem::*hook)()) {
    for (Subsystem* s : subsystems_) (s->*hook)();
}

void Engine::SetFocus(bool focused) {
    hasFocus_ = focused;
    for (Subsystem* s : subsystems_) s->FocusChanged(focused);
}

void Engine::SetCovered(bool covered) {
    if (covered == covered_) return;
    covered_ = covered;
    for (Subsystem* s : subsystems_) s->CoveredChanged(covered);
}

// Real-time waits count only the time the game was running, as on a phone.
RoutineScheduler::Clocks Engine::Clocks() const {
    return {time_.frameCount, time_.time, time_.unscaledTime - time_.coveredTime};
}

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine, bool isDelayedCall) {
    return routines_.Start(owner, std::move(routine), isDelayedCall, Clocks());
}

// ---------------------------------------------------------------------------
// Objects.

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) o.transform().SetParent(&parent->transform(), false);
    return o;
}

GameObject& Engine::Instantiate(const Prefab& prefab) {
    return Instantiate(prefab, prefab.position, prefab.rotation);
}

GameObject& Engine::Instantiate(const Prefab& prefab, const DVec3& position, const Quat& rotation,
                                GameObject* parent) {
    BuildScope scope(*this);
    GameObject& o = prefab.build();
    if (parent) o.transform().SetParent(&parent->transform(), false);
    o.transform().SetPositionAndRotation(position, rotation);
    return o;
}

void Engine::MarkDestroyed(GameObject& root) {
    std::vector<GameObject*>& subtree = AcquireSubtreeList();
    ++subtreeDepth_;
    CollectSubtree(root, subtree);
    for (GameObject* o : subtree) {
        o->destroyed_ = true;
        for (const auto& c : o->components_) {
            c->destroyed_ = true;
            routines_.StopAll(*c, RoutineScheduler::Which::Everything);
        }
    }
    for (auto& list : phases_) list.MarkDirty();
    --subtreeDepth_;
}

void Engine::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    MarkDestroyed(object);
    destroyQueue_.push_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    routines_.StopAll(component, RoutineScheduler::Which::Everything);
    for (auto& list : phases_) list.MarkDirty();
    componentDestroyQueue_.push_back(&component);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    object.transform().root().gameObject().persistent_ = true;
}

void Engine::DestroyPending() {
    // OnDisable/OnDestroy may destroy more; keep going until nothing is left.
    auto finish = [](Component& c) {
        if (c.live_) {
            c.live_ = false;
            c.OnDisable();
        }
        if (c.awoken_) c.OnDestroy();
    };
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        components.swap(componentDestroyQueue_);
        for (Component* c : components) finish(*c);
        componentsToFree_.insert(componentsToFree_.end(), components.begin(), components.end());
        std::vector<GameObject*> roots;
        roots.swap(destroyQueue_);
        for (GameObject* root : roots) {
            std::vector<GameObject*> subtree;
            CollectSubtree(*root, subtree);
            for (GameObject* o : subtree) {
                for (size_t k = 0; k < o->components_.size(); ++k) finish(*o->components_[k]);
            }
        }
    }
}

void Engine::FreeDestroyed() {
    const auto isLive = [](Component* c) { return !c->destroyed_ && c->live_; };
    for (int p = 0; p < ComponentTraits::kPhaseCount; ++p) {
        phases_[p].Sweep([&](Component* c) {
            if (isLive(c)) return true;
            c->inPhase_[p] = false;
            return false;
        });
    }
    std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
    // Components destroyed on their own go now that no list points at them.
    for (Component* c : componentsToFree_) {
        auto& list = c->gameObject_->components_;
        std::erase_if(list, [c](const auto& owned) { return owned.get() == c; });
    }
    componentsToFree_.clear();
    const bool anyDestroyed =
        std::any_of(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; });
    if (!anyDestroyed) return;
    // Unhook surviving parents from their destroyed children before freeing.
    for (const auto& o : objects_) {
        Transform* parent = o->transform().parent();
        if (o->destroyed_ && parent && !parent->gameObject().destroyed_) {
            o->transform().SetParent(nullptr, false);
        }
    }
    std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) found.push_back(o.get());
    }
    return found;
}

GameObject* Engine::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Scenes.

void Engine::RegisterScene(int buildIndex, SceneBuilder builder) {
    scenes_[buildIndex] = std::move(builder);
}

void Engine::LoadScene(int buildIndex) {
    if (!scenes_.contains(buildIndex)) {
        Log::Error("no scene has build index " + std::to_string(buildIndex));
        return;
    }
    pendingScene_ = buildIndex;
}

void Engine::UnloadSceneObjects() {
    ForEachSubsystem(&Subsystem::SceneUnloading);
    for (const auto& o : objects_) {
        if (!o->transform().parent() && !o->persistent_) Destroy(*o);
    }
    DestroyPending();
    FreeDestroyed();
    ForEachSubsystem(&Subsystem::SceneUnloaded);
}

void Engine::LoadSceneNow(int buildIndex) {
    auto it = scenes_.find(buildIndex);
    if (it == scenes_.end()) {
        Log::Error("no scene has build index " + std::to_string(buildIndex));
        return;
    }
    UnloadSceneObjects();
    activeScene_ = buildIndex;
    ++sceneLoads_;
    time_.sceneStartTime = time_.time;
    BuildScope scope(*this);
    it->second();
}

// ---------------------------------------------------------------------------
// Free functions for game code.

GameObject& CreateObject(std::string name, GameObject* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}
GameObject& Instantiate(const Prefab& prefab) {
    return Engine::Current().Instantiate(prefab);
}
GameObject& Instantiate(const Prefab& prefab, const DVec3& position, const Quat& rotation,
                        GameObject* parent) {
    return Engine::Current().Instantiate(prefab, position, rotation, parent);
}
void Destroy(GameObject& object) {
    object.engine().Destroy(object);
}
void Destroy(Component& component) {
    component.gameObject().engine().Destroy(component);
}
void DontDestroyOnLoad(GameObject& object) {
    object.engine().DontDestroyOnLoad(object);
}
GameObject* FindWithTag(std::string_view tag) {
    return Engine::Current().FindWithTag(tag);
}

namespace SceneManager {
void LoadScene(int buildIndex) {
    Engine::Current().LoadScene(buildIndex);
}
int activeSceneIndex() {
    return Engine::Current().activeSceneIndex();
}
}  // namespace SceneManager

}  // namespace engine
