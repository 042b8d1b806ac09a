// The autopilot at the controls of a windowed battle: each frame, right after the input
// snapshot and before the UI delivers the pointer events, it sets the inputs a person would.
#pragma once
#include "app/Autopilot.h"
#include "platform/EngineService.h"
#include "platform/ui/EventSystem.h"

namespace ta {

class AutopilotDriver : public EngineService {
public:
    explicit AutopilotDriver(Engine& engine) : pilot_(engine) {}
    // Before the UI events, so that its press on the fire button lands in the same frame.
    int priority() const override { return EventSystem::kPriority - 1; }
    void processInput(Engine&) override { pilot_.beforeFrame(); }

private:
    Autopilot pilot_;
};

} // namespace ta
