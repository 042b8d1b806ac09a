// The service layer's objects, added by every scene: the bridge object with the services that
// start once a run (adverts, remote setting, push, social), and the scene's own sharing,
// promotion banner and screenshot key with the little UI they draw.
#pragma once

namespace ta {

class Engine;

class ServiceObjects {
public:
    static constexpr const char* kBridgeName = "KIVBridge";
    static constexpr const char* kSceneServicesName = "KIVServices";
    static constexpr int kSortOrder = 90;  // over the game's screens

    static void build(Engine& engine);
};

} // namespace ta
