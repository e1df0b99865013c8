/*
 * Shows the raise for a last confirmation and asks the service to carry it out. onMemberAsigned
 * fills in the names, the date and any commitment from the letter, confirm sends the amount shown,
 * and onRaised closes the dialog on success or shows the error and keeps it open. The channel
 * decides which panel appears, whether the amount can be changed and which identity is sent.
 */
#include "hall/ui/shop/rechargeLimit/ModifyConfirmLayer.h"

#include "apisdk/MApiOutput.h"
#include "base/Clock.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"

namespace qx::rechargeLimit {

namespace {

constexpr int NAME_WIDTH = 12;
constexpr Color REFUSED_GREY{150, 150, 150};
constexpr const char* NICKNAME_LABEL = "昵称：";
constexpr const char* RAISED = "恭喜您，修改每月充值限额成功！";
constexpr std::string_view NO_ANSWER = "数据获取失败，请稍后再试！";
// The user type that the service is told: a guardian checked by the official package, or a player elsewhere.
constexpr int OFFICIAL_USER = 0;
constexpr int CHANNEL_USER = 1;

}  // namespace

void ModifyConfirmLayer::onMemberAsigned() {
    const std::string nickname = GameClientLibUtil::getShortName(theMyself->GetNickname(), NAME_WIDTH, NAME_WIDTH);
    setText("textNickName", nickname);
    setText("textTime", formatTime(theClock->now(), "%Y.%m.%d"));
    // Without a commitment the amount keeps its initial single step of 2000.
    if (_commitment) {
        setAmount(_commitment->amount);
        setText("panelCertificationInfo/textName", _commitment->realName);
        setText("panelCertificationInfo/textID", _commitment->idNumber);
        setText("panelNameBottom/textNameBottom", _commitment->realName);
    }
    const bool official = isOfficialPackage();
    setShown("panelCertificationInfo", official);
    setShown("panelCommitmentInfo", !official);
    // This must follow the commitment's block, since both write the bottom name and the nickname
    // has to win outside the official package.
    if (!official) {
        setText("panelNameBottom/text", NICKNAME_LABEL);
        setText("panelNameBottom/textNameBottom", nickname);
    }
}

void ModifyConfirmLayer::onLinkBtnCallBack() {
    onClick("btn_close", [this] { onClose(); });
    linkAmountList("panelListItem_", REFUSED_GREY, true);
    // On the official package the field is locked, so the amount sent stays the one the guardian
    // committed to.
    setAmountChangeable(!isOfficialPackage());
    onClick("btnConfirm", [this] { confirm(); });
}

void ModifyConfirmLayer::registEvent() {
    listen(HallEventType::EVENT_API_ADD_RECHARGE_LIMIT,
           [this](bool ok, const MApiOutput& answer) { onRaised(ok, answer); });
}

void ModifyConfirmLayer::confirm() {
    const bool official = isOfficialPackage();
    // Outside the official package an empty commitment takes its place, so the identity and phone
    // number go out blank even if one was handed in. The amount comes from the field in both
    // cases.
    const Commitment sent = official ? _commitment.value_or(Commitment{}) : Commitment{};
    theMicroServiceApi->requstAddRechargeLimit(official ? OFFICIAL_USER : CHANNEL_USER, amount(), sent.idNumber,
                                               sent.phoneNumber);
}

void ModifyConfirmLayer::onRaised(bool ok, const MApiOutput& answer) {
    if (ok && answer.succeeded()) {
        // Nothing of this layer is used after its removal; the message box is opened through a
        // static call.
        removeFromParent();
        MessageBoxLayer::show(RAISED);
        return;
    }
    showToast(answer.msg ? MicroServiceApi::getErrorMsg(answer) : std::string(NO_ANSWER));
}

}  // namespace qx::rechargeLimit
