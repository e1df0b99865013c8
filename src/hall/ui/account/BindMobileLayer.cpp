// The mobile binding dialog: a code request starts a 30 s wait, a confirmed bind tells the lobby and may claim the
// binding quest's reward while the dialog is still open.
#include "hall/ui/account/BindMobileLayer.h"

#include "apisdk/GivePkgItem.h"
#include "engine/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/login/KeyboardShift.h"
#include "hall/ui/login/LoginLayer.h"
#include "host/GameTree.h"
#include "host/MessageBoxLayer.h"
#include "host/WaitingLayer.h"
#include "host/room/RoomController.h"

#include "base/Text.h"

namespace qx {

namespace {

constexpr int MOBILE_LENGTH = 11;
constexpr double REWARD_DELAY = 1.5;
constexpr float KEYBOARD_SHIFT = 40;
constexpr const char* EXCHANGE_TITLE = "images/Exchange/exchange_title.png";
constexpr const char* SYS_PROPERTY_TITLE = "images/Hall3/SysProperty/title.png";

}  // namespace

void BindMobileLayer::onInit() {
    setName(NAME);
    loadRoot(RESOURCE_FILENAME);
    _number = child<EditBox>("mobile_num_textfield");
    _code = child<EditBox>("verify_code_textfield");
    _number->setMaxLength(MOBILE_LENGTH);
    _code->setMaxLength(MOBILE_LENGTH);
    _number->onEdit({this, [this](EditBox::EditEvent event) {
                         if (event == EditBox::EditEvent::Return) onNumberReturned();
                     }});
    _code->onEdit({this, [this](EditBox::EditEvent event) {
                       shiftForKeyboard(_rootNode, event, KEYBOARD_SHIFT);
                       if (event == EditBox::EditEvent::Return) _bEditClose = false;
                   }});
    child("close_btn")->setVisible(true);
    child<Widget>("close_btn")->onClick({this, [this] { onClose(); }});
    setShown("tip_text", false);
    auto* obtain = child<Button>("obtain_btn");
    obtain->setEnabled(false);
    setShown("obtain_btn/label_img", false);
    setShown("reobtain_btn", false);
    setShown("timer_btn", false);
    child<Button>("timer_btn")->setEnabled(false);
    onClick(obtain, [this, obtain] { askCode(obtain); });
    onClick("reobtain_btn", [this] { askCode(child<Button>("reobtain_btn")); });
    onClick("save_btn", [this] { confirm(); });
}

void BindMobileLayer::showVariant(std::string_view tip, const char* title) {
    setText("tip_text", tip);
    setShown("tip_text", true);
    auto* image = child<ImageView>("title");
    image->setPicture(title);
}

void BindMobileLayer::showWithExchange() { showVariant(ClientString::STRING_EXCHANGE_BIND_PHONE, EXCHANGE_TITLE); }

void BindMobileLayer::showWithSysProperty(RoomInfo& roomInfo) {
    _roomInfo = &roomInfo;
    showVariant(ClientString::STRING_SYS_PROPERTY_BIND_PHONE, SYS_PROPERTY_TITLE);
}

void BindMobileLayer::onEnter() {
    listen(HallEventType::EVENT_QUEST_REWARD, [this](bool ok, const MApiOutput& answer, const RequestInfo& info) {
        // Other screens claim quest rewards too; only the answer to this dialog's claim is its own.
        if (_rewardRequest != RequestId::None && info.requestId == _rewardRequest) onRewardAnswer(ok, answer);
    });
    showEnterAnimation(_rootNode);
}

void BindMobileLayer::onExit() {
    if (_tick != TimerId::None) cancel(std::exchange(_tick, TimerId::None));
    hallEventBus().off(this);
    if (_isBound && _roomInfo) theRoomController->EnterRoom(_roomInfo.get());
}

void BindMobileLayer::onTouchEnded(const Touch& touch) {
    if (!_bEditClose) {
        _bEditClose = true;
        return;
    }
    if (!child("bg_img")->worldBox().contains(touch.location)) onClose();
}

void BindMobileLayer::onNumberReturned() {
    auto* obtain = child<Button>("obtain_btn");
    auto* reobtain = child<Button>("reobtain_btn");
    if (utf8::length(_number->text()) == MOBILE_LENGTH) {
        if (obtain->isVisible() && !obtain->isEnabled()) {
            obtain->setEnabled(true);
            setShown("obtain_btn/label_img", true);
        } else if (reobtain->isVisible() && !reobtain->isEnabled()) {
            reobtain->setEnabled(true);
        }
    } else if (reobtain->isVisible()) {
        reobtain->setEnabled(false);
    }
    _bEditClose = false;
}

void BindMobileLayer::askCode(Button* pressed) {
    const std::string number = _number->text();
    if (!LoginLayer::checkMobileNumber(number)) return;
    pressed->setVisible(false);
    _seconds = WAIT_SECONDS;
    child<Button>("timer_btn")->setTitle(std::to_string(_seconds));
    setShown("timer_btn", true);
    if (_tick == TimerId::None) _tick = every(1, [this] { tick(); });
    WaitingLayer::show(true);
    theMicroServiceApi->requestSMS({this, [this](bool ok, const MApiOutput& answer) { onSmsAnswer(ok, answer); }},
                                   number, "bind");
}

void BindMobileLayer::tick() {
    if (--_seconds >= 0) return child<Button>("timer_btn")->setTitle(std::to_string(_seconds));
    setShown("timer_btn", false);
    setShown("reobtain_btn", true);
    cancel(std::exchange(_tick, TimerId::None));
}

void BindMobileLayer::onSmsAnswer(bool ok, const MApiOutput& answer) {
    WaitingLayer::show(false);
    if (!ok) return;
    showToast(answer.succeeded() ? std::string(ClientString::STRING_BIND_MOBILE_SEND_SMS_SUCCEED)
                                 : MicroServiceApi::getErrorMsg(answer));
}

void BindMobileLayer::confirm() {
    const std::string number = _number->text();
    if (!LoginLayer::checkMobileNumber(number)) return;
    const std::string code = _code->text();
    if (code.empty()) return showToast(ClientString::STRING_ENTER_VERIFYCODE);
    WaitingLayer::show(true);
    _boundNumber = number;
    theMicroServiceApi->requestBindMobilePhone(
        {this, [this](bool ok, const MApiOutput& answer) { onBindAnswer(ok, answer); }}, number, code);
}

void BindMobileLayer::onBindAnswer(bool ok, const MApiOutput& answer) {
    WaitingLayer::show(false);
    if (!ok) return;
    if (!answer.succeeded()) {
        return showToast(answer.msg ? MicroServiceApi::getErrorMsg(answer)
                                    : std::string(ClientString::STRING_FAILED_TO_GET_DATA));
    }
    _isBound = true;
    QxClientLogic::account().mobilePhone = _boundNumber;
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_BINDED_MOBILE);
    _confirmationOpen = true;
    const Weak<BindMobileLayer> self(this);
    MessageBoxLayer::show(text::replaceAll(ClientString::STRING_BIND_MOBILE_SUCCEED, "$MobileNumber$", _boundNumber),
                          MSGBOX_TYPE_OK,
                          {theDirector->overlay(), [self](MessageBoxResult result) {
                               if (BindMobileLayer* dialog = self.get()) dialog->onConfirmationClosed();
                               if (result == MSGBOX_RESULT_OK)
                                   theHallEventMgr->sendUiHandler(HallEventType::EVENT_BINDED_MOBILE_CLICKED);
                           }});
    if (const int questId = theConfigMgr->getHallCfg().BindQuestId; questId > 0)
        after(REWARD_DELAY, [this, questId] { _rewardRequest = theMicroServiceApi->requestQuestReward(questId); });
    theMicroServiceApi->requestReliefInfo();
}

void BindMobileLayer::onRewardAnswer(bool ok, const MApiOutput& answer) {
    if (!ok || !answer.success) return showToast(MicroServiceApi::getErrorMsg(answer));
    const auto items = GivePkgItem::listFromJson(answer.data["givepkg"]["givepkg_items"]);
    RewardList rewards = GameClientLibUtil::parsePackageItems(items);
    if (_confirmationOpen) {
        _pendingRewards = std::move(rewards);
        return;
    }
    showRewards(std::move(rewards));
}

void BindMobileLayer::onConfirmationClosed() {
    _confirmationOpen = false;
    if (_pendingRewards) showRewards(*std::exchange(_pendingRewards, std::nullopt));
}

void BindMobileLayer::showRewards(RewardList rewards) {
    ReceiveRewardsLayer::show(std::move(rewards));
    onClose();
}

}  // namespace qx
