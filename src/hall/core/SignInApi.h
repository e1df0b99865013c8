// The activity sign-in service: a scheme's calendar, today's sign-in, a make-up, a saving scheme's piggy bank and the
// month lottery.
// A request has succeeded when an answer came with code 200; the callback runs in every case, after the answer.
#pragma once

#include "apisdk/GivePkgItem.h"
#include "apisdk/MApiClient.h"

#include <optional>
#include <vector>

namespace qx::SignInApi {

struct Record {
    int classId = 0;
    std::string lastSignInTime;  // "2026-06-10 12:00:00", the device's time zone
    int totalSignInTimes = 0;    // in the scheme's running cycle
    std::string flags;           // a digit a day from day 1: 0 not signed, 1 signed, 2 made up
};

struct DayAward {
    int signInRewardId = 0;
    int givePkgId = 0;
    std::vector<GivePkgItem> items;
};

// The data of the information answer.
struct SignInInfoResponse {
    static SignInInfoResponse fromJson(const Json& data);

    std::optional<Record> record;  // none: never signed in to the scheme
    std::vector<DayAward> awards;  // day 1 first
};

struct Savings {
    std::optional<std::int64_t> saving;   // of the running period
    std::optional<std::int64_t> waiting;  // of the finished period, to be taken out
};

void requestInfo(int schemeId, MApiCallback callback);
void requestSignIn(int schemeId, MApiCallback callback);
void requestRepair(int schemeId, int day, MApiCallback callback);
void requestSavings(int savingSchemeId, MApiCallback callback);
void requestTakeOut(int savingSchemeId, MApiCallback callback);
// The month lottery of the calendar-month sign-in: a draw for the ticket held, and the draws so far.
void requestLottery(int lotteryId, MApiCallback callback);
void requestLotteryResults(int lotteryId, MApiCallback callback);

Savings savingsFromJson(const Json& data);
// The date of the last sign-in as "%Y%m%d"; empty without one.
std::string lastSignInDate(const SignInInfoResponse& info);
// Digit n of a flag text, from 1: 0 for a day beyond its end.
int dayFlag(std::string_view flags, int day);
// The days that a flag text counts as signed or made up.
int signedDays(std::string_view flags);

}  // namespace qx::SignInApi
