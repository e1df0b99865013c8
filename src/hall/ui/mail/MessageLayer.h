// The mail box: the user's unexpired system mail with its lifetimes and read marks; a mail opens its detail, and two
// buttons receive every attachment or delete everything. It keeps the unread count for the lobby's badges.
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/RowBatches.h"
#include "hall/common/Rewards.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/mail/MailRecord.h"

namespace qx {

class ListView;
struct MApiOutput;
enum class RequestId : int;

class MessageLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/message_layer.csb";
    static constexpr const char* POP_EVENT = "message";
    static constexpr double REFRESH_DELAY = 0.5;
    // A longer title or body is cut where it reaches the kept width.
    static constexpr int TITLE_WIDTH = 22;
    static constexpr int TITLE_KEPT = 20;
    static constexpr int CONTENT_WIDTH = 42;
    static constexpr int CONTENT_KEPT = 40;

    MessageLayer() : DialogBase(RESOURCE_FILENAME) { setName("MessageLayer"); }
    void onClose() override;

    // The rewards of the receive-all answer's two groups, entries of one kind summed.
    static RewardList receivedRewards(const Json& attachment);

private:
    static constexpr int REFRESH_TAG = 1;

    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void unregistEvent() override;

    void refresh(bool withSound);
    void onList(bool ok, const MApiOutput& output);
    Node* makeRow(const MailRecord& mail, UnixTime now);
    void showRows(bool any);
    void receiveAll();
    void onReceivedAll(bool ok, const MApiOutput& output);
    void deleteAll();
    void onDeletedAll(bool ok, const MApiOutput& output);
    void busy(bool shown);

    ListView* _list = nullptr;
    LayoutTemplate _row;
    std::vector<MailRecord> _mails;  // the unexpired ones, in the list's order
    RowBatches _rows;
    RequestId _listRequest{};
};

}  // namespace qx
