/*
 * Stores position, rotation and scale relative to the parent and derives world values from them
 * when they are read. Setters write the local fields, world setters first converting into the
 * parent's space, and then call worldChanged(), which marks the whole subtree stale. The next read
 * derives again up the parent chain and caches the result. Code that changes a local field or the
 * parent must therefore call worldChanged(), or readers keep getting old values. The free
 * functions supply the rotation and motion maths, with angles in degrees.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"

namespace ta {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

float wrapDegrees(float d) {
    // fmod keeps the sign, so -90 becomes 270 by the next step. A tiny negative angle can round up
    // to exactly 360 there, which the last check brings back to 0.
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
} // namespace

glm::quat eulerToQuat(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(degrees.x * kDegToRad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(degrees.y * kDegToRad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(degrees.z * kDegToRad, glm::vec3(0, 0, 1));
    // Applied from right to left: z first, then x, then y. quatToEuler() relies on this order.
    return qy * qx * qz;
}

glm::vec3 quatToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto r = [&](int row, int col) { return m[col][row]; };
    // For the y * x * z order, row 1, column 2 of the matrix is -sin(x). The clamp stops rounding
    // slightly past 1 from making asin return not-a-number.
    const float sx = std::clamp(-r(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(r(0, 2), r(2, 2));
        z = std::atan2(r(1, 0), r(1, 1));
    } else {
        // With x near 90 or -90, y and z turn about the same axis and can't be told apart, so z is
        // set to 0 and y takes the whole turn. Angles (90, 30, 10) come back as (90, 20, 0).
        y = std::atan2(-r(2, 0), r(0, 0));
        z = 0.0f;
    }
    return {wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg)};
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 z = glm::normalize(forward);
    // This order makes forward (0, 0, 1) with up (0, 1, 0) give right (1, 0, 0), which is the
    // identity rotation.
    glm::vec3 x = glm::cross(up, z);
    if (glm::dot(x, x) < 1e-12f) {
        // Looking straight along up: pick any perpendicular right axis.
        x = glm::cross(glm::abs(z.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), z);
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float angleBetween(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, hence the absolute value; the min keeps acos within its
    // domain.
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return 2.0f * std::acos(d) * kRadToDeg;
}

glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle < 1e-4f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. The check above also keeps a zero angle
    // out of this division.
    const float t = std::min(1.0f, maxDegrees / angle);
    return glm::normalize(glm::slerp(from, to, t));
}

glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    const glm::vec3 delta = target - current;
    const float dist = glm::length(delta);
    // Landing exactly on the target prevents overshoot, and the second test prevents a division by
    // zero length.
    if (dist <= maxDistance || dist < 1e-9f) return target;
    return current + delta / dist * maxDistance;
}

// Follows the target like a critically damped spring. The caller keeps `velocity` between calls,
// since each step reads and updates it. A step that is not positive changes nothing.
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime, float dt) {
    if (!(dt > 0)) return current;
    smoothTime = std::max(1e-4f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x). A smoothTime of 0.5 and dt of 0.1 give omega 4, x 0.4 and decay about
    // 0.67; from rest, a distance of 10 shrinks to about 9.4.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

std::atomic<std::uint64_t> Transform::hierarchyVersion_{1};

// A Ref to a transform shares the owner's token, so it reads null once the owner is dead.
const std::shared_ptr<LifeToken>& Transform::lifeToken() const { return owner_.lifeToken(); }

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    worldChanged();
}
void Transform::setLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    worldChanged();
}
void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    worldChanged();
}
glm::vec3 Transform::localEulerAngles() const { return quatToEuler(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = eulerToQuat(degrees);
    worldChanged();
}

void Transform::worldChanged() {
    // Stopping here is sound because deriving a child derives its parents first: below a stale
    // transform nothing is valid. Code that validated a child alone would break this.
    if (!world_.valid) return;
    world_.valid = false;
    world_.matrixValid = false;
    world_.inverseValid = false;
    for (Transform* c : children_) c->worldChanged();
}

// Each value is derived from the parent's the way it always was (position from the parent's
// matrix, rotation and scale by their own products), so kept values equal freshly derived ones.
void Transform::deriveWorld() const {
    World& w = world_;
    if (parent_) {
        const World& p = parent_->world();
        w.position = glm::vec3(parent_->matrix() * glm::vec4(localPosition_, 1.0f));
        w.rotation = glm::normalize(p.rotation * localRotation_);
        // A product per axis can't express skew, so under a rotated parent with uneven scale only
        // the matrix is exact.
        w.scale = p.scale * localScale_;
    } else {
        w.position = localPosition_;
        w.rotation = localRotation_;
        w.scale = localScale_;
    }
    w.matrixValid = false;
    w.inverseValid = false;
    ++w.derivations;
    w.valid = true;
}

const glm::mat4& Transform::matrix() const {
    World& w = world_;
    if (!w.valid) deriveWorld();
    if (!w.matrixValid) {
        w.matrix = parent_ ? parent_->matrix() * localMatrix() : localMatrix();
        w.matrixValid = true;
    }
    return w.matrix;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    const glm::mat4& m = matrix();
    if (!world_.inverseValid) {
        // The inverse is computed on the first request and kept until the world values change.
        world_.inverse = glm::inverse(m);
        world_.inverseValid = true;
    }
    return world_.inverse;
}

glm::mat4 Transform::localMatrix() const {
    // Points are scaled first, then rotated, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

void Transform::setPosition(const glm::vec3& p) {
    // Under an unrotated, unscaled parent at (10, 0, 0), a world position of (12, 0, 0) is stored
    // as (2, 0, 0).
    localPosition_ = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p;
    worldChanged();
}

void Transform::setRotation(const glm::quat& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
    worldChanged();
}

glm::vec3 Transform::eulerAngles() const { return quatToEuler(rotation()); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(eulerToQuat(degrees)); }

void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    setPosition(p);
    setRotation(q);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::transformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Directions are only rotated: scale and position play no part, so the length is kept.
glm::vec3 Transform::transformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }

void Transform::rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the transform's own axes, whereas translate() takes a
    // world-space offset.
    localRotation_ = glm::normalize(localRotation_ * eulerToQuat(eulerDegrees));
    worldChanged();
}

void Transform::lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    if (glm::dot(dir, dir) < 1e-12f) return;
    setRotation(lookRotation(dir, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::find(std::string_view name) const {
    for (Transform* c : children_)
        if (c->owner_.name() == name) return c;
    return nullptr;
}

Transform* Transform::findPath(std::string_view path) const {
    const Transform* t = this;
    while (t && !path.empty()) {
        const size_t slash = path.find('/');
        // Each pass goes one level down: "a/b" finds child a, then b among its children. A missing
        // name ends the loop with null, and an empty path gives this transform itself.
        t = t->find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) {
        owner_.setRootSiblingIndex(index);
        return;
    }
    auto& sib = parent_->children_;
    // The index counts positions after removal: in A, B, C, moving A to 1 gives B, A, C.
    sib.erase(std::find(sib.begin(), sib.end(), this));
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

bool Transform::isChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as its own child; setParent() needs that to refuse
    // itself as parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    parent_ = nullptr;
    hierarchyVersion_.fetch_add(1, std::memory_order_relaxed);
    worldChanged();
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->isChildOf(*this)) return;  // would make a cycle
    // Read before detaching, because afterwards the same calls would answer for the new place in
    // the tree.
    const glm::vec3 p = position();
    const glm::quat q = rotation();
    const glm::vec3 s = lossyScale();
    owner_.beforeParentChange();
    detachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    // Moving between two parents adds two, one of them in detachFromParent(), so the counter shows
    // that something changed, not how many moves were made.
    hierarchyVersion_.fetch_add(1, std::memory_order_relaxed);
    worldChanged();
    // Without this step the local values stay as they are, and the object's world placement
    // follows the new parent.
    if (worldPositionStays) {
        setPosition(p);
        setRotation(q);
        const glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. On an axis where the
        // parent's scale is 0, the old world scale is stored undivided.
        localScale_ = glm::vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z);
        worldChanged();
    }
    owner_.afterParentChange();
}

} // namespace ta
