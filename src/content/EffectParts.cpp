/*
 * Makes small building blocks for effects and hangs them on an existing object. Rings and hoops
 * are put together from the same unlit mesh helper, so they share its look and its lack of shadow.
 * Meshes, hoops and emitters become children, while a looping sound goes on the object itself.
 */
#include "content/EffectParts.h"

#include <cmath>
#include <string>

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

// The ring is a filled cylinder squashed to a height scale of 0.02. The y offset lets a caller
// stack several without their faces coinciding.
void EffectParts::flatRing(GameObject& parent, const char* name, const glm::vec4& color, float diameter, float y) {
    mesh(parent, name, MeshKind::Cylinder, color, {0, y, 0}, {diameter, 0.02f, diameter});
}

namespace {
constexpr int kHoopBars = 20;
constexpr float kPi = 3.14159265f;
} // namespace

// The bars are the sides of a 20-sided polygon drawn around the circle, lengthened by 5 percent.
// For diameter 3 a side is 2 * 1.5 * tan(9 degrees), about 0.475, and the bar about 0.499. The
// holder carries the height, so moving it moves the whole hoop.
GameObject* EffectParts::hoop(GameObject& parent, const char* name, const glm::vec4& color, float diameter,
                              float thickness, float y) {
    GameObject* holder = parent.engine().createObject(name, &parent.transform());
    holder->transform().setLocalPosition({0, y, 0});
    const float radius = diameter * 0.5f;
    // Each bar a little longer than its share of the circle, so the hoop shows no gaps.
    const float bar = 2.0f * radius * std::tan(kPi / kHoopBars) * 1.05f;
    for (int i = 0; i < kHoopBars; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / kHoopBars;
        // Bar 0 lies at +z with its length along x. Bar 5 is at 90 degrees, on +x, and the same
        // turn about y, given in degrees, lays it along the circle again.
        GameObject* piece = mesh(*holder, name, MeshKind::Box, color,
                                 {radius * std::sin(angle), 0, radius * std::cos(angle)}, {bar, thickness, thickness});
        piece->transform().setLocalEulerAngles({0, angle * 180.0f / kPi, 0});
    }
    return holder;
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
    // The particle size is also the radius they start from, so a bigger particle comes from a
    // wider source. About rate * lifetime particles are alive at once: 30 a second for 0.4 seconds
    // gives 12.
    p->shape().radius = size;
    return p;
}

void EffectParts::loopSound(GameObject& root, const char* clip) { root.addComponent<AudioSource>(clip, true); }

} // namespace ta
