// Every object an arena hazard makes carries one: it counts the object in the hazard tally while
// it lives and, for launched objects, removes it once it has flown too long or fallen below the
// floor, so objects that leave the arena never pile up. Objects that hit as their rules say are
// gone long before either limit.
#pragma once
#include "platform/Component.h"

namespace ta {

class HazardPiece : public Component {
public:
    static constexpr float kKillHeight = -10.0f;  // world height below the floor

    // Seconds after which a launched object is removed whatever it does; 0 for objects whose
    // controller removes them (towers' beams, fires, planes).
    float safetyLifetime = 0.0f;

    void awake() override;
    void update() override;
    void onDestroy() override;

protected:
    // Removes the object at the end of the frame, once.
    void removeSelf();

private:
    float age_ = 0.0f;
    bool counted_ = false;
};

} // namespace ta
