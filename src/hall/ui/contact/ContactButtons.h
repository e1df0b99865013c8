// The lobby's friends buttons. Each opens the friends page and lights its red dot for what waits there: applications,
// board messages and, on the newer button, friend quests to claim and a first look of the day.
#pragma once

#include "hall/ui/hall/ShortcutButtons.h"

namespace qx {

class FriendsBtnLayer : public ShortcutBtnLayer {
public:
    using ShortcutBtnLayer::ShortcutBtnLayer;

protected:
    void onMemberAsigned() override;
    void showDot(bool lit);
    void openFriends();
    static bool friendsPageOpen();

    ImageView* _dot = nullptr;
};

class ContactBtnLayer : public FriendsBtnLayer {
public:
    ContactBtnLayer();
    bool isShowBtn() override;

private:
    void onEnter() override;
    void onBtnClicked() override;
};

class NewContactBtnLayer : public FriendsBtnLayer {
public:
    // The day of the month of the last click, in the device's store.
    static constexpr const char* LAST_CLICK_DAY_KEY = "loginTime";

    NewContactBtnLayer();
    bool isShowBtn() override { return true; }

private:
    void onEnter() override;
    void onBtnClicked() override;
    static bool questToClaim();
};

}  // namespace qx
