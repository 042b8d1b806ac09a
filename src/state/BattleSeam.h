// The running battle as the tanks, shells and cameras see it. The deathmatch, campaign and demo
// controllers implement this and publish it while they live, so that nothing below the battle
// layer names a controller or picks one by the battle mode.
#pragma once
#include <span>

#include "platform/Ref.h"

namespace ta {

class Camera;
class Component;
class GameObject;
class Image;
class Transform;

class BattleSeam {
public:
    // The battle published last whose controller still lives; null outside a battle.
    static BattleSeam* current();
    // Shorthands on the current battle: null, or an empty list, outside a battle.
    static GameObject* currentEffectsContainer();
    static std::span<const Ref<Transform>> currentTargetList();
    static Camera* currentArenaCamera();

    // The container whose first child is the player's tank; null in a battle without one.
    virtual Transform* playerTankContainer() const = 0;
    virtual Transform* competitorContainer() const = 0;
    // One weak entry per tank the battle holds: the player's tank first, then the competitors
    // (the demo battle: its competitors only). Entries read null once their tank is gone.
    virtual std::span<const Ref<Transform>> targetList() const = 0;
    virtual Camera* arenaCamera() const = 0;
    // A brief shake of the arena camera, for a hit on the player's tank.
    virtual void shakeCamera() = 0;
    // The fire button, whose first child's image shows the reload; null without one.
    virtual GameObject* fireButton() const = 0;
    // Where shells and the effects they leave behind go.
    virtual GameObject* effectsContainer() const = 0;
    // What the running battle does when the chest shop it opened returns to it.
    virtual void backFromShop() {}

    // The first child of the player's container, or null.
    Transform* playerTank() const;
    // The image on the fire button's first child, or null.
    Image* reloadImage() const;

protected:
    BattleSeam() = default;
    ~BattleSeam() = default;
    BattleSeam(const BattleSeam&) = delete;
    BattleSeam& operator=(const BattleSeam&) = delete;

    // The controller `owner` (the component that is this seam) becomes the running battle until
    // it withdraws or is destroyed; the last one published wins.
    void publish(Component& owner);
    // Ends this battle's term, if it is still the running one.
    void withdraw();
};

} // namespace ta
