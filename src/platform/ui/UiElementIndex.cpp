/*
 * Maintains one entry per object, keyed by its address, with references to the object's UI parts.
 * The first part added creates the entry, and removing the last one erases it, so a found entry
 * means the object has at least one part registered.
 */
#include "platform/ui/UiElementIndex.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace ta {

const UiElementIndex::Entry* UiElementIndex::find(const GameObject& object) const {
    auto it = entries_.find(&object);
    return it == entries_.end() ? nullptr : &it->second;
}

void UiElementIndex::add(RectTransform& rect) { entries_[&rect.gameObject()].rect = &rect; }
// Graphics collect in a list, while a second rectangle or mask on the same object would replace
// the first.
void UiElementIndex::add(Graphic& graphic) { entries_[&graphic.gameObject()].graphics.emplace_back(&graphic); }
void UiElementIndex::add(RectMask& mask) { entries_[&mask.gameObject()].mask = &mask; }

void UiElementIndex::remove(RectTransform& rect) {
    auto it = entries_.find(&rect.gameObject());
    // Removing a part that was never added does nothing.
    if (it == entries_.end()) return;
    it->second.rect.reset();
    dropIfEmpty(rect.gameObject());
}

void UiElementIndex::remove(Graphic& graphic) {
    auto it = entries_.find(&graphic.gameObject());
    if (it == entries_.end()) return;
    // Also sweeps out references that have already gone null, which would otherwise keep the list
    // from becoming empty and the entry from being dropped.
    std::erase_if(it->second.graphics, [&](const Ref<Graphic>& g) { return !g || g.get() == &graphic; });
    dropIfEmpty(graphic.gameObject());
}

void UiElementIndex::remove(RectMask& mask) {
    auto it = entries_.find(&mask.gameObject());
    if (it == entries_.end()) return;
    it->second.mask.reset();
    dropIfEmpty(mask.gameObject());
}

void UiElementIndex::dropIfEmpty(const GameObject& object) {
    auto it = entries_.find(&object);
    // Erasing matters because the key is a bare address: a stale entry could be taken for a new
    // object at the same place.
    if (it != entries_.end() && !it->second.rect && it->second.graphics.empty() && !it->second.mask) entries_.erase(it);
}

} // namespace ta
