// The 28-day sign-in: a cycle of 28 daily sign-ins kept by the older form-post service. The cycle counts sign-ins,
// not calendar days, and a missed day is never made up. The list is reused for an hour within one calendar day.
#pragma once

#include "base/Callback.h"
#include "base/Clock.h"
#include "base/Owner.h"
#include "hall/config/AppPushDefine.h"
#include "hall/core/QxApiResult.h"
#include "plugin/signin/SignInGiftModule.h"
#include "plugin/signin/SignInReminder.h"

#include <optional>
#include <vector>

namespace qx {

class SignInReward {
public:
    SignInReward(int param, std::vector<SignInGift> gifts);

    int getParam() const { return _Param; }
    const std::vector<SignInGift>& getGifts() const { return _Gifts; }
    std::optional<SignInGift> getFirstGift() const;

private:
    int _Param = 0;
    std::vector<SignInGift> _Gifts;
};

// Kept for one login.
struct LongSignInCache {
    std::optional<UnixTime> requestTime;  // device time of the last list fetched
    std::vector<UnixTime> SignInDates;    // of the running cycle, oldest first
    UnixTime Today = 0;                   // the server's time in the last list
    int TotalSignInTimes = 0;
    std::optional<std::vector<SignInReward>> Rewards;  // day 1 first
};

class LongSignInModule : public Owner {
public:
    using Answer = Callback<void(bool success, const std::string& message)>;

    static constexpr const char* RES = "plugin/qxPluginLongSignIn/res/";
    static constexpr const char* FIRST_SUBSCRIBED_KEY = "Plugin.LongSignInFirstSubscribed";
    static constexpr int DAILY_TRIGGER = 3;
    static constexpr int REUSE_SECONDS = 3600;

    void initModule();
    void init();
    void loadCfg();

    const std::vector<SignInReward>* getSignInRewards() const;
    int getSignInDay() const;
    bool isTodaySignIn() const;
    int getCurrentSignInDay() const;
    const std::vector<SignInGift>& getNowSignInGifts() const { return _NowGifts; }
    // Empty without a class id.
    std::string getSignInUrl() const;
    void requestSignInInfo(Answer callback);
    void requestSignInDo(Answer callback);

    const SignInReminder& reminder() const { return _reminder; }

    // The reuse rule: false while the list fetched today is less than an hour old.
    bool isNeedUpdateData() const;
    // Takes a list answer into the cache; false, and the cache unchanged, for a refused one.
    bool handleSignInListData(const QxApiResult& result);
    // Takes a sign-in answer; false for a refused one.
    bool handleSignInData(const QxApiResult& result);

private:
    LongSignInCache& cache() const;
    std::string credentials() const;

    int _MaxDay = 28;
    std::vector<SignInGift> _NowGifts;
    Json _signCfg;
    std::string _SignInClassId;
    SignInReminder _reminder{AppPushDefine::SIGNIN_ALERT, FIRST_SUBSCRIBED_KEY, SignInReminder::Store::User};
};

inline LongSignInModule theLongSignInModule;
inline SignInGiftModule theSignInGiftModule{LongSignInModule::RES};

}  // namespace qx
