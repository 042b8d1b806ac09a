// Cheap answers to "can this cast meet that solid at all?" for a driven body's sweeps: a convex
// cast is the costliest part of a drive, and most candidates near a tank are out of its way.
// Each test only says "misses" when Bullet's cast would find nothing, so skipping it changes no
// result.
#pragma once
#include <btBulletCollisionCommon.h>

namespace ta {

class DriveCastFilter {
public:
    // Bullet's convex cast reports a hit only once the shapes come within a millimetre; boxes kept
    // farther apart than this along a face normal, all the way, cannot meet.
    static constexpr float kClearance = 0.0015f;
    // How far clear of a swept box an object must be before it is skipped without a closer look.
    static constexpr float kSweptBoxSlack = 0.05f;

    // Whether the box lo-hi, moved by `move`, stays clear of the box otherLo-otherHi.
    static bool clearOfSweptBox(const btVector3& otherLo, const btVector3& otherHi, const btVector3& lo,
                                const btVector3& hi, const btVector3& move);
    // Whether a box at `a` moving by `move` stays clear of a box at `b` along one of their face normals.
    static bool boxesStayApart(const btTransform& a, const btVector3& halfA, const btTransform& b, const btVector3& halfB,
                               const btVector3& move);
    // Whether a cast of `shape` from `from` by `move` surely misses `other`: both boxes (or boxes in
    // a compound) kept apart. Anything else is left to the cast itself.
    static bool castMisses(const btConvexShape& shape, const btTransform& from, const btVector3& move,
                           const btCollisionObject& other);
};

} // namespace ta
