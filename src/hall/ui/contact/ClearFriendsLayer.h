// Asks how many days away make a friend inactive (1, 3 or 7), and tells the friends page on confirmation.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

class ClearFriendsLayer : public DialogBase {
public:
    static constexpr const char* NAME = "layerClearFriends";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/Contact/layerClearFriends.csb";

    ClearFriendsLayer() : DialogBase(RESOURCE_FILENAME) {}
    void onClose() override { dismiss(); }

    int days() const { return haveSetDays; }

private:
    void onInit() override { setName(NAME); }
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void onClickSetDay(bool left);
    void onClickClearAll();
    void showDays();

    int haveSetDays = 7;
};

}  // namespace qx
