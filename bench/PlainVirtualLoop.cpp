/*
 * Calls update on each component in order; no pointer may be null.
 */
#include "PlainVirtualLoop.h"

#include "platform/Component.h"

namespace ta {

void callUpdateOnAll(const std::vector<Component*>& components) {
    for (Component* c : components) c->update();
}

} // namespace ta
