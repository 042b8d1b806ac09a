#include "player/FloatingTextScript.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/effects/TextMesh.h"
#include "platform/render/Camera.h"
#include "state/BattleSeam.h"

namespace ta {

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
    transform().setRotation(rotCam);
    if (TextMesh* text = gameObject().getComponentInChildren<TextMesh>(true)) startAlpha_ = text->color().a;
    pushUpTheOthers();
    placed_ = true;
}

float FloatingTextScript::stackHeight() const {
    const TextMesh* text = gameObject().getComponentInChildren<TextMesh>(true);
    const float line = text ? text->lineHeight() : 0.0f;
    return line * transform().localScale().y * kStackGap;
}

float FloatingTextScript::opacity() const {
    const float left = destroyTime - age_;
    return kFadeSeconds > 0 ? std::clamp(left / kFadeSeconds, 0.0f, 1.0f) : 1.0f;
}

// The new number takes the lowest place; every live one above it keeps at least a number's
// height from the one below, so the column stays in the order the hits came.
void FloatingTextScript::pushUpTheOthers() {
    Transform* parent = transform().parent();
    if (!parent) return;
    std::vector<Transform*> others;
    for (Transform* child : parent->children()) {
        if (child == &transform() || !child->gameObject().activeInHierarchy()) continue;
        const FloatingTextScript* number = child->gameObject().getComponent<FloatingTextScript>();
        if (number && number->placed_) others.push_back(child);
    }
    std::sort(others.begin(), others.end(),
              [](const Transform* a, const Transform* b) { return a->localPosition().y < b->localPosition().y; });
    float floor = transform().localPosition().y;
    const float gap = stackHeight();
    for (Transform* other : others) {
        glm::vec3 at = other->localPosition();
        at.y = std::max(at.y, floor + gap);
        other->setLocalPosition(at);
        floor = at.y;
    }
}

void FloatingTextScript::update() {
    const float dt = Time::deltaTime();
    // It shows where it landed for its first frame, then rises.
    if (age_ > 0.0f) {
        glm::vec3 at = transform().localPosition();
        at.y += kRiseSpeed * dt;
        transform().setLocalPosition(at);
    }
    age_ += dt;
    if (TextMesh* text = gameObject().getComponentInChildren<TextMesh>(true)) {
        glm::vec4 color = text->color();
        color.a = startAlpha_ * opacity();
        text->setColor(color);
    }
}

void FloatingTextScript::lateUpdate() { transform().setRotation(rotCam); }

} // namespace ta
