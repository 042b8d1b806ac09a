#include "player/PlayerShell.h"

#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "projectiles/FxBullet.h"
#include "state/Tags.h"

namespace ta {

void PlayerShell::mark(GameObject& shell, int idTank) {
    shell.setTag(Tags::kShellPlayer);
    if (auto* bullet = shell.getComponent<ExplosiveBullet>()) {
        bullet->isPlayer = true;
        bullet->idTank = idTank;
    }
    if (auto* beam = shell.getComponent<FxBullet3>()) {
        beam->isPlayer = true;
        beam->idTank = idTank;
    }
}

ParticleSystem* PlayerShell::explosionParticles(GameObject& shell) {
    if (auto* bullet = shell.getComponent<ExplosiveBullet>())
        if (ParticleSystem* own = bullet->m_ExplosionParticles.get()) return own;
    Transform* child = shell.transform().find(kParticlesName);
    return child ? child->gameObject().getComponent<ParticleSystem>() : nullptr;
}

} // namespace ta
