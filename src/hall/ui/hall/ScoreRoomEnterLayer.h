// The gate of the score room: go in with an entry ticket, buy one for VC, or share the app to finish the share
// quest, after which the gate lets the player in.
#pragma once

#include "base/Callback.h"
#include "hall/config/HallCfg.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class ScoreRoomEnterLayer : public DialogBase {
public:
    static constexpr double REQUERY_DELAY = 1;
    static constexpr int SHARE_ENTER_ID = 6;

    ScoreRoomEnterLayer();

    void setExchangeRoomCallBack(Callback<> callback) { _enterCallback = std::move(callback); }
    void onClose() override { dismiss(); }

private:
    void onInit() override;
    void onEnter() override;

    bool holdsTicket() const;
    void enterRoom();
    void onBuy();
    void onShare();
    void showShareButton(bool shown);

    ScoreRoomCfg _cfg;
    bool _shareDone = false;
    float _buyLayoutX = 0;
    Callback<> _enterCallback;
};

}  // namespace qx
