/*
 * Builds a new settings record from the current preferences on each load, so a caller sees the
 * values as they stand at that moment.
 */
#include "services/ServiceSettings.h"

#include "platform/Preferences.h"

namespace ta {

ServiceSettings ServiceSettings::load() {
    const Preferences& p = Preferences::current();
    ServiceSettings s;
    // Each field is passed as its own fallback, so an absent key leaves the header's initial
    // value.
    s.adAppId = p.getString(kAdAppIdKey, s.adAppId);
    s.bannerId = p.getString(kBannerIdKey, s.bannerId);
    s.interstitialId = p.getString(kInterstitialIdKey, s.interstitialId);
    s.rewardedId = p.getString(kRewardedIdKey, s.rewardedId);
    s.analyticsAppId = p.getString(kAnalyticsAppIdKey, s.analyticsAppId);
    s.socialAppId = p.getString(kSocialAppIdKey, s.socialAppId);
    s.pushAppId = p.getString(kPushAppIdKey, s.pushAppId);
    s.storeUrl = p.getString(kStoreUrlKey, s.storeUrl);
    return s;
}

} // namespace ta
