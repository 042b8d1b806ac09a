#include "player/FloatingTextScript.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/effects/TextMesh.h"
#include "platform/render/Camera.h"
#include "state/BattleSeam.h"

namespace ta {

namespace {
// Numbers this far apart across the screen, in numbers' heights, stand in different columns.
constexpr float kColumnWidth = 2.5f;
} // namespace

void FloatingTextScript::start() {
    if (Camera* arena = BattleSeam::currentArenaCamera()) cam = arena;
    if (Camera* c = cam.get()) {
        const glm::quat q = c->transform().rotation();
        // Only the turn about the vertical axis, kept as stored rather than renormalised.
        rotCam = glm::quat(q.w, 0.0f, q.y, 0.0f);
    }
    engine().destroy(&gameObject(), destroyTime);
    glm::vec3 local = transform().localPosition() + offSet;
    local += glm::vec3(Random::range(-RandomizeIntensity.x, RandomizeIntensity.x),
                       Random::range(-RandomizeIntensity.y, RandomizeIntensity.y),
                       Random::range(-RandomizeIntensity.z, RandomizeIntensity.z));
    transform().setLocalPosition(local);
    if (const Transform* tank = transform().parent()) fromTank_ = transform().position() - tank->position();
    transform().setRotation(rotCam);
    if (TextMesh* text = gameObject().getComponentInChildren<TextMesh>(true)) startAlpha_ = text->color().a;
    pushUpTheOthers();
}

float FloatingTextScript::stackHeight() const {
    const TextMesh* text = gameObject().getComponentInChildren<TextMesh>(true);
    const float line = text ? text->lineHeight() : 0.0f;
    return line * transform().lossyScale().y * kStackGap;
}

float FloatingTextScript::opacity() const {
    const float left = destroyTime - age_;
    const float ageing = kFadeSeconds > 0 ? std::clamp(left / kFadeSeconds, 0.0f, 1.0f) : 1.0f;
    const float crowding = crowdedOut_ ? std::clamp(1.0f - crowded_ / kCrowdedFadeSeconds, 0.0f, 1.0f) : 1.0f;
    return std::min(ageing, crowding);
}

// The new number takes the lowest place of its column on screen: its own tank's numbers and any
// other that would cover it. Every one above it is raised to keep at least a number's height from
// the one below, so the column stays in the order the hits came. Screen directions are the battle
// camera's (an upright number rises on screen by the camera's tilt), the world's without one.
void FloatingTextScript::pushUpTheOthers() {
    const Camera* c = cam.get();
    const glm::vec3 across = c ? c->transform().right() : glm::vec3(1, 0, 0);
    const glm::vec3 up = c ? c->transform().up() : glm::vec3(0, 1, 0);
    const float rise = std::max(up.y, 0.2f);  // screen height per world height of an upright number
    const glm::vec3 here = transform().position();
    const float gap = stackHeight();
    std::vector<FloatingTextScript*> column;
    for (FloatingTextScript* other : numbersShown()) {
        if (other == this || !other->gameObject().activeInHierarchy()) continue;
        const glm::vec3 there = other->transform().position();
        const bool sameTank = other->transform().parent() == transform().parent();
        const bool inTheWay = std::abs(glm::dot(there - here, across)) < gap * kColumnWidth;
        if ((sameTank || inTheWay) && glm::dot(there - here, up) > -gap * rise) column.push_back(other);
    }
    std::sort(column.begin(), column.end(), [&](const FloatingTextScript* a, const FloatingTextScript* b) {
        return glm::dot(a->transform().position(), up) < glm::dot(b->transform().position(), up);
    });
    float floor = glm::dot(here, up);
    int place = 1;  // this one is the first
    for (FloatingTextScript* other : column) {
        glm::vec3 at = other->transform().position();
        const float height = glm::dot(at, up);
        if (height < floor + gap * rise) {
            const float lift = (floor + gap * rise - height) / rise;
            at.y += lift;
            other->fromTank_.y += lift;
        }
        other->transform().setPosition(at);
        floor = glm::dot(at, up);
        if (++place > kMostInColumn) other->crowdedOut_ = true;
    }
    placed_ = true;
}

// The placed numbers over every tank of the running battle (over this one's tank alone outside a
// battle).
std::vector<FloatingTextScript*> FloatingTextScript::numbersShown() const {
    std::vector<const Transform*> tanks;
    for (const Ref<Transform>& tank : BattleSeam::currentTargetList())
        if (tank) tanks.push_back(tank.get());
    const Transform* own = transform().parent();
    if (own && std::find(tanks.begin(), tanks.end(), own) == tanks.end()) tanks.push_back(own);
    std::vector<FloatingTextScript*> numbers;
    for (const Transform* tank : tanks)
        for (Transform* child : tank->children())
            if (FloatingTextScript* n = child->gameObject().getComponent<FloatingTextScript>(); n && n->placed_)
                numbers.push_back(n);
    return numbers;
}

void FloatingTextScript::update() {
    const float dt = Time::deltaTime();
    // It shows where it landed for its first frame, then rises.
    if (age_ > 0.0f) fromTank_.y += kRiseSpeed * dt;
    followTank();
    age_ += dt;
    if (crowdedOut_) crowded_ += dt;
    if (TextMesh* text = gameObject().getComponentInChildren<TextMesh>(true)) {
        glm::vec4 color = text->color();
        color.a = startAlpha_ * opacity();
        text->setColor(color);
    }
}

void FloatingTextScript::followTank() {
    if (const Transform* tank = transform().parent()) transform().setPosition(tank->position() + fromTank_);
}

void FloatingTextScript::lateUpdate() {
    followTank();
    transform().setRotation(rotCam);
}

} // namespace ta
