/*
 * Collects the letter's entries, has an SMS code sent and lets the service check the identity
 * number together with that code. askCode starts a countdown that tick runs down before another
 * code can be asked for. confirm validates the entries, keeps them in _sent and sends them;
 * onChecked then either hands _sent to the confirmation and closes the letter, or shows the error
 * and leaves it open for another try.
 */
#include "hall/ui/shop/rechargeLimit/CommitmentLetterLayer.h"

#include "apisdk/MApiOutput.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/ui/EditBox.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "hall/ui/common/FieldHint.h"
#include "hall/ui/shop/rechargeLimit/ModifyConfirmLayer.h"
#include "host/Myself.h"

namespace qx::rechargeLimit {

namespace {

constexpr std::string_view NO_ID_NUMBER = "请输入身份证号码";
constexpr std::string_view SHORT_ID_NUMBER = "请输入正确的身份证号码";
constexpr std::string_view NO_PHONE = "请输入手机号码";
constexpr std::string_view WRONG_PHONE = "请输入正确的手机号码";
constexpr std::string_view NO_CODE = "请输入验证码";
constexpr const char* SMS_PURPOSE = "recharge_increase";
constexpr Color REFUSED_GREY{100, 100, 100};
// The confirmation stands above the letter's own pop-ups.
constexpr int CONFIRMATION_Z = 5;

}  // namespace

// Length is counted in characters and must be exactly 11: ten give WRONG_PHONE, none gives
// NO_PHONE.
std::optional<std::string_view> CommitmentLetterLayer::checkPhone(std::string_view phone) {
    if (phone.empty()) return NO_PHONE;
    if (utf8::length(phone) != PHONE_LENGTH) return WRONG_PHONE;
    return std::nullopt;
}

// The first complaint wins, so a 17-digit identity number is reported even when the phone and code
// are empty too.
std::optional<std::string_view> CommitmentLetterLayer::checkEntries(std::string_view idNumber, std::string_view phone,
                                                                    std::string_view code) {
    if (idNumber.empty()) return NO_ID_NUMBER;
    // Only too short is tested here; the field's maximum length, set in onMemberAsigned, keeps the
    // typed text from being too long.
    if (idNumber.size() < ID_NUMBER_LENGTH) return SHORT_ID_NUMBER;
    if (const auto complaint = checkPhone(phone)) return complaint;
    if (code.empty()) return NO_CODE;
    return std::nullopt;
}

void CommitmentLetterLayer::onMemberAsigned() {
    _id = child<EditBox>("textfieldID");
    _phone = child<EditBox>("textfieldPhoneNum");
    _code = child<EditBox>("textfieldCode");
    _id->setMaxLength(ID_NUMBER_LENGTH);
    _phone->setMaxLength(PHONE_LENGTH);
    _phone->setInputMode(EditBox::InputMode::Phone);
    _code->setMaxLength(CODE_LENGTH);
    linkFieldHint(_id, child("textID"));
    linkFieldHint(_phone, child("textPhoneNum"));
    linkFieldHint(_code, child("textCode"));
    _id->setText(_idNumber);
    // The number may have come filled in from the real-name step, so its hint shows only when
    // there is none.
    setShown("textID", _idNumber.empty());
    if (theMyself->IsBindMobile()) {
        _phone->setText(GameClientLibUtil::getMobileInfo().value_or(""));
        setShown("textPhoneNum", false);
    }
    setShown("btnReobtain", false);
    setShown("timer", false);
    setAmount(LIMIT_LV_NUM);
}

void CommitmentLetterLayer::onLinkBtnCallBack() {
    onClick("btn_close", [this] { onClose(); });
    // Refused rows get grey figures here, but the rows themselves keep their colour.
    linkAmountList("btnItem_", REFUSED_GREY, false);
    onClick("btnGetCode", [this] { askCode(); });
    onClick("btnReobtain", [this] { askCode(); });
    onClick("btnConfirm", [this] { confirm(); });
}

void CommitmentLetterLayer::registEvent() {
    listen(HallEventType::EVENT_API_CHECK_ID_AND_CODE,
           [this](bool ok, const MApiOutput& answer) { onChecked(ok, answer); });
}

void CommitmentLetterLayer::unregistEvent() {
    // The timer's callback uses this layer, so it must not go on once the layer stops listening.
    // The exchange clears _tick first, so a second call finds nothing to cancel.
    if (_tick != TimerId::None) cancel(std::exchange(_tick, TimerId::None));
    AmountDialog::unregistEvent();
}

void CommitmentLetterLayer::askCode() {
    const std::string phone = _phone->text();
    // A bad number stops here, before the buttons change, so the player can correct it and ask
    // again at once.
    if (const auto complaint = checkPhone(phone)) return showToast(*complaint);
    setShown("btnGetCode", false);
    setShown("btnReobtain", false);
    _seconds = WAIT_SECONDS;
    setText("timer/numTimer", std::to_string(_seconds));
    setShown("timer", true);
    // A timer that still runs is kept and only its count starts anew; a second one would take two
    // seconds off at a time.
    if (_tick == TimerId::None) _tick = every(1, [this] { tick(); });
    theMicroServiceApi->requestSMS({this, [this](bool ok, const MApiOutput& answer) { onSmsAnswer(ok, answer); }},
                                   phone, SMS_PURPOSE);
}

void CommitmentLetterLayer::tick() {
    // From 30 the display goes 29, 28 and so on to 0, each for one second; the 31st tick brings
    // -1, which hides the timer, offers the button for another code and stops the ticking.
    if (--_seconds >= 0) return setText("timer/numTimer", std::to_string(_seconds));
    setShown("timer", false);
    setShown("btnReobtain", true);
    cancel(std::exchange(_tick, TimerId::None));
}

void CommitmentLetterLayer::onSmsAnswer(bool ok, const MApiOutput& answer) {
    // Only an answer that arrived and reports a refusal is shown. The countdown is not touched in
    // either case.
    if (!ok || answer.succeeded()) return;
    showToast(answer.msg && !answer.msg->empty() ? MicroServiceApi::getErrorMsg(answer)
                                                 : std::string(ClientString::STRING_FAILED_TO_GET_DATA));
}

// The code goes as it was typed: a code that begins with a zero is still the code that the phone showed.
void CommitmentLetterLayer::confirm() {
    // _realName is copied, not moved, because a refused check leaves the letter open and confirm
    // may run again.
    Commitment entered{amount(), _id->text(), _realName, _phone->text()};
    const std::string code = _code->text();
    if (const auto complaint = checkEntries(entered.idNumber, entered.phoneNumber, code)) return showToast(*complaint);
    // What was sent is kept apart from the fields, so typing while the answer is awaited does not
    // change what the confirmation receives.
    _sent = std::move(entered);
    theMicroServiceApi->requstCheckIdAndCode(_sent.amount, _sent.idNumber, _sent.phoneNumber, code);
}

void CommitmentLetterLayer::onChecked(bool ok, const MApiOutput& answer) {
    if (ok && answer.succeeded()) {
        // The confirmation goes onto the scene rather than into this layer, so that it stays when
        // the letter is removed. _sent has to be handed over before that removal.
        theDirector->runningScene()->addChild(create<ModifyConfirmLayer>(remainingLimit(), _sent), CONFIRMATION_Z);
        return removeFromParent();
    }
    showToast(answer.msg ? MicroServiceApi::getErrorMsg(answer) : std::string(ClientString::STRING_FAILED_TO_GET_DATA));
}

}  // namespace qx::rechargeLimit
