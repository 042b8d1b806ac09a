// The rules of the lasting skills that the player's skill slots and the competitors' cannons both
// run on their own tanks: where the shields and the speed effects go, the timer
// that ends a lasting skill, and the enlarge skill's growing, effects and shrinking. Each twin
// keeps its own flags and timers and hands them in.
#pragma once
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class GameObject;
class Transform;

class LastingSkillRules {
public:
    static constexpr float kEnlargeSeconds = 5.0f;
    static constexpr float kZoomOutAt = 3.9f;
    // Tank roots are built at kNormalScale; the enlarge skill grows the tank to kEnlargedScale and
    // puts it back to kNormalScale (not to whatever it had: a boss comes back smaller).
    static constexpr float kNormalScale = 6.0f;
    static constexpr float kEnlargedScale = 7.0f;
    // Effects placed on the tank, at these local scales of the tank.
    static constexpr float kShieldScale = 0.6f;
    static constexpr float kShieldHeight = 0.1f;
    static constexpr float kSpeedTrailScale = 0.3f;
    static constexpr float kZoomInScale = 0.2f;
    static constexpr float kZoomOutScale = 0.25f;

    // The enlarge skill's state, the twin's own fields.
    struct Enlarge {
        bool& on;
        float& timer;
        bool& checkZoomIn;
        bool& checkZoomOut;
        Ref<Transform>& zoomIn;
        Ref<Transform>& zoomOut;
    };

    // A shield on the tank, a little above its centre; null without a template.
    static GameObject* placeShield(const Prefab& prefab, Transform& tank);
    // Dust trails at the tank's "DustTrailLeft" and "DustTrailRight" and a trail round it.
    static void placeSpeedEffects(const Prefab& dust, const Prefab& trail, Transform& tank);
    // Counts a lasting skill's time while its flag is up; at `seconds` lowers the flag, restarts
    // the timer and says so.
    static bool timeOut(bool& flag, float& timer, float seconds);
    // One frame of the enlarge skill while its flag is up: the tank (and a turret that has left
    // it) at the enlarged scale with the zoom-in effect, the zoom-out effect from kZoomOutAt, and
    // at kEnlargeSeconds the effects gone and the normal scale back. Either transform may be null.
    static void stepEnlarge(const Enlarge& state, Transform* tank, Transform* turret, const Prefab& zoomInTemplate,
                            const Prefab& zoomOutTemplate);

private:
    static GameObject* placeOnTank(const Prefab& prefab, Transform& tank, float localScale);
    static void endEnlarge(const Enlarge& state, Transform* tank, Transform* turret);
    static void setScale(Transform* t, float scale);
    static void destroyChild(Transform* tank, const char* name);
};

} // namespace ta
