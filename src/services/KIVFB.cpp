/*
 * Starts the social SDK and freezes the game's clock while the game is hidden. start reports the
 * activation at once or begins the initialisation, whose two callbacks post to queue_. update
 * drains that queue and so runs InitCallback and OnHideUnity.
 */
#include "services/KIVFB.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/outside/OutsideServices.h"
#include "services/ServiceSettings.h"

namespace ta {

SocialSdk& KIVFB::sdk() { return engine().service<OutsideServices>().social(); }

void KIVFB::awake() { appId = ServiceSettings::load().socialAppId; }

void KIVFB::start() {
    if (sdk().isInitialized()) {
        sdk().activateApp();
        return;
    }
    const std::weak_ptr<MainThreadQueue> queue = queue_;
    const Ref<KIVFB> self(this);
    sdk().init(
        appId,
        [queue, self] {
            if (auto q = queue.lock())
                q->post([self] {
                    if (self) self->InitCallback();
                });
        },
        [queue, self](bool shown) {
            if (auto q = queue.lock())
                q->post([self, shown] {
                    if (self) self->OnHideUnity(shown);
                });
        });
}

void KIVFB::update() { queue_->drain(); }

void KIVFB::InitCallback() {
    if (sdk().isInitialized()) sdk().activateApp();
    else Log::info("social", "Failed to initialise the social SDK");
}

void KIVFB::OnHideUnity(bool gameShown) {
    if (!gameShown) {
        // Only the first of several hides saves the scale; a second would save the 0 set below and
        // leave the game frozen. From 0.5, hide, hide, show gives back 0.5.
        if (!hidden_) scaleBeforeHidden_ = Time::timeScale();
        hidden_ = true;
        Time::setTimeScale(0.0f);
        return;
    }
    // A show with no hide before it sets normal speed.
    Time::setTimeScale(hidden_ ? scaleBeforeHidden_ : 1.0f);
    hidden_ = false;
}

} // namespace ta
