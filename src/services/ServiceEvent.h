// A listener handed to a service: a call, and optionally the component it belongs to. A listener
// whose component is gone (its scene was unloaded) is never called.
#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class ServiceEvent {
public:
    ServiceEvent() = default;
    // A listener that belongs to no component: it runs whenever it is invoked.
    ServiceEvent(std::function<void()> call) : call_(std::move(call)) {}  // NOLINT: converts like an event
    static ServiceEvent of(Component& owner, std::function<void()> call);

    explicit operator bool() const { return static_cast<bool>(call_); }
    // Runs the call; false when there is none or its component is gone.
    bool invoke() const;

private:
    std::function<void()> call_;
    Ref<Component> owner_;
    bool owned_ = false;
};

} // namespace ta
