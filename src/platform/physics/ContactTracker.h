// Pairs of colliders in contact from one step to the next: turns this step's touches into
// enter, stay and exit hooks, delivered in a stable order (by the pair's creation numbers).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/physics/Collision.h"

namespace ta {

class Collider;
class Component;

class ContactTracker {
public:
    // Whether two colliders raise hooks at all: a trigger pair needs a body on one side, a solid
    // pair a non-kinematic body on one side; colliders of one body never pair.
    static bool raisesHooks(const Collider& a, const Collider& b);

    // Records that `a` and `b` touch in this step; `normalTowardsA` points from b to a.
    void addTouch(Collider& a, Collider& b, const glm::vec3& point, const glm::vec3& normalTowardsA,
                  float separation);
    // Compares this step's touches with the last step's and runs the hooks.
    void deliver();
    // A collider left the world: the other side of each of its delivered pairs gets its exit now.
    void colliderLeft(Collider& collider);
    size_t pairCount() const { return previous_.size(); }
    // Whether this step has already recorded the two as touching.
    bool touching(const Collider& a, const Collider& b) const;
    // Whether the two were in contact after the last step.
    bool wasTouching(const Collider& a, const Collider& b) const;

private:
    static constexpr size_t kMaxPointsPerPair = 4;

    struct Key {
        std::uint32_t lo, hi;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Ref<Collider> lo, hi;
        bool trigger = false;
        bool entered = false;  // enter hooks delivered, so an exit is owed
        std::uint8_t pointCount = 0;
        std::array<ContactPoint, kMaxPointsPerPair> points;  // seen from lo: normals point towards lo
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Key key;
        Phase phase;
        bool ending;  // the pair is in the last step's map, not this step's
    };

    void dispatch(Phase phase, const Pair& pair);
    void deliverSide(Phase phase, Collider& self, Collider& other, const Pair& pair, bool flipNormals);
    static void forEachReceiver(Collider& self, const std::function<void(Component&)>& call);

    std::map<Key, Pair> previous_, current_;
    std::vector<Event> events_;  // reused from step to step
};

} // namespace ta
