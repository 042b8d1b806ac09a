// Base of every behaviour attached to a GameObject, with the engine's lifecycle hooks.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Ref.h"
#include "platform/Sequence.h"

namespace ta {

class GameObject;
class Transform;
class Engine;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;

    // Timed sequences and delayed calls owned by this component: they end with its object's
    // deactivation or destruction.
    SequenceHandle startSequence(Sequence sequence);
    void stopAllSequences();
    void invoke(double seconds, std::function<void()> call);
    void cancelInvokes();

    // --- lifecycle hooks (all optional) ---
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() { unusedHooks_ |= kFixedUpdate; }
    virtual void update() { unusedHooks_ |= kUpdate; }
    virtual void lateUpdate() { unusedHooks_ |= kLateUpdate; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onGui() { unusedHooks_ |= kGui; }

    // Engine bookkeeping.
    bool started() const { return started_; }
    bool destroyed() const { return destroyed_; }

private:
    friend class Engine;
    friend class GameObject;
    static constexpr std::uint8_t kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kGui = 8;

    GameObject* gameObject_ = nullptr;
    std::uint64_t joined_ = 0;      // the engine's count when it was added: the order of the frame hooks
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;  // onEnable ran without a matching onDisable yet
    bool started_ = false;
    bool destroyed_ = false;
    bool dormant_ = false;          // waits for its start until enabled, awake and active
    std::uint8_t unusedHooks_ = 0;
    // Frame hooks run once onEnable was delivered (enabled, awake, active) and start has run.
    void refreshFrameReady() { frameReady_ = enableDelivered_ && started_ && !destroyed_; }  // base hook reached: the engine drops it from that list
    int timedWork_ = 0;             // live sequences and delayed calls owned here
};

} // namespace ta
