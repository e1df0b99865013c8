// The advert plug-in of the distribution channel. It is simulated: a sheet counts down in place of a video.
#pragma once

#include "base/Callback.h"

namespace qx {

enum PlayResult : int {
    kAdsInitSuccess = 0,
    kAdsInitFail = 1,
    kAdsShown = 2,
    kAdsDismissed = 3,
    kPointsSpendSucceed = 4,  // watched to the end: the reward is due
    kPointsSpendFailed = 5,
    kNetworkError = 6,
    kUnknownError = 7,
};

enum AdsType : int {
    kAdsTypeSplash = 1,
    kAdsTypeBanner = 2,
    kAdsTypeInterstitial = 3,
    kAdsTypeNative = 4,
    kAdsTypeNativeIncentive = 5,
    kAdsTypeNativeTemplate = 6,
    kAdsTypeIncentive = 7,
};

using AdsCallback = Callback<void(PlayResult)>;

class AdsPlugin : public Owner {
public:
    void showAds(AdsType type, AdsCallback callback);
};

}  // namespace qx
