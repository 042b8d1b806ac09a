// Drives the player's tank in a headless battle through the inputs a person uses: the
// "Horizontal1"/"Vertical1" axes towards the nearest competitor, keeping to the range of the
// tank's bullets and circling there, the fire button held down with a pointer, and a tap on a
// skill button whenever its slot is ready and a competitor is within reach.
#pragma once
#include <glm/glm.hpp>

namespace ta {

class BattleSeam;
class Engine;
class Transform;

class Autopilot {
public:
    static constexpr int kPointerId = 41;
    static constexpr float kArenaLimit = 19.0f;   // turn back inside this half size
    static constexpr double kCircleSeconds = 4.0;  // circling flips direction this often
    static constexpr int kSkillPointerId = 42;     // a second finger, while the first holds fire
    static constexpr float kSkillReach = 1.5f;     // of the engage distance

    explicit Autopilot(Engine& engine) : engine_(engine) {}
    ~Autopilot();

    // Sets the inputs for the coming frame.
    void beforeFrame();
    // Lets go of the fire button and the axes.
    void release();

    // Where to go from `from`, fighting a target at `target` with bullets that reach `range`:
    // closer when too far, back when too near, around it in between; then inwards near a wall.
    static glm::vec2 steering(const glm::vec3& from, const glm::vec3& target, float range, bool clockwise);
    // How near the tank of each type wants to be to hit with its bullets.
    static float engageDistance(int type);

private:
    Transform* nearestCompetitor(const BattleSeam& battle, const glm::vec3& from) const;
    void holdFire(const BattleSeam& battle);
    void releaseFire();
    // Lifts the finger of last frame's skill tap, or taps the first ready skill button.
    void tapSkill(bool competitorInReach);

    Engine& engine_;
    bool firing_ = false;
    glm::vec2 firePoint_{0.0f};
    bool skillDown_ = false;
    glm::vec2 skillPoint_{0.0f};
};

} // namespace ta
