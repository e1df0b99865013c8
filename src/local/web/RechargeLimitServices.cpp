// The raise of a minor's monthly recharge limit: how far it may still go, the guardian's commitment checked with the
// SMS code sent to his number, and the raise itself, which on the official road only a checked commitment allows.
#include "base/Text.h"
#include "local/RechargeLimits.h"
#include "local/web/AccountRecords.h"
#include "local/web/Endpoints.h"
#include "local/web/Verification.h"

namespace qx::local::web {

namespace {

constexpr const char* RAISE_SMS = "recharge_increase";
// The official package proves the guardian by his SMS code; another channel's own service has proved him.
constexpr int OFFICIAL_USER_TYPE = 0;

std::string commitmentOf(std::string_view idNumber, std::string_view mobile) {
    return format("{}|{}", text::toUpper(idNumber), mobile);
}

MicroAnswer raiseRoom(MicroCall& call) {
    return answer(
        Json::object({{"max_credit", theRechargeLimits->raisable(call.userId)}, {"id_num", ""}, {"real_name", ""}}));
}

MicroAnswer verifyCommitment(MicroCall& call) {
    const auto credit = text::toInt64(call.query("credit"));
    if (!credit || !theRechargeLimits->isRaise(call.userId, *credit))
        return refusal(code::REFUSED, "提升额度超出可提升范围");
    const std::string idNumber = call.query("id_num");
    if (!isOwnIdNumber(call.userId, idNumber)) return refusal(code::REFUSED, "身份证号码有误");
    const std::string mobile = call.query("phone_num");
    if (!Verification::isMobile(mobile)) return refusal(code::REFUSED, "手机号码格式有误");
    switch (theVerification->checkSms(RAISE_SMS, mobile, call.query("verify_code"))) {
    case CodeCheck::Right: break;
    case CodeCheck::Expired: return refusal(code::REFUSED, "验证码已过期，请重新获取");
    case CodeCheck::Wrong: return refusal(code::REFUSED, "验证码错误");
    }
    theRechargeLimits->commit(call.userId, *credit, commitmentOf(idNumber, mobile));
    return answer();
}

MicroAnswer raiseLimit(MicroCall& call) {
    const auto credit = text::toInt64(call.field("credit"));
    if (!credit || !theRechargeLimits->isRaise(call.userId, *credit))
        return refusal(code::REFUSED, "提升额度超出可提升范围");
    if (text::toInt(call.field("user_type")).value_or(OFFICIAL_USER_TYPE) == OFFICIAL_USER_TYPE &&
        !theRechargeLimits->takeCommitment(call.userId, *credit,
                                           commitmentOf(call.field("id_num"), call.field("phone_num"))))
        return refusal(code::REFUSED, "请先完成监护人验证");
    if (!theRechargeLimits->raise(call.userId, *credit)) return refusal(code::REFUSED, "修改失败，请稍后再试");
    return answer();
}

}  // namespace

void addRechargeLimitServices(Router& router) {
    addMicro(router, "GET", "/recharge/web/limit", Access::User, raiseRoom);
    addMicro(router, "GET", "/recharge/web/limit/verify", Access::User, verifyCommitment);
    addMicro(router, "POST", "/recharge/web/limit/increase", Access::User, raiseLimit);
}

}  // namespace qx::local::web
