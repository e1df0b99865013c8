// A message board: on the user's own, the texts his friends left him; on a friend's, the texts the user left there,
// and a box to leave one more.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/core/UserSearches.h"
#include "hall/core/WebEvents.h"
#include "hall/ui/base/DialogBase.h"
#include "host/Social.h"

#include <optional>
#include <set>

namespace qx {

class EditBox;
class ListView;

class MsgBoardLayer : public DialogBase {
public:
    static constexpr const char* NAME = "layerMsgBoard";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/Contact/layerLeaveMsg.csb";
    static constexpr int MAIL_TYPE = 3;
    static constexpr int FIRST_COOL_DOWN = 1;
    static constexpr int COOL_DOWN = 5;

    // No friend: the user's own board, whose reloads call back.
    explicit MsgBoardLayer(std::optional<Contact> friendContact, Callback<> onReload = {})
        : DialogBase(RESOURCE_FILENAME), _friend(std::move(friendContact)), _onReload(std::move(onReload)) {}
    void onClose() override { dismiss(); }

private:
    void onInit() override { setName(NAME); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;

    void requestOwnBoard();
    void onMailList(bool ok, const MApiOutput& answer, const RequestInfo& info);
    void onSenderFound(const std::vector<UserSearchResult>& found);
    void drawOwnBoard();
    void drawFriendBoard();
    void fitRows();
    Node* addItem(const std::string& face, const std::string& name, const std::string& time, const std::string& text);
    void send();
    void onLeftMessage(const std::string& text);

    std::optional<Contact> _friend;
    Callback<> _onReload;
    EditBox* _input = nullptr;
    ListView* _list = nullptr;
    LayoutTemplate _item;
    bool _canSend = true;
    int _coolDown = FIRST_COOL_DOWN;
    int _leftCount = 0;
    TimerId _coolTimer{};
    std::set<RequestId> _requests;
    std::set<UserSearches::Ticket> _lookups;
};

}  // namespace qx
