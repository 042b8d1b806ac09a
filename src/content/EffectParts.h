// The parts the skill templates and markers are built from: unlit meshes that cast no shadow, flat
// rings, open hoops, looping particle emitters and an object's own looping sound.
#pragma once
#include <glm/glm.hpp>

#include "platform/render/MeshKind.h"

namespace ta {

class GameObject;
class ParticleSystem;

class EffectParts {
public:
    // A child mesh at a local place and scale, in a flat colour that reads the same in any light.
    static GameObject* mesh(GameObject& parent, const char* name, MeshKind kind, const glm::vec4& color,
                            const glm::vec3& at, const glm::vec3& scale);
    // A flat ring lying in the object's horizontal plane.
    static void flatRing(GameObject& parent, const char* name, const glm::vec4& color, float diameter, float y);
    // A thin open hoop in the horizontal plane, made of short bars, with nothing in its middle:
    // what lies inside stays in sight. Sizes in the parent's units.
    static GameObject* hoop(GameObject& parent, const char* name, const glm::vec4& color, float diameter,
                            float thickness, float y);
    // A child emitter that loops for as long as its object lives; sizes and speeds in world units.
    static ParticleSystem* emitter(GameObject& parent, const char* name, const glm::vec4& color, float size,
                                   float speed, float rate, float lifetime);
    // A looping sound on the object itself, for the skills' sound loop rule.
    static void loopSound(GameObject& root, const char* clip);
};

} // namespace ta
