/*
 * Shows one of two boards, chosen by whether _friend is set. The user's own board goes through a
 * chain: the mail list is requested, new mails are merged into the lobby's store, each message's
 * sender is looked up, and the board is drawn once the last lookup is answered. A friend's board
 * is drawn at once from the stored texts, and a text sent there appears only when the contact
 * message event brings it back. Since the answers arrive as shared events, _requests and _lookups
 * hold the ids of this dialog's own questions.
 */
#include "hall/ui/contact/MsgBoardLayer.h"

#include "apisdk/MApiOutput.h"
#include "base/Clock.h"
#include "base/Text.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Placement.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/SocialRoutes.h"
#include "hall/ui/contact/ContactCards.h"
#include "hall/ui/contact/ContactRules.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"

#include <algorithm>

namespace qx {

using namespace HallEventType;

namespace {

constexpr std::size_t DATE_LENGTH = 11;

// A reference into the lobby's store, so merging, sorting and trimming here outlast the dialog.
std::vector<BoardMessage>& ownBoard() { return QxClientLogic::contactsOfUser().contactMsgForSelf; }

}  // namespace

void MsgBoardLayer::onMemberAsigned() {
    _input = child<EditBox>("text_editMsg");
    _input->setMaxLength(contact::MAX_INPUT_CHARACTERS);
    _input->setCapitalizeWords(true);
    // Only the send button sends: the box ends its editing at any touch beside it, the send button's and the close
    // button's among them, which would send the text twice or send it on the way out.
    _input->onEdit({this, [this](EditBox::EditEvent event) {
                        // The prompt stands in the box as ordinary text, so it has to be cleared
                        // when editing begins. Text typed earlier and not yet sent is cleared as
                        // well.
                        if (event == EditBox::EditEvent::Began) _input->setText("");
                    }});
    _list = child<ListView>("listView_msg");
    _item = takeTemplate(child("panel_example"));
}

void MsgBoardLayer::onLinkBtnCallBack() {
    closeOnTapOutside("panel_main");
    onClick("btn_close", [this] { onClose(); });
    onClick("btn_sendMsg", [this] { send(); });
}

void MsgBoardLayer::onEnter() {
    showEnterAnimation(_rootNode);
    listen(EVENT_USER_SEARCH_USER, [this](const std::vector<UserSearchResult>& found) { onSenderFound(found); });
    listen(EVENT_UPDATE_MSG_BOARD, [this] {
        // A friend's board takes nothing from the user's mail, so it ignores the reload.
        if (_friend) return;
        requestOwnBoard();
        _onReload();
    });
    listen(EVENT_USER_CONTACT_MESSAGE, [this](UserId, const std::string& text) { onLeftMessage(text); });
    listen(EVENT_MAIL_LIST_DETAIL,
           [this](bool ok, const MApiOutput& answer, const RequestInfo& info) { onMailList(ok, answer, info); });
    const std::string owner = _friend ? _friend->GetNickname() : theMyself->GetNickname();
    setText("text_msgTitle", owner + "的留言板");
    if (!_friend) {
        setShown("img_editMsgBg", false);
        // Without the send area under it, the list ends as far above the paper's foot as it stands from its sides.
        if (auto* list = dynamic_cast<Placeable*>(static_cast<Node*>(_list))) {
            Placement placement = list->placement();
            placement.y.start = placement.x.start;
            list->setPlacement(placement);
        }
        // The own board ends here; what follows needs _friend to be set.
        return requestOwnBoard();
    }
    const auto& boards = QxClientLogic::contactsOfUser().contactMsgForOther;
    const auto texts = boards.find(_friend->GetId());
    // Counting starts from the texts already stored, so that onLeftMessage knows when the board is
    // full.
    _leftCount = texts == boards.end() ? 0 : static_cast<int>(texts->second.size());
    _input->setText(contact::newContactCnf.defaultMsgTip);
    drawFriendBoard();
}

void MsgBoardLayer::requestOwnBoard() {
    // The id is kept so that onMailList can tell this answer from those to other requests.
    _requests.insert(theMicroServiceApi->requestMailListDetail(MAIL_TYPE));
    WaitingLayer::show(true);
}

// Board texts are taken off the server as they are read, so the lobby's store is their only copy; a text whose
// removal failed comes again, and is kept once.
void MsgBoardLayer::onMailList(bool ok, const MApiOutput& answer, const RequestInfo& info) {
    // Erasing both tests and uses up the id: an answer to someone else's request erases nothing
    // and is left alone.
    if (_requests.erase(info.requestId) == 0) return;
    WaitingLayer::show(false);
    if (!ok) return showToast("---- 请求我的留言失败 ----");
    if (!answer.success) return showToast(ClientString::STRING_CONTACT_CAN_NOT_GET_LEAVEMSG);
    auto& board = ownBoard();
    // With a count of zero the messages already stored stay, and are looked up and drawn as usual.
    if (answer.others["total_count"].asInt() != 0) {
        for (const Json& mail : answer.data.items()) {
            const std::int64_t mailId = mail["mail_id"].asInt64();
            // Every mail of the answer is marked read and deleted before it is checked, so one
            // without a sender, or one already held, leaves the server too.
            theMicroServiceApi->requestMailReaded(std::to_string(mailId));
            theMicroServiceApi->requestMailIdDetele(std::to_string(mailId));
            const UserId sender = mail["sender_id"].asInt();
            const bool known = std::ranges::find(board, mailId, &BoardMessage::mailId) != board.end();
            if (sender == 0 || known) continue;
            board.push_back({.mailId = mailId,
                             .msgType = mail["mail_type"].asInt(),
                             .senderId = sender,
                             .msg = mail["mail_body"].asString(),
                             .sendTime = mail["create_time"].asString()});
        }
        // The times are parsed for the whole board, since the sort mixes old and new messages. A
        // time that cannot be parsed becomes 0 and sinks to the end.
        for (BoardMessage& message : board) message.sendPoint = parseTime(message.sendTime).value_or(0);
        // Latest first; onSenderFound relies on this when it cuts the board from the end.
        std::ranges::stable_sort(board, std::greater{}, &BoardMessage::sendPoint);
    }
    // An empty board sends no lookups, so no answer would come to draw it.
    if (board.empty()) return drawOwnBoard();
    // One search goes out for each message, stored ones included, even when several share a
    // sender. This also refreshes the names and faces of older messages.
    for (const BoardMessage& message : board)
        _lookups.insert(UserSearches::send(std::to_string(message.senderId), SEARCH_TEXT_TYPE_USER_ID));
}

void MsgBoardLayer::onSenderFound(const std::vector<UserSearchResult>& found) {
    if (_lookups.erase(UserSearches::answering()) == 0) return;
    auto& board = ownBoard();
    const auto kept = static_cast<std::size_t>(theConfigMgr->_contactMaxShowMsgCount);
    // Cuts the store itself, not just the view: with a limit of 20 and 23 messages, the three
    // oldest are dropped. A lookup for a dropped message may then match nothing, which does no
    // harm.
    if (board.size() > kept) board.resize(kept);
    for (const UserSearchResult& user : found) {
        // Goes through the whole board without stopping at a match, because one sender may have
        // left several messages.
        for (BoardMessage& message : board) {
            if (message.senderId != user.userId) continue;
            message.name = user.name;
            message.faceId = user.faceId;
            message.customFaceId = user.customFaceId;
            message.Signature = user.signature;
        }
    }
    // Drawing waits for the last open lookup, so the rows appear once, with their names and faces
    // filled in.
    if (_lookups.empty()) drawOwnBoard();
}

Node* MsgBoardLayer::addItem(const std::string& face, const std::string& name, const std::string& time,
                             const std::string& text) {
    Node* item = _item.make();
    seek<ImageView>(item, "face_img")->setPicture(face);
    seek<Text>(item, "text_name")->setText(name);
    seek<Text>(item, "text_leaveTime")->setText(time);
    seek<Text>(item, "text_msgDetail")->setText(text);
    return item;
}

void MsgBoardLayer::drawOwnBoard() {
    _list->removeAllItems();
    setShown("empty_tip", ownBoard().empty());
    for (const BoardMessage& message : ownBoard()) {
        // The time is cut to its first eleven characters; a shorter one is shown whole.
        Node* item = addItem(theAppDelegateBase->loadFace(message.customFaceId, message.faceId), message.name,
                             message.sendTime.substr(0, DATE_LENGTH), message.msg);
        // The handler holds a copy of the message, because the store may be sorted, cut or
        // extended while the row is on screen.
        onClick(seek<Widget>(item, "img_head"), [this, message] {
            if (Node* card = ROUTE_USER_CARD.create(contact::cardOf(message), {})) addChild(card);
        });
        _list->insertItem(item, _list->itemCount());
    }
    fitRows();
}

void MsgBoardLayer::drawFriendBoard() {
    WaitingLayer::show(false);
    _list->removeAllItems();
    const auto& boards = QxClientLogic::contactsOfUser().contactMsgForOther;
    const auto texts = boards.find(_friend->GetId());
    const bool none = texts == boards.end() || texts->second.empty();
    setShown("empty_tip", none);
    if (none) return fitRows();
    const std::string face = theAppDelegateBase->loadFace(theMyself->GetCustomFace(), theMyself->GetFaceId());
    // The texts are stored oldest first and each is inserted at the top, so a, b, c show as c, b,
    // a.
    for (const std::string& text : texts->second)
        _list->insertItem(addItem(face, theMyself->GetNickname(), formatTime(theClock->now(), "%Y-%m-%d"), text), 0);
    fitRows();
}

// A few messages make a shorter board, not a tall one with empty paper under them; an empty board keeps room for its
// tip, and past a few rows the list scrolls.
void MsgBoardLayer::fitRows() {
    constexpr std::size_t EMPTY_ROWS = 2;
    constexpr std::size_t MOST_ROWS = 4;
    const std::size_t count = _list->items().size();
    // No messages take the height of two rows, one message that of one, and seven that of four.
    const auto rows = static_cast<float>(count == 0 ? EMPTY_ROWS : std::min(count, MOST_ROWS));
    Node* dialog = child("panel_main");
    // The part of the dialog that is not list. It is measured anew at each call, so it stays the
    // same only as long as the list's height follows the dialog's.
    const float above = dialog->contentSize().height - _list->contentSize().height;
    // There is one gap fewer than rows: three rows of 100 with a gap of 10 take 3 * 100 + 2 * 10 =
    // 320.
    const float list = rows * _item.size().height + (rows - 1) * _list->gap();
    dialog->setContentSize({dialog->contentSize().width, above + list});
}

// Needs _friend to be set; on the user's own board onEnter hides the input area, so the button
// cannot lead here.
void MsgBoardLayer::send() {
    if (!_canSend) return showToast(ClientString::STRING_CONTACT_SEND_TOO_FAST);
    const std::string typed(_input->text());
    // Spaces alone count as empty, and so does the untouched prompt, which the box returns like
    // typed text. What is sent is the text as typed, not trimmed.
    if (text::trim(typed).empty() || typed == contact::newContactCnf.defaultMsgTip)
        return showToast(ClientString::STRING_CONTACT_MSG_CANNT_EMPTY);
    thePlazaSession->SendContactMessage(_friend->GetId(), typed);
    _input->setText(contact::newContactCnf.defaultMsgTip);
    _canSend = false;
    // The count drops by one per tick, and the tick that finds it at zero frees the button. The
    // first pause starts from 1 and ends at the second tick; later ones start from 5 and end at
    // the sixth.
    _coolTimer = every(1, [this] {
        if (_coolDown > 0) return void(--_coolDown);
        // Set for the next pause, which is how the first one comes out shorter than the rest.
        _coolDown = COOL_DOWN;
        _canSend = true;
        cancel(_coolTimer);
    });
}

void MsgBoardLayer::onLeftMessage(const std::string& text) {
    if (!_friend) return;
    // Creates an empty list for a friend who has none yet, so the first text needs no special
    // case.
    auto& texts = QxClientLogic::contactsOfUser().contactMsgForOther[_friend->GetId()];
    // With a limit of 10 and 10 texts stored, the count becomes 11 and the oldest goes before the
    // new one is added, leaving 10. The count never falls, so from then on each new text pushes
    // one out.
    if (++_leftCount >= theConfigMgr->_contactMaxShowMsgCount + 1 && !texts.empty()) texts.erase(texts.begin());
    texts.push_back(text);
    drawFriendBoard();
}

}  // namespace qx
