// The social SDK of a game without one: it never initialises, its init callback says so at once.
#pragma once
#include "platform/outside/SocialSdk.h"

namespace ta {

class OfflineSocial : public SocialSdk {
public:
    bool isInitialized() const override { return false; }
    void init(const std::string&, std::function<void()> onInit, std::function<void(bool)>) override {
        if (onInit) onInit();
    }
    void activateApp() override {}
};

} // namespace ta
