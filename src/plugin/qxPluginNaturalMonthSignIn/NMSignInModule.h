// The calendar-month sign-in: the N-th sign-in of a month fills day N and pays its package; missed days are made up
// with a make-up card, and lottery days end in a draw of the month lottery. Each user belongs to the gold or the
// silver scheme of the sign-in service. Everything it knows belongs to the login, so another user starts afresh.
#pragma once

#include "apisdk/GivePkgItem.h"
#include "apisdk/MApiOutput.h"
#include "base/Clock.h"
#include "hall/config/AppPushDefine.h"
#include "hall/mgrs/HallEvent.h"
#include "plugin/signin/SignInGiftModule.h"
#include "plugin/signin/SignInReminder.h"

#include <map>
#include <optional>
#include <vector>

namespace qx {

enum SigninFlag { UNSIGNIN = 0, SIGNINED = 1, RESIGNINED = 2 };

struct NMSignInRewardRecord {
    int rewardType = 0;
    std::int64_t rewardId = 0;
    std::int64_t rewardCount = 0;
    std::string rewardName;
    std::string rewardIcon;
};

struct NMSigninData {
    int dayNo = 0;
    int signRewardId = 0;
    int givePkgId = 0;
    std::int64_t wealthNum = 0;
    std::vector<NMSignInRewardRecord> rewards;
    int signinFlag = UNSIGNIN;
    std::optional<int> toggle;
    bool isLottery = false;
};

struct NMLotteryRecord {
    std::string nickname;
    std::string itemName;
};

// Kept for one login.
struct NMSignInCache {
    struct StoredAnswer {
        bool success = false;
        MApiOutput output;
        UnixTime time = 0;  // device clock; 0 marks it stale
    };

    std::optional<int> schemeId;  // settled by the first scheme check of the login
    std::map<int, StoredAnswer> responseData;
    int totalSigninTimes = 0;
    UnixTime lastSigninTime = 0;
    std::string signinFlags;
    std::vector<NMSigninData> signDatas;
    int signinedDay = 0;
    bool isNextCycle = false;
    std::vector<NMLotteryRecord> records;
};

class NMSignInModule : public Owner {
public:
    using Answer = Callback<void(bool ok, const MApiOutput& output)>;
    using LotteryAnswer = Callback<void(bool ok, const MApiOutput& output, std::vector<NMSignInRewardRecord> rewards)>;

    static constexpr const char* RES = "plugin/qxPluginNaturalMonthSignIn/res/";
    static constexpr int DEFAULT_LOTTERY_DAY = 28;
    static constexpr int REUSE_SECONDS = 3600;
    static constexpr HallEvent<> EVENT_TYPE_SIGNINFINSHED{"nmsignin_event_type_signinfinished"};
    static constexpr const char* LAST_ID_KEY = "NMSignIn.LastSignInId";
    static constexpr const char* LAST_TIME_KEY = "NMSignIn.LastSignInTime";
    static constexpr const char* FINISHED_KEY = "NMSignIn.SignInFinished";
    static constexpr const char* FIRST_SUBSCRIBED_KEY = "Plugin.NaturalMonthSignInFirstSubscribed";

    void initModule();
    void checkSingInInfo(Callback<> callback);
    void requestSignInInfo(Answer callback);
    void requestDoSignin(Answer callback);
    void requestDoResignin(Answer callback);
    void requestLottery(LotteryAnswer callback);
    void requestLotteryRecords(Answer callback);

    int getSignInId() const { return cache().schemeId.value_or(0); }
    int getTotalSigninDay() const { return cache().totalSigninTimes; }
    int getCurrentDayNo() const;
    int getNextSigninDay() const { return getTotalSigninDay() + 1; }
    int getCanReSigninDay() const;
    bool isTodaySignined() const;
    bool isDaySignined(int day) const { return day <= getTotalSigninDay(); }
    int getValidateDayNum() const;
    int getSinginedDayNo() const { return cache().signinedDay; }
    bool isNextCycle() const { return cache().isNextCycle; }
    const std::vector<NMSigninData>& getSigninDataArr() const { return cache().signDatas; }
    const NMSigninData* getSigninData(int day) const;
    std::vector<NMSignInRewardRecord> getSigninRewards(int day) const;
    bool isLotterySignin(int day) const;
    int getResigninDay() const;
    int getResigninItemCount() const;
    bool hasLotteryChance() const;
    int getItemMallId() const { return _config["resigninMallId"].asInt(); }
    int getItemMallInstantId() const { return _config["resigninMallInstantId"].asInt(); }
    std::int64_t getResigninItemPrice() const { return _config["itemPrice"].asInt64(); }
    const std::vector<NMLotteryRecord>& getLotteryRecords() const { return cache().records; }
    std::string getRuleInfo() const;
    std::string getMessage(std::string_view key) const { return _config["message"][key].asString(); }
    bool isTodaySigninFinished() const;

    const SignInReminder& reminder() const { return _reminder; }
    void saveUserCfg();

    // The answers, as the requests take them: for tests that give their own.
    void takeInformation(bool ok, const MApiOutput& output);
    void takeSignIn(int expectedDay, const MApiOutput& output);
    void takeRepair(int day);
    // Reads the configuration from the data given instead of the plug-in's file.
    void configure(Json config);

private:
    NMSignInCache& cache() const;
    int silverId() const;
    void settle(int noted);
    void writeNotes();
    void rebuildCalendar(const MApiOutput& output);
    NMSignInRewardRecord rewardOf(const GivePkgItem& item) const;
    void markStale();
    void logSignIn(int day) const;

    bool _initialised = false;
    Json _config;
    SignInReminder _reminder{AppPushDefine::SIGNIN_ALERT, FIRST_SUBSCRIBED_KEY, SignInReminder::Store::Plugin};
};

inline NMSignInModule theNMSignInModule;
// The calendar's gift names and icons, from the plug-in's own gift table.
using NMSignInRewardModule = SignInGiftModule;
inline NMSignInRewardModule theNMSignInRewardModule{NMSignInModule::RES};

}  // namespace qx
