// The ten bullet templates, one per bullet type, each with its effect component (FxBullet1 to
// FxBullet10), a trigger collider, a body without gravity and its burst particles.
#pragma once
#include <vector>

#include "platform/Prefab.h"

namespace ta {

class BulletTemplates {
public:
    static constexpr int kTypes = 10;
    static constexpr const char* kParticlesName = "ExplosionParticles";

    // The template of bullet type 0..9; type 0's for anything else, with a warning.
    static Prefab bullet(int type);
    static std::vector<Prefab> all();
};

} // namespace ta
