// Press feedback for the start menu's buttons: a pressed button shrinks to 0.9 over 0.2 s and its
// release grows it back to its resting scale; the buy buttons click when sound is on.
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace ta {

class AudioSource;
class Button;
class RectTransform;
class Transform;

class AnimManagerStartScene : public Component {
public:
    static constexpr float kPressedScale = 0.9f;
    static constexpr double kTweenSeconds = 0.2;

    AnimManagerStartScene() { instance = this; }
    inline static Ref<AnimManagerStartScene> instance;
    static AnimManagerStartScene* Instance() { return instance.get(); }

    // --- scene data ---
    Ref<AudioSource> audioBtn;
    glm::vec3 firstValue{1.0f};  // the resting scale of the button pressed last

    void ClickAnimDown(RectTransform& btn);
    void ClickAnimUp(RectTransform& btn);

    // --- our own steps ---
    static bool isBuyButton(const std::string& name);
    // Binds a button's press and release to the two above (once per button).
    void watch(Button& button);
    // Every button under `root`, active or not, except the map carousel's panes, whose scale the
    // carousel owns.
    void watchAll(Transform& root);
    size_t watchedCount() const { return watched_.size(); }

    void start() override;
    // Buttons made after the start (a shop's rows, a rebuilt grid) are bound at their first press.
    void update() override;
    void onDestroy() override;

private:
    // What one button keeps: the scale it rests at, taken at its first press, so that a press
    // during a running tween never takes a half-shrunk scale for the resting one.
    struct Pressed {
        Ref<Transform> button;
        glm::vec3 resting{1.0f};
        TweenHandle tween;
    };
    Pressed& pressedEntry(Transform& button);
    void tweenTo(Pressed& entry, const glm::vec3& to);
    void forgetDestroyed();
    bool watching(const Button& button) const;

    std::vector<Pressed> pressed_;
    std::vector<Ref<Button>> watched_;
};

} // namespace ta
