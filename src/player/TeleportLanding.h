// Puts a tank down at a teleport's landing point. A tank that is gone or out of play stays where
// it is. A driven body is put there once more in the next physics step, after the tank's own
// movement has aimed its step from where the body was; a competitor's navigation agent is warped
// to the nearest point of the mesh, so that its paths start from the landing point.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class Rigidbody;
class Transform;

class TeleportLanding : public Component {
public:
    glm::vec3 landing{0.0f};

    static void land(Transform& tank, const glm::vec3& point);

    void fixedUpdate() override;

private:
    Ref<Rigidbody> body_;
    bool done_ = false;
};

} // namespace ta
