// An engine object: name, tag, layer, active state, a transform and ordered components.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace ta {

class Engine;

// Owns its components; the engine is held by reference and must outlive the object. Pointers
// returned by the lookups stay owned by the object that holds the component.
class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Cached result for the object and its ancestors: under an inactive parent this is false even
    // while activeSelf is true.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Acts at once: hooks of the subtree run before this returns.
    void setActive(bool active);
    bool destroyPending() const { return destroyPending_; }

    // The arguments go to T's constructor, which runs before attach links the component to this
    // object, so the constructor cannot use its owner yet.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    // Returns the first match in the order of components_, or null. The dynamic_cast also finds
    // classes derived from T, and components marked destroyed are skipped although they still sit
    // in the list.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then depth first through the children.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its whole branch, because none of its descendants
        // can be active.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Appends to out without clearing it, self first and then depth first through the children.
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : getComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject().getComponentsInChildren<T>(out, includeInactive);
    }
    // Starts with this object and walks up to the root; the active state is not looked at.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    void attach(std::unique_ptr<Component> component);
    // These two run in this order around a change of parent: the second takes the list that the
    // first one stored.
    void beforeParentChange();
    void afterParentChange();
    void setRootSiblingIndex(int index);
    void refreshActiveInHierarchy();

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool activeBeforeParentChange_ = false;
    Transform transform_;
    // Declared after transform_, so the components are destroyed first, while the transform still
    // exists.
    std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because the body needs the complete GameObject class.
template <class T> T* Component::getComponent() const { return gameObject_->getComponent<T>(); }
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}

} // namespace ta
