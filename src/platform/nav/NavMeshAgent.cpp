/*
 * Keeps a simulated position on the surface of the current navigation mesh, plans paths from it
 * and walks them frame by frame. Planning, walking and outside moves first go through
 * ensureOnMesh, which finds the agent a place again after the arena's mesh has changed.
 * setDestination stores the corners, and update spends each frame's travel on them in followPath.
 * Position and polygon come from the same mesh query, because the next surface move starts from
 * both.
 */
#include "platform/nav/NavMeshAgent.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/nav/NavMeshData.h"

namespace ta {

namespace {
// How far off the mesh (across) an agent's position may be and still be placed on it; the mesh
// keeps the build radius away from walls, so a tank touching a wall is that far off it.
constexpr float kSnapAcross = 2.0f;
constexpr float kCornerReached = 0.05f;

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
} // namespace

glm::vec3 NavMeshAgent::snapExtents() const {
    // Half sizes of the search box: the default radius 0.5 and height 2 reach 2.5 units to each
    // side and 2 up and down.
    return {kSnapAcross + radius, std::max(height, 0.1f), kSnapAcross + radius};
}

void NavMeshAgent::onEnable() {
    mesh_.reset();
    polygon_ = 0;
    position_ = transform().position();
    ensureOnMesh();
}

// Places the agent on the current mesh when it has none yet or the arena's mesh changed.
bool NavMeshAgent::ensureOnMesh() {
    const std::shared_ptr<NavMeshData> current = NavMesh::current();
    if (!current) return false;
    // A polygon reference means something only within the mesh it came from, so both are checked.
    // Polygon 0, Detour's null reference, marks an agent without a place.
    if (current == mesh_ && current->isValid(polygon_)) return true;
    mesh_ = current;
    const auto found = current->nearest(position_, snapExtents(), areaMask);
    if (!found) {
        polygon_ = 0;
        if (!warnedOffMesh_) Log::warn("nav", "agent \"{}\" is not close to the navigation mesh", name());
        warnedOffMesh_ = true;
        return false;
    }
    polygon_ = found->polygon;
    position_ = found->position;
    return true;
}

bool NavMeshAgent::isOnNavMesh() { return ensureOnMesh(); }

bool NavMeshAgent::warp(const glm::vec3& position) {
    if (!finite(position)) {
        Log::warn("nav", "warp of \"{}\" to a non-finite point refused", name());
        return false;
    }
    // The path goes before the search, so a warp that finds no mesh still cancels the walk.
    resetPath();
    mesh_ = NavMesh::current();
    const auto found = mesh_ ? mesh_->nearest(position, snapExtents(), areaMask) : std::nullopt;
    if (!found) {
        Log::warn("nav", "warp of \"{}\": no navigation mesh near ({}, {}, {})", name(), position.x, position.y, position.z);
        return false;
    }
    polygon_ = found->polygon;
    position_ = found->position;
    warnedOffMesh_ = false;
    ++warps_;
    if (updatePosition) transform().setPosition(position_);
    return true;
}

NavMeshPath NavMeshAgent::calculatePath(const glm::vec3& target) {
    NavMeshPath path;
    if (!finite(target)) {
        Log::warn("nav", "calculatePath of \"{}\" to a non-finite point refused", name());
        return path;
    }
    if (!ensureOnMesh()) return path;
    path.corners = mesh_->corners(position_, target, snapExtents(), areaMask);
    if (!path.corners.empty()) path.status = NavMeshPathStatus::Complete;
    return path;
}

bool NavMeshAgent::setDestination(const glm::vec3& target) {
    NavMeshPath path = calculatePath(target);
    path_ = std::move(path.corners);
    nextCorner_ = path_.empty() ? 0 : 1;  // the first corner is where the agent stands
    return !path_.empty();
}

void NavMeshAgent::resetPath() {
    path_.clear();
    nextCorner_ = 0;
}

void NavMeshAgent::setNextPosition(const glm::vec3& position) {
    if (!finite(position)) {
        Log::warn("nav", "nextPosition of \"{}\" set to a non-finite point refused", name());
        return;
    }
    if (!ensureOnMesh()) {
        position_ = position;
        return;
    }
    const NavMeshData::Point moved = mesh_->moveAlongSurface({position_, polygon_}, position, areaMask);
    position_ = moved.position;
    polygon_ = moved.polygon;
}

void NavMeshAgent::update() {
    if (path_.empty()) return;
    if (!ensureOnMesh()) return;
    followPath(Time::deltaTime());
}

void NavMeshAgent::followPath(float dt) {
    // Travel for this frame, shared among corners: speed 3.5 and dt 0.02 give 0.07, so a corner
    // 0.06 away is reached and 0.01 is left for the next.
    float budget = speed * dt;
    glm::vec3 heading(0.0f);
    while (budget > 0.0f && nextCorner_ < path_.size()) {
        const glm::vec3 corner = path_[nextCorner_];
        const glm::vec3 toCorner = corner - position_;
        const float distance = glm::length(toCorner);
        const bool last = nextCorner_ + 1 == path_.size();
        if (last && distance <= std::max(stoppingDistance, kCornerReached)) {
            resetPath();
            break;
        }
        // Skipping a corner this close also keeps the division by distance below away from zero.
        if (distance <= kCornerReached) {
            ++nextCorner_;
            continue;
        }
        const float stepLength = std::min(budget, distance);
        heading = toCorner / distance;
        const NavMeshData::Point moved = mesh_->moveAlongSurface({position_, polygon_}, position_ + heading * stepLength, areaMask);
        position_ = moved.position;
        polygon_ = moved.polygon;
        budget -= stepLength;
        if (stepLength >= distance) ++nextCorner_;
    }
    // A step that lands on the final corner moves the index past the end without meeting the
    // arrival test, so the path is cleared here.
    if (nextCorner_ >= path_.size()) resetPath();
    if (updatePosition) transform().setPosition(position_);
    // Flattened so that slopes do not tilt the agent; a frame without a level step leaves the
    // rotation alone.
    heading.y = 0.0f;
    if (updateRotation && glm::dot(heading, heading) > 1e-8f) {
        const glm::quat facing = lookRotation(heading);
        transform().setRotation(rotateTowards(transform().rotation(), facing, angularSpeed * dt));
    }
}

} // namespace ta
