/*
 * Keeps one listener list per event type, created by the first addListener for that type;
 * removing, counting and firing look the type up without creating it, so a type nobody listened to
 * costs no entry.
 */
#include "platform/ui/EventTrigger.h"

namespace ta {

int EventTrigger::addListener(EventTriggerType type, Listener listener) {
    return events_[type].addListener(std::move(listener));
}

void EventTrigger::removeListener(EventTriggerType type, int id) {
    if (auto it = events_.find(type); it != events_.end()) it->second.removeListener(id);
}

void EventTrigger::removeAllListeners() { events_.clear(); }

size_t EventTrigger::listenerCount(EventTriggerType type) const {
    auto it = events_.find(type);
    return it == events_.end() ? 0 : it->second.listenerCount();
}

void EventTrigger::fire(EventTriggerType type, PointerEventData& event) {
    if (auto it = events_.find(type); it != events_.end()) it->second.invoke(event);
}

} // namespace ta
