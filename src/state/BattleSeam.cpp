/*
 * Keeps track of the running battle in two file-wide variables, a handle to the owning controller
 * and a plain pointer to its seam. publish sets both and withdraw clears both. The static
 * shorthands go through current(), so they yield null or an empty span when no battle runs.
 */
#include "state/BattleSeam.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace ta {

namespace {
// The owner's handle turns null when the controller is destroyed, so a battle that never
// withdrew is never reached through a dangling pointer.
Ref<Component> gOwner;
BattleSeam* gSeam = nullptr;
} // namespace

BattleSeam* BattleSeam::current() { return gOwner ? gSeam : nullptr; }

GameObject* BattleSeam::currentEffectsContainer() {
    BattleSeam* battle = current();
    return battle ? battle->effectsContainer() : nullptr;
}

std::span<const Ref<Transform>> BattleSeam::currentTargetList() {
    BattleSeam* battle = current();
    return battle ? battle->targetList() : std::span<const Ref<Transform>>{};
}

Camera* BattleSeam::currentArenaCamera() {
    BattleSeam* battle = current();
    return battle ? battle->arenaCamera() : nullptr;
}

void BattleSeam::publish(Component& owner) {
    gOwner = &owner;
    gSeam = this;
}

void BattleSeam::withdraw() {
    // A new battle may publish before the old one withdraws; the late call must then leave the
    // newer battle in place.
    if (gSeam != this) return;
    gOwner.reset();
    gSeam = nullptr;
}

Transform* BattleSeam::playerTank() const {
    Transform* container = playerTankContainer();
    return container ? container->child(0) : nullptr;
}

Image* BattleSeam::reloadImage() const {
    GameObject* button = fireButton();
    Transform* first = button ? button->transform().child(0) : nullptr;
    return first ? first->gameObject().getComponent<Image>() : nullptr;
}

} // namespace ta
