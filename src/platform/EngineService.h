// A service plugged into the frame order (physics, UI events, tweens, rendering, audio).
// The engine calls each hook at its one place in Engine::frame, services in priority order.
#pragma once

namespace ta {

class Engine;

class EngineService {
public:
    virtual ~EngineService() = default;
    virtual int priority() const { return 0; }
    virtual void processInput(Engine&) {}           // step 1, after the input snapshot
    virtual void fixedStep(Engine&, double) {}      // step 2, after fixedUpdate and fixed-step sequences
    virtual void advance(Engine&, double) {}        // step 4, after sequences and delayed calls
    virtual void render(Engine&) {}                 // step 5, after lateUpdate
    virtual void beforeSceneUnload(Engine&) {}
};

} // namespace ta
