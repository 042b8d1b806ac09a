// The identifiers of the outside services, read from the stored preferences so that a build or
// a player's machine can set its own; absent keys give the defaults below.
#pragma once
#include <string>

namespace ta {

struct ServiceSettings {
    static constexpr const char* kAdAppIdKey = "AdAppId";
    static constexpr const char* kBannerIdKey = "AdBannerId";
    static constexpr const char* kInterstitialIdKey = "AdInterstitialId";
    static constexpr const char* kRewardedIdKey = "AdRewardedId";
    static constexpr const char* kAnalyticsAppIdKey = "AnalyticsAppId";
    static constexpr const char* kSocialAppIdKey = "SocialAppId";
    static constexpr const char* kPushAppIdKey = "PushAppId";
    static constexpr const char* kStoreUrlKey = "StoreUrl";

    // No advertising network is set up for the desktop game: its ids stay empty until set.
    static constexpr const char* kDefaultStoreUrl = "https://tankarena.example/store";

    std::string adAppId;
    std::string bannerId;  // empty unless set
    std::string interstitialId;
    std::string rewardedId;
    std::string analyticsAppId;
    std::string socialAppId;
    std::string pushAppId;
    std::string storeUrl = kDefaultStoreUrl;

    // From the running game's preferences.
    static ServiceSettings load();
};

} // namespace ta
