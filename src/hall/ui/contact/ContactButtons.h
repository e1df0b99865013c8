// The lobby's friends buttons. Each friends button opens the friends page and lights its red dot for what waits there:
// applications, board messages and, on the newer button, friend quests to claim and a first look of the day. Beside
// them, the daily share and the invite code.
#pragma once

#include "hall/ui/hall/ShortcutButtons.h"

namespace qx {

// A button with a red dot.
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

// The daily share, on the channels that share.
class DailyShareBtnLayer : public ShortcutBtnLayer {
public:
    DailyShareBtnLayer();
    bool isShowBtn() override;

private:
    void onBtnClicked() override;
};

// The invite code, with a dot until the user has bound one.
class RecommendBtnLayer : public FriendsBtnLayer {
public:
    RecommendBtnLayer();
    bool isShowBtn() override;

private:
    void onEnter() override;
    void onBtnClicked() override;
};

}  // namespace qx
