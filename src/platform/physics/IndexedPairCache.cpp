/*
 * Keeps a list of partners per proxy beside Bullet's pair array, so that cleaning or removing one
 * proxy's pairs need not scan the whole array. Additions and removals go through the base class
 * first, and the lists change only when the base's pair count did. Each pair is listed under both
 * of its proxies, and the two entries must come and go together. Places in the array are looked up
 * when needed rather than stored, since a removal shifts them.
 */
#include "platform/physics/IndexedPairCache.h"

#include <algorithm>

namespace ta {

btBroadphasePair* IndexedPairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    // An unchanged count means the filter refused the pair or it already existed; linking then
    // would list a partner twice.
    if (getNumOverlappingPairs() != before) link(proxy0, proxy1);
    return pair;
}

void* IndexedPairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                              btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    void* info = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    // The returned pointer can be null for a removed pair too, so the count decides.
    if (getNumOverlappingPairs() != before) unlink(proxy0, proxy1);
    return info;
}

// Gives -1 when there is no such pair. A place holds only until the next removal, which moves the
// array's last pair into the gap.
int IndexedPairCache::placeOf(btBroadphaseProxy* proxy, btBroadphaseProxy* other) {
    const btBroadphasePair* pair = findPair(proxy, other);
    return pair ? static_cast<int>(pair - getOverlappingPairArrayPtr()) : -1;
}

// Bullet's scan cleans the proxy's pairs by ascending place in the pair array.
void IndexedPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    const auto it = partners_.find(proxy->m_uniqueId);
    if (it == partners_.end()) return;
    byPlace_.clear();
    for (btBroadphaseProxy* other : it->second) byPlace_.emplace_back(placeOf(proxy, other), other);
    // The partner lists are in no useful order, as unlink shuffles them. Cleaning leaves the pairs
    // in the array, so places gathered beforehand stay right throughout.
    std::sort(byPlace_.begin(), byPlace_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    btBroadphasePair* pairs = getOverlappingPairArrayPtr();
    for (const auto& [place, other] : byPlace_)
        if (place >= 0) cleanOverlappingPair(pairs[place], dispatcher);
}

// Bullet's scan removes the pair at the lowest place, then looks again at that place, which the
// last pair of the array has taken: removing the lowest-placed pair each time is the same order.
void IndexedPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // Everything is looked up afresh each round, because a removal changes both the places and the
    // list. With pairs at 2, 5 and 9 of ten, removing 2 brings the one from 9 to 2, so it goes
    // next and 5 last; sorting once would give another order.
    for (;;) {
        const auto it = partners_.find(proxy->m_uniqueId);
        if (it == partners_.end() || it->second.empty()) return;
        btBroadphaseProxy* lowest = nullptr;
        int lowestPlace = 0;
        for (btBroadphaseProxy* other : it->second) {
            const int place = placeOf(proxy, other);
            if (!lowest || place < lowestPlace) lowest = other, lowestPlace = place;
        }
        // Goes through the override, whose unlink shortens the list this loop is emptying.
        removeOverlappingPair(proxy, lowest, dispatcher);
    }
}

size_t IndexedPairCache::partnerCount(const btBroadphaseProxy* proxy) const {
    const auto it = partners_.find(proxy->m_uniqueId);
    return it == partners_.end() ? 0 : it->second.size();
}

void IndexedPairCache::link(btBroadphaseProxy* a, btBroadphaseProxy* b) {
    partners_[a->m_uniqueId].push_back(b);
    partners_[b->m_uniqueId].push_back(a);
}

void IndexedPairCache::unlink(btBroadphaseProxy* a, btBroadphaseProxy* b) {
    for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
        const auto it = partners_.find(self->m_uniqueId);
        if (it == partners_.end()) continue;
        Partners& list = it->second;
        const auto at = std::find(list.begin(), list.end(), other);
        // Filling the gap from the back avoids shifting the rest, at the cost of the list's order.
        if (at != list.end()) {
            *at = list.back();
            list.pop_back();
        }
        // Proxies without pairs keep no entry, so the map does not grow with ids that have left.
        if (list.empty()) partners_.erase(it);
    }
}

} // namespace ta
