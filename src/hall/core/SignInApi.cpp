#include "hall/core/SignInApi.h"

#include "base/Clock.h"
#include "host/Amount.h"

#include <algorithm>

namespace qx::SignInApi {

namespace {

std::string schemePath(int schemeId) { return "/activity/signin/" + std::to_string(schemeId); }

void send(MApiCallback callback, MApiMethod method, const std::string& path, MApiOptions options = {}) {
    options.version = MAPI_VERSION;
    options.stage = theMApiClient->getStage();
    theMApiClient->doCustomRequest(std::move(callback), method, theMApiClient->getApiDomain() + path,
                                   std::move(options));
}

}  // namespace

SignInInfoResponse SignInInfoResponse::fromJson(const Json& data) {
    SignInInfoResponse info;
    const Json& record = data["user_signin_data_dto"];
    if (record.isObject())
        info.record = Record{record["signin_class_id"].asInt(), record["last_signin_time"].asString(),
                             record["total_signin_times"].asInt(), record["signin_flags"].asString()};
    for (const Json& entry : data["award_info_volist"].items())
        info.awards.push_back({entry["signin_reward_id"].asInt(), entry["givepkg_id"].asInt(),
                               GivePkgItem::listFromJson(entry["givepkg_info_vo"]["givepkg_items"])});
    return info;
}

void requestInfo(int schemeId, MApiCallback callback) {
    send(std::move(callback), MApiMethod::Get, schemePath(schemeId));
}

void requestSignIn(int schemeId, MApiCallback callback) {
    MApiOptions options;
    options.bodies = Json::object({{"mobile", ""}, {"code", ""}});
    send(std::move(callback), MApiMethod::Post, schemePath(schemeId), std::move(options));
}

void requestRepair(int schemeId, int day, MApiCallback callback) {
    MApiOptions options;
    options.action = "repair";
    options.bodies = Json::object({{"repair_day", std::to_string(day)}});
    send(std::move(callback), MApiMethod::Post, schemePath(schemeId), std::move(options));
}

void requestSavings(int savingSchemeId, MApiCallback callback) {
    MApiOptions options;
    options.queries = Json::object({{"signin_scheme_id", std::to_string(savingSchemeId)}});
    send(std::move(callback), MApiMethod::Get, "/activity/signin/reward_save", std::move(options));
}

void requestTakeOut(int savingSchemeId, MApiCallback callback) {
    MApiOptions options;
    options.bodies = Json::object({{"signin_scheme_id", std::to_string(savingSchemeId)}});
    send(std::move(callback), MApiMethod::Post, "/activity/signin/reward_save", std::move(options));
}

void requestLottery(int lotteryId, MApiCallback callback) {
    MApiOptions options;
    options.contentType = "application/x-www-form-urlencoded";
    send(std::move(callback), MApiMethod::Post, "/activity/lottery/" + std::to_string(lotteryId), std::move(options));
}

void requestLotteryResults(int lotteryId, MApiCallback callback) {
    MApiOptions options;
    options.queries = Json::object({{"lottery_id", std::to_string(lotteryId)}});
    send(std::move(callback), MApiMethod::Get, "/activity/lottery/results", std::move(options));
}

Savings savingsFromJson(const Json& data) {
    Savings savings;
    if (data["next_period_reward"].isObject()) savings.saving = amountOf(data["next_period_reward"]["heppy_beans"]);
    if (data["current_period_reward"].isObject())
        savings.waiting = amountOf(data["current_period_reward"]["heppy_beans"]);
    return savings;
}

std::string lastSignInDate(const SignInInfoResponse& info) {
    if (!info.record) return {};
    const auto time = parseTime(info.record->lastSignInTime);
    return time ? formatTime(*time, "%Y%m%d") : std::string();
}

int dayFlag(std::string_view flags, int day) {
    if (day < 1 || static_cast<std::size_t>(day) > flags.size()) return 0;
    const char digit = flags[static_cast<std::size_t>(day - 1)];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

int signedDays(std::string_view flags) {
    return static_cast<int>(std::ranges::count_if(flags, [](char digit) { return digit > '0' && digit <= '9'; }));
}

}  // namespace qx::SignInApi
