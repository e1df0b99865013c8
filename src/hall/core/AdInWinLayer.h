// The desktop's stand-in for a rewarded advert: a black screen that pays once it has been up for five seconds.
#pragma once

#include "base/Clock.h"
#include "engine/Layer.h"
#include "host/channel/AdsPlugin.h"

namespace qx {

class AdInWinLayer : public LayerColor {
public:
    AdInWinLayer();

    void playAd(AdsCallback callback);
    void closeAd();

private:
    void onCreate() override;
    void showTimeLeft();

    AdsCallback _callback;
    UnixTime _start = 0;
};

}  // namespace qx
