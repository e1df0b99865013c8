// The activity sign-in service: a scheme's calendar, today's sign-in, a make-up of a missed day, and the piggy bank's
// savings and their take-out; the month lottery's draws and their records; the five-day digit slots.
#include "base/Text.h"
#include "local/SignIns.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

constexpr int REWARD_ID_BASE = 1000;

MicroAnswer refusalOf(SignInResult result) {
    switch (result) {
    case SignInResult::Done: break;
    case SignInResult::UnknownScheme: return refusal(code::REFUSED, "活动不存在");
    case SignInResult::AlreadyToday: return refusal(code::REFUSED, "今天已经签到过了");
    case SignInResult::NothingToRepair: return refusal(code::REFUSED, "没有可以补签的日子");
    case SignInResult::NoCard: return refusal(code::REFUSED, "补签卡不足");
    case SignInResult::NothingWaiting: return refusal(code::REFUSED, "存钱罐里还没有可以取出的银蛋");
    case SignInResult::NoTicket: return refusal(code::REFUSED, "没有抽奖券");
    case SignInResult::WrongSlot: return refusal(code::REFUSED, "请按顺序翻开数字");
    case SignInResult::NotFinished: return refusal(code::REFUSED, "五天的数字还没有翻完");
    case SignInResult::AlreadyRewarded: return refusal(code::REFUSED, "奖励已经领取过了");
    case SignInResult::Failed: break;
    }
    return refusal(code::REFUSED, "签到失败，请稍后再试");
}

const SignInScheme* schemeOf(const MicroCall& call) {
    const auto id = text::toInt(call.value("schemeId"));
    return id ? theSignIns->scheme(*id) : nullptr;
}

Json dayRewards(const SignInScheme& scheme) {
    Json list = Json::array();
    const int days = theSignIns->cycleDays(scheme);
    for (int day = 0; day < days && day < static_cast<int>(scheme.rewards.size()); ++day) {
        const int packageId = scheme.id * REWARD_ID_BASE + day + 1;
        list.push(Json::object({{"signin_reward_id", packageId},
                                {"givepkg_id", packageId},
                                {"givepkg_info_vo", givePackageJson(scheme.rewards[day], packageId)}}));
    }
    return list;
}

MicroAnswer information(MicroCall& call) {
    const SignInScheme* scheme = schemeOf(call);
    if (!scheme) return refusalOf(SignInResult::UnknownScheme);
    Json data = Json::object({{"award_info_volist", dayRewards(*scheme)}});
    const auto record = theSignIns->record(call.userId, *scheme);
    if (record && record->last != 0)
        data.set("user_signin_data_dto", Json::object({{"signin_class_id", scheme->id},
                                                       {"last_signin_time", formatTime(record->last)},
                                                       {"total_signin_times", record->total},
                                                       {"signin_flags", record->flags}}));
    return answer(std::move(data));
}

// One path for today's sign-in and, with the action "repair", a make-up of the day given.
MicroAnswer signIn(MicroCall& call) {
    const SignInScheme* scheme = schemeOf(call);
    if (!scheme) return refusalOf(SignInResult::UnknownScheme);
    SignInResult result = SignInResult::Failed;
    if (call.request.header("action") == "repair") {
        const auto day = text::toInt(call.field("repair_day"));
        result = day ? theSignIns->repair(call.userId, *scheme, *day) : SignInResult::NothingToRepair;
    } else {
        result = theSignIns->signIn(call.userId, *scheme);
    }
    if (result != SignInResult::Done) return refusalOf(result);
    const auto record = theSignIns->record(call.userId, *scheme);
    return answer(Json::object({{"flag", record ? record->flags : std::string()}}));
}

MicroAnswer savings(MicroCall& call) {
    const auto bank = text::toInt(call.query("signin_scheme_id"));
    if (!bank || !theSignIns->isPiggyBank(*bank)) return refusalOf(SignInResult::UnknownScheme);
    const PiggyBank piggy = theSignIns->piggyBank(call.userId, *bank);
    return answer(Json::object({{"next_period_reward", Json::object({{"heppy_beans", piggy.saving}})},
                                {"current_period_reward", Json::object({{"heppy_beans", piggy.waiting}})}}));
}

MicroAnswer takeOut(MicroCall& call) {
    Money paid = 0;
    const SignInResult result =
        theSignIns->takeOut(call.userId, text::toInt(call.field("signin_scheme_id")).value_or(0), paid);
    if (result != SignInResult::Done) return refusalOf(result);
    return answer(Json::object({{"heppy_beans", paid}}));
}

const DigitSlot* digitSlotOf(const MicroCall& call) {
    const auto id = text::toInt(call.value("slotId"));
    return id ? theSignIns->digitSlot(*id) : nullptr;
}

MicroAnswer digitStatus(MicroCall& call) {
    const DigitSlot* slot = digitSlotOf(call);
    if (!slot) return refusalOf(SignInResult::UnknownScheme);
    const DigitRecord record = theSignIns->digits(call.userId, *slot);
    const bool today = record.lastDraw != 0 && isSameDay(record.lastDraw, theClock->serverNow());
    return answer(Json::object({{"whole_rewarded", record.rewarded},
                                {"score_result", record.score},
                                {"dailyfreeopportunities", 1},
                                {"drawtimes", today ? 1 : 0}}));
}

MicroAnswer digitDraw(MicroCall& call) {
    const DigitSlot* slot = digitSlotOf(call);
    const auto index = text::toInt(call.value("index"));
    if (!slot || !index) return refusalOf(SignInResult::UnknownScheme);
    int digit = 0;
    const SignInResult result = theSignIns->drawDigit(call.userId, *slot, *index, digit);
    if (result != SignInResult::Done) return refusalOf(result);
    return answer(Json::object({{"drawtimes", 1},
                                {"score_result", std::to_string(digit)},
                                {"givepkg", givePackageJson(slot->dayReward, slot->id)}}));
}

MicroAnswer digitReward(MicroCall& call) {
    const DigitSlot* slot = digitSlotOf(call);
    if (!slot) return refusalOf(SignInResult::UnknownScheme);
    Money wealth = 0;
    const SignInResult result = theSignIns->takeDigitReward(call.userId, *slot, wealth);
    if (result != SignInResult::Done) return refusalOf(result);
    return answer(Json::object({{"wealth", wealth}}));
}

}  // namespace

MicroAnswer monthLotteryDraw(MicroCall& call) {
    const auto id = text::toInt(call.value("lotteryId"));
    const SignInLottery* lottery = id ? theSignIns->lottery(*id) : nullptr;
    if (!lottery) return refusalOf(SignInResult::UnknownScheme);
    const SignInLottery::Prize* won = nullptr;
    const SignInResult result = theSignIns->draw(call.userId, *lottery, won);
    if (result != SignInResult::Done || !won) return refusalOf(result);
    return answer(givePackageJson(won->gives, lottery->id));
}

MicroAnswer monthLotteryRecords(MicroCall& call) {
    const auto id = text::toInt(call.query("lottery_id"));
    const SignInLottery* lottery = id ? theSignIns->lottery(*id) : nullptr;
    if (!lottery) return refusalOf(SignInResult::UnknownScheme);
    Json list = Json::array();
    for (const LotteryDraw& record : theSignIns->draws(*lottery))
        list.push(Json::object({{"nick_name", record.nickname}, {"item_name", record.prize}}));
    return answer(std::move(list));
}

void addSignInServices(Router& router) {
    addMicro(router, "GET", "/activity/digitSlot/{slotId}/userdigitslot", Access::User, digitStatus);
    addMicro(router, "PUT", "/activity/digitSlot/{slotId}/slotindex/{index}/turn", Access::User, digitDraw);
    addMicro(router, "PUT", "/activity/digitSlot/{slotId}/reward", Access::User, digitReward);
    addMicro(router, "GET", "/activity/signin/reward_save", Access::User, savings);
    addMicro(router, "POST", "/activity/signin/reward_save", Access::User, takeOut);
    addMicro(router, "GET", "/activity/signin/{schemeId}", Access::User, information);
    addMicro(router, "POST", "/activity/signin/{schemeId}", Access::User, signIn);
}

}  // namespace qx::local::web
