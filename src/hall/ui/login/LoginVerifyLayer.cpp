// The picture captcha: each failure brings a fresh picture, a success hands over to the login dialog.
#include "hall/ui/login/LoginVerifyLayer.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/login/KeyboardShift.h"
#include "hall/ui/login/LoginLayer.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

constexpr int ANSWER_LENGTH = 8;
constexpr int BUSY_ORDER = 10;
constexpr float KEYBOARD_SHIFT = 50;

}  // namespace

void LoginVerifyLayer::onInit() {
    setName(NAME);
    loadRoot(RESOURCE_FILENAME);
    _answer = child<EditBox>("verify_code_textfield");
    _answer->setMaxLength(ANSWER_LENGTH);
    _answer->onEdit({this, [this](EditBox::EditEvent event) {
                         shiftForKeyboard(_rootNode, event, KEYBOARD_SHIFT);
                         if (event == EditBox::EditEvent::Return) _bEditClose = false;
                     }});
    onClick("close_btn", [this] { onClose(); });
    onClick("submit_btn", [this] { submit(); });
    onClick("refresh_btn", [this] { fetchPicture(); });
}

void LoginVerifyLayer::onEnter() {
    showEnterAnimation(_rootNode);
    listen(HallEventType::EVENT_LOGIN_GET_ARITHMETIC_VAILDATE_CODE,
           [this](bool ok, const QxApiResult& answer) { onPicture(ok, answer); });
    listen(HallEventType::EVENT_LOGIN_CHECK_ARITHMETIC_VAILDATE_CODE,
           [this](bool ok, const QxApiResult& answer) { onChecked(ok, answer); });
    fetchPicture();
}

void LoginVerifyLayer::onExit() { hallEventBus().off(this); }

void LoginVerifyLayer::onClose() {
    hallEventBus().off(this);
    runCloseAnimationAndRemove(_rootNode);
}

void LoginVerifyLayer::onTouchEnded(const Touch& touch) {
    if (!_bEditClose) {
        _bEditClose = true;
        return;
    }
    if (!child("bg_img")->worldBox().contains(touch.location)) onClose();
}

void LoginVerifyLayer::showBusy(bool busy) { WaitingLayer::embedWhile(busy, _busy, child("bg_panel"), BUSY_ORDER); }

void LoginVerifyLayer::fetchPicture() {
    showBusy(true);
    _answer->setText("");
    theQxApiRequest->requestArithmeticValidateCode(_telNum);
}

void LoginVerifyLayer::onPicture(bool ok, const QxApiResult& answer) {
    showBusy(false);
    if (ok && answer.IsSuccess)
        GameClientLibUtil::showBase64Picture(child<ImageView>("verify_code_img"), answer["Base64Str"].asString());
}

void LoginVerifyLayer::submit() {
    showBusy(true);
    theQxApiRequest->requestCheckArithmeticValidateCode(_telNum, _answer->text());
}

void LoginVerifyLayer::onChecked(bool ok, const QxApiResult& answer) {
    showBusy(false);
    if (ok && answer.IsSuccess) {
        if (!answer.Message.empty()) showToast(answer.Message);
        auto* dialog = dynamic_cast<LoginLayer*>(parent());
        onClose();
        if (dialog) dialog->startTimer();
        return;
    }
    showToast(answer.messageOr(ClientString::STRING_GET_SMS_VERIFY_CODE_FAILED));
    theAudioMgr->playClick();
    fetchPicture();
}

}  // namespace qx
