// Puts a tank down at a teleport's landing point. A tank that is gone or out of play stays where
// it is. A driven body is put there once more in the next physics step, after the tank's own
// movement has aimed its step from where the body was. A tank with a navigation agent (a
// competitor) lands on the nearest point of its mesh through a warp of the agent, which tells
// its movement to plan its paths afresh from there.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class NavMeshAgent;
class Rigidbody;
class Transform;

class TeleportLanding : public Component {
public:
    // How far from the landing point a tank on a navigation mesh looks for the mesh.
    static constexpr float kLandingSearch = 20.0f;

    glm::vec3 landing{0.0f};

    static void land(Transform& tank, const glm::vec3& point);

    void fixedUpdate() override;

private:
    static bool landOnMesh(Transform& tank, NavMeshAgent& agent, const glm::vec3& point);

    Ref<Rigidbody> body_;
    bool done_ = false;
};

} // namespace ta
