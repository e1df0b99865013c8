// Plays an advert through the channel's plug-in or, on the desktop, on a screen of our own.
#pragma once

#include "host/channel/AdsPlugin.h"

#include <string_view>

namespace qx::AppAds {

bool isSupportAd();
// The reward is due on kPointsSpendSucceed only. Where adverts are not supported the callback is never called.
void playAds(AdsType adType, AdsCallback callback = {});
// The toast for a result; empty where there is nothing to tell.
std::string_view PlayResultErrMsg(PlayResult result);

}  // namespace qx::AppAds
