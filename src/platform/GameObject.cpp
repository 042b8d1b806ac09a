/*
 * Works out which objects of a tree are active and tells the engine when that changes. An object
 * is active only when its own flag and those of all its ancestors are set; the result is cached in
 * activeInHierarchy_ and recomputed from the changed object downward. Switching off and
 * reparenting list the active subtree before the change, because afterwards the cached flags no
 * longer show what was active. beforeParentChange and afterParentChange must run as a pair around
 * the move.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ta {

namespace {
// An inactive object ends the walk, since nothing below it can be active; parents come before
// their children in the list.
void collectActiveSubtree(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    out.push_back(&object);
    for (Transform* c : object.transform().children()) collectActiveSubtree(c->gameObject(), out);
}

// Carries the active subtree from beforeParentChange to afterParentChange.
thread_local std::vector<std::vector<GameObject*>> gReparentStack;
} // namespace

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::warn("engine", "layer {} of \"{}\" is outside 0..31; kept {}", layer, name_, layer_);
        return;
    }
    layer_ = layer;
}

// Reads the parent's cached flag, so the parent must be up to date first; the recursion keeps that
// order.
void GameObject::refreshActiveInHierarchy() {
    const Transform* p = transform_.parent();
    activeInHierarchy_ = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    for (Transform* c : transform_.children()) c->gameObject().refreshActiveInHierarchy();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active || !alive()) return;
    if (active) {
        activeSelf_ = true;
        const bool was = activeInHierarchy_;
        refreshActiveInHierarchy();
        if (!was && activeInHierarchy_) engine_.activated(*this);
        return;
    }
    std::vector<GameObject*> wasActive;
    collectActiveSubtree(*this, wasActive);
    activeSelf_ = false;
    refreshActiveInHierarchy();
    for (GameObject* o : wasActive) engine_.deactivated(*o);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    engine_.registerComponent(*c);
    if (activeInHierarchy_) engine_.activated(*this);
}

void GameObject::beforeParentChange() {
    gReparentStack.emplace_back();
    collectActiveSubtree(*this, gReparentStack.back());
    if (!transform_.parent()) engine_.removeRoot(*this);
}

void GameObject::afterParentChange() {
    // Taken off the stack before the engine is called, so a parent change started from a hook
    // works with its own entry.
    std::vector<GameObject*> wasActive = std::move(gReparentStack.back());
    gReparentStack.pop_back();
    if (!transform_.parent()) engine_.addRoot(*this);
    refreshActiveInHierarchy();
    // A move that leaves the object active, or leaves it inactive, takes neither branch and runs
    // no hooks.
    if (!wasActive.empty() && !activeInHierarchy_) {
        for (GameObject* o : wasActive) engine_.deactivated(*o);
    } else if (wasActive.empty() && activeInHierarchy_) {
        engine_.activated(*this);
    }
}

void GameObject::setRootSiblingIndex(int index) { engine_.setRootIndex(*this, index); }

} // namespace ta
