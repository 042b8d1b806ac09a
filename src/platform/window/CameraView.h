// What the passes need to know about the camera they draw for, worked out once per camera.
#pragma once
#include <glm/glm.hpp>

namespace ta {

class Camera;

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    // Whether a face seen from outside winds clockwise on screen. Our meshes wind
    // counter-clockwise by the right-hand rule; a left-handed camera shows them clockwise.
    bool frontFacesClockwise = true;

    static CameraView of(const Camera& camera);
    // The same test for any view and projection, sampled at a point in front of the eye.
    static bool outwardFacesClockwise(const glm::mat4& viewProjection, const glm::vec3& eye, const glm::vec3& forward,
                               float distance);
};

} // namespace ta
