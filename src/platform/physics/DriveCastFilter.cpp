// The drive cast filter's box tests; see the header for what each one promises.
#include "platform/physics/DriveCastFilter.h"

namespace ta {

// Stretches the box only on the side the move goes to, axis by axis: a box from 0 to 1 on x moved
// by 2 covers -0.05 to 3.05, so an object starting at 3.1 is clear. One clear axis is enough.
// False proves nothing, since a diagonal move fills only part of the stretched box.
bool DriveCastFilter::clearOfSweptBox(const btVector3& otherLo, const btVector3& otherHi, const btVector3& lo,
                                      const btVector3& hi, const btVector3& move) {
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar sweptLo = lo[axis] + btMin(btScalar(0), move[axis]) - kSweptBoxSlack;
        const btScalar sweptHi = hi[axis] + btMax(btScalar(0), move[axis]) + kSweptBoxSlack;
        if (otherLo[axis] > sweptHi || otherHi[axis] < sweptLo) return true;
    }
    return false;
}

// Tries only the six face normals, not the edge-to-edge axes, so false means undecided rather than
// a hit. Both rotations are taken as fixed for the whole move.
bool DriveCastFilter::boxesStayApart(const btTransform& a, const btVector3& halfA, const btTransform& b,
                                     const btVector3& halfB, const btVector3& move) {
    const btMatrix3x3& ra = a.getBasis();
    const btMatrix3x3& rb = b.getBasis();
    const btVector3 between = b.getOrigin() - a.getOrigin();
    // Half the box's extent along a unit axis.
    auto reach = [](const btMatrix3x3& basis, const btVector3& half, const btVector3& axis) {
        return half.x() * btFabs(axis.dot(basis.getColumn(0))) + half.y() * btFabs(axis.dot(basis.getColumn(1))) +
               half.z() * btFabs(axis.dot(basis.getColumn(2)));
    };
    for (int k = 0; k < 6; ++k) {
        const btVector3 axis = k < 3 ? ra.getColumn(k) : rb.getColumn(k - 3);
        const btScalar apart = between.dot(axis);
        const btScalar gap = btFabs(apart) - reach(ra, halfA, axis) - reach(rb, halfB, axis);
        // The part of the move that brings a towards b, whichever side b is on.
        const btScalar closing = apart >= 0 ? move.dot(axis) : -move.dot(axis);
        // Moving away counts as zero, because the gap is then smallest at the start. Centres 3
        // apart with half extents of 1 leave a gap of 1: closing by 0.9 keeps 0.1 and passes,
        // closing by 0.9995 keeps 0.0005 and does not.
        if (gap - btMax(btScalar(0), closing) >= kClearance) return true;
    }
    return false;
}

bool DriveCastFilter::castMisses(const btConvexShape& shape, const btTransform& from, const btVector3& move,
                                 const btCollisionObject& other) {
    if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    // A box's margin lies inside its extents, so the full box bounds what the cast sees.
    const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
    auto apart = [&](const btCollisionShape& target, const btTransform& pose) {
        return target.getShapeType() == BOX_SHAPE_PROXYTYPE &&
               boxesStayApart(from, half, pose, static_cast<const btBoxShape&>(target).getHalfExtentsWithMargin(), move);
    };
    const btCollisionShape& target = *other.getCollisionShape();
    if (!target.isCompound()) return apart(target, other.getWorldTransform());
    const auto& compound = static_cast<const btCompoundShape&>(target);
    // Child poses are relative to the object, hence the product. A single child not proven apart
    // hands the whole object to the cast.
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (!apart(*compound.getChildShape(i), other.getWorldTransform() * compound.getChildTransform(i))) return false;
    return true;
}

} // namespace ta
