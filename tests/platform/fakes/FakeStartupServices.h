// Scriptable push service and social SDK for tests: they record their calls in one list so the
// order shows, and the social SDK fires its callbacks when the test says.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/outside/PushService.h"
#include "platform/outside/SocialSdk.h"

namespace ta::testing {

class FakePush : public PushService {
public:
    std::vector<std::string> calls;
    std::function<void()> openedHandler;
    void startInit(const std::string& appId, const std::string& sender) override {
        calls.push_back("start " + appId + " [" + sender + "]");
    }
    void handleNotificationOpened(std::function<void()> handler) override {
        calls.push_back("opened handler");
        openedHandler = std::move(handler);
    }
    void endInit() override { calls.push_back("end"); }
    void setInFocusDisplay(InFocusDisplay display) override {
        calls.push_back(display == InFocusDisplay::Notification ? "in focus: notification" : "in focus: other");
    }
};

class FakeSocial : public SocialSdk {
public:
    std::vector<std::string> calls;
    bool initialized = false;
    bool initSucceeds = true;
    std::function<void()> onInit;
    std::function<void(bool)> onHide;

    bool isInitialized() const override { return initialized; }
    void init(const std::string& appId, std::function<void()> initDone, std::function<void(bool)> hide) override {
        calls.push_back("init " + appId);
        onInit = std::move(initDone);
        onHide = std::move(hide);
    }
    void activateApp() override { calls.push_back("activate"); }
    // What the SDK does when its initialisation ends.
    void finishInit() {
        initialized = initSucceeds;
        if (onInit) onInit();
    }
};

} // namespace ta::testing
