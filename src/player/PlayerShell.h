// What the cannons write on a shell they fire, and where a shell keeps its burst.
#pragma once

namespace ta {

class GameObject;
class ParticleSystem;
struct BulletShooter;

class PlayerShell {
public:
    // The name of the burst particles' object inside a bullet template.
    static constexpr const char* kParticlesName = "ExplosionParticles";

    // Tags the shell "ShellPlayer" and tells its effect component that the player's tank of
    // type `idTank` fired it.
    static void mark(GameObject& shell, int idTank);
    // Tells the shell's effect component (a bullet's or a beam's) who fired it, before its start
    // fixes the damage from that. A boss flag is only ever raised.
    static void markShooter(GameObject& shell, const BulletShooter& shooter);
    // The burst particles: the effect component's own when it has them, else the template's
    // child of that name; null without either.
    static ParticleSystem* explosionParticles(GameObject& shell);
};

} // namespace ta
