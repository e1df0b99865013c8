#include "hall/ui/usercentre/UpGradeAccountLayer.h"

#include "engine/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxApiResult.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/LoginRoutes.h"
#include "hall/ui/common/WebViewLayer.h"
#include "hall/ui/login/KeyboardShift.h"
#include "hall/ui/login/LoginLayer.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/WaitingLayer.h"

#include <algorithm>

namespace qx {

namespace {

constexpr int MOBILE_LENGTH = 11;
constexpr int CODE_LENGTH = 8;
constexpr int PASSWORD_LENGTH = 18;
constexpr float FIELD_SHIFT = 100;
constexpr float CAPTCHA_SHIFT = 50;
constexpr int BUSY_ORDER = 10;
constexpr const char* AGREEMENT_PAGE = "$base$/notice/userargeement.html";

bool isPasswordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

EditBox* field(Node* root, std::string_view name, int length) {
    auto* box = seek<EditBox>(root, name);
    box->setMaxLength(length);
    box->setPlaceholderColor(HallUIDefine::Color::INPUT_FRONT_COLOR);
    TextStyle style = box->style();
    style.color = HallUIDefine::Color::INPUT_COLOR;
    box->setStyle(style);
    return box;
}

// A touch that ends an edit by "return" closes nothing; the next one outside the panel does.
bool closesOnTouch(bool& guard, Node* panel, const Touch& touch) {
    if (!std::exchange(guard, true)) return false;
    return !panel->worldBox().contains(touch.location);
}

}  // namespace

std::optional<std::string_view> UpGradeAccountLayer::checkPassword(std::string_view password) {
    if (!std::ranges::all_of(password, isPasswordCharacter)) return ClientString::STRING_WRONG_PWD_CHAR;
    return std::nullopt;
}

void UpGradeAccountLayer::onInit() {
    setName(NAME);
    loadRoot(RESOURCE_FILENAME);
    _mobile = field(_rootNode, "mobile_textfield", MOBILE_LENGTH);
    _code = field(_rootNode, "sms_textfield", CODE_LENGTH);
    _password = field(_rootNode, "pwd_textfield", PASSWORD_LENGTH);
    for (EditBox* box : {_mobile, _code, _password}) {
        const float shift = box == _mobile ? 0 : FIELD_SHIFT;
        box->onEdit({this, [this, shift](EditBox::EditEvent event) {
                         shiftForKeyboard(_rootNode, event, shift);
                         if (event == EditBox::EditEvent::Return) _bEditClose = false;
                     }});
    }
    auto* resend = child<Button>("resend_btn");
    child<Widget>("close_btn")->onClick({this, [this] { onClose(); }});
    onClick("get_code_btn", [this] { askCode(); });
    onClick(resend, [this] { askCode(); });
    onClick("save_btn", [this] { save(); });
    onClick("agreement_text", [this] { add<WebViewLayer>()->loadURL(theConfigMgr->expandUrl(AGREEMENT_PAGE)); });
    onClick("have_account_text", [this] {
        theAppDelegateBase->logout();
        ROUTE_LOGIN_SCENE.open(true);
        removeFromParent();
    });
}

void UpGradeAccountLayer::onEnter() { showEnterAnimation(_rootNode); }

void UpGradeAccountLayer::onExit() { stopCountdown(); }

void UpGradeAccountLayer::onClose() {
    stopCountdown();
    runCloseAnimationAndRemove(_rootNode);
}

void UpGradeAccountLayer::onTouchEnded(const Touch& touch) {
    if (closesOnTouch(_bEditClose, child("bg_img"), touch)) onClose();
}

void UpGradeAccountLayer::askCode() {
    const std::string mobile = _mobile->text();
    if (!LoginLayer::checkMobileNumber(mobile)) return;
    auto* verify = create<UpGradeAccountVerifyLayer>(mobile);
    yieldClose("close_btn", verify);
    yieldPanel("bg_img", verify);
    addChild(verify);
}

void UpGradeAccountLayer::startCountdown() {
    auto* resend = child<Button>("resend_btn");
    setShown("resend_btn/label_img", false);
    resend->setEnabled(false);
    resend->setVisible(true);
    setShown("get_code_btn", false);
    _seconds = WAIT_SECONDS;
    resend->setTitle(std::to_string(_seconds));
    if (_tick == TimerId::None) _tick = every(1, [this] { tick(); });
}

void UpGradeAccountLayer::tick() {
    auto* resend = child<Button>("resend_btn");
    if (_seconds - 1 >= 0) {
        resend->setTitle(std::to_string(--_seconds));
        return;
    }
    setShown("resend_btn/label_img", true);
    resend->setEnabled(true);
    resend->setTitle("");
    stopCountdown();
}

void UpGradeAccountLayer::stopCountdown() {
    if (_tick != TimerId::None) cancel(std::exchange(_tick, TimerId::None));
}

void UpGradeAccountLayer::save() {
    const std::string mobile = _mobile->text();
    const std::string code = _code->text();
    const std::string password = _password->text();
    if (mobile.empty() || code.empty() || password.empty()) return showToast(ClientString::STRING_ENTER_REGISTER_INFO);
    if (!LoginLayer::checkMobileNumber(mobile)) return;
    if (const auto complaint = checkPassword(password)) return showToast(*complaint);
    WaitingLayer::show(true);
    theQxApiRequest->requestGuestNormal(mobile, thePlazaController->getUserPassword(password), code,
                                        {this, [this](bool ok, const QxApiResult& answer) { onUpgraded(ok, answer); }});
}

// Only the transformed password is kept, on the user's record and in the sealed account store.
void UpGradeAccountLayer::onUpgraded(bool ok, const QxApiResult& answer) {
    WaitingLayer::show(false);
    if (!ok || !answer.IsSuccess) return showToast(answer.messageOr(ClientString::STRING_FAILED_TO_GET_DATA));
    const std::string transformed = thePlazaController->getUserPassword(_password->text());
    theMyself->SetPasswd(transformed);
    theMyself->SetUserType(UT_NORMAL);
    theMyself->SetBankPasswd(HallConstants::defaultBankPassword());
    if (auto account = theConfigMgr->FindAccount(theMyself->GetId())) {
        account->faceId = theMyself->GetFaceId();
        account->userId = theMyself->GetId();
        account->userName = theMyself->GetAccount();
        account->userPasswd = theMyself->GetPasswd();
        account->customFaceId = theMyself->GetCustomFace();
        theConfigMgr->SaveAccount(*account);
    }
    showToast(ClientString::STRING_UPGRADE_ACCOUNT_SUCCESS);
    QxClientLogic::account().mobilePhone = _mobile->text();
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_BINDED_MOBILE);
    removeFromParent();
}

void UpGradeAccountVerifyLayer::onInit() {
    setName(NAME);
    loadRoot(RESOURCE_FILENAME);
    _answer = seek<EditBox>(_rootNode, "verify_code_textfield");
    _answer->setMaxLength(CODE_LENGTH);
    _answer->onEdit({this, [this](EditBox::EditEvent event) {
                         shiftForKeyboard(_rootNode, event, CAPTCHA_SHIFT);
                         if (event == EditBox::EditEvent::Return) _bEditClose = false;
                     }});
    child<Widget>("close_btn")->onClick({this, [this] { onClose(); }});
    child<Widget>("submit_btn")->onClick({this, [this] { submit(); }});
    onClick("refresh_btn", [this] { fetchPicture(); });
}

void UpGradeAccountVerifyLayer::onEnter() {
    showEnterAnimation(_rootNode);
    fetchPicture();
}

void UpGradeAccountVerifyLayer::onTouchEnded(const Touch& touch) {
    if (closesOnTouch(_bEditClose, child("bg_img"), touch)) onClose();
}

void UpGradeAccountVerifyLayer::showBusy(bool busy) {
    WaitingLayer::embedWhile(busy, _busy, child("bg_panel"), BUSY_ORDER);
}

// A picture that does not come leaves the old one, or none, without a word.
void UpGradeAccountVerifyLayer::fetchPicture() {
    showBusy(true);
    theQxApiRequest->requestUpgradeAccountVerifyImg({this, [this](bool ok, const QxApiResult& answer) {
                                                         showBusy(false);
                                                         if (ok && answer.IsSuccess)
                                                             GameClientLibUtil::showBase64Picture(
                                                                 child<ImageView>("verify_code_img"),
                                                                 answer["Base64Str"].asString());
                                                     }});
}

void UpGradeAccountVerifyLayer::submit() {
    showBusy(true);
    theQxApiRequest->requestValidateCode(_answer->text(), _mobile,
                                         {this, [this](bool ok, const QxApiResult& answer) { onChecked(ok, answer); }});
}

void UpGradeAccountVerifyLayer::onChecked(bool ok, const QxApiResult& answer) {
    showBusy(false);
    if (!ok || !answer.IsSuccess) return showToast(answer.messageOr(ClientString::STRING_GET_SMS_VERIFY_CODE_FAILED));
    if (!answer.Message.empty()) showToast(answer.Message);
    auto* upgrade = dynamic_cast<UpGradeAccountLayer*>(parent());
    onClose();
    if (upgrade) upgrade->startCountdown();
}

}  // namespace qx
