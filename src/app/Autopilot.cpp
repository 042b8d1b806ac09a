/*
 * Turns the state of the battle into one frame's axis values and pointer events. Each call of
 * beforeFrame looks up the player's tank and the nearest competitor afresh, steers, holds the fire
 * button and then considers a skill tap; when either tank is missing it lets go of everything
 * instead. Two flags record which of the two pointers is down, so that a press is sent once and
 * its lift goes to the same point.
 */
#include "app/Autopilot.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerSkills.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {
constexpr const char* kHorizontal = "Horizontal1";
constexpr const char* kVertical = "Vertical1";
// A little inside each bullet type's reach (speed times flight time, plus the barrel).
constexpr std::array<float, 10> kEngage{8.0f, 6.0f, 5.0f, 7.0f, 5.0f, 7.0f, 7.0f, 8.0f, 10.0f, 9.0f};
constexpr float kTooNear = 0.6f;  // of the engage distance
} // namespace

// The release goes through engine_, so the engine must outlive the autopilot.
Autopilot::~Autopilot() { release(); }

// A type outside the table gets the distance of type 0.
float Autopilot::engageDistance(int type) {
    return type >= 0 && type < static_cast<int>(kEngage.size()) ? kEngage[static_cast<size_t>(type)] : kEngage[0];
}

// Works on the ground plane: the y of the result is the world's z. With range 8, a target at 10 is
// approached straight, one at 6 is circled, and one at 4 (under 0.6 x 8 = 4.8) is backed away from
// with half a step sideways.
glm::vec2 Autopilot::steering(const glm::vec3& from, const glm::vec3& target, float range, bool clockwise) {
    glm::vec2 toTarget{target.x - from.x, target.z - from.z};
    const float d = glm::length(toTarget);
    glm::vec2 way{0.0f};
    // On the very same spot there is no direction to normalise, and the tank stays put unless a
    // wall turns it.
    if (d > 0) {
        toTarget /= d;
        const glm::vec2 around = clockwise ? glm::vec2(toTarget.y, -toTarget.x) : glm::vec2(-toTarget.y, toTarget.x);
        if (d > range) way = toTarget;
        else if (d < range * kTooNear) way = -toTarget + around * 0.5f;
        else way = around;
    }
    // The wall overrides one component and leaves the other: at x = 19.5 the tank heads for -x
    // wherever the target is, still moving along z.
    if (std::abs(from.x) > kArenaLimit) way.x = from.x > 0 ? -1.0f : 1.0f;
    if (std::abs(from.z) > kArenaLimit) way.y = from.z > 0 ? -1.0f : 1.0f;
    return way;
}

void Autopilot::beforeFrame() {
    BattleSeam* battle = BattleSeam::current();
    Transform* player = battle ? battle->playerTank() : nullptr;
    if (!player || !player->gameObject().activeInHierarchy()) {
        release();
        return;
    }
    const glm::vec3 at = player->position();
    Transform* target = nearestCompetitor(*battle, at);
    if (!target) {
        release();
        return;
    }
    // The quotient is truncated: seconds 0 to 4 circle clockwise, 4 to 8 the other way.
    const bool clockwise = static_cast<long long>(engine_.time().time / kCircleSeconds) % 2 == 0;
    const glm::vec2 way = steering(at, target->position(), engageDistance(GeneralScript::chooseTanks), clockwise);
    Input& input = engine_.input();
    input.setAxisOverride(kHorizontal, way.x);
    input.setAxisOverride(kVertical, way.y);
    holdFire(*battle);
    const float reach = engageDistance(GeneralScript::chooseTanks) * kSkillReach;
    tapSkill(glm::distance(at, target->position()) <= reach);
}

void Autopilot::tapSkill(bool competitorInReach) {
    // The lift comes before the reach test, so the finger goes up one call after the press even if
    // the competitor has gone.
    if (skillDown_) {
        engine_.input().pushPointer({kSkillPointerId, PointerPhase::Up, skillPoint_});
        skillDown_ = false;
        return;
    }
    PlayerSkills* skills = PlayerSkills::Instance();
    if (!competitorInReach || !skills) return;
    for (const Skill& slot : skills->skills) {
        if (!slot.ready() || !slot.button) continue;
        skillPoint_ = rectTransformOf(slot.button->gameObject()).screenRect().center();
        engine_.input().pushPointer({kSkillPointerId, PointerPhase::Down, skillPoint_});
        skillDown_ = true;
        return;
    }
}

Transform* Autopilot::nearestCompetitor(const BattleSeam& battle, const glm::vec3& from) const {
    Transform* competitors = battle.competitorContainer();
    if (!competitors) return nullptr;
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Transform* c : competitors->children()) {
        // A competitor already marked for destruction is no longer a target.
        if (!c->gameObject().activeInHierarchy() || c->gameObject().destroyPending()) continue;
        const float d = glm::distance(c->position(), from);
        if (d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

void Autopilot::holdFire(const BattleSeam& battle) {
    GameObject* button = battle.fireButton();
    if (firing_ || !button) return;
    // A press on the button's centre, as a thumb would make it; it stays down until released.
    firePoint_ = rectTransformOf(*button).screenRect().center();
    engine_.input().pushPointer({kPointerId, PointerPhase::Down, firePoint_});
    firing_ = true;
}

void Autopilot::releaseFire() {
    if (!firing_) return;
    engine_.input().pushPointer({kPointerId, PointerPhase::Up, firePoint_});
    firing_ = false;
}

// Can be called repeatedly: the flags keep a second Up from being sent.
void Autopilot::release() {
    releaseFire();
    if (skillDown_) engine_.input().pushPointer({kSkillPointerId, PointerPhase::Up, skillPoint_});
    skillDown_ = false;
    engine_.input().clearAxisOverride(kHorizontal);
    engine_.input().clearAxisOverride(kVertical);
}

} // namespace ta
