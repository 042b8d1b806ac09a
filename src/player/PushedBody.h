// Gives a body that a push shot braked its own drag back a short while later, so that a pushed
// tank is slowed down after the push but not for the rest of the battle.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class Rigidbody;

class PushedBody : public Component {
public:
    static constexpr float kRecoverySeconds = 0.5f;

    float drag = 0;         // the body's own, from before the first push
    float angularDrag = 0;
    float time = 0;         // since the last push

    // Notes the body's own drag before a push changes it; a body pushed again while it recovers
    // keeps the drag of before its first push and recovers from the last.
    static void remember(Rigidbody& body);

    void update() override;

private:
    Ref<Rigidbody> body_;
    bool restored_ = false;
};

} // namespace ta
