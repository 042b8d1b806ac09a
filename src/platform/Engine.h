// The engine: owns every object, runs the frame order, schedules timed work, loads scenes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/EngineService.h"
#include "platform/FixedStepClock.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Prefab.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Sequence.h"
#include "platform/Time.h"

namespace ta {

struct EngineConfig {
    std::uint64_t seed = 1;
    std::filesystem::path dataFolder;   // empty: no storage (most tests)
    std::filesystem::path cacheFolder;
    // Read only: navigation meshes built with the game for its arenas (empty: none).
    std::filesystem::path bakedFolder;
    // A headless run: nothing is ever drawn, so what is only ever seen (particles) is not made.
    bool unseen = false;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that game code is running in (the last one created and not yet destroyed).
    static Engine& current();
    static bool hasCurrent();

    // Runs one frame of dt seconds. The order is written once, above its definition.
    void frame(double dt);
    // Runs frames of a fixed time until `seconds` of unscaled time have passed.
    void runFor(double seconds, double dt = 1.0 / 60.0);

    // --- objects ---
    GameObject* createObject(const std::string& name, Transform* parent = nullptr);
    GameObject* instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    // Keeps the template's own local placement under the parent.
    GameObject* instantiate(const Prefab& prefab, Transform* parent = nullptr);
    void destroy(GameObject* object, double delaySeconds = 0);
    void destroy(Component* component);
    // Destroys every child of `parent` at the end of the frame. With `hideNow` they are also
    // deactivated at once, so that layouts and lookups of this frame no longer see them.
    void destroyChildren(Transform& parent, bool hideNow = false);
    void dontDestroyOnLoad(GameObject* object);

    // Runs `build` with activation hooks held back, then wakes what it created (whole trees
    // exist before any awake runs).
    void build(const std::function<void()>& build);

    // --- lookups ---
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    // A path from a root such as "MainGame/AssetsNT"; active objects only.
    GameObject* find(const std::string& path) const;
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* findObjectOfType() const {
        for (GameObject* r : roots_)
            if (T* t = r->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (GameObject* r : roots_) r->getComponentsInChildren<T>(out);
        return out;
    }
    size_t objectCount() const { return objectCount_; }

    // --- services ---
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    RandomGenerator& random() { return random_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    Resources& resources() { return resources_; }
    const EngineConfig& config() const { return config_; }
    // One service of each type, made on first use and kept for the engine's life.
    template <class T>
    T& service() {
        if (T* known = findService<T>()) return *known;
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        addService(std::type_index(typeid(T)), std::move(owned));
        keepInSlot(serviceSlot<T>(), ref);
        return ref;
    }
    template <class T>
    T* findService() const {
        // Game code asks for services many times a frame: a slot per type answers without a search.
        const size_t slot = serviceSlot<T>();
        return slot < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[slot]) : nullptr;
    }

    // A callback asked to go back (escape in the window where no pause is offered); scenes set it.
    std::function<void()> onBackRequested;
    // Asked to pause (escape or a controller's start button in the window); a battle sets it.
    std::function<void()> onPauseRequested;
    // The window lost the keyboard focus.
    std::function<void()> onFocusLost;
    bool quitRequested = false;

    // --- for the scene manager ---
    void unloadScene();
    void beginStaging();
    void endStagingStage();
    void finishStaging();
    bool staging() const { return stagingRoot_ != nullptr; }

    // --- timed work, for Component ---
    SequenceHandle startSequence(Component& owner, Sequence sequence);
    void stopSequencesOf(Component& owner);
    void invoke(Component& owner, double seconds, std::function<void()> call);
    void cancelInvokesOf(Component& owner);
    static void cancelTask(SequenceTask& task);
    unsigned long long fixedStepCount() const { return fixedStepCount_; }

private:
    friend class GameObject;
    friend class Component;
    friend struct Sequence::promise_type;
    friend struct WaitAwaiter;

    void addService(std::type_index type, std::unique_ptr<EngineService> service);
    // Each service type's slot, the same in every engine of the process.
    static size_t nextServiceSlot();
    template <class T>
    static size_t serviceSlot() {
        static const size_t slot = nextServiceSlot();
        return slot;
    }
    void keepInSlot(size_t slot, EngineService& service);
    // One service pass. It holds the list it started with, so a service made during the pass
    // (a press that starts the first tween) joins from the next pass.
    template <class Call>
    void forEachService(Call call) const {
        const std::shared_ptr<const std::vector<EngineService*>> list = serviceOrder_;
        for (EngineService* s : *list) call(*s);
    }
    void registerComponent(Component& component);
    void objectCreated(GameObject& object);
    void activated(GameObject& object);   // object became active in hierarchy
    void deactivated(GameObject& object); // object left the active hierarchy
    void flushActivations();
    void wake(GameObject& object);
    void disableComponent(Component& component);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void removeRoot(GameObject& object);
    void addRoot(GameObject& object);
    void setRootIndex(GameObject& object, int index);

    void runPendingStarts();
    // A component takes its place in the frame hooks' lists when it starts, in the order in which
    // components joined; until then it waits on the start list only.
    void joinFrameHooks(Component& component);
    static void insertInJoiningOrder(std::vector<Component*>& list, Component& component);
    // A component waiting for its start was enabled or woken: the waiting ones are looked at
    // again at the next start point.
    void dormantMayStart() { dormantChanged_ = true; }
    // One pass of a frame hook over its list. A component whose base hook ran (it does not
    // override it) leaves the list, so later passes cost nothing for it.
    template <class Call>
    void runHook(std::vector<Component*>& list, std::uint8_t bit, Call call) {
        const size_t n = list.size();  // components created during the pass wait for the next one
        for (size_t i = 0; i < n; ++i) {
            Component* c = list[i];
            if (!c || !c->frameReady_) continue;
            call(c);
            if (c->unusedHooks_ & bit) {
                list[i] = nullptr;
                listsDirty_ = true;
            }
        }
    }
    void resumeSequences(WaitKind kind);
    void runDelayedCalls();
    void endOfFrameCleanup();
    void collectGarbage();
    void compact(std::vector<Component*>& list);
    void resumeTask(SequenceTask& task);

    EngineConfig config_;
    Engine* previous_ = nullptr;
    TimeState time_;
    FixedStepClock clock_;
    RandomGenerator random_;
    Input input_;
    SceneManager scenes_;
    Resources resources_;

    std::vector<GameObject*> roots_;
    size_t objectCount_ = 0;
    GameObject* stagingRoot_ = nullptr;
    bool stagingBuild_ = false;
    std::vector<Ref<GameObject>> survivors_;

    std::vector<Component*> fixedList_, updateList_, lateList_, guiList_, startList_;
    std::uint64_t componentsJoined_ = 0;
    // Components whose start waits for them to be enabled, awake and active, in the order they
    // joined; only looked at again once one of them may be ready.
    std::vector<Component*> dormant_;
    bool dormantChanged_ = false;
    unsigned long long fixedStepCount_ = 0;
    bool listsDirty_ = false;

    int buildDepth_ = 0;
    std::vector<GameObject*> pendingWake_;

    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;

    std::vector<std::shared_ptr<SequenceTask>> tasks_;
    struct DelayedCall {
        Component* owner;
        double at;
        unsigned long long frame;
        std::function<void()> call;
        bool cancelled = false;
    };
    std::vector<std::shared_ptr<DelayedCall>> delayedCalls_;

    std::map<std::type_index, std::unique_ptr<EngineService>> services_;
    std::vector<EngineService*> serviceSlots_;  // by serviceSlot<T>(); null where none was made
    std::shared_ptr<const std::vector<EngineService*>> serviceOrder_ = std::make_shared<const std::vector<EngineService*>>();
};

// Shorthands for game code, on the current engine.
GameObject* instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
GameObject* instantiate(const Prefab& prefab, Transform* parent = nullptr);
void destroy(GameObject* object, double delaySeconds = 0);

} // namespace ta
