// A snowball of the snow arena. For its first 1.5 s it is solid and rolls: it bursts, silently,
// only when it rolls into a tank, hurting that tank's side; after that it is a trigger that
// bursts, with its sound, on any contact. Competitors take the player's damage.
#pragma once
#include "maps/HazardBlast.h"

namespace ta {

class SnowBallTrap7 : public HazardBlast {
public:
    static constexpr float kSolidSeconds = 1.5f;

    Ref<GameObject> assetsNT;  // the effects container, found at start
    float timeTrigger = 0;

    SnowBallTrap7();

    bool solid() const { return solid_; }

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void setSolid(bool solid);

    bool solid_ = true;
};

} // namespace ta
