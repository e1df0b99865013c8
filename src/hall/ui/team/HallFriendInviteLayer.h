// The friends that an empty team seat may invite: those online and not in a game, each with a button that then rests
// for a minute, and a chat share of the team's link. The team page says what an invitation sends.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseLayer.h"
#include "host/Social.h"

namespace qx {

class ListView;

class HallFriendInviteLayer : public QxBaseLayer {
public:
    static constexpr int REST_SECONDS = 60;

    HallFriendInviteLayer();

    void setInviteWechatListener(Callback<> listener) { _onWechat = std::move(listener); }
    void setInviteFriendListener(Callback<void(UserId)> listener) { _onFriend = std::move(listener); }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void fillFriends();
    void fitRows(std::size_t rows);
    void startClock(Button* invite);

    ListView* _list = nullptr;
    float _listHeight = 0;  // as the layout has it, for the most rows without scrolling
    float _aroundList = 0;  // the panel's height beside the list
    LayoutTemplate _cell;
    Callback<> _onWechat;
    Callback<void(UserId)> _onFriend;
};

// The invitations into others' teams, one at a time: ignored, or accepted to join that team.
class PlazaTeamInvitaionLayer : public DialogBase {
public:
    static constexpr const char* NAME = "PlazaTeamInvitaionLayer";

    PlazaTeamInvitaionLayer();
    // False when no invitation is left to show.
    bool showInvitation();

private:
    void onInit() override { setName(NAME); }
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void onExit() override;
    void updateInvitation();
    void nextInvitation();

    PlazaTeamInvite _invitation;
};

}  // namespace qx
