/*
 * Chooses at each call between the desktop screen and the channel's plug-in, and turns failed
 * results into texts.
 */
#include "hall/core/AppAds.h"

#include "engine/Director.h"
#include "hall/core/AdInWinLayer.h"
#include "host/ConfigStore.h"
#include "host/channel/ChannelSdk.h"

namespace qx::AppAds {

namespace {

constexpr int DESKTOP_ZORDER = 1000;

constexpr std::pair<PlayResult, std::string_view> FAILURE_TEXTS[] = {
    {kAdsInitFail, "广告组件初始化失败"}, {kAdsDismissed, "没有找到合适的广告"}, {kPointsSpendFailed, "广告播放失败"},
    {kNetworkError, "网络异常"},          {kUnknownError, "未知错误"},
};

bool isDesktop() { return theConfigStore->GetPlatform() == Platform::Windows; }

}  // namespace

bool isSupportAd() { return isDesktop() || theChannelSdk->getAdsPlugin(); }

void playAds(AdsType adType, AdsCallback callback) {
    if (isDesktop()) {
        auto* screen = create<AdInWinLayer>();
        // The screen joins the running scene before it starts, above siblings with a lower order
        // than 1000.
        theDirector->runningScene()->addChild(screen, DESKTOP_ZORDER);
        screen->playAd(std::move(callback));
    } else if (AdsPlugin* plugin = theChannelSdk->getAdsPlugin()) {
        plugin->showAds(adType, std::move(callback));
    }
}

// Success has no row in the table, so it gives an empty text, as does a code not listed there.
std::string_view PlayResultErrMsg(PlayResult result) {
    for (const auto& [code, text] : FAILURE_TEXTS)
        if (code == result) return text;
    return {};
}

}  // namespace qx::AppAds
