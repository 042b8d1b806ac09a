// The engine's rigid-body world on Bullet: one simulation step per fixed step (transforms to
// bodies, simulate, bodies to transforms, contact hooks). Colliders and bodies register
// themselves; game code uses the components and the Physics queries, not this class.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/EngineService.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/IndexedPairCache.h"
#include "platform/physics/Physics.h"

namespace ta {

class Collider;
class Engine;
class Rigidbody;

class PhysicsWorld : public EngineService {
public:
    // Steps before other fixed-step services, so they see this step's poses.
    static constexpr int kPriority = -100;
    static constexpr float kGravity = -9.81f;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    int priority() const override { return kPriority; }
    void fixedStep(Engine& engine, double dt) override;

    // One simulation step; fixedStep calls it with the engine's step time.
    void step(float dt);

    std::vector<Collider*> overlapSphere(const glm::vec3& centre, float radius, std::uint32_t layerMask,
                                         QueryTriggers triggers, const ColliderFilter& only = {});
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      std::uint32_t layerMask, QueryTriggers triggers, const ColliderFilter& only = {});

    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }
    size_t contactPairCount() const { return contacts_.pairCount(); }
    // Wall-clock seconds spent inside Bullet's own step since the world was made: the benchmarks
    // weigh our layer around it against it.
    double bulletStepSeconds() const { return bulletSeconds_; }
    btDiscreteDynamicsWorld& bulletWorld() { return *world_; }

    // --- for the components ---
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void rebuildCollider(Collider& collider);  // trigger switch, size or centre changed
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void rebuildBody(Rigidbody& body);         // mass, kinematic switch, constraints changed
    void applyGravity(Rigidbody& body);
    void ignoreCollisions(Rigidbody& body, Rigidbody* other);
    // The collider behind a Bullet object and a child index of its shape.
    static Collider* colliderOf(const btCollisionObject* object, int childIndex);

    // A solid a driven body may meet in this step, with its box.
    struct DriveCandidate {
        btCollisionObject* object = nullptr;
        btVector3 lo, hi;
    };

private:
    class PairFilter;
    class SphereBoxPairs;

    Rigidbody* findBodyFor(Collider& collider) const;
    void attachToBody(Collider& collider, Rigidbody& body);
    void makeStaticObject(Collider& collider);
    void makeTriggerFollower(Collider& collider);
    void dropBulletParts(Collider& collider);
    void dropPairsBetween(Rigidbody& a, Rigidbody& b);
    void remakeShape(Collider& collider);
    void buildBodyShape(Rigidbody& body);
    void insertBody(Rigidbody& body);
    void extractBody(Rigidbody& body);

    void transformsToBodies(float dt);
    bool drivesRatherThanPlaces(const Rigidbody& body, const glm::vec3& position) const;
    void driveBody(Rigidbody& body, const glm::vec3& position, const glm::quat& rotation);
    // `candidatesKnown`: driveCandidates_ already hold what a move from `start` may meet.
    btVector3 reachableOrigin(Rigidbody& body, const btTransform& start, const btVector3& target, bool candidatesKnown);
    void collectDriveCandidates(Rigidbody& body, const btTransform& start, btScalar reach);
    bool candidateOverlaps(Rigidbody& body, const btTransform& pose) const;
    void pushOutOfSolids(Rigidbody& body);
    void moveFollowers(Rigidbody& body);
    void moveStaticColliders();
    void bodiesToTransforms();
    void refreshScaledShapes();
    void refreshAabbs();
    void collectManifoldTouches();
    void sweepFastColliders();

    Engine& engine_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<IndexedPairCache> pairs_;  // the broadphase's, which does not own it
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<SphereBoxPairs> sphereBox_, boxSphere_;  // registered with dispatcher_

    // Raw pointers are safe here: every component removes itself in onDisable/onDestroy.
    std::vector<Collider*> colliders_;  // registration order
    std::vector<Rigidbody*> bodies_;
    std::uint32_t nextSerial_ = 1;
    std::uint64_t nextRegistration_ = 1;  // colliders_ is in this order
    bool aabbsStale_ = false;
    double bulletSeconds_ = 0;  // bodies moved by the step; queries refresh the broadphase first
    ContactTracker contacts_;
    struct FastBody {
        Rigidbody* body = nullptr;
        size_t index = 0;  // in bodies_ and stepStarts_
        float travelled = 0;
        std::vector<btCollisionObject*> candidates;
    };
    std::vector<FastBody> fastBodies_;  // never shrinks: entries and their lists keep their memory
    std::vector<btTransform> stepStarts_;  // each body's pose before the step, by index in bodies_
    std::vector<DriveCandidate> driveCandidates_;  // kept to reuse its memory
};

} // namespace ta
