// The gift of a user's first login: a closed bag that opens by itself or on a press, then the reward dialog.
// Its close lets the lobby go on with the beginner guide.
#pragma once

#include "hall/mgrs/HallEvent.h"
#include "hall/ui/base/QxBaseLayer.h"

namespace qx {

class HallLoginRewardsLayer : public QxBaseLayerColor {
public:
    static constexpr HallEvent<> EVENT_CLOSE{"EVENT_HALLLOGINREWARDSLAYER_CLOSE"};
    static constexpr int TAG_AUTO_OPEN = 30010;
    static constexpr double AUTO_OPEN_SECONDS = 4;
    static constexpr double REWARDS_DELAY = 0.3;
    static constexpr double LIGHT_PAUSE = 2.5;
    static constexpr float GIFT_ABOVE_BUTTON = 24;

    HallLoginRewardsLayer();

    bool isOpened() const { return _opened; }

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;
    void onEnter() override;

    void onOpenRewards();
    void playRewardsAnim();
    void onCloseView();

    Button* _openBtn = nullptr;
    Layout* _gift = nullptr;
    bool _opened = false;
};

}  // namespace qx
