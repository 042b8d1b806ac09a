// Position, rotation and scale of an object, local to its parent, with ordered children.
// Axes: Y up, +Z forward, +X right; a positive yaw turns clockwise seen from above.
// World values are kept and derived again only after this transform or an ancestor changed.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Ref.h"

namespace ta {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    const std::shared_ptr<LifeToken>& lifeToken() const;

    // Local values.
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& q);
    void setLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    // World values, derived through the parent chain.
    // Copies, not references: a reference would follow the transform when it moves later.
    glm::vec3 position() const { return world().position; }
    glm::quat rotation() const { return world().rotation; }
    glm::vec3 lossyScale() const { return world().scale; }
    void setPosition(const glm::vec3& p);
    void setRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    void setPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const { return matrix(); }
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 transformPoint(const glm::vec3& p) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 transformDirection(const glm::vec3& d) const;
    glm::vec3 inverseTransformDirection(const glm::vec3& d) const;

    void translate(const glm::vec3& worldDelta);
    void rotate(const glm::vec3& eulerDegrees);  // about the local axes
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform* root();
    // worldPositionStays keeps the world position, rotation and scale; otherwise the local ones.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name, inactive ones included.
    Transform* find(std::string_view name) const;
    // A path of child names separated by '/', inactive ones included.
    Transform* findPath(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isChildOf(const Transform& other) const;

    // Goes up each time the world values are derived anew, which happens only after this
    // transform or an ancestor changed: equal counts mean an unchanged world pose and scale.
    std::uint64_t changeCount() const { return world().derivations; }
    // Goes up whenever any transform of any engine changes parent or leaves its parent: equal
    // values mean every parent link is as it was.
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_.load(std::memory_order_relaxed); }

private:
    friend class GameObject;
    friend class Engine;
    struct World {
        glm::mat4 matrix{1.0f};
        glm::mat4 inverse{1.0f};
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        std::uint64_t derivations = 0;
        bool valid = false;         // position, rotation and scale
        bool matrixValid = false;   // only ever with valid
        bool inverseValid = false;  // only ever with matrixValid
    };
    void detachFromParent();
    const World& world() const {
        if (!world_.valid) deriveWorld();
        return world_;
    }
    void deriveWorld() const;
    // The matrix on its own: a body's pose needs none, a child's position needs its parent's.
    const glm::mat4& matrix() const;
    // Marks this transform and everything below it for a new derivation. A stale transform has
    // stale descendants already, so the walk stops there.
    void worldChanged();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable World world_;
    static std::atomic<std::uint64_t> hierarchyVersion_;
};

// Rotation helpers in degrees, with the engine's axis conventions.
glm::quat eulerToQuat(const glm::vec3& degrees);   // applies z, then x, then y
glm::vec3 quatToEuler(const glm::quat& q);          // each in [0, 360)
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
float angleBetween(const glm::quat& a, const glm::quat& b);  // degrees
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
// Critically damped approach of `target` taking about `smoothTime` seconds; `velocity` is the state
// the caller keeps between steps.
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime, float dt);

} // namespace ta
