/*
 * Loads the mail list, shows it as rows and runs the receive-all and delete-all requests. Each
 * change goes through refresh, which zeroes the unread count, waits a moment and requests the
 * list; the answer comes back as an event to onList, which refills _mails, starts the row batches
 * and publishes the new count. Receiving, deleting and closing a mail's detail all end in another
 * refresh, so the rows are not edited in place. The waiting overlay is switched by busy around
 * each request.
 */
#include "hall/ui/mail/MessageLayer.h"

#include "apisdk/MApiOutput.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/Helpers.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/mail/MailDetailLayer.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* READ_BACKGROUND = "images/Mail3/youjianyidu.png";
constexpr const char* READ_FACE = "images/Mail3/xitongtouxiang2.png";
constexpr Color LIFE_ENDING = Color::hex(0xDE3D3D);

}  // namespace

RewardList MessageLayer::receivedRewards(const Json& attachment) {
    RewardList rewards;
    // The answer spells its keys differently from the listed mails that MailRecord decodes, so it
    // is read here directly. Package entries come before the single items in the result.
    for (const Json& entry : attachment["PackageItemsGroup"].items()) {
        const int type = entry["GiveItemType"].asInt();
        const int id = entry["GiveItemParam1"].asInt();
        const RewardIcon icon = GameClientLibUtil::getRewardIconPathAndName(type, id, entry["GiveItemName"].asString());
        GameClientLibUtil::mailRewardConfig(rewards, entry["GiveItemCount"].asInt64(), icon.img, icon.name, false, type,
                                            id);
    }
    // These entries are read for an id and a count alone, so the item type is supplied here for
    // both the icon and the reward entry.
    for (const Json& entry : attachment["ItemsGroup"].items()) {
        const int id = entry["Id"].asInt();
        const RewardIcon icon = GameClientLibUtil::getRewardIconPathAndName(GIVE_ITEM_TYPE_ITEM, id);
        GameClientLibUtil::mailRewardConfig(rewards, entry["Count"].asInt64(), icon.img, icon.name, false,
                                            GIVE_ITEM_TYPE_ITEM, id);
    }
    return rewards;
}

void MessageLayer::onMemberAsigned() {
    _list = child<ListView>("mail_list");
    _row = takeTemplate(child("item_example"));
    // Both stay hidden until the first answer, so neither the empty-box tip nor the buttons show
    // while the list is still loading.
    setShown("mail_btn_panel", false);
    setShown("mail_no_tips", false);
    refresh(true);
}

void MessageLayer::onLinkBtnCallBack() {
    closeOnTapOutside("message_layer_bg");
    onClick("back_btn", [this] { onClose(); });
    onClick("receive_btn", [this] { receiveAll(); });
    onClick("delete_btn", [this] { deleteAll(); });
}

void MessageLayer::registEvent() {
    listen(EVENT_MAIL_LIST_DETAIL, [this](bool ok, const MApiOutput& output, const RequestInfo& info) {
        // Only the answer to the latest list request is used. If two refreshes send two requests,
        // the first answer is dropped, and the overlay stays up until the second one arrives.
        if (info.requestId == _listRequest) onList(ok, output);
    });
    listen(EVENT_MAIL_ALL_ATTACHMENTS_RECEIVE,
           [this](bool ok, const MApiOutput& output, const RequestInfo&) { onReceivedAll(ok, output); });
    listen(EVENT_MAIL_LIST_DELETE,
           [this](bool ok, const MApiOutput& output, const RequestInfo&) { onDeletedAll(ok, output); });
    // Reading or receiving in the detail can change a mail's marks, so the whole list is fetched
    // again once it closes.
    listen(EVENT_MAIL_DETAIL_CLOSED, [this] { refresh(true); });
}

void MessageLayer::onEnter() {
    showEnterAnimation(child("message_layer_bg"));
    // MessageBtnLayer::dotLit compares this date with today's, so the "%x" format has to stay the
    // same in both places.
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_LAST_MESSAGE_CLICK_DATE, formatTime(theClock->now(), "%x"));
}

void MessageLayer::unregistEvent() {
    DialogBase::unregistEvent();
    theHallEventMgr->removePopUpHandler(POP_EVENT);
}

void MessageLayer::onClose() {
    busy(false);
    dismiss();
}

void MessageLayer::busy(bool shown) { theGameClientLibUtil->showWaitingLayer(child("game_message_panel"), shown); }

void MessageLayer::refresh(bool withSound) {
    if (withSound) theAudioMgr->playClick();
    // The count stays at zero until onList sets it again, and a failed list request leaves it
    // there. Listeners hear of the zero after the delay, just before the request goes out.
    theConfigMgr->_unreadLetterCount = 0;
    busy(true);
    delayPerform(REFRESH_DELAY, REFRESH_TAG, [this] {
        theHallEventMgr->sendUiHandler(EVENT_UNREAD_LETTER_COUNT);
        _listRequest = theMicroServiceApi->requestMailListDetail();
    });
}

// Every mail is read for the unread count, but only the rows that the list shows at first are made at once; the
// others follow a batch a frame.
void MessageLayer::onList(bool ok, const MApiOutput& output) {
    busy(false);
    _mails.clear();
    // The row factory reads _mails by index in later frames, so batches still pending from the
    // former list must stop before _mails is refilled.
    _rows.stop();
    _list->removeAllItems();
    if (!ok || !output.succeeded()) {
        showToast(MicroServiceApi::getErrorMsg(output));
        return showRows(false);
    }
    const UnixTime now = theClock->serverNow();
    int unread = 0;
    for (const Json& entry : output.data.items()) {
        MailRecord mail = MailRecord::fromJson(entry);
        // A mail that expires exactly now is dropped too, so makeRow gets at least one second of
        // remaining life to show.
        if (formatTimeString2Stamp(mail.expireTime, HallConstants::TIMEZONE_MAPI) <= now) continue;
        if (!mail.isRead()) ++unread;
        _mails.push_back(std::move(mail));
    }
    // All rows share the one captured time, so rows made in later frames measure their time left
    // from the same moment as the first ones.
    _rows.fill(_list, _mails.size(), [this, now](std::size_t index) { return makeRow(_mails[index], now); });
    // The count is set before the event goes out, so that listeners reading it get the new value.
    theConfigMgr->_unreadLetterCount = unread;
    theHallEventMgr->sendUiHandler(EVENT_UNREAD_LETTER_COUNT);
    theConfigMgr->writeIntUserConfig(CONFIG_UINT32_UNREADLETTER_COUNT);
    showRows(!_mails.empty());
}

Node* MessageLayer::makeRow(const MailRecord& mail, UnixTime now) {
    Node* row = _row.make();
    row->setName("mail_" + mail.mailId);
    // The mail is captured by copy, because _mails is cleared on the next list answer and a
    // reference into it would dangle.
    onClick(seek<Widget>(row, "mail_bg_image"), [this, mail] {
        auto* detail = create<MailDetailLayer>(mail);
        theDirector->runningScene()->addChild(detail);
        yieldClose("back_btn", detail);
        yieldPanel("message_layer_bg", detail);
    });
    seek<Text>(row, "mail_title_text")->setText(GameClientLibUtil::getShortName(mail.mailTitle, TITLE_WIDTH, TITLE_KEPT));
    seek<Text>(row, "mail_time_text")->setText(mailTimeText(mail.createTime));
    const std::int64_t left = formatTimeString2Stamp(mail.expireTime, HallConstants::TIMEZONE_MAPI) - now;
    auto* life = seek<Text>(row, "mail_deltime_text");
    life->setText(mailLifeText(left));
    // The limit is the one at which mailLifeText changes from days to hours, so the times given in
    // hours are the coloured ones.
    if (left <= SECONDS_PER_DAY) life->setTextColor(LIFE_ENDING);
    seek<Text>(row, "mail_content_text")->setText(GameClientLibUtil::getShortName(mail.mailBody, CONTENT_WIDTH, CONTENT_KEPT));
    // A mail that was read but still holds an attachment to receive keeps its unread look,
    // although onList does not count it as unread.
    if (mail.looksRead()) {
        seek(row, "mail_tip")->setVisible(false);
        seek<ImageView>(row, "mail_bg_image")->setPicture(READ_BACKGROUND);
        seek<ImageView>(row, "mail_customface")->setPicture(READ_FACE);
    }
    return row;
}

void MessageLayer::showRows(bool any) {
    setShown("mail_no_tips", !any);
    setShown("mail_btn_panel", any);
    _list->setVisible(any);
}

void MessageLayer::receiveAll() {
    busy(true);
    theMicroServiceApi->requestAllMailAttachments();
}

// The service answers in its own form, where code 200 says as much as the older success flag.
void MessageLayer::onReceivedAll(bool ok, const MApiOutput& output) {
    // The overlay goes down before refresh puts it up again for the new list; in the other order
    // the list would load without it.
    busy(false);
    refresh(false);
    // The answer's fields may sit in data or beside it; either of the two keys in data is enough
    // to choose data.
    const Json& body = output.data.has("Attachment") || output.data.has("IsSuccess") ? output.data : output.others;
    const bool succeeded = ok && (output.succeeded() || body["IsSuccess"].asBool());
    if (succeeded && body["Attachment"].isObject()) {
        RewardList rewards = receivedRewards(body["Attachment"]);
        // A success can still bring nothing, for instance when both groups are empty, and then a
        // text replaces the rewards dialog.
        if (rewards.empty()) return showToast(ClientString::STRING_MAIL_NO_RECEIVED);
        ReceiveRewardsLayer::show(std::move(rewards));
        return;
    }
    const std::string message = body["Message"].asString(output.msg.value_or(""));
    // The service's own message appears only when ok is true and the answer is not a success.
    // Everything else that gets here, including a success without an attachment object, shows the
    // fixed text.
    showToast(ok && !succeeded && !message.empty() ? message
                                                   : std::string(ClientString::STRING_GET_MAIL_ATTACH_FAILED));
}

void MessageLayer::deleteAll() {
    busy(true);
    theMicroServiceApi->requestMailListDetele();
}

void MessageLayer::onDeletedAll(bool ok, const MApiOutput& output) {
    busy(false);
    showToast(ok && output.succeeded() ? std::string(ClientString::STRING_MAIL_DELETE_SUCCESS)
                                       : MicroServiceApi::getErrorMsg(output));
    // The list is fetched again after a failure as well, so the rows match what the service holds.
    refresh(false);
}

}  // namespace qx
