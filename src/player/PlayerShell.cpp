/*
 * Writes the shooter's identity into whichever effect component a shell carries, and finds the
 * shell's burst particles. A shell with neither component is left unmarked, apart from the tag
 * that mark sets first.
 */
#include "player/PlayerShell.h"

#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "projectiles/BulletDamage.h"
#include "projectiles/FxBullet.h"
#include "state/Tags.h"

namespace ta {

namespace {
// Serves both component types, which share these field names. A false boss flag is not written, so
// a value already set on the component survives.
template <class Fx>
void markEffect(Fx& fx, const BulletShooter& shooter) {
    fx.isPlayer = shooter.isPlayer;
    fx.idTank = shooter.idTank;
    if (shooter.bossBullet) fx.bossBullet = true;
}
} // namespace

void PlayerShell::mark(GameObject& shell, int idTank) {
    shell.setTag(Tags::kShellPlayer);
    markShooter(shell, {true, idTank, false});
}

void PlayerShell::markShooter(GameObject& shell, const BulletShooter& shooter) {
    if (auto* bullet = shell.getComponent<ExplosiveBullet>()) markEffect(*bullet, shooter);
    if (auto* beam = shell.getComponent<FxBullet3>()) markEffect(*beam, shooter);
}

ParticleSystem* PlayerShell::explosionParticles(GameObject& shell) {
    if (auto* bullet = shell.getComponent<ExplosiveBullet>())
        if (ParticleSystem* own = bullet->m_ExplosionParticles.get()) return own;
    // Reached also when the bullet component exists but holds no particles.
    Transform* child = shell.transform().find(kParticlesName);
    return child ? child->gameObject().getComponent<ParticleSystem>() : nullptr;
}

} // namespace ta
