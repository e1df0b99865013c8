// The card of a player seated at a table of the table list: face, name, id, wealth, win rate, charm and record.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

class GameUser;

class TableChairInfoLayer : public DialogBase {
public:
    TableChairInfoLayer() : DialogBase("ui/ui_3/table/table_chair_info_layer.csb") { setName("TableChairInfoLayer"); }

    void showUserInfo(const GameUser& user);
    // A rate in hundredths of a per cent, as "胜率: 52.5%".
    static std::string winRateText(int rate);
    void onClose() override { removeFromParent(); }

private:
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void draw();
    void drawFace();

    Weak<GameUser> _user;
};

}  // namespace qx
