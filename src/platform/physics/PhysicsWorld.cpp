#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/DriveCastFilter.h"
#include "platform/physics/Rigidbody.h"

namespace ta {

namespace {
// Bullet keeps manifold points up to 2 cm apart; closer than this counts as touching.
constexpr float kTouchDistance = 0.01f;
// Bullet's own swept-sphere CCD keeps solid bodies from tunnelling; these scale it to the shape.
constexpr float kCcdThresholdShare = 0.5f;
constexpr float kCcdSphereShare = 0.9f;
constexpr float kPlaceholderRadius = 0.5f;
constexpr float kIdentityTolerance = 1e-6f;

// Which kind of object a Bullet collision object stands for (its user index).
constexpr int kBodyObject = 1;
constexpr int kColliderObject = 2;

struct Side {
    bool valid = false;
    const Rigidbody* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
};

Side sideOf(const btCollisionObject* object) {
    Side s;
    if (!object) return s;
    if (object->getUserIndex() == kBodyObject) {
        const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
        s.valid = !body->colliders().empty();
        s.body = body;
        s.dynamic = !body->isKinematic();
        s.trigger = (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    } else if (object->getUserIndex() == kColliderObject) {
        const auto* c = static_cast<const Collider*>(object->getUserPointer());
        s.valid = true;
        s.body = c->attachedRigidbody();
        s.dynamic = s.body && !s.body->isKinematic();
        s.trigger = c->isTrigger();
    }
    return s;
}

glm::vec3 colliderWorldPosition(Collider& c) {
    Transform& t = c.transform();
    return t.position() + t.rotation() * (c.center() * t.lossyScale());
}

bool isIdentity(const glm::vec3& p, const glm::quat& q) {
    return glm::dot(p, p) < kIdentityTolerance && std::abs(std::abs(q.w) - 1.0f) < kIdentityTolerance;
}

bool finitePose(const glm::vec3& p, const glm::quat& q) {
    return isFinite(p) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Bullet's gyroscopic term is exactly zero for a body that does not spin, yet costs a matrix solve
// per body and step; shells and tanks with frozen rotation never spin.
void skipGyroscopeWhenStill(btRigidBody& rb) {
    const int flags = rb.getFlags();
    const bool still = rb.getAngularVelocity().isZero();
    rb.setFlags(still ? flags & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY : flags | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
}
} // namespace

// Decides which broadphase pairs Bullet examines at all: only those that can raise hooks or push.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Side a = sideOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const Side b = sideOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a.valid || !b.valid) return false;
        if (!a.body && !b.body) return false;
        if (a.body && a.body == b.body) return false;
        if (a.body && b.body && Rigidbody::ignoring(*a.body, *b.body)) return false;
        if (a.trigger || b.trigger) return true;
        return a.dynamic || b.dynamic;
    }
};

// Sphere against box: Bullet's general convex test (GJK, then EPA inside) for solid contacts,
// whose points push bodies apart; a trigger only has to know whether the two touch, which the
// sphere-box test answers for a fraction of the cost. Shells are trigger spheres, arenas boxes.
class PhysicsWorld::SphereBoxPairs : public btCollisionAlgorithmCreateFunc {
public:
    SphereBoxPairs(btCollisionAlgorithmCreateFunc* solid, bool boxFirst) : solid_(solid) {
        m_swapped = boxFirst;
        trigger_.m_swapped = boxFirst;
    }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        const int flags = a->getCollisionObject()->getCollisionFlags() | b->getCollisionObject()->getCollisionFlags();
        if (flags & btCollisionObject::CF_NO_CONTACT_RESPONSE) return trigger_.CreateCollisionAlgorithm(info, a, b);
        return solid_->CreateCollisionAlgorithm(info, a, b);
    }

private:
    btCollisionAlgorithmCreateFunc* solid_;
    btSphereBoxCollisionAlgorithm::CreateFunc trigger_;
};

// A contact bounces with the bouncier side (Bullet multiplies them, so a plain floor would stop
// every bouncing body dead).
static btScalar bouncierSide(const btCollisionObject* a, const btCollisionObject* b) {
    return btMax(a->getRestitution(), b->getRestitution());
}

namespace {
// Bullet lays out its contact and pair pools whole when a world is made, 4,096 of each by default:
// a few megabytes touched for every battle. A battle's busiest moments need a few hundred; past
// the pool Bullet takes memory from the heap as it needs it.
constexpr int kContactPool = 1024;
constexpr int kPairAlgorithmPool = 1024;

btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kContactPool;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPairAlgorithmPool;
    return info;
}
} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      pairs_(std::make_unique<IndexedPairCache>()),
      broadphase_(std::make_unique<btDbvtBroadphase>(pairs_.get())),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                         configuration_.get())),
      filter_(std::make_unique<PairFilter>()),
      sphereBox_(std::make_unique<SphereBoxPairs>(
          configuration_->getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE), false)),
      boxSphere_(std::make_unique<SphereBoxPairs>(
          configuration_->getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE), true)) {
    dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
    dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
    world_->setGravity(btVector3(0, kGravity, 0));
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static objects only move when game code moves them; we refresh those ourselves.
    world_->setForceUpdateAllAabbs(false);
    gCalculateCombinedRestitutionCallback = &bouncierSide;
}

PhysicsWorld::~PhysicsWorld() {
    // Normally every component has left already (the engine destroys objects first).
    for (Collider* c : colliders_) {
        dropBulletParts(*c);
        c->world_ = nullptr;
        c->body_ = nullptr;
    }
    for (Rigidbody* b : bodies_) {
        extractBody(*b);
        b->world_ = nullptr;
        b->colliders_.clear();
        b->shapeMembers_.clear();
        b->body_.reset();
        b->compound_.reset();
    }
}

void PhysicsWorld::fixedStep(Engine&, double dt) { step(static_cast<float>(dt)); }

// ---------------------------------------------------------------------------------------------
// [SECTION] The step: transforms to bodies, simulate, bodies to transforms, contact hooks.
// ---------------------------------------------------------------------------------------------
void PhysicsWorld::step(float dt) {
    if (!(dt > 0.0f)) return;
    refreshScaledShapes();
    // Static colliders first: a driven body sweeps against where they are now.
    moveStaticColliders();
    transformsToBodies(dt);
    const auto bulletStart = std::chrono::steady_clock::now();
    world_->stepSimulation(dt, 0);  // exactly one internal step of dt
    bulletSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - bulletStart).count();
    bodiesToTransforms();
    aabbsStale_ = true;
    collectManifoldTouches();
    sweepFastColliders();
    contacts_.deliver();
}

void PhysicsWorld::refreshScaledShapes() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody& b = *bodies_[i];
        bool stale = false;
        for (Collider* c : b.colliders_)
            if (c->transform().lossyScale() != c->builtScale_) stale = true;
        if (!stale) continue;
        extractBody(b);
        for (Collider* c : b.colliders_) dropBulletParts(*c);
        for (Collider* c : b.colliders_) {
            c->builtScale_ = c->transform().lossyScale();
            remakeShape(*c);
        }
        rebuildBody(b);
    }
}

void PhysicsWorld::transformsToBodies(float dt) {
    stepStarts_.clear();
    for (Rigidbody* bp : bodies_) {
        Rigidbody& b = *bp;
        btRigidBody& rb = *b.body_;
        b.teleported_ = false;
        b.turned_ = false;
        Transform& t = b.transform();
        const glm::vec3 pos = t.position();
        const glm::quat rot = t.rotation();
        if (pos != b.lastPosition_ || rot != b.lastRotation_) {
            if (!finitePose(pos, rot)) {
                Log::warn("physics", "\"{}\" has a non-finite pose; its body keeps its last one", b.name());
            } else if (drivesRatherThanPlaces(b, pos)) {
                driveBody(b, pos, rot);
            } else {
                const btTransform moved = toBullet(pos, rot);
                rb.setWorldTransform(moved);
                rb.setInterpolationWorldTransform(moved);
                b.teleported_ = true;
            }
            b.lastPosition_ = pos;
            b.lastRotation_ = rot;
        }
        if (b.pendingPosition_ || b.pendingRotation_) {
            if (b.isKinematic_) {
                btTransform target = rb.getWorldTransform();
                if (b.pendingPosition_) target.setOrigin(toBullet(*b.pendingPosition_));
                if (b.pendingRotation_) target.setRotation(toBullet(*b.pendingRotation_));
                // Bullet derives a kinematic body's velocity from the move, so its old interpolation pose stays.
                rb.setWorldTransform(target);
            } else {
                const btTransform& now = rb.getWorldTransform();
                driveBody(b, b.pendingPosition_ ? *b.pendingPosition_ : toGlm(now.getOrigin()),
                          b.pendingRotation_ ? *b.pendingRotation_ : b.lastRotation_);
            }
            b.turned_ = b.turned_ || b.pendingRotation_.has_value();
            b.pendingPosition_.reset();
            b.pendingRotation_.reset();
        }
        if (!b.isKinematic_) {
            // Bullet's factors stop impulses, not a velocity game code set: mask it here too.
            rb.setLinearVelocity(rb.getLinearVelocity() * rb.getLinearFactor() * (1.0f / (1.0f + b.drag_ * dt)));
            rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor() *
                                  (1.0f / (1.0f + b.angularDrag_ * dt)));
            skipGyroscopeWhenStill(rb);
        }
        stepStarts_.push_back(rb.getWorldTransform());
        moveFollowers(b);
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Driven bodies: a dynamic body that game code moves slides there, stopped by solids.
// ---------------------------------------------------------------------------------------------
namespace {
// A driven body stops this far short of what it meets: touching, yet never inside.
constexpr float kDriveSkin = 0.002f;
// After meeting a surface the rest of the move slides along it, meeting at most this many more.
constexpr int kDriveSlides = 3;
constexpr int kDriveSweeps = 8;  // slides and the casts again past surfaces met only in passing
// How far past the stop the contact that gives a surface's normal is looked for.
constexpr float kNormalProbe = 0.01f;
constexpr float kShortestDrive = 1e-5f;
// A surface the move runs along or away from does not stop it (a tank on the ground, leaving a wall).
constexpr float kGrazingCosine = 1e-3f;
// Turns smaller than this (|dot| of the rotations) swing a tank-sized corner about a millimetre at most.
constexpr float kUnturnedDot = 1.0f - 1e-7f;
constexpr int kPushOutPasses = 3;

// An object wholly to one side of a shape's box, on an axis along which the shape does not move
// towards it, can neither be met nor overlapped deeper than `slack`: the ground under a tank.
bool outOfReach(const btVector3& otherLo, const btVector3& otherHi, const btVector3& lo, const btVector3& hi,
                const btVector3& move, btScalar slack) {
    for (int axis = 0; axis < 3; ++axis) {
        if (otherLo[axis] >= hi[axis] - slack && move[axis] <= 0) return true;
        if (otherHi[axis] <= lo[axis] + slack && move[axis] >= 0) return true;
    }
    return false;
}

bool outOfReach(const btCollisionObject& object, const btVector3& lo, const btVector3& hi, const btVector3& move,
                btScalar slack) {
    btVector3 otherLo, otherHi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), otherLo, otherHi);
    return outOfReach(otherLo, otherHi, lo, hi, move, slack);
}

// The solids a driven body's shape may meet or overlap: not itself, its triggers or other triggers.
bool mayBlock(const btCollisionObject* object, const Rigidbody& self) {
    const Side s = sideOf(object);
    return s.valid && !s.trigger && s.body != &self && !(s.body && Rigidbody::ignoring(*s.body, self));
}

// The first solid a shape meets on its way. The cast's own normal is only a hint: near a corner
// it can point straight back along the move.
class DriveSweep : public btCollisionWorld::ConvexResultCallback {
public:
    explicit DriveSweep(const btVector3& move) : move_(move) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(move_) >= -kGrazingCosine * move_.length() || r.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        normal = n;
        hit = r.m_hitCollisionObject;
        return m_closestHitFraction;
    }
    btVector3 normal{0, 0, 0};
    const btCollisionObject* hit = nullptr;

private:
    btVector3 move_;
};

// Every solid whose box meets a box, for a driven body's sweeps.
class SolidsInBox : public btBroadphaseAabbCallback {
public:
    SolidsInBox(const Rigidbody& self, std::vector<PhysicsWorld::DriveCandidate>& found) : self_(self), found_(found) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!mayBlock(object, self_)) return true;
        // The solids stand still while one body is driven: their boxes are worked out once.
        PhysicsWorld::DriveCandidate& found = found_.emplace_back();
        found.object = object;
        object->getCollisionShape()->getAabb(object->getWorldTransform(), found.lo, found.hi);
        return true;
    }

private:
    const Rigidbody& self_;
    std::vector<PhysicsWorld::DriveCandidate>& found_;
};

// The deepest contact between a body and one object, its normal pointing towards the body.
class DeepestContact : public btCollisionWorld::ContactResultCallback {
public:
    explicit DeepestContact(const btCollisionObject& body) : body_(body) {}
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (found && p.getDistance() >= depth) return 0;
        found = true;
        depth = p.getDistance();
        normal = w0->getCollisionObject() == &body_ ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
        return 0;
    }
    bool found = false;
    btScalar depth = 0;
    btVector3 normal{0, 0, 0};

private:
    const btCollisionObject& body_;
};

// How far a body must move, and which way, to leave each solid it overlaps.
class OverlapDepths : public btCollisionWorld::ContactResultCallback {
public:
    OverlapDepths(const Rigidbody& self, const btCollisionObject& object) : self_(self), object_(object) {
        object.getCollisionShape()->getAabb(object.getWorldTransform(), lo_, hi_);
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return mayBlock(other, self_) && !outOfReach(*other, lo_, hi_, btVector3(0, 0, 0), kDriveSkin);
    }
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (p.getDistance() >= -kDriveSkin) return 0;
        // The normal points from the second object towards the first.
        const btVector3 out = w0->getCollisionObject() == &object_ ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
        pushes.push_back(out * -p.getDistance());
        return 0;
    }
    std::vector<btVector3> pushes;

private:
    const Rigidbody& self_;
    const btCollisionObject& object_;
    btVector3 lo_, hi_;
};
} // namespace

// A move that leaves the body overlapping its old place is driving; a longer jump is a placement.
bool PhysicsWorld::drivesRatherThanPlaces(const Rigidbody& b, const glm::vec3& position) const {
    if (b.isKinematic_ || b.triggerShape_ || b.shapeMembers_.empty()) return false;
    float size = 0.0f;
    for (const Collider* c : b.shapeMembers_) size = std::max(size, 2.0f * c->minRadius_);
    return glm::distance(position, toGlm(b.body_->getWorldTransform().getOrigin())) <= size;
}

// Turns the body in place, out of whatever a swinging corner went into, then sweeps it towards
// `position`. Its velocity stays as it was: the move is not a push.
void PhysicsWorld::driveBody(Rigidbody& b, const glm::vec3& position, const glm::quat& rotation) {
    btRigidBody& rb = *b.body_;
    btTransform pose = rb.getWorldTransform();
    const glm::quat before = b.lastRotation_;  // the body's, as its transform last showed it
    const bool solid = !b.triggerShape_ && !b.shapeMembers_.empty() && rb.getBroadphaseHandle();
    pose.setRotation(toBullet(rotation));
    const btVector3 target = toBullet(position);
    bool candidatesKnown = false;
    if (solid && std::abs(glm::dot(before, rotation)) < kUnturnedDot) {
        rb.setWorldTransform(pose);
        // One broadphase search serves the turn and the move: most turns swing into nothing.
        collectDriveCandidates(b, pose, (target - pose.getOrigin()).length());
        candidatesKnown = true;
        if (candidateOverlaps(b, pose)) {
            pushOutOfSolids(b);
            candidatesKnown = rb.getWorldTransform().getOrigin() == pose.getOrigin();
            pose = rb.getWorldTransform();
        }
    }
    pose.setOrigin(solid ? reachableOrigin(b, pose, target, candidatesKnown) : target);
    rb.setWorldTransform(pose);
    rb.setInterpolationWorldTransform(pose);
    // Bodies driven later in this step sweep against this one where it now is.
    if (rb.getBroadphaseHandle()) world_->updateSingleAabb(&rb);
    b.turned_ = b.turned_ || rotation != before;
}

void PhysicsWorld::pushOutOfSolids(Rigidbody& b) {
    btRigidBody& rb = *b.body_;
    const btVector3 free = rb.getLinearFactor();
    for (int pass = 0; pass < kPushOutPasses; ++pass) {
        OverlapDepths overlaps(b, rb);
        world_->contactTest(&rb, overlaps);
        // Each overlap asks for its depth along its normal; the pushes so far already give part of it.
        btVector3 push(0, 0, 0);
        for (const btVector3& p : overlaps.pushes) {
            const btScalar depth = p.length();
            const btVector3 normal = p / depth;
            const btScalar missing = depth - push.dot(normal);
            if (missing > 0) push += normal * missing;
        }
        push *= free;
        if (push.length() <= kDriveSkin) return;
        btTransform pose = rb.getWorldTransform();
        pose.setOrigin(pose.getOrigin() + push);
        rb.setWorldTransform(pose);
    }
}

// Everything the body could meet on a move of `reach` in any direction: slides only shorten it.
void PhysicsWorld::collectDriveCandidates(Rigidbody& b, const btTransform& start, btScalar reach) {
    driveCandidates_.clear();
    btVector3 lo, hi;
    b.body_->getCollisionShape()->getAabb(start, lo, hi);
    const btVector3 grow(reach + kDriveSkin, reach + kDriveSkin, reach + kDriveSkin);
    SolidsInBox collect(b, driveCandidates_);
    broadphase_->aabbTest(lo - grow, hi + grow, collect);
}

// Whether a candidate overlaps the body at `pose` as the push-out's own contact test would find it:
// its broadphase box meets the body's box, and the two boxes overlap by more than the skin.
bool PhysicsWorld::candidateOverlaps(Rigidbody& b, const btTransform& pose) const {
    btVector3 lo, hi;
    b.body_->getCollisionShape()->getAabb(pose, lo, hi);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(lo, hi);
    for (const DriveCandidate& candidate : driveCandidates_) {
        const auto* proxy = static_cast<const btDbvtProxy*>(candidate.object->getBroadphaseHandle());
        if (Intersect(proxy->leaf->volume, bounds) &&
            !outOfReach(candidate.lo, candidate.hi, lo, hi, btVector3(0, 0, 0), kDriveSkin))
            return true;
    }
    return false;
}

btVector3 PhysicsWorld::reachableOrigin(Rigidbody& b, const btTransform& start, const btVector3& target,
                                        bool candidatesKnown) {
    btRigidBody& rb = *b.body_;
    const btVector3 free = rb.getLinearFactor();
    btVector3 at = start.getOrigin();
    btVector3 left = target - at;
    if (!candidatesKnown) collectDriveCandidates(b, start, left.length());
    if (driveCandidates_.empty()) return target;
    std::vector<const btCollisionObject*> passed;  // met only in passing: the move runs along them
    for (int sweep = 0, slides = 0; sweep < kDriveSweeps && slides <= kDriveSlides && left.length() > kShortestDrive;
         ++sweep) {
        const btScalar length = left.length();
        const btVector3 direction = left / length;
        const btTransform from(start.getBasis(), at);
        const btTransform to(start.getBasis(), at + left);
        DriveSweep cast(left);
        for (Collider* c : b.shapeMembers_) {
            const btTransform local = toBullet(c->localPosition_, c->localRotation_);
            btVector3 lo, hi;
            c->shape_->getAabb(from * local, lo, hi);
            for (const DriveCandidate& candidate : driveCandidates_) {
                btCollisionObject* o = candidate.object;
                if (outOfReach(candidate.lo, candidate.hi, lo, hi, left, kDriveSkin) ||
                    DriveCastFilter::clearOfSweptBox(candidate.lo, candidate.hi, lo, hi, left) ||
                    std::find(passed.begin(), passed.end(), o) != passed.end() ||
                    DriveCastFilter::castMisses(*c->shape_, from * local, left, *o))
                    continue;
                btCollisionWorld::objectQuerySingle(c->shape_.get(), from * local, to * local, o, o->getCollisionShape(),
                                                    o->getWorldTransform(), cast, 0.0f);
            }
        }
        if (!cast.hit) return at + left;
        const btScalar travel = btMax(btScalar(0), cast.m_closestHitFraction * length - kDriveSkin);
        // The true normal: the contact a hair past the stop, where the shapes just overlap.
        rb.setWorldTransform(btTransform(start.getBasis(), at + direction * (travel + kDriveSkin + kNormalProbe)));
        DeepestContact contact(rb);
        world_->contactPairTest(&rb, const_cast<btCollisionObject*>(cast.hit), contact);
        const btVector3 normal = contact.found ? contact.normal : cast.normal;
        if (normal.dot(direction) >= -kGrazingCosine) {
            passed.push_back(cast.hit);
            continue;
        }
        at += direction * travel;
        // The rest runs along the surface, never along an axis the body may not move on.
        left = direction * (length - travel);
        left = (left - normal * left.dot(normal)) * free;
        ++slides;
    }
    return at;
}

void PhysicsWorld::moveFollowers(Rigidbody& b) {
    const btTransform& bodyPose = b.body_->getWorldTransform();
    for (Collider* c : b.colliders_) {
        if (!c->object_) continue;
        const btTransform pose = bodyPose * toBullet(c->localPosition_, c->localRotation_);
        c->object_->setWorldTransform(pose);
        c->object_->setInterpolationWorldTransform(pose);
    }
}

void PhysicsWorld::moveStaticColliders() {
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        if (c.body_ || !c.object_) continue;
        Transform& t = c.transform();
        // Most static colliders never move: their transform's count says so without a look at the pose.
        if (t.changeCount() == c.seenChange_) continue;
        c.seenChange_ = t.changeCount();
        const glm::vec3 pos = t.position();
        const glm::quat rot = t.rotation();
        // Hazards grow by scale alone, so a still collider can need a new shape too.
        const bool rescaled = t.lossyScale() != c.builtScale_;
        if (pos == c.lastPosition_ && rot == c.lastRotation_ && !rescaled) continue;
        c.lastPosition_ = pos;
        c.lastRotation_ = rot;
        if (!finitePose(pos, rot)) {
            Log::warn("physics", "static collider \"{}\" has a non-finite pose; left where it was", c.name());
            continue;
        }
        if (rescaled) {
            rebuildCollider(c);
            continue;
        }
        c.object_->setWorldTransform(toBullet(colliderWorldPosition(c), rot));
        world_->updateSingleAabb(c.object_.get());
    }
}

void PhysicsWorld::bodiesToTransforms() {
    for (Rigidbody* bp : bodies_) {
        Rigidbody& b = *bp;
        const btTransform& pose = b.body_->getWorldTransform();
        Transform& t = b.transform();
        // A body that did not turn keeps the rotation we know; reading it out of the basis is costly.
        const bool turned = b.teleported_ || b.turned_ || !b.body_->getAngularVelocity().fuzzyZero();
        t.setPositionAndRotation(toGlm(pose.getOrigin()), turned ? toGlm(pose.getRotation()) : b.lastRotation_);
        // Read back what the transform holds, so that only game code's moves count as teleports.
        b.lastPosition_ = t.position();
        b.lastRotation_ = t.rotation();
        moveFollowers(b);
    }
}

void PhysicsWorld::collectManifoldTouches() {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            Collider* a = colliderOf(m->getBody0(), p.m_index0);
            Collider* b = colliderOf(m->getBody1(), p.m_index1);
            if (!a || !b || a == b || !ContactTracker::raisesHooks(*a, *b)) continue;
            // A new pair must really touch; one in contact stays so while Bullet keeps its points,
            // so that a body resting a hair above the other does not flicker out and back in. A
            // trigger has nothing to rest on: it touches only what it overlaps.
            const bool trigger = a->isTrigger() || b->isTrigger();
            if (p.getDistance() > (trigger ? 0.0f : kTouchDistance) && !contacts_.wasTouching(*a, *b)) continue;
            const glm::vec3 point = toGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            contacts_.addTouch(*a, *b, point, toGlm(p.m_normalWorldOnB), p.getDistance());
        }
    }
}

namespace {
// Collects everything a moving collider's shape passes through in one step.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    struct Hit {
        Collider* collider;
        glm::vec3 point, normal;
    };
    SweepCollector(Collider& self) : self_(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return sideOf(object).valid;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* other = PhysicsWorld::colliderOf(r.m_hitCollisionObject, child);
        if (!other || other == &self_ || !ContactTracker::raisesHooks(self_, *other)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        addHit(other, toGlm(r.m_hitPointLocal), toGlm(normal));
        return m_closestHitFraction;  // stays 1: keep every hit along the way, not just the first
    }
    void addHit(Collider* other, const glm::vec3& point, const glm::vec3& normal) {
        for (const Hit& h : hits)
            if (h.collider == other) return;
        hits.push_back({other, point, normal});
    }
    std::vector<Hit> hits;

private:
    Collider& self_;
};
} // namespace

// Whether the segment a-b comes within `reach` of the object's bounding box (slab test).
static bool segmentNearBox(const btVector3& a, const btVector3& b, btScalar reach, const btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    const btVector3 grow(reach, reach, reach);
    lo -= grow;
    hi += grow;
    btScalar enter = 0, leave = 1;
    const btVector3 d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        if (btFabs(d[axis]) < SIMD_EPSILON) {
            if (a[axis] < lo[axis] || a[axis] > hi[axis]) return false;
            continue;
        }
        btScalar t0 = (lo[axis] - a[axis]) / d[axis], t1 = (hi[axis] - a[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// The squared distance from segment a-b to a box of half extents h centred at the origin, and
// the nearest point of the box. The distance along the segment is a convex piecewise quadratic
// whose pieces change where a coordinate crosses a face: minimise each piece exactly.
static btScalar segmentBoxDistance2(const btVector3& a, const btVector3& b, const btVector3& h, btVector3& nearest) {
    const btVector3 d = b - a;
    btScalar cuts[8];
    int n = 0;
    cuts[n++] = 0;
    cuts[n++] = 1;
    for (int i = 0; i < 3; ++i) {
        if (btFabs(d[i]) < SIMD_EPSILON) continue;
        for (const btScalar face : {-h[i], h[i]}) {
            const btScalar t = (face - a[i]) / d[i];
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    // At most eight cuts: an insertion sort (std::sort here trips a false array-bounds warning).
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
    auto distance2At = [&](btScalar t) {
        btScalar sum = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar out = btFabs(a[i] + t * d[i]) - h[i];
            if (out > 0) sum += out * out;
        }
        return sum;
    };
    btScalar bestT = 0, best = distance2At(0);
    for (int k = 0; k + 1 < n; ++k) {
        const btScalar lo = cuts[k], hi = cuts[k + 1];
        const btScalar mid = (lo + hi) * 0.5f;
        // On this piece each axis is either inside (no term) or beyond one face: a quadratic.
        btScalar qa = 0, qb = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar p = a[i] + mid * d[i];
            if (btFabs(p) <= h[i]) continue;
            const btScalar face = p > 0 ? h[i] : -h[i];
            qa += d[i] * d[i];
            qb += 2 * d[i] * (a[i] - face);
        }
        const btScalar t = qa > SIMD_EPSILON ? btClamped(-qb / (2 * qa), lo, hi) : lo;
        for (const btScalar candidate : {t, hi}) {
            const btScalar value = distance2At(candidate);
            if (value < best) best = value, bestT = candidate;
        }
    }
    const btVector3 p = a + bestT * d;
    nearest = btVector3(btClamped(p.x(), -h.x(), h.x()), btClamped(p.y(), -h.y(), h.y()), btClamped(p.z(), -h.z(), h.z()));
    return best;
}

// A sphere moving along a-b sweeps a capsule: one distance query against the object tells
// whether it touched, far cheaper than a general convex cast.
static void sweptSphereTouches(Collider& self, const btVector3& a, const btVector3& b, btScalar radius,
                               const btCollisionObject& object, SweepCollector& collector) {
    const btVector3 along = b - a;
    auto touch = [&](const btConvexShape& shape, const btTransform& shapePose, int child) {
        if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
            // Boxes, the common case, have an exact answer without GJK.
            const auto& box = static_cast<const btBoxShape&>(shape);
            const btTransform inverse = shapePose.inverse();
            btVector3 nearest;
            const btScalar d2 = segmentBoxDistance2(inverse * a, inverse * b, box.getHalfExtentsWithMargin(), nearest);
            if (d2 > radius * radius) return;
            Collider* other = PhysicsWorld::colliderOf(&object, child);
            if (!other || other == &self || !ContactTracker::raisesHooks(self, *other)) return;
            const btVector3 point = shapePose * nearest;
            const btVector3 towardsSelf = (a + b) * 0.5f - point;
            collector.addHit(other, toGlm(point),
                             toGlm(towardsSelf.fuzzyZero() ? -along.normalized() : towardsSelf.normalized()));
            return;
        }
        if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            // Another sphere: how near its centre comes to the segment.
            const btVector3 centre = shapePose.getOrigin();
            const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
            const btScalar len2 = along.length2();
            const btScalar t = len2 > SIMD_EPSILON ? btClamped((centre - a).dot(along) / len2, btScalar(0), btScalar(1)) : 0;
            const btVector3 towardsSelf = a + along * t - centre;
            if (towardsSelf.length2() > reach * reach) return;
            Collider* other = PhysicsWorld::colliderOf(&object, child);
            if (!other || other == &self || !ContactTracker::raisesHooks(self, *other)) return;
            const btVector3 normal = towardsSelf.fuzzyZero() ? -along.normalized() : towardsSelf.normalized();
            collector.addHit(other, toGlm(centre + normal * (reach - radius)), toGlm(normal));
            return;
        }
        // Other shapes: the swept capsule against them with GJK.
        const btScalar length = along.length();
        btCapsuleShape capsule(radius, length);
        btTransform pose(btQuaternion::getIdentity(), (a + b) * 0.5f);
        if (length > SIMD_EPSILON) pose.setRotation(shortestArcQuat(btVector3(0, 1, 0), along / length));
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = pose;
        input.m_transformB = shapePose;
        btVoronoiSimplexSolver simplex;
        // No penetration solver: cores that overlap give no result, and that is a touch too.
        btGjkPairDetector gjk(&capsule, &shape, &simplex, nullptr);
        btPointCollector out;
        gjk.getClosestPoints(input, out, nullptr);
        if (out.m_hasResult && out.m_distance > 0.0f) return;
        Collider* other = PhysicsWorld::colliderOf(&object, child);
        if (!other || other == &self || !ContactTracker::raisesHooks(self, *other)) return;
        const btVector3 point = out.m_hasResult ? out.m_pointInWorld : shapePose.getOrigin();
        const btVector3 normal = out.m_hasResult ? out.m_normalOnBInWorld : -along.normalized();
        collector.addHit(other, toGlm(point), toGlm(normal));
    };
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isConvex()) {
        touch(*static_cast<const btConvexShape*>(shape), object.getWorldTransform(), -1);
    } else if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            if (compound->getChildShape(i)->isConvex())
                touch(*static_cast<const btConvexShape*>(compound->getChildShape(i)),
                      object.getWorldTransform() * compound->getChildTransform(i), i);
    }
}

// Bullet widens a moving body's broadphase box over its whole step, so the body's pairs already
// name everything it could have passed through: cast the shape against those only.
void PhysicsWorld::sweepFastColliders() {
    // The entries stay allocated from step to step: only their candidate lists are emptied.
    size_t fastCount = 0;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* b = bodies_[i];
        b->body_->setUserIndex2(0);
        if (b->teleported_ || b->colliders_.empty()) continue;
        const float travelled =
            (b->body_->getWorldTransform().getOrigin() - stepStarts_[i].getOrigin()).length();
        bool fast = false;
        for (const Collider* c : b->colliders_) fast = fast || travelled > c->minRadius_;
        if (!fast) continue;
        if (fastCount == fastBodies_.size()) fastBodies_.emplace_back();
        FastBody& f = fastBodies_[fastCount++];
        f.body = b;
        f.index = i;
        f.travelled = travelled;
        f.candidates.clear();
        b->body_->setUserIndex2(static_cast<int>(fastCount));
    }
    if (fastCount == 0) return;
    const std::span<FastBody> fastBodies(fastBodies_.data(), fastCount);

    const btBroadphasePairArray& pairs = world_->getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* o0 = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (o0->getUserIndex() == kBodyObject && o0->getUserIndex2() > 0)
            fastBodies[static_cast<size_t>(o0->getUserIndex2() - 1)].candidates.push_back(o1);
        if (o1->getUserIndex() == kBodyObject && o1->getUserIndex2() > 0)
            fastBodies[static_cast<size_t>(o1->getUserIndex2() - 1)].candidates.push_back(o0);
    }
    // Pair order follows Bullet's hash table; sort so that hits come in a stable order.
    for (FastBody& f : fastBodies)
        if (f.candidates.size() > 1)
            std::sort(f.candidates.begin(), f.candidates.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
                return a->getWorldArrayIndex() < b->getWorldArrayIndex();
            });

    for (FastBody& f : fastBodies) {
        Rigidbody& b = *f.body;
        const btTransform& end = b.body_->getWorldTransform();
        const btTransform& start = stepStarts_[f.index];
        for (Collider* c : b.colliders_) {
            if (f.travelled <= c->minRadius_) continue;
            // In open air a shell has no pairs at all: nothing to cast against.
            if (!c->object_ && f.candidates.empty()) continue;
            // A collider at the body's own origin (every shell) moves exactly as the body does.
            const bool atOrigin = c->localPosition_ == glm::vec3(0.0f) && c->localRotation_ == glm::quat(1, 0, 0, 0);
            const btTransform local = atOrigin ? btTransform::getIdentity() : toBullet(c->localPosition_, c->localRotation_);
            const btTransform from = atOrigin ? start : start * local, to = atOrigin ? end : end * local;
            SweepCollector collector(*c);
            if (c->object_) {
                // A trigger riding on a solid body has no widened box of its own: search the world.
                world_->convexSweepTest(c->shape_.get(), from, to, collector);
            } else {
                const btScalar reach = c->boundingRadius_;
                const btVector3 a = from.getOrigin(), b = to.getOrigin();
                const bool sphere = c->shape_->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
                const btScalar sphereRadius = sphere ? static_cast<const btSphereShape&>(*c->shape_).getRadius() : 0;
                for (btCollisionObject* o : f.candidates) {
                    // Most candidates are near misses inside the widened box: skip the exact cast for
                    // those, and for pairs the step already found touching.
                    if (!segmentNearBox(a, b, reach, *o)) continue;
                    const Collider* other = colliderOf(o, -1);
                    if (other && o->getUserIndex() == kColliderObject && contacts_.touching(*c, *other)) continue;
                    if (sphere) sweptSphereTouches(*c, a, b, sphereRadius, *o, collector);
                    else btCollisionWorld::objectQuerySingle(c->shape_.get(), from, to, o, o->getCollisionShape(),
                                                             o->getWorldTransform(), collector, 0.0f);
                }
            }
            for (const SweepCollector::Hit& h : collector.hits) contacts_.addTouch(*c, *h.collider, h.point, h.normal, 0.0f);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Queries
// ---------------------------------------------------------------------------------------------
namespace {
bool passesFilter(const Collider& c, std::uint32_t layerMask, QueryTriggers triggers, const ColliderFilter* only = nullptr) {
    if (c.isTrigger() && triggers == QueryTriggers::Ignore) return false;
    if ((Physics::layerBit(c.gameObject().layer()) & layerMask) == 0) return false;
    return !only || !*only || (*only)(c);
}

// The broad phase's test: whether any collider of the object could pass the filter. An object
// that cannot is never tested exactly, which is where a query's time goes.
bool mayPassFilter(const btBroadphaseProxy* proxy, std::uint32_t layerMask, QueryTriggers triggers,
                   const ColliderFilter* only = nullptr) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape* shape = object->getCollisionShape();
    const int members = shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getNumChildShapes() : 1;
    for (int i = 0; i < members; ++i)
        if (const Collider* c = PhysicsWorld::colliderOf(object, i); c && passesFilter(*c, layerMask, triggers, only))
            return true;
    return false;
}

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(std::uint32_t mask, QueryTriggers triggers, const ColliderFilter& only)
        : mask_(mask), triggers_(triggers), only_(&only) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return mayPassFilter(proxy, mask_, triggers_, only_);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0.0f) return 0;
        // The probe may be either side.
        const bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = PhysicsWorld::colliderOf(other, probeFirst ? index1 : index0);
        if (c && passesFilter(*c, mask_, triggers_, only_) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
    const btCollisionObject* probe = nullptr;
    std::vector<Collider*> found;

private:
    std::uint32_t mask_;
    QueryTriggers triggers_;
    const ColliderFilter* only_;
};

class NearestRayHit : public btCollisionWorld::RayResultCallback {
public:
    NearestRayHit(std::uint32_t mask, QueryTriggers triggers, const ColliderFilter& only)
        : mask_(mask), triggers_(triggers), only_(&only) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return mayPassFilter(proxy, mask_, triggers_, only_); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::colliderOf(r.m_collisionObject, child);
        if (!c || !passesFilter(*c, mask_, triggers_, only_)) return m_closestHitFraction;
        const bool nearer = r.m_hitFraction < m_closestHitFraction ||
                            (r.m_hitFraction == m_closestHitFraction && hit && c->serial() < hit->serial());
        if (!nearer) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        hit = c;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    Collider* hit = nullptr;
    btVector3 normal{0, 1, 0};

private:
    std::uint32_t mask_;
    QueryTriggers triggers_;
    const ColliderFilter* only_;
};
} // namespace

void PhysicsWorld::refreshAabbs() {
    if (!aabbsStale_) return;
    world_->updateAabbs();
    aabbsStale_ = false;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& centre, float radius, std::uint32_t layerMask,
                                                   QueryTriggers triggers, const ColliderFilter& only) {
    if (!(radius > 0.0f) || !std::isfinite(radius) || !isFinite(centre)) {
        Log::warn("physics", "overlapSphere needs a finite centre and a positive radius (radius {})", radius);
        return {};
    }
    refreshAabbs();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(toBullet(centre, glm::quat(1, 0, 0, 0)));
    OverlapCollector collector(layerMask, triggers, only);
    collector.probe = &probe;
    world_->contactTest(&probe, collector);
    std::sort(collector.found.begin(), collector.found.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    return collector.found;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, std::uint32_t layerMask, QueryTriggers triggers,
                                                const ColliderFilter& only) {
    if (!isFinite(origin) || !isFinite(direction) || glm::dot(direction, direction) < 1e-12f) {
        Log::warn("physics", "raycast needs a finite origin and a non-zero direction");
        return std::nullopt;
    }
    if (std::isnan(maxDistance) || maxDistance < 0.0f) {
        Log::warn("physics", "raycast distance {} is not usable", maxDistance);
        return std::nullopt;
    }
    if (maxDistance == 0.0f) return std::nullopt;
    maxDistance = std::min(maxDistance, Physics::kMaxRayDistance);
    refreshAabbs();
    const glm::vec3 dir = glm::normalize(direction);
    const btVector3 from = toBullet(origin), to = toBullet(origin + dir * maxDistance);
    NearestRayHit nearest(layerMask, triggers, only);
    world_->rayTest(from, to, nearest);
    if (!nearest.hit) return std::nullopt;
    RaycastHit hit;
    hit.collider = nearest.hit;
    hit.rigidbody = nearest.hit->attachedRigidbody();
    hit.distance = nearest.m_closestHitFraction * maxDistance;
    hit.point = origin + dir * hit.distance;
    hit.normal = glm::normalize(toGlm(nearest.normal));
    return hit;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Registration of colliders and bodies
// ---------------------------------------------------------------------------------------------
void PhysicsWorld::remakeShape(Collider& c) {
    c.shape_ = c.makeShape(c.builtScale_);
    c.minRadius_ = c.minimumRadius(c.builtScale_);
    btVector3 centre;
    c.shape_->getBoundingSphere(centre, c.boundingRadius_);
}

Collider* PhysicsWorld::colliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
    const std::vector<Collider*>& members = body->shapeMembers_;
    if (members.empty()) return nullptr;
    if (childIndex >= 0 && childIndex < static_cast<int>(members.size())) return members[static_cast<size_t>(childIndex)];
    return members.front();
}

Rigidbody* PhysicsWorld::findBodyFor(Collider& collider) const {
    for (Transform* t = &collider.transform(); t; t = t->parent())
        for (Rigidbody* b : t->gameObject().getComponents<Rigidbody>())
            if (b->world_ == this) return b;
    return nullptr;
}

void PhysicsWorld::addCollider(Collider& c) {
    if (c.world_) return;
    c.world_ = this;
    if (c.serial_ == 0) c.serial_ = nextSerial_++;
    c.builtScale_ = c.transform().lossyScale();
    remakeShape(c);
    c.registration_ = nextRegistration_++;
    colliders_.push_back(&c);
    if (Rigidbody* body = findBodyFor(c)) attachToBody(c, *body);
    else makeStaticObject(c);
}

void PhysicsWorld::attachToBody(Collider& c, Rigidbody& body) {
    dropBulletParts(c);
    c.body_ = &body;
    auto& list = body.colliders_;
    list.insert(std::upper_bound(list.begin(), list.end(), &c,
                                 [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; }),
                &c);
    rebuildBody(body);
}

void PhysicsWorld::removeCollider(Collider& c) {
    if (c.world_ != this) return;
    dropBulletParts(c);
    std::erase(colliders_, &c);
    Rigidbody* body = c.body_;
    if (body) {
        std::erase(body->colliders_, &c);
        // Rebuilt even when the body itself leaves next: skipping the re-insertion changes Bullet's
        // count of new pairs, and with it the order in which later steps clean up stale pairs.
        rebuildBody(*body);
    }
    c.world_ = nullptr;
    contacts_.colliderLeft(c);  // the record still names c's body
    c.body_ = nullptr;
    c.shape_.reset();
}

void PhysicsWorld::rebuildCollider(Collider& c) {
    if (c.world_ != this) return;
    if (Rigidbody* body = c.body_) {
        extractBody(*body);
        dropBulletParts(c);
        c.builtScale_ = c.transform().lossyScale();
        remakeShape(c);
        rebuildBody(*body);
        return;
    }
    dropBulletParts(c);
    c.builtScale_ = c.transform().lossyScale();
    remakeShape(c);
    makeStaticObject(c);
}

void PhysicsWorld::makeStaticObject(Collider& c) {
    Transform& t = c.transform();
    c.lastPosition_ = t.position();
    c.lastRotation_ = t.rotation();
    c.seenChange_ = t.changeCount();
    glm::vec3 pos = colliderWorldPosition(c);
    glm::quat rot = c.lastRotation_;
    if (!finitePose(pos, rot)) {
        Log::warn("physics", "collider \"{}\" has a non-finite pose; placed at the origin", c.name());
        pos = glm::vec3(0.0f);
        rot = glm::quat(1, 0, 0, 0);
    }
    c.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object_;
    o.setCollisionShape(c.shape_.get());
    o.setWorldTransform(toBullet(pos, rot));
    o.setUserIndex(kColliderObject);
    o.setUserPointer(&c);
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                        (c.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    o.setRestitution(c.bounciness_);
    o.setActivationState(ISLAND_SLEEPING);
    world_->addCollisionObject(&o);
}

void PhysicsWorld::makeTriggerFollower(Collider& c) {
    c.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object_;
    o.setCollisionShape(c.shape_.get());
    const btTransform pose = c.body_->body_->getWorldTransform() * toBullet(c.localPosition_, c.localRotation_);
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    o.setUserIndex(kColliderObject);
    o.setUserPointer(&c);
    o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    o.setActivationState(DISABLE_DEACTIVATION);
    world_->addCollisionObject(&o);
}

void PhysicsWorld::dropBulletParts(Collider& c) {
    if (c.object_) {
        world_->removeCollisionObject(c.object_.get());
        c.object_.reset();
    }
    c.compoundIndex_ = -1;
}

void PhysicsWorld::ignoreCollisions(Rigidbody& b, Rigidbody* other) {
    if (!other) {
        b.ignoredSerial_ = 0;
        return;
    }
    if (other->serial_ == 0) other->serial_ = nextSerial_++;
    if (b.serial_ == 0) b.serial_ = nextSerial_++;
    b.ignoredSerial_ = other->serial_;
    // The filter keeps new pairs from forming; the two may already overlap (a shell leaves its
    // tank's muzzle inside the tank's box).
    if (b.world_ == this && other->world_ == this) dropPairsBetween(b, *other);
}

void PhysicsWorld::dropPairsBetween(Rigidbody& a, Rigidbody& b) {
    auto objectsOf = [](Rigidbody& body) {
        std::vector<btCollisionObject*> objects;
        if (body.body_ && body.body_->getBroadphaseHandle()) objects.push_back(body.body_.get());
        for (Collider* c : body.colliders_)
            if (c->object_ && c->object_->getBroadphaseHandle()) objects.push_back(c->object_.get());
        return objects;
    };
    btOverlappingPairCache& pairs = *world_->getPairCache();
    for (btCollisionObject* x : objectsOf(a))
        for (btCollisionObject* y : objectsOf(b))
            pairs.removeOverlappingPair(x->getBroadphaseHandle(), y->getBroadphaseHandle(), dispatcher_.get());
}

void PhysicsWorld::addBody(Rigidbody& b) {
    if (b.world_) return;
    b.world_ = this;
    if (b.serial_ == 0) b.serial_ = nextSerial_++;
    Transform& t = b.transform();
    glm::vec3 pos = t.position();
    glm::quat rot = t.rotation();
    if (!finitePose(pos, rot)) {
        Log::warn("physics", "body \"{}\" has a non-finite pose; placed at the origin", b.name());
        pos = glm::vec3(0.0f);
        rot = glm::quat(1, 0, 0, 0);
    }
    b.placeholder_ = std::make_unique<btSphereShape>(kPlaceholderRadius);
    btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, b.placeholder_.get());
    b.body_ = std::make_unique<btRigidBody>(info);
    b.body_->setWorldTransform(toBullet(pos, rot));
    b.body_->setInterpolationWorldTransform(b.body_->getWorldTransform());
    b.body_->setUserIndex(kBodyObject);
    b.body_->setUserPointer(&b);
    b.body_->setFlags(b.body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.body_->setActivationState(DISABLE_DEACTIVATION);
    b.lastPosition_ = t.position();
    b.lastRotation_ = t.rotation();
    bodies_.push_back(&b);

    // Claim the colliders below this body that were static or belonged to a body higher up. Only
    // the body's own object and those below it can hold them; they are taken in the order they
    // joined the world, as a walk over every collider would meet them.
    std::vector<Collider*> below;
    b.gameObject().getComponentsInChildren<Collider>(below, /*includeInactive=*/true);
    std::erase_if(below, [&](const Collider* c) { return c->world_ != this; });
    std::sort(below.begin(), below.end(),
              [](const Collider* x, const Collider* y) { return x->registration_ < y->registration_; });
    std::vector<Rigidbody*> losers;
    for (Collider* c : below) {
        if (findBodyFor(*c) != &b) continue;
        if (c->body_) {
            std::erase(c->body_->colliders_, c);
            losers.push_back(c->body_);
        }
        dropBulletParts(*c);
        c->body_ = &b;
        b.colliders_.push_back(c);
    }
    std::sort(b.colliders_.begin(), b.colliders_.end(),
              [](const Collider* x, const Collider* y) { return x->serial_ < y->serial_; });
    rebuildBody(b);
    for (Rigidbody* loser : losers) rebuildBody(*loser);
    b.body_->setLinearVelocity(toBullet(b.savedVelocity_));
    b.body_->setAngularVelocity(toBullet(b.savedAngularVelocity_));
}

void PhysicsWorld::removeBody(Rigidbody& b) {
    if (b.world_ != this) return;
    extractBody(b);
    const std::vector<Collider*> orphans = b.colliders_;
    for (Collider* c : orphans) dropBulletParts(*c);
    b.colliders_.clear();
    b.shapeMembers_.clear();
    std::erase(bodies_, &b);
    b.world_ = nullptr;
    // The colliders stay in the world: with a body higher up, or static.
    for (Collider* c : orphans) {
        c->body_ = nullptr;
        if (Rigidbody* other = findBodyFor(*c)) attachToBody(*c, *other);
        else makeStaticObject(*c);
    }
    b.body_.reset();
    b.compound_.reset();
    b.placeholder_.reset();
    b.savedVelocity_ = glm::vec3(0.0f);
    b.savedAngularVelocity_ = glm::vec3(0.0f);
}

void PhysicsWorld::rebuildBody(Rigidbody& b) {
    if (b.world_ != this) return;
    extractBody(b);
    const btTransform bodyPose = b.body_->getWorldTransform();
    const glm::vec3 bodyPos = toGlm(bodyPose.getOrigin());
    const glm::quat inverseRot = glm::inverse(toGlm(bodyPose.getRotation()));
    for (Collider* c : b.colliders_) {
        dropBulletParts(*c);
        c->localPosition_ = inverseRot * (colliderWorldPosition(*c) - bodyPos);
        c->localRotation_ = glm::normalize(inverseRot * c->transform().rotation());
        if (!finitePose(c->localPosition_, c->localRotation_)) {
            c->localPosition_ = glm::vec3(0.0f);
            c->localRotation_ = glm::quat(1, 0, 0, 0);
        }
    }
    buildBodyShape(b);
    insertBody(b);
    for (Collider* c : b.colliders_)
        if (c->compoundIndex_ < 0) makeTriggerFollower(*c);
}

void PhysicsWorld::buildBodyShape(Rigidbody& b) {
    b.shapeMembers_.clear();
    for (Collider* c : b.colliders_)
        if (!c->isTrigger_) b.shapeMembers_.push_back(c);
    // A body of triggers only carries them in its own shape and gives no contact response.
    b.triggerShape_ = b.shapeMembers_.empty() && !b.colliders_.empty();
    if (b.triggerShape_) b.shapeMembers_ = b.colliders_;
    for (size_t i = 0; i < b.shapeMembers_.size(); ++i) b.shapeMembers_[i]->compoundIndex_ = static_cast<int>(i);

    b.compound_.reset();
    btCollisionShape* shape = b.placeholder_.get();
    if (b.shapeMembers_.size() == 1 && isIdentity(b.shapeMembers_[0]->localPosition_, b.shapeMembers_[0]->localRotation_)) {
        shape = b.shapeMembers_[0]->shape_.get();
    } else if (!b.shapeMembers_.empty()) {
        b.compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(b.shapeMembers_.size()));
        for (Collider* c : b.shapeMembers_)
            b.compound_->addChildShape(toBullet(c->localPosition_, c->localRotation_), c->shape_.get());
        shape = b.compound_.get();
    }
    b.body_->setCollisionShape(shape);
}

void PhysicsWorld::insertBody(Rigidbody& b) {
    btRigidBody& rb = *b.body_;
    const float mass = b.isKinematic_ ? 0.0f : b.mass_;
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) rb.getCollisionShape()->calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
    rb.updateInertiaTensor();
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (b.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.triggerShape_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb.setCollisionFlags(flags);
    const std::uint32_t k = b.constraints_;
    rb.setLinearFactor(btVector3(k & kFreezePositionX ? 0 : 1, k & kFreezePositionY ? 0 : 1, k & kFreezePositionZ ? 0 : 1));
    rb.setAngularFactor(btVector3(k & kFreezeRotationX ? 0 : 1, k & kFreezeRotationY ? 0 : 1, k & kFreezeRotationZ ? 0 : 1));
    float minRadius = 0.0f;
    for (Collider* c : b.shapeMembers_) minRadius = minRadius == 0.0f ? c->minRadius_ : std::min(minRadius, c->minRadius_);
    const bool solid = !b.triggerShape_ && !b.shapeMembers_.empty() && !b.isKinematic_;
    float bounciness = 0.0f;
    for (Collider* c : b.shapeMembers_) bounciness = std::max(bounciness, c->bounciness_);
    rb.setRestitution(bounciness);
    rb.setCcdMotionThreshold(solid ? minRadius * kCcdThresholdShare : 0.0f);
    rb.setCcdSweptSphereRadius(solid ? minRadius * kCcdSphereShare : 0.0f);
    world_->addRigidBody(&rb);
    applyGravity(b);
}

void PhysicsWorld::extractBody(Rigidbody& b) {
    if (b.body_ && b.body_->getBroadphaseHandle()) world_->removeRigidBody(b.body_.get());
}

void PhysicsWorld::applyGravity(Rigidbody& b) {
    if (!b.body_) return;
    const bool falls = b.useGravity_ && !b.isKinematic_;
    b.body_->setGravity(falls ? btVector3(0, kGravity, 0) : btVector3(0, 0, 0));
}

} // namespace ta
