#include "hall/ui/usercentre/CertificationLayer.h"

#include "apisdk/MApiOutput.h"
#include "engine/ui/EditBox.h"
#include "hall/config/ClientString.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"

namespace qx {

namespace {

constexpr std::string_view NO_NAME = "请输入真实姓名";
constexpr std::string_view NO_NUMBER = "请输入身份证号码";
constexpr std::string_view SHORT_NUMBER = "请输入正确的身份证号码";
constexpr std::string_view NO_ANSWER = "数据获取失败，请稍后再试！";

}  // namespace

std::optional<std::string_view> CertificationLayer::checkEntries(std::string_view realName, std::string_view idNumber) {
    if (realName.empty()) return NO_NAME;
    if (idNumber.empty()) return NO_NUMBER;
    if (idNumber.size() < ID_NUMBER_BYTES) return SHORT_NUMBER;
    return std::nullopt;
}

void CertificationLayer::onMemberAsigned() {
    _name = child<EditBox>("name_textfield");
    _number = child<EditBox>("id_textfield");
    for (const auto& [box, hint] : {std::pair{_name, "name_hint"}, std::pair{_number, "id_hint"}}) {
        box->setMaxLength(static_cast<int>(FIELD_LENGTH));
        box->onEdit({this, [this, box, hint](EditBox::EditEvent event) {
                         if (event == EditBox::EditEvent::Began) setShown(hint, false);
                         if (event == EditBox::EditEvent::Return && box->text().empty()) setShown(hint, true);
                     }});
    }
}

void CertificationLayer::onLinkBtnCallBack() {
    onClick("close_btn", [this] { onClose(); });
    child<Widget>("confirm_btn")->onClick({this, [this] { confirm(); }});
}

void CertificationLayer::registEvent() {
    listen(HallEventType::EVENT_AUTH_REAL_NAME, [this](bool ok, const MApiOutput& answer) { onAnswer(ok, answer); });
}

void CertificationLayer::confirm() {
    const std::string realName = _name->text();
    const std::string number = _number->text();
    if (const auto complaint = checkEntries(realName, number)) return showToast(*complaint);
    theMicroServiceApi->requestRealNameAuth(number, realName);
}

void CertificationLayer::onAnswer(bool ok, const MApiOutput& answer) {
    if (ok && answer.succeeded()) return removeFromParent();
    if (!answer.code && !answer.msg) return showToast(NO_ANSWER);
    showToast(MicroServiceApi::getErrorMsg(answer));
}

}  // namespace qx
