/*
 * Passes a component's requests on to its game object and engine, naming itself as the owner of
 * sequences and delayed calls. The accessors dereference gameObject_ unchecked, so it must be set
 * before they are used.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ta {

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const { return gameObject_->engine(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (on && dormant_) engine().dormantMayStart();
    if (destroyed_ || !awoken_ || !gameObject_->activeInHierarchy()) return;
    if (on && !enableDelivered_) {
        // Set before the hook runs: if onEnable calls setEnabled(false), the nested call finds the
        // delivery recorded and sends the matching onDisable.
        enableDelivered_ = true;
        refreshFrameReady();
        onEnable();
    } else if (!on && enableDelivered_) {
        enableDelivered_ = false;
        refreshFrameReady();
        onDisable();
    }
}

SequenceHandle Component::startSequence(Sequence sequence) { return engine().startSequence(*this, std::move(sequence)); }
void Component::stopAllSequences() { engine().stopSequencesOf(*this); }
void Component::invoke(double seconds, std::function<void()> call) { engine().invoke(*this, seconds, std::move(call)); }
void Component::cancelInvokes() { engine().cancelInvokesOf(*this); }

} // namespace ta
