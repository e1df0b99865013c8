/*
 * Answers a request for an advert by the first road that applies: silence, a code dictated by the
 * settings, or a sheet for the player. On the sheet only incentive adverts have a countdown and
 * can fail; a plain one reports kAdsShown whichever button closes it.
 */
#include "host/channel/AdsPlugin.h"

#include "base/Settings.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/ChannelSheet.h"

namespace qx {

namespace {

constexpr int VIDEO_SECONDS = 3;

}  // namespace

void AdsPlugin::showAds(AdsType type, AdsCallback callback) {
    // An advert that never comes back, as a plug-in that hangs: its result is never told.
    if (theSettings->string("plugins.ads_result") == "never") return;
    if (const auto code = forcedResult("plugins.ads_result")) {
        // Posted to the loop, so the caller has returned before its callback runs.
        theLoop->post(this, [callback, code] { callback(static_cast<PlayResult>(*code)); });
        return;
    }
    if (type != kAdsTypeIncentive && type != kAdsTypeNativeIncentive) {
        ChannelSheet::show({.title = "模拟广告", .headline = "广告位", .confirm = "知道了"},
                           {this, [callback] { callback(kAdsShown); }});
        return;
    }
    ChannelSheet::show({.title = "模拟广告",
                        .headline = "激励视频",
                        .detail = "看完即可领取奖励",
                        .confirm = "领取奖励",
                        .waitSeconds = VIDEO_SECONDS},
                       {this, [callback](bool seen) { callback(seen ? kPointsSpendSucceed : kPointsSpendFailed); }});
}

}  // namespace qx
