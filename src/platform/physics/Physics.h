// Physics queries on the running engine's world: overlap spheres and rays, filtered by layer.
// Layers are the objects' layers 0..31; a mask has bit n set to include layer n.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Ref.h"

namespace ta {

class Collider;
class Rigidbody;

enum class QueryTriggers { Ignore, Collide };

// A query's own test of a collider; those it refuses are passed over before any exact test.
using ColliderFilter = std::function<bool(const Collider&)>;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's body; null for a static collider
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kMaxRayDistance = 10000.0f;

    static std::uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

    // Every collider touching the sphere, each once, in creation order. Triggers are included
    // unless asked otherwise; `only`, when given, keeps just the colliders it accepts, and the
    // others cost no exact test. A bad radius or centre gives an empty result and a warning.
    static std::vector<Collider*> overlapSphere(const glm::vec3& centre, float radius,
                                                std::uint32_t layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide,
                                                const ColliderFilter& only = {});
    // The nearest hit along the ray; triggers are skipped unless asked for. `only`, when given,
    // keeps just the colliders it accepts (a beam passes through the tank that fired it).
    static std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kMaxRayDistance,
                                             std::uint32_t layerMask = kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::Ignore,
                                             const ColliderFilter& only = {});
};

} // namespace ta
