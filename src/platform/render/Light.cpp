/*
 * Keeps a light registered with the RenderWorld while it is enabled, and reads its direction from
 * the transform on each call.
 */
#include "platform/render/Light.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/RenderWorld.h"

namespace ta {

void Light::setIntensity(float intensity) {
    // Zero is allowed; NaN fails the comparison and is refused with the negatives.
    if (!(intensity >= 0)) {
        Log::warn("render", "light intensity {} refused", intensity);
        return;
    }
    intensity_ = intensity;
}

glm::vec3 Light::direction() const { return transform().forward(); }

void Light::onEnable() { engine().service<RenderWorld>().add(this); }
void Light::onDisable() {
    if (auto* world = engine().findService<RenderWorld>()) world->remove(this);
}

} // namespace ta
