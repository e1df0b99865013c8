// The friend room's bar between hands: invite friends, copy the room's code and link, get ready, and start when the
// table found the player's wealth short. It also routes the room's dismissal: the vote panel on a request, the
// record panel once the room is dismissed, and the way out when nothing was played.
#pragma once

#include "dravelune/views/friend/GameStatus.h"
#include "hall/ui/base/QxBaseNode.h"

namespace qx::game {

class FriendReadyLayer : public QxBaseNode {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/UI_CommonReadyFriend.csb";

    FriendReadyLayer() : QxBaseNode(RESOURCE_FILENAME) { setName("FriendReadyLayer"); }

    const GameStatus& status() const { return _status; }
    // The room link's code for the app's channel.
    static std::string getUrlChannel(std::string_view appChannel);
    // The text and link that the copy button puts on the clipboard, back to back.
    static std::string copyText(int code, int rounds, std::string_view appChannel);
    // The ready button gives way while the room's record panel lies over the table, as under a short page of it the
    // button would read as one of the panel's own; when the panel goes, it shows as the table's state has it.
    void giveWayTo(Node* panel);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;

    void updateLayer();
    void onFrameInit();
    void onResultNotEnough(bool flag);
    void onClickEventCode();
    void onClickEvetStart();
    void onEventShowDismiss();

    GameStatus _status;
    bool _isShow = false;
    bool _covered = false;
};

}  // namespace qx::game
