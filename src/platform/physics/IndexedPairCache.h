// Bullet's hashed pair cache, with each proxy's partners indexed: taking a proxy out of the world
// touches its own pairs only, where Bullet's cache scans every pair (twice) for each removal. The
// pairs are cleaned and removed in the order Bullet's scans take them, so the pair array, the
// contact manifolds and with them the solver's order come out exactly as before.
#pragma once
#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace ta {

class IndexedPairCache : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

    // The proxies paired with `proxy` (for tests).
    size_t partnerCount(const btBroadphaseProxy* proxy) const;

private:
    using Partners = std::vector<btBroadphaseProxy*>;
    void link(btBroadphaseProxy* a, btBroadphaseProxy* b);
    void unlink(btBroadphaseProxy* a, btBroadphaseProxy* b);
    // Where the pair of `proxy` and `other` stands in the pair array.
    int placeOf(btBroadphaseProxy* proxy, btBroadphaseProxy* other);

    std::unordered_map<int, Partners> partners_;  // by the proxy's unique id
    std::vector<std::pair<int, btBroadphaseProxy*>> byPlace_;  // kept to reuse its memory
};

} // namespace ta
