// One mail in full: its title, time and text, and its attachment as reward cells with a receive button. Opening an
// unread mail marks it read and lowers the lobby's unread count; closing tells the mail box to list again.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/mail/MailRecord.h"

namespace qx {

class ListView;
struct MApiOutput;

class MailDetailLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/mail_detail_layer.csb";
    static constexpr const char* RECEIVE_CAPTION = "images/Mail3/lingquzi.png";
    static constexpr int TITLE_WIDTH = 32;
    static constexpr int TITLE_KEPT = 30;
    // A mail shows its text in a box this high at least, and without an attachment at most so high, over the button.
    static constexpr float PLAIN_TEXT_LEAST = 80;
    static constexpr float PLAIN_TEXT_MOST = 270;
    static constexpr float PLAIN_BELOW_TEXT = 140;
    static constexpr std::size_t LONG_NAME = 7;
    static constexpr float LONG_NAME_SIZE = 20;
    // How far an item's card keeps from the dialog's outer edge: the frame round the paper, and a margin on the paper.
    static constexpr float PAPER_MARGIN = 18 + 16;

    explicit MailDetailLayer(MailRecord mail = {}) : DialogBase(RESOURCE_FILENAME), _mail(std::move(mail)) {
        setName("MailDetailLayer");
    }
    void onClose() override;

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onTouchEnded(const Touch& touch) override;
    bool interceptTouch(const Touch& touch) override;

    void buildCells();
    void fitText(bool attached);
    Node* makeCell(const std::string& icon, std::int64_t count, std::optional<int> infoItem);
    void showItemInfo(int itemId, Node* cell);
    void markRead();
    void receive();
    void onReceived(bool ok, const MApiOutput& output);

    MailRecord _mail;
    RewardList _rewards;
    LayoutTemplate _cell;
    ListView* _cells = nullptr;
    bool _received = false;
    bool _info = false;
    bool _grown = false;
};

}  // namespace qx
