#include "hall/ui/mail/MailDetailLayer.h"

#include "apisdk/MApiOutput.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/ObjectMgr.h"

namespace qx {

using namespace HallEventType;

void MailDetailLayer::onMemberAsigned() {
    _cells = child<ListView>("attachment_list");
    _cell = takeTemplate(child("item_example"));
    setShown("attachment_info_panel", false);
    setText("title_text", GameClientLibUtil::getShortName(_mail.mailTitle, TITLE_WIDTH, TITLE_KEPT));
    setText("time_text", _mail.createTime.empty() ? std::string() : mailTimeText(_mail.createTime));
    auto* content = child<Text>("content_text");
    content->setText(_mail.mailBody);
    child<ScrollView>("content_scrollView")->setInnerSize(content->contentSize());
    buildCells();
}

void MailDetailLayer::onLinkBtnCallBack() {
    onClick("close_btn", [this] { onClose(); });
    onClick("receive_btn", [this] { receive(); });
}

void MailDetailLayer::registEvent() {
    listen(EVENT_MAIL_ATTACHMENT_RECEIVE, [this](bool ok, const MApiOutput& output, const RequestInfo& info) {
        if (info.mailId == _mail.mailId) onReceived(ok, output);
    });
    listen(EVENT_RECEIVE_REWARD_BTN_CLICK, [this] {
        _received = true;
        buildCells();
    });
}

void MailDetailLayer::onEnter() {
    showEnterAnimation(child("bg_img"), {this, [this] { markRead(); }});
}

void MailDetailLayer::onClose() {
    if (isClosing()) return;
    theHallEventMgr->sendUiHandler(EVENT_MAIL_DETAIL_CLOSED);
    dismiss();
}

// A touch after an item's information only puts the information away.
bool MailDetailLayer::interceptTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended && _info) {
        _info = false;
        setShown("attachment_info_panel", false);
    }
    return false;
}

void MailDetailLayer::onTouchEnded(const Touch& touch) {
    if (_info) {
        _info = false;
        return setShown("attachment_info_panel", false);
    }
    const Rect panel = child("bg_img")->worldBox();
    if (!panel.contains(touch.location) && !panel.contains(touch.start)) onClose();
}

void MailDetailLayer::buildCells() {
    _cells->setVisible(true);
    _cells->removeAllItems();
    _rewards.clear();
    if (const auto& attachment = _mail.attachment) {
        _rewards = mailRewards(*attachment);
        if (attachment->type == MailAttachmentRecord::ITEM) {
            const RewardIcon icon =
                GameClientLibUtil::getRewardIconPathAndName(GIVE_ITEM_TYPE_ITEM, attachment->itemId);
            _cells->addItem(makeCell(icon.img, attachment->itemCount, attachment->itemId));
        } else if (attachment->type == MailAttachmentRecord::PACKAGE) {
            for (const MailGiftItem& item : attachment->items) {
                const RewardIcon icon = GameClientLibUtil::getRewardIconPathAndName(
                    item.giveItemType, item.giveItemParam1, item.giveItemName);
                const bool isItem = item.giveItemType == GIVE_ITEM_TYPE_ITEM;
                _cells->addItem(
                    makeCell(icon.img, item.giveItemCount, isItem ? std::optional(item.giveItemParam1) : std::nullopt));
            }
        }
    }
    const bool acquired = _mail.attachment && _mail.attachment->acquired;
    const bool attached = _cells->itemCount() > 0;
    _cells->setVisible(attached);
    if (!std::exchange(_grown, true)) fitText(attached);
    auto* caption = child<ImageView>("receive_img");
    if (attached && !acquired && !_received) return caption->setPicture(RECEIVE_CAPTION);
    caption->setPicture(HallUIDefine::Images::OK_BTN_BIG_TITLE);
    _received = true;
}

// The dialog is as tall as its text, up to a scrolling box: the layout's box over an attachment's cells, which stand
// right under the text, and a taller one without an attachment, whose button then stands under the text.
void MailDetailLayer::fitText(bool attached) {
    auto* content = child<ScrollView>("content_scrollView");
    const float text = child("content_text")->contentSize().height;
    const float box = content->contentSize().height;
    const float shown = std::clamp(text, PLAIN_TEXT_LEAST, attached ? box : PLAIN_TEXT_MOST);
    Node* dialog = child("bg_img");
    const float above = dialog->contentSize().height - content->position().y;
    const float below = attached ? content->position().y - box : PLAIN_BELOW_TEXT;
    dialog->setContentSize({dialog->contentSize().width, above + shown + below});
    content->setContentSize({content->contentSize().width, shown});
    content->setInnerSize({content->contentSize().width, std::max(text, shown)});
}

Node* MailDetailLayer::makeCell(const std::string& icon, std::int64_t count, std::optional<int> infoItem) {
    Node* cell = _cell.make();
    seek<ImageView>(cell, "attachment_image")->setPicture(icon);
    // The short form as it comes, its decimals whole: "/2.500" and 万 for 25000.
    const ShortAmount amount = GameClientLibUtil::wealthConvertion(count);
    seek<AtlasText>(cell, "attachment_number_txt")->setText("/" + amount.text);
    seek(cell, "wan_img")->setVisible(amount.unit == ShortAmount::TenThousand);
    seek(cell, "yi_img")->setVisible(amount.unit == ShortAmount::HundredMillion);
    seek(cell, "attachment_receive")->setVisible((_mail.attachment && _mail.attachment->acquired) || _received);
    if (infoItem)
        onClick(seek<Widget>(cell, "attachment_bg"), [this, itemId = *infoItem, cell] { showItemInfo(itemId, cell); });
    return cell;
}

void MailDetailLayer::showItemInfo(int itemId, Node* cell) {
    _info = true;
    Node* panel = child("attachment_info_panel");
    panel->setVisible(false);
    const ItemPrototype* item = theObjectMgr->FindItemPrototype(itemId);
    if (!item) return;
    auto* name = child<Text>("name_txt");
    name->setText(item->name);
    if (utf8::length(item->name) > LONG_NAME) {
        TextStyle smaller = name->style();
        smaller.size = LONG_NAME_SIZE;
        name->setStyle(smaller);
    }
    setText("info_content_txt", item->intro);
    // Beside the cell, clear of the mail's text above it: on its right, or on its left where the paper ends first.
    Node* space = panel->parent();
    const Vec2 at = space->convertToNodeSpace(cell->parent()->convertToWorldSpace(cell->position()));
    Node* dialog = child("bg_img");
    const float paperLeft = space->convertToNodeSpace(dialog->convertToWorldSpace({PAPER_MARGIN, 0})).x;
    const float paperRight =
        space->convertToNodeSpace(dialog->convertToWorldSpace({dialog->contentSize().width - PAPER_MARGIN, 0})).x;
    const float halfCell = cell->contentSize().width / 2;
    const float width = panel->contentSize().width;
    const float right = at.x + halfCell;
    const float leftOfCell = at.x - halfCell - width;
    const float left = right + width <= paperRight ? right : leftOfCell >= paperLeft ? leftOfCell : paperRight - width;
    panel->setPosition({left, at.y});
    panel->setVisible(true);
}

void MailDetailLayer::markRead() {
    if (_mail.readed.value_or(true)) return;
    theMicroServiceApi->requestMailReaded(_mail.mailId);
    QxClientLogic::messages().mailCount = std::max(0, QxClientLogic::messages().mailCount - 1);
    theHallEventMgr->sendUiHandler(EVENT_UNREAD_LETTER_COUNT);
}

void MailDetailLayer::receive() {
    if (_received) return onClose();
    theMicroServiceApi->requestMailIdReceive(_mail.mailId);
}

void MailDetailLayer::onReceived(bool ok, const MApiOutput& output) {
    if (!ok || !output.succeeded()) return showToast(MicroServiceApi::getErrorMsg(output));
    ReceiveRewardsLayer::show(_rewards);
    onClose();
}

}  // namespace qx
