// A directional light: shines along its transform's forward axis, everywhere at once.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace ta {

class Light : public Component {
public:
    const glm::vec3& color() const { return color_; }
    void setColor(const glm::vec3& rgb) { color_ = rgb; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity);
    bool castsShadows() const { return shadows_; }
    void setCastsShadows(bool on) { shadows_ = on; }
    // World direction the light travels in (the transform's forward).
    glm::vec3 direction() const;

    void onEnable() override;
    void onDisable() override;

private:
    glm::vec3 color_{1.0f, 0.96f, 0.84f};
    float intensity_ = 1.0f;
    bool shadows_ = true;
};

} // namespace ta
