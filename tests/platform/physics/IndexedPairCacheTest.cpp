// The indexed pair cache against Bullet's own: the same adds, moves and removals leave the same
// pairs in the same order, so the step that follows sees the world exactly as before.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "platform/physics/IndexedPairCache.h"

namespace ta {
namespace {

using PairList = std::vector<std::pair<int, int>>;

// Ids stand in for proxy pointers, which differ between two broadphases. Each broadphase numbers
// its proxies in creation order, so mirrored adds give matching ids. The list keeps the array's
// order, so comparing two lists checks order as well as membership.
PairList pairsOf(btOverlappingPairCache& cache) {
    PairList out;
    const btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) out.emplace_back(pairs[i].m_pProxy0->m_uniqueId, pairs[i].m_pProxy1->m_uniqueId);
    return out;
}

// A broadphase over the given cache (Bullet's own when null), with proxies made and dropped alike.
struct Broadphase {
    explicit Broadphase(btOverlappingPairCache* cache) : phase(cache) {}
    btDbvtBroadphase phase;
    std::vector<btBroadphaseProxy*> proxies;

    void add(const btVector3& at, float half) {
        const btVector3 h(half, half, half);
        // Group 1 with mask -1 lets every proxy pair with every other, so only the boxes decide.
        proxies.push_back(phase.createProxy(at - h, at + h, SPHERE_SHAPE_PROXYTYPE, nullptr, 1, -1, nullptr));
    }
    void move(size_t i, const btVector3& at, float half) {
        const btVector3 h(half, half, half);
        phase.setAabb(proxies[i], at - h, at + h, nullptr);
    }
    void drop(size_t i) {
        // Destroying the proxy also takes its pairs out of the cache. The erase then shifts later
        // indices down, so both sides must drop the same index to stay aligned.
        phase.destroyProxy(proxies[i], nullptr);
        proxies.erase(proxies.begin() + static_cast<long>(i));
    }
};

TEST(IndexedPairCache, KeepsBulletsPairsInBulletsOrderThroughAddsMovesAndRemovals) {
    // Declared before the broadphase that points to it, so it is destroyed after it.
    IndexedPairCache indexed;
    Broadphase ours(&indexed), bullets(nullptr);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-5.0f, 5.0f), size(0.2f, 1.5f);
    for (int round = 0; round < 200; ++round) {
        const int what = static_cast<int>(random() % 4);
        // Below ten proxies a round always adds, so a drop leaves at least nine and the modulo
        // below never divides by zero. Otherwise 0 adds, 1 drops, and 2 or 3 moves.
        if (what == 0 || ours.proxies.size() < 10) {
            const btVector3 at(coordinate(random), coordinate(random), 0);
            const float half = size(random);
            ours.add(at, half);
            bullets.add(at, half);
        } else if (what == 1) {
            const size_t i = random() % ours.proxies.size();
            ours.drop(i);
            bullets.drop(i);
        } else {
            const size_t i = random() % ours.proxies.size();
            const btVector3 at(coordinate(random), coordinate(random), 0);
            const float half = size(random);
            ours.move(i, at, half);
            bullets.move(i, at, half);
        }
        ours.phase.calculateOverlappingPairs(nullptr);
        bullets.phase.calculateOverlappingPairs(nullptr);
        ASSERT_EQ(pairsOf(*ours.phase.getOverlappingPairCache()), pairsOf(*bullets.phase.getOverlappingPairCache()))
            << "after round " << round;
    }
    for (btBroadphaseProxy* p : ours.proxies) {
        int partners = 0;
        // Each pair adds 0 or 1: with pairs (1,2) and (2,3), proxy 2 has two partners and proxy 3
        // has one.
        for (const auto& [a, b] : pairsOf(indexed)) partners += a == p->m_uniqueId || b == p->m_uniqueId;
        EXPECT_EQ(indexed.partnerCount(p), static_cast<size_t>(partners));
    }
}

} // namespace
} // namespace ta
