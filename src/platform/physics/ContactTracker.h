// Pairs of colliders in contact from one step to the next: turns this step's touches into
// enter, stay and exit hooks, delivered in a stable order (by the pair's creation numbers).
//
// Every step re-records every touching pair, so the records live in flat arrays that keep their
// memory from step to step, found through a small open-addressed index; a pair that goes on
// touching hands its handles on instead of making new ones.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Collision.h"

namespace ta {

class Collider;
class Component;

class ContactTracker {
public:
    // Whether two colliders raise hooks at all: a trigger pair needs a body on one side, a solid
    // pair a non-kinematic body on one side; colliders of one body never pair, nor those of a body
    // and the body it ignores.
    static bool raisesHooks(const Collider& a, const Collider& b);

    // Records that `a` and `b` touch in this step; `normalTowardsA` points from b to a.
    void addTouch(Collider& a, Collider& b, const glm::vec3& point, const glm::vec3& normalTowardsA,
                  float separation);
    // Compares this step's touches with the last step's and runs the hooks.
    void deliver();
    // A collider left the world: the other side of each of its delivered pairs gets its exit now.
    void colliderLeft(Collider& collider);
    size_t pairCount() const { return previous_.size() - goneCount_; }
    // Whether this step has already recorded the two as touching.
    bool touching(const Collider& a, const Collider& b) const;
    // Whether the two were in contact after the last step.
    bool wasTouching(const Collider& a, const Collider& b) const;

private:
    static constexpr size_t kMaxPointsPerPair = 4;

    using Key = std::uint64_t;  // the lower creation number in the high half
    struct Pair {
        Key key = 0;
        Collider* loNow = nullptr;  // this step's sides, while it records; handles made at delivery
        Collider* hiNow = nullptr;
        Ref<Collider> lo, hi;
        bool trigger = false;
        bool entered = false;  // enter hooks delivered, so an exit is owed
        bool gone = false;     // a side left the world: no more hooks, dropped at the next delivery
        std::uint8_t pointCount = 0;
        std::array<ContactPoint, kMaxPointsPerPair> points;  // seen from lo: normals point towards lo
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        std::uint32_t index;  // in ending_ or previous_
        Phase phase;
        bool ending;  // the pair is in the last step's list, not this step's
    };

    static Key keyOf(const Collider& a, const Collider& b);
    const Pair* findPrevious(Key key) const;
    std::uint32_t* currentSlot(Key key);
    const std::uint32_t* currentSlot(Key key) const;
    void growIndex();
    void dropGonePairs();
    // Indices in previous_ of the pairs with collider `serial` on either side, ascending.
    void pairsOf(std::uint32_t serial, std::vector<std::uint32_t>& out);
    void dispatch(Phase phase, const Pair& pair);
    void deliverSide(Phase phase, Collider& self, Collider& other, const Pair& pair, bool flipNormals);
    template <class Call>
    static void forEachReceiver(Collider& self, const Call& call);

    std::vector<Pair> previous_;  // after the last step, by key
    std::vector<Pair> current_;   // this step's, in recording order until delivery sorts them
    std::vector<Pair> ending_;    // the step before, during delivery
    size_t goneCount_ = 0;        // pairs in previous_ marked gone
    // Open-addressed index of current_: slot keys (0 is empty) and their pair indices.
    std::vector<Key> slotKeys_;
    std::vector<std::uint32_t> slotPairs_;
    std::vector<std::uint32_t> order_;  // current_ by key, at delivery
    std::vector<Event> events_;         // reused from step to step
    std::vector<std::uint32_t> byHigher_;  // previous_ by the higher creation number
    bool byHigherStale_ = true;
    // Collision records handed to hooks, one per depth of hooks running inside hooks (a hook that
    // takes a collider out delivers its exits at once): each keeps its memory and its handles, so
    // a pair that goes on touching costs no allocation and no new handle.
    std::vector<std::unique_ptr<Collision>> records_;
    size_t recordsInUse_ = 0;
};

} // namespace ta
