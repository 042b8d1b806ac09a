// The social SDK at start: initialise it (or report the activation when it already is), and stop
// the game's clock while the SDK's own screens cover it. Its callbacks are handled on the main
// thread every frame, not every fixed step: a hidden game's clock is stopped, so no fixed step
// would ever bring the "shown" callback through.
#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/outside/MainThreadQueue.h"

namespace ta {

class SocialSdk;

class KIVFB : public Component {
public:
    std::string appId;

    void awake() override;
    void start() override;
    void update() override;

    void InitCallback();
    // The game's time scale from before it was hidden comes back when it is shown.
    void OnHideUnity(bool gameShown);

private:
    SocialSdk& sdk();

    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
    bool hidden_ = false;
    float scaleBeforeHidden_ = 1.0f;
};

} // namespace ta
