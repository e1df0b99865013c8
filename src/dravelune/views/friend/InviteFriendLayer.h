// The friend room's invitations at the table: the player's friends who are online and in no game, each with a button
// that invites him to this room and table and then cools down for 3 s, and a button that shares the room's link.
#pragma once

#include "dravelune/views/panel/LayerEx.h"
#include "engine/ui/RowsFit.h"

namespace qx {
class Button;
class Contact;
}  // namespace qx

namespace qx::game {

class InviteFriendLayer : public LayerEx<InviteFriendLayer> {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/InviteFriendLayer.csb";
    static constexpr const char* CSNODE_NAME = "img_bg";
    static constexpr int COOL_DOWN_SECONDS = 3;

    static std::vector<Binding> RESOURCE_BINDING();
    void Events();
    void init();

    void updateFriendList();
    void onBtnWechatInvite();
    void onClickClose() { removeFromParent(); }
    int rowCount() const;

private:
    void tableUpdateIndex(Node* row, std::size_t index, const Contact& contact);
    void startClock(Button* button);

    LayoutTemplate _cell;
    RowsFit _fit;
};

}  // namespace qx::game
