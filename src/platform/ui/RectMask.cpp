/*
 * Enters the mask in the shared UI element index on awake and removes it on destroy.
 */
#include "platform/ui/RectMask.h"

#include "platform/Engine.h"
#include "platform/ui/UiElementIndex.h"

namespace ta {

void RectMask::awake() { engine().service<UiElementIndex>().add(*this); }
void RectMask::onDestroy() {
    if (auto* index = engine().findService<UiElementIndex>()) index->remove(*this);
}

} // namespace ta
