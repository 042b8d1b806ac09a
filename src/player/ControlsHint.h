// The controls hint of a player's first battle: it shows how to drive, fire and use skills until
// the player has both driven and fired, and then never again (a key in the stored preferences).
// It only watches: it moves nothing, takes no touch and draws no random number; a headless run
// shows and stores nothing.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class ControlsHint : public Component {
public:
    // Set to 1 once a player has driven and fired.
    static constexpr const char* kLearnedKey = "ControlsHintLearned";

    Ref<GameObject> panel;  // what is shown

    void start() override;
    void update() override;

    bool moved() const { return moved_; }
    bool fired() const { return fired_; }
    // Whether the hint is still to be learned in this battle (it shows while the player's tank is
    // in play).
    bool showing() const { return showing_; }

private:
    bool playerTankActive() const;
    bool playerDrives() const;
    bool playerFires() const;
    void finish(bool remember);

    bool moved_ = false;
    bool fired_ = false;
    bool showing_ = false;
};

} // namespace ta
