/*
 * Checks a typed name and identity number, sends them as a real-name request and shows how it
 * ended. A click on the confirm button runs checkEntries first, and a complaint becomes a toast
 * with nothing sent. The reply comes back later as an event to onAnswer, which either calls the
 * virtual onVerified or leaves the form open with an error toast.
 */
#include "hall/ui/usercentre/CertificationLayer.h"

#include "apisdk/MApiOutput.h"
#include "engine/ui/EditBox.h"
#include "hall/config/ClientString.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "hall/ui/common/FieldHint.h"

namespace qx {

namespace {

constexpr std::string_view NO_NAME = "请输入真实姓名";
constexpr std::string_view NO_NUMBER = "请输入身份证号码";
constexpr std::string_view SHORT_NUMBER = "请输入正确的身份证号码";
constexpr std::string_view NO_ANSWER = "数据获取失败，请稍后再试！";

}  // namespace

// The first failing test decides the complaint. Length is counted in bytes: 17 digits give
// SHORT_NUMBER, 18 pass. The returned view points at a constant, so it outlives the call.
std::optional<std::string_view> CertificationLayer::checkEntries(std::string_view realName, std::string_view idNumber) {
    if (realName.empty()) return NO_NAME;
    if (idNumber.empty()) return NO_NUMBER;
    if (idNumber.size() < ID_NUMBER_BYTES) return SHORT_NUMBER;
    return std::nullopt;
}

void CertificationLayer::onMemberAsigned() {
    _name = child<EditBox>("textfieldName");
    _number = child<EditBox>("textfieldID");
    for (const auto& [box, hint] : {std::pair{_name, "textName"}, std::pair{_number, "textID"}}) {
        box->setMaxLength(static_cast<int>(FIELD_LENGTH));
        linkFieldHint(box, child(hint));
    }
}

void CertificationLayer::onLinkBtnCallBack() {
    onClick("btn_close", [this] { onClose(); });
    child<Widget>("btnConfirm")->onClick({this, [this] { confirm(); }});
}

void CertificationLayer::registEvent() {
    listen(HallEventType::EVENT_AUTH_REAL_NAME, [this](bool ok, const MApiOutput& answer) { onAnswer(ok, answer); });
}

std::string CertificationLayer::enteredName() const { return _name->text(); }

std::string CertificationLayer::enteredNumber() const { return _number->text(); }

void CertificationLayer::confirm() {
    const std::string realName = enteredName();
    const std::string number = enteredNumber();
    if (const auto complaint = checkEntries(realName, number)) return showToast(*complaint);
    // The number goes first here, while checkEntries takes the name first; both are strings, so a
    // swap would still compile.
    theMicroServiceApi->requestRealNameAuth(number, realName);
}

void CertificationLayer::onAnswer(bool ok, const MApiOutput& answer) {
    if (ok && answer.succeeded()) return onVerified();
    // A reply with neither code nor message has nothing to explain the failure, so the general
    // text stands in.
    if (!answer.code && !answer.msg) return showToast(NO_ANSWER);
    showToast(MicroServiceApi::getErrorMsg(answer));
}

void CertificationLayer::showNoAnswer() { showToast(NO_ANSWER); }

}  // namespace qx
