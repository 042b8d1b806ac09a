// What the player's cannon writes on a shell it fires, and where a shell keeps its burst.
#pragma once

namespace ta {

class GameObject;
class ParticleSystem;

class PlayerShell {
public:
    // The name of the burst particles' object inside a bullet template.
    static constexpr const char* kParticlesName = "ExplosionParticles";

    // Tags the shell "ShellPlayer" and tells its effect component that the player's tank of
    // type `idTank` fired it.
    static void mark(GameObject& shell, int idTank);
    // The burst particles: the effect component's own when it has them, else the template's
    // child of that name; null without either.
    static ParticleSystem* explosionParticles(GameObject& shell);
};

} // namespace ta
