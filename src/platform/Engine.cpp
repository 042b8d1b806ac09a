/*
 * Runs the game world: it creates, wakes, starts, updates and destroys objects and their
 * components, and drives services, sequences and delayed calls from one frame function. New
 * objects pass through a wake queue, and their components through a start list before they join
 * the frame hook lists. Destruction requests are queued until the end of the frame, where hooks
 * run, objects are marked dead and their memory is released last. Work queued during a pass is
 * left to a later one, because the passes walk swapped-out batches or a size fixed at the start.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <atomic>

#include "platform/Assert.h"
#include "platform/Log.h"

namespace ta {

namespace {
Engine* gCurrent = nullptr;
constexpr double kTimeTolerance = 1e-7;  // summed frame times may miss a threshold by this much

// Lists a parent before its children. Waking relies on this order, and destroyNow walks the list
// backwards to reach children first. The result is a snapshot that does not follow later changes
// to the tree.
void collectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* c : object.transform().children()) collectSubtree(c->gameObject(), out);
}
} // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), previous_(gCurrent), random_(config_.seed), scenes_(*this) {
    gCurrent = this;
}

// Timed work ends first so that nothing can resume on a dying object. Services are dropped after
// the objects, so onDestroy hooks still find them registered. `this` is made current because those
// hooks may ask for the current engine.
Engine::~Engine() {
    Engine* const saved = gCurrent;
    gCurrent = this;
    for (auto& t : tasks_) cancelTask(*t);
    tasks_.clear();
    delayedCalls_.clear();
    if (stagingRoot_) {
        GameObject* staging = stagingRoot_;
        stagingRoot_ = nullptr;
        destroyNow(*staging);
    }
    const std::vector<GameObject*> roots = roots_;
    for (GameObject* r : roots) destroyNow(*r);
    collectGarbage();
    serviceOrder_ = std::make_shared<const std::vector<EngineService*>>();
    serviceSlots_.clear();
    services_.clear();
    // If this engine was current, the one before it takes over; if another was current, that one
    // stays so.
    gCurrent = saved == this ? previous_ : saved;
}

Engine& Engine::current() {
    TA_ASSERT(gCurrent, "no current engine: game code runs inside an Engine");
    return *gCurrent;
}
bool Engine::hasCurrent() { return gCurrent != nullptr; }

// Adding a service makes a new list, so a pass in progress keeps walking its own and a pass costs
// a reference count, not a copy.

size_t Engine::nextServiceSlot() {
    // The counter is shared by the whole process, not kept per engine, so one engine's slot table
    // can have null gaps for numbers it does not use.
    static std::atomic<size_t> next{0};
    return next++;
}

void Engine::keepInSlot(size_t slot, EngineService& service) {
    if (serviceSlots_.size() <= slot) serviceSlots_.resize(slot + 1, nullptr);
    serviceSlots_[slot] = &service;
}

void Engine::addService(std::type_index type, std::unique_ptr<EngineService> service) {
    EngineService* raw = service.get();
    services_.emplace(type, std::move(service));
    auto order = std::make_shared<std::vector<EngineService*>>(*serviceOrder_);
    order->push_back(raw);
    // Lower priority values run first; the stable sort keeps services of equal priority in the
    // order they were added.
    std::stable_sort(order->begin(), order->end(),
                     [](EngineService* a, EngineService* b) { return a->priority() < b->priority(); });
    serviceOrder_ = std::move(order);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] The frame order. Everything that runs in a frame runs here, in this order:
//  1. Input snapshot; services' processInput (the UI event system delivers pointer down, drag,
//     up, begin/end drag and click to the topmost hit element).
//  2. Fixed steps: the frame time (capped at 1/3 s, scaled) goes into the accumulator; for each
//     whole fixedDeltaTime (0.02 s): pending starts, fixedUpdate of all, sequences waiting for a
//     fixed step, services' fixedStep (physics: transforms to bodies, simulate, bodies back,
//     contact hooks in a stable order).
//  3. Pending starts, then update of all.
//  4. Sequences and delayed calls whose wait is over resume; services' advance (tweens).
//  5. lateUpdate of all, then services' render and onGui.
//  6. End of frame: sequences waiting for the end of the frame, due delayed destroys and the
//     destroy queue, a pending scene load; then what was destroyed is freed.
// ---------------------------------------------------------------------------------------------
void Engine::frame(double dt) {
    Engine* const saved = gCurrent;
    gCurrent = this;
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
    // negative times.
    if (!(dt >= 0)) dt = 0;
    const double capped = std::min(dt, clock_.maxFrame());
    const double scaled = capped * time_.timeScale;
    time_.frameCount++;
    // Unscaled time takes the whole dt, without cap or scale. With a cap of 1/3 s, a 2 s stall
    // moves unscaledTime by 2 but game time by at most 1/3 times the scale.
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;

    // 1.
    input_.beginFrame();
    forEachService([&](EngineService& s) { s.processInput(*this); });

    // 2.
    const int steps = clock_.advance(scaled);
    for (int i = 0; i < steps; ++i) {
        time_.inFixedStep = true;
        time_.fixedTime += clock_.step();
        // Within a step, `time` and `deltaTime` show the fixed clock, so code shared by
        // fixedUpdate and update can read the same fields. They switch to the frame clock after
        // the loop.
        time_.time = time_.fixedTime;
        time_.deltaTime = clock_.step();
        fixedStepCount_++;
        // Repeated for each step, so a component added during one step can start before the
        // fixedUpdate pass of the next.
        runPendingStarts();
        runHook(fixedList_, Component::kFixedUpdate, [](Component* c) { c->fixedUpdate(); });
        resumeSequences(WaitKind::FixedStep);
        forEachService([&](EngineService& s) { s.fixedStep(*this, clock_.step()); });
    }
    time_.inFixedStep = false;
    time_.frameTime += scaled;
    time_.time = time_.frameTime;
    time_.deltaTime = scaled;

    // 3.
    runPendingStarts();
    runHook(updateList_, Component::kUpdate, [](Component* c) { c->update(); });

    // 4.
    resumeSequences(WaitKind::None);
    runDelayedCalls();
    forEachService([&](EngineService& s) { s.advance(*this, scaled); });

    // 5.
    runHook(lateList_, Component::kLateUpdate, [](Component* c) { c->lateUpdate(); });
    forEachService([&](EngineService& s) { s.render(*this); });
    runHook(guiList_, Component::kGui, [](Component* c) { c->onGui(); });

    // 6.
    resumeSequences(WaitKind::EndOfFrame);
    endOfFrameCleanup();
    gCurrent = saved;
}

void Engine::runFor(double seconds, double dt) {
    // Without the tolerance, 50 frames of 0.02 s that sum to a hair under 1 would cost a 51st
    // frame.
    const double end = time_.unscaledTime + seconds - kTimeTolerance;
    while (time_.unscaledTime < end && !quitRequested) frame(dt);
}

void Engine::runPendingStarts() {
    if (startList_.empty() && !dormantChanged_) return;
    // The waiting components come first, in the order they joined, then the newer ones.
    std::vector<Component*> batch;
    // Dormant components are looked at again only when this flag is set, so those that stay
    // disabled or inactive are not rescanned on every call.
    if (dormantChanged_) {
        batch.swap(dormant_);
        dormantChanged_ = false;
    }
    batch.insert(batch.end(), startList_.begin(), startList_.end());
    // The list is emptied before any start runs: components added by a start land in it and wait
    // for the next call.
    startList_.clear();
    for (Component* c : batch) {
        c->dormant_ = false;
        // Destroyed components can still be listed here, since the lists are compacted only in
        // collectGarbage.
        if (c->destroyed_ || c->started_) continue;
        if (!c->enabled_ || !c->gameObject_->activeInHierarchy() || !c->awoken_) {
            c->dormant_ = true;
            dormant_.push_back(c);
            continue;
        }
        // Set before the hook, so the component already counts as started while its own start
        // runs.
        c->started_ = true;
        c->refreshFrameReady();
        joinFrameHooks(*c);
        c->start();
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Objects
// ---------------------------------------------------------------------------------------------
GameObject* Engine::createObject(const std::string& name, Transform* parent) {
    auto* object = new GameObject(*this, name);
    // During a staging build, an object without a parent goes under the inactive staging root, so
    // it is not woken until finishStaging moves it out.
    if (!parent && stagingRoot_ && stagingBuild_) parent = &stagingRoot_->transform();
    if (parent) {
        object->transform_.parent_ = parent;
        parent->children_.push_back(&object->transform_);
    } else {
        roots_.push_back(object);
    }
    object->refreshActiveInHierarchy();
    objectCount_++;
    // An object created inactive is not queued here; its components get no awake until it is
    // activated.
    if (object->activeInHierarchy()) activated(*object);
    return object;
}

GameObject* Engine::instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
    GameObject* root = nullptr;
    // Building inside build() holds back awake until the prefab is complete and placed, so awake
    // sees every component and the final position. Within an outer build the wait lasts until that
    // one ends.
    build([&] {
        root = createObject(prefab.name() + "(Clone)", parent);
        prefab.build(*root);
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    });
    return root;
}

GameObject* Engine::instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* root = nullptr;
    build([&] {
        root = createObject(prefab.name() + "(Clone)", parent);
        prefab.build(*root);
    });
    return root;
}

void Engine::build(const std::function<void()>& fn) {
    buildDepth_++;
    try {
        fn();
    } catch (...) {
        // Restores the depth, since a count left too high would hold back all later waking.
        // Objects already queued stay queued for the next flush.
        buildDepth_--;
        throw;
    }
    TA_ASSERT(buildDepth_ > 0, "build depth out of step with its builds");
    // Only the outermost build flushes; nested ones leave their objects to it.
    if (--buildDepth_ == 0) flushActivations();
}

void Engine::registerComponent(Component& c) {
    // The number only grows and is never reused, so it gives a fixed order among components,
    // whatever the order in which they start.
    c.joined_ = ++componentsJoined_;
    startList_.push_back(&c);
}

// Lists are in joining order, with holes where components left; most starters joined last.
void Engine::insertInJoiningOrder(std::vector<Component*>& list, Component& c) {
    // Searches from the back and steps over holes. Inserting 5 into [3, hole, 8] passes 8 and the
    // hole, stops at 3 and gives [3, 5, hole, 8].
    auto at = list.end();
    while (at != list.begin()) {
        const Component* before = *(at - 1);
        if (before && before->joined_ < c.joined_) break;
        --at;
    }
    list.insert(at, &c);
}

void Engine::joinFrameHooks(Component& c) {
    for (std::vector<Component*>* list : {&fixedList_, &updateList_, &lateList_, &guiList_}) insertInJoiningOrder(*list, c);
}

void Engine::activated(GameObject& object) {
    // Queues the whole subtree, including children that are inactive themselves; flushActivations
    // skips those when their turn comes.
    collectSubtree(object, pendingWake_);
    if (buildDepth_ == 0) flushActivations();
}

void Engine::flushActivations() {
    while (!pendingWake_.empty()) {
        std::vector<GameObject*> batch;
        // Swapped out because awake hooks can queue more objects while this batch is walked; the
        // outer loop then takes those as the next batch.
        batch.swap(pendingWake_);
        buildDepth_++;  // objects created by awake wake after this batch, as whole trees
        for (GameObject* o : batch)
            if (o->alive() && o->activeInHierarchy()) wake(*o);
        buildDepth_--;
    }
}

void Engine::wake(GameObject& object) {
    // Index loop: awake may add components to its own object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->destroyed_) continue;
        // A component set aside by runPendingStarts may now meet its conditions, so the dormant
        // list has to be looked at again.
        if (c->dormant_) dormantMayStart();
        // awake runs once in a component's life; later activations only deliver onEnable again.
        // Each component gets its awake and onEnable before the next one on the object gets its
        // awake.
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        // The awake hook may have deactivated its own object. The remaining components then get
        // theirs when the object is next activated.
        if (!object.activeInHierarchy()) return;
        if (c->enabled_ && !c->enableDelivered_ && !c->destroyed_) {
            c->enableDelivered_ = true;
            c->refreshFrameReady();
            c->onEnable();
        }
    }
}

void Engine::disableComponent(Component& c) {
    // onDisable runs only to match a delivered onEnable. The flag is cleared first, so a hook that
    // leads back here does not run twice.
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        c.refreshFrameReady();
        c.onDisable();
    }
    // Checked after the hook, so timed work that onDisable itself added is ended as well.
    if (c.timedWork_ > 0) {
        stopSequencesOf(c);
        cancelInvokesOf(c);
    }
}

void Engine::deactivated(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) disableComponent(*object.components_[i]);
}

void Engine::destroy(GameObject* object, double delaySeconds) {
    if (!object || !object->alive()) return;
    if (delaySeconds > 0) {
        // Held by a Ref, so an object that dies earlier leaves an empty entry. A call at time 3.0
        // with a delay of 2 takes effect at the end of the first frame whose time reaches 5.0.
        delayedDestroys_.push_back({Ref<GameObject>(object), time_.time + delaySeconds});
        return;
    }
    // Makes repeated requests count once until the queue is worked off.
    if (object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::destroyChildren(Transform& parent, bool hideNow) {
    // A snapshot: deactivating a child may run hooks that change the list.
    const std::vector<Transform*> children = parent.children();
    for (Transform* child : children) {
        // The children are destroyed only at the end of the frame; deactivating them takes them
        // out of play at once.
        if (hideNow) child->gameObject().setActive(false);
        destroy(&child->gameObject());
    }
}

void Engine::destroy(Component* component) {
    // The same component may be queued twice; destroyComponentNow returns early for one already
    // destroyed.
    if (component && !component->destroyed_) componentDestroyQueue_.emplace_back(component);
}

// Works in passes over the subtree: onDisable for the active objects, then onDestroy, then marking
// as dead. Hooks in the first two passes can therefore still reach the rest of the subtree.
void Engine::destroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    for (GameObject* o : subtree)
        if (o->activeInHierarchy()) deactivated(*o);
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            // Catches timed work that outlived the first pass, such as delayed calls added by
            // another object's onDisable or owned by an inactive object.
            if (c->timedWork_ > 0) {
                stopSequencesOf(*c);
                cancelInvokesOf(*c);
            }
            if (c->awoken_) c->onDestroy();
        }
    }
    if (object.transform_.parent_) object.transform_.detachFromParent();
    else removeRoot(object);
    // Children go to the graveyard before their parents. Memory is kept until collectGarbage
    // because the hook lists still point to these components.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            c->refreshFrameReady();
            c->markDead();
        }
        o->markDead();
        o->destroyPending_ = true;
        if (o != stagingRoot_) objectCount_--;
        graveyard_.emplace_back(o);
    }
    listsDirty_ = true;
}

void Engine::destroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    disableComponent(c);
    if (c.awoken_) c.onDestroy();
    c.destroyed_ = true;
    c.refreshFrameReady();
    c.markDead();
    auto& list = c.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Ownership moves to the graveyard instead of ending here, since the hook lists keep their
        // pointers until they are compacted.
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
    }
    listsDirty_ = true;
}

void Engine::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // unloadScene compares whole roots with the survivors, so a child has to become a root to be
    // kept.
    if (object->transform().parent()) object->transform().setParent(nullptr);
    survivors_.emplace_back(object);
}

void Engine::removeRoot(GameObject& object) {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    if (it != roots_.end()) roots_.erase(it);
}

void Engine::addRoot(GameObject& object) {
    if (std::find(roots_.begin(), roots_.end(), &object) == roots_.end()) roots_.push_back(&object);
}

void Engine::setRootIndex(GameObject& object, int index) {
    removeRoot(object);
    // Clamped after the removal, when the size no longer counts the object: moving one of 3 roots
    // to index 5 gives index 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, &object);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Lookups
// ---------------------------------------------------------------------------------------------
GameObject* Engine::find(const std::string& path) const {
    std::string_view rest(path);
    const size_t slash = rest.find('/');
    const std::string_view first = rest.substr(0, slash);
    // For "World/Tank/Gun" this takes an active root named World, then steps to Tank and to Gun. A
    // missing or inactive step ends the walk for that root, and the next root of the same name is
    // tried.
    for (GameObject* r : roots_) {
        if (!r->activeInHierarchy() || r->name() != first) continue;
        if (slash == std::string_view::npos) return r;
        Transform* t = &r->transform();
        std::string_view tail = rest.substr(slash + 1);
        while (t && !tail.empty()) {
            const size_t s = tail.find('/');
            Transform* next = t->find(tail.substr(0, s));
            t = next && next->gameObject().activeInHierarchy() ? next : nullptr;
            tail = s == std::string_view::npos ? std::string_view{} : tail.substr(s + 1);
        }
        if (t) return &t->gameObject();
    }
    return nullptr;
}

namespace {
GameObject* findTagIn(GameObject& o, const std::string& tag) {
    // An inactive object hides its whole subtree. The search is depth first, so a parent is found
    // before its children and earlier siblings before later ones.
    if (!o.activeInHierarchy()) return nullptr;
    if (o.tag() == tag) return &o;
    for (Transform* c : o.transform().children())
        if (GameObject* f = findTagIn(c->gameObject(), tag)) return f;
    return nullptr;
}
void findTagsIn(GameObject& o, const std::string& tag, std::vector<GameObject*>& out) {
    if (!o.activeInHierarchy()) return;
    if (o.tag() == tag) out.push_back(&o);
    for (Transform* c : o.transform().children()) findTagsIn(c->gameObject(), tag, out);
}
} // namespace

GameObject* Engine::findWithTag(const std::string& tag) const {
    for (GameObject* r : roots_)
        if (GameObject* f = findTagIn(*r, tag)) return f;
    return nullptr;
}

std::vector<GameObject*> Engine::findObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (GameObject* r : roots_) findTagsIn(*r, tag, out);
    return out;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Timed sequences and delayed calls
// ---------------------------------------------------------------------------------------------
SequenceHandle Engine::startSequence(Component& owner, Sequence sequence) {
    if (!sequence.handle()) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::warn("sequence", "\"{}\" is inactive: a sequence cannot start on it", owner.name());
        return {};
    }
    auto task = std::make_shared<SequenceTask>();
    task->owner = &owner;
    // The handle has to be read before the sequence is moved into `root` below. The promise gets a
    // pointer back to its task, which stays valid because the task lives on the heap.
    task->leaf = sequence.handle();
    task->leaf.promise().task = task.get();
    task->root = std::move(sequence);
    // Counted before the first resume, because a sequence that finishes at once is taken off the
    // count inside resumeTask.
    owner.timedWork_++;
    tasks_.push_back(task);
    // Runs the first part right away, in the caller's frame, up to the first wait or the end.
    resumeTask(*task);
    return SequenceHandle(task);
}

void Engine::resumeTask(SequenceTask& task) {
    TA_ASSERT(!task.running && !task.finished, "a sequence resumed while running or after its end");
    task.running = true;
    // Clears the old wait before the body runs, so that what it waits for next is not mixed with
    // what it waited for before.
    task.wait = WaitKind::None;
    task.until = nullptr;
    task.leaf.resume();
    task.running = false;
    // cancelTask clears the owner when it takes the task off the count, so a sequence that is
    // cancelled while running is not subtracted twice.
    if (task.finished && task.owner) {
        task.owner->timedWork_--;
        TA_ASSERT(task.owner->timedWork_ >= 0, "more timed work ended than its owner started");
        task.owner = nullptr;
    }
    // A sequence cancelled from within its own body could not be destroyed while running; its
    // frames are released here instead.
    if (task.cancelled) task.root = Sequence();
}

void Engine::cancelTask(SequenceTask& task) {
    if (task.finished || task.cancelled) return;
    task.cancelled = true;
    if (task.owner) {
        task.owner->timedWork_--;
        TA_ASSERT(task.owner->timedWork_ >= 0, "more timed work ended than its owner started");
        task.owner = nullptr;
    }
    if (!task.running) task.root = Sequence();  // destroys the whole chain of frames
}

void Engine::stopSequencesOf(Component& owner) {
    for (auto& t : tasks_)
        if (t->owner == &owner) cancelTask(*t);
}

void Engine::resumeSequences(WaitKind kind) {
    // Sequences started during this pass are appended beyond `n`; they have already run their
    // first part and wait for a later pass.
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        SequenceTask& t = *tasks_[i];
        if (t.finished || t.cancelled || t.running) continue;
        bool due = false;
        switch (t.wait) {
        case WaitKind::Seconds:
            // The frame check makes each such wait last into a later frame, even for zero seconds:
            // suspended in frame 10, it resumes in frame 11 at the earliest.
            due = kind == WaitKind::None && time_.frameCount > t.suspendedFrame &&
                  time_.time + kTimeTolerance >= t.wakeTime;
            break;
        case WaitKind::NextFrame:
            due = kind == WaitKind::None && time_.frameCount > t.suspendedFrame;
            break;
        case WaitKind::Until:
            due = kind == WaitKind::None && time_.frameCount > t.suspendedFrame && (!t.until || t.until());
            break;
        case WaitKind::EndOfFrame:
            due = kind == WaitKind::EndOfFrame;
            break;
        case WaitKind::FixedStep:
            // For this kind of wait, suspendedFrame is compared with the count of fixed steps, not
            // of frames, so several steps within one frame can each resume the sequence.
            due = kind == WaitKind::FixedStep && fixedStepCount_ > t.suspendedFrame;
            break;
        case WaitKind::None:
            break;
        }
        if (due && !t.cancelled) resumeTask(t);
    }
    // Erased only after the walk, so indexes stay valid during it; a task still running is kept
    // because its body is on the call stack.
    std::erase_if(tasks_, [](const auto& t) { return (t->finished || t->cancelled) && !t->running; });
}

void Engine::invoke(Component& owner, double seconds, std::function<void()> call) {
    // The frame number is stored beside the time so that a call with zero delay still waits for a
    // later frame.
    auto d = std::make_shared<DelayedCall>(DelayedCall{&owner, time_.time + seconds, time_.frameCount, std::move(call)});
    owner.timedWork_++;
    delayedCalls_.push_back(std::move(d));
}

void Engine::cancelInvokesOf(Component& owner) {
    for (auto& d : delayedCalls_) {
        if (d->owner == &owner && !d->cancelled) {
            d->cancelled = true;
            owner.timedWork_--;
            TA_ASSERT(owner.timedWork_ >= 0, "more timed work ended than its owner started");
        }
    }
}

void Engine::runDelayedCalls() {
    const size_t n = delayedCalls_.size();
    for (size_t i = 0; i < n; ++i) {
        // Copies the pointer because the call may add further ones, and growing the vector would
        // invalidate a reference into it.
        std::shared_ptr<DelayedCall> d = delayedCalls_[i];
        if (d->cancelled || time_.frameCount <= d->frame || time_.time + kTimeTolerance < d->at) continue;
        // Marked and taken off the count before the call, so a call that cancels its owner's
        // delayed work does not subtract itself again.
        d->cancelled = true;
        d->owner->timedWork_--;
        TA_ASSERT(d->owner->timedWork_ >= 0, "more timed work ended than its owner started");
        d->call();
    }
    std::erase_if(delayedCalls_, [](const auto& d) { return d->cancelled; });
}

// ---------------------------------------------------------------------------------------------
// [SECTION] End of frame
// ---------------------------------------------------------------------------------------------
void Engine::endOfFrameCleanup() {
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (time_.time + kTimeTolerance >= delayedDestroys_[i].at) {
            // Without a delay, destroy puts the object in the queue that is worked off just below,
            // so it goes in this same frame.
            if (GameObject* o = delayedDestroys_[i].object.get()) destroy(o);
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // Destroy hooks may queue more destroys: keep going until the queue stays empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Swapped out so that hooks can add to the queue while this batch is walked. Single
        // components go before whole objects in each round.
        std::vector<Ref<Component>> comps;
        comps.swap(componentDestroyQueue_);
        for (auto& c : comps)
            if (Component* p = c.get()) destroyComponentNow(*p);
        std::vector<Ref<GameObject>> queue;
        queue.swap(destroyQueue_);
        for (auto& o : queue)
            if (GameObject* p = o.get()) destroyNow(*p);
    }
    scenes_.endOfFrame();
    // Comes last, so that objects destroyed by a scene change in the line above are released in
    // the same frame.
    collectGarbage();
}

void Engine::compact(std::vector<Component*>& list) {
    std::erase_if(list, [](Component* c) { return c == nullptr || c->destroyed_; });
}

void Engine::collectGarbage() {
    // The lists must be compacted before the graveyards are cleared: compact reads a flag inside
    // each component, and so does the wake queue check in each object.
    if (listsDirty_) {
        compact(fixedList_);
        compact(updateList_);
        compact(lateList_);
        compact(guiList_);
        compact(startList_);
        compact(dormant_);
        listsDirty_ = false;
    }
    std::erase_if(pendingWake_, [](GameObject* o) { return !o->alive(); });
    graveyard_.clear();
    componentGraveyard_.clear();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Scenes
// ---------------------------------------------------------------------------------------------
void Engine::unloadScene() {
    forEachService([&](EngineService& s) { s.beforeSceneUnload(*this); });
    std::erase_if(survivors_, [](const Ref<GameObject>& r) { return !r; });
    // A copy, because destroyNow removes each root from roots_ while the loop runs.
    const std::vector<GameObject*> roots = roots_;
    for (GameObject* r : roots) {
        const bool survives = std::any_of(survivors_.begin(), survivors_.end(),
                                          [&](const Ref<GameObject>& s) { return s.get() == r; });
        if (!survives && r->alive()) destroyNow(*r);
    }
    destroyQueue_.clear();
    delayedDestroys_.clear();
}

void Engine::beginStaging() {
    if (!stagingRoot_) {
        // Made directly and not through createObject, so it is in neither the roots nor the object
        // count, and the lookups, which start from the roots, do not reach it.
        stagingRoot_ = new GameObject(*this, "(loading)");
        stagingRoot_->activeSelf_ = false;
        stagingRoot_->activeInHierarchy_ = false;
    }
    stagingBuild_ = true;
}

// Ends the redirection but keeps the staging root, so objects the running game creates between
// stages become normal roots while the staged ones stay inactive.
void Engine::endStagingStage() { stagingBuild_ = false; }

void Engine::finishStaging() {
    stagingBuild_ = false;
    if (!stagingRoot_) return;
    GameObject* staging = stagingRoot_;
    // One build around the loop makes the staged objects wake together once the last has been
    // moved out. The children are copied first because setParent changes the list.
    build([&] {
        const std::vector<Transform*> staged = staging->transform().children();
        for (Transform* t : staged) t->setParent(nullptr, false);
    });
    stagingRoot_ = nullptr;
    // The emptied root goes straight to the graveyard without any hooks and is released by the
    // next collectGarbage.
    graveyard_.emplace_back(staging);
}

// ---------------------------------------------------------------------------------------------
GameObject* instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    // The free functions act on whichever engine is current, which during a frame is the one
    // running it; they need an engine to exist.
    return Engine::current().instantiate(prefab, position, rotation, parent);
}
GameObject* instantiate(const Prefab& prefab, Transform* parent) { return Engine::current().instantiate(prefab, parent); }
void destroy(GameObject* object, double delaySeconds) { Engine::current().destroy(object, delaySeconds); }

} // namespace ta
