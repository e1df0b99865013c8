// The day's record after a good run at the table: games, wins, win rate and winnings, with a share of it as a
// picture and two ways back to a table. One item of the lobby's pop-up queue.
#pragma once

#include "hall/config/PopItem.h"
#include "hall/ui/base/DialogBase.h"
#include "host/channel/SharePlugin.h"

namespace qx {

class TodayRecordLayer : public DialogBase {
public:
    static constexpr float CLOSED_UP = 75;
    static constexpr PopEvent POP_EVENT = PopEvent::TodayRecord;
    static constexpr const char* SHARE_FILE = "todayRecordShare.png";

    TodayRecordLayer();

    void onClose() override { dismiss(); }
    // "%d%%" of the whole percent, rounded down.
    static std::string winRateText(double winRate);
    // The day's winnings whole, always with a sign: "+12345", "-300", "+0".
    static std::string winMoneyText(std::int64_t winMoney);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void onEnter() override { showEnterAnimation(child("bg_img")); }
    void unregistEvent() override;

    void onShare();
    void onShot(bool saved, const std::string& path);
    void quickStart(bool sameRoom);

    ShareInfo _share;
    std::int64_t _shareId = 0;
};

}  // namespace qx
