/*
 * Ties a call to its component; the separate owned_ flag lets invoke tell an owner that is gone
 * from none at all.
 */
#include "services/ServiceEvent.h"

namespace ta {

ServiceEvent ServiceEvent::of(Component& owner, std::function<void()> call) {
    ServiceEvent event(std::move(call));
    event.owner_ = &owner;
    event.owned_ = true;
    return event;
}

bool ServiceEvent::invoke() const {
    if (!call_ || (owned_ && !owner_)) return false;
    call_();
    return true;
}

} // namespace ta
