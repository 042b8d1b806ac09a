/*
 * Builds small effect pieces under a caller's object. mesh and emitter each create a named child
 * of the parent and return a pointer, so the caller can go on configuring it; flatRing goes
 * through mesh, while loopSound adds its component to the given object itself.
 */
#include "content/EffectParts.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"

namespace ta {

GameObject* EffectParts::mesh(GameObject& parent, const char* name, MeshKind kind, const glm::vec4& color,
                              const glm::vec3& at, const glm::vec3& scale) {
    GameObject* o = parent.engine().createObject(name, &parent.transform());
    o->transform().setLocalPosition(at);
    o->transform().setLocalScale(scale);
    Material m(name, color);
    m.setUnlit(true);
    o->addComponent<MeshRenderer>(kind, m)->setCastsShadows(false);
    return o;
}

void EffectParts::flatRing(GameObject& parent, const char* name, const glm::vec4& color, float diameter, float y) {
    // Scaling y to 0.02 flattens the cylinder to a thin plate; the diameter is in the parent's
    // local units, so it grows with the parent's scale.
    mesh(parent, name, MeshKind::Cylinder, color, {0, y, 0}, {diameter, 0.02f, diameter});
}

ParticleSystem* EffectParts::emitter(GameObject& parent, const char* name, const glm::vec4& color, float size,
                                     float speed, float rate, float lifetime) {
    GameObject* o = parent.engine().createObject(name, &parent.transform());
    ParticleSystem* p = o->addComponent<ParticleSystem>();
    p->main().looping = true;
    p->main().duration = 1.0f;
    p->main().startColor = color;
    p->main().startSize = size;
    p->main().startSpeed = speed;
    p->main().startLifetime = lifetime;
    p->emission().rateOverTime = rate;
    // The spawn radius follows the particle size: size 0.5 also gives radius 0.5.
    p->shape().radius = size;
    return p;
}

void EffectParts::loopSound(GameObject& root, const char* clip) { root.addComponent<AudioSource>(clip, true); }

} // namespace ta
