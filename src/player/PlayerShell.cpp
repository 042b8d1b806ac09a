#include "player/PlayerShell.h"

#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "projectiles/FxBullet.h"
#include "state/Tags.h"

namespace ta {

namespace {

// The effect components gain their fields as the shells are built; set those they have.
template <class Fx>
void markEffect(GameObject& shell, int idTank) {
    Fx* fx = shell.getComponent<Fx>();
    if (!fx) return;
    if constexpr (requires { fx->isPlayer; }) fx->isPlayer = true;
    if constexpr (requires { fx->idTank; }) fx->idTank = idTank;
}

template <class Fx>
ParticleSystem* effectParticles(GameObject& shell) {
    Fx* fx = shell.getComponent<Fx>();
    if constexpr (requires { fx->m_ExplosionParticles.get(); }) {
        if (fx) return fx->m_ExplosionParticles.get();
    }
    return nullptr;
}

template <class... Fx>
void markAll(GameObject& shell, int idTank) {
    (markEffect<Fx>(shell, idTank), ...);
}

template <class... Fx>
ParticleSystem* firstParticles(GameObject& shell) {
    ParticleSystem* found = nullptr;
    ((found = found ? found : effectParticles<Fx>(shell)), ...);
    return found;
}

} // namespace

void PlayerShell::mark(GameObject& shell, int idTank) {
    shell.setTag(Tags::kShellPlayer);
    markAll<FxBullet1, FxBullet2, FxBullet3, FxBullet4, FxBullet5, FxBullet6, FxBullet7, FxBullet8, FxBullet9,
            FxBullet10>(shell, idTank);
}

ParticleSystem* PlayerShell::explosionParticles(GameObject& shell) {
    if (ParticleSystem* own = firstParticles<FxBullet1, FxBullet2, FxBullet4, FxBullet5, FxBullet6, FxBullet7,
                                             FxBullet8, FxBullet9, FxBullet10>(shell))
        return own;
    Transform* child = shell.transform().find(kParticlesName);
    return child ? child->gameObject().getComponent<ParticleSystem>() : nullptr;
}

} // namespace ta
