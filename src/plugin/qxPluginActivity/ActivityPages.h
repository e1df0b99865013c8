// The pages of the activity centre, one for each activity id: the prize wheel's poster (2), the noon and night
// sign-in (604), the lucky bag and task page (608) and the piggy bank (701). A page is made once per opening of the
// centre and then only shown and hidden; one with state hears its enter step once, and its exit when the centre goes.
#pragma once

#include "apisdk/MApiOutput.h"
#include "hall/ui/base/QxBaseLayer.h"

#include <array>

namespace qx {

class Button;
class Config;

// Loads the page's layout into the centre's page area; an optional picture takes the place of the layout's own.
class ActivityPageLayer : public QxBaseLayer {
public:
    ActivityPageLayer(std::string_view layout, std::string picture = {}, bool pictureRequired = false);

protected:
    void onMemberAsigned() override;

private:
    std::string _picture;
    bool _pictureRequired;
};

class ActivityRuleLayer2 : public ActivityPageLayer {
public:
    ActivityRuleLayer2();
    // Opens the prize wheel.
    void onImgClick();

private:
    void onLinkBtnCallBack() override;
};

class ActivityRuleLayer608 : public ActivityPageLayer {
public:
    ActivityRuleLayer608();
    // The prize wheel, as page 2 opens it.
    void onLuckyBagBtnClick();
    // The task centre.
    void onGotoTaskBtnClick();

private:
    void onLinkBtnCallBack() override;
};

// The noon and night sign-ins of page 604.
enum ActivitySignInState { SIGNIN_STATE_UNKNOWN = -1, SIGNIN_STATE_OK = 0, SIGNIN_STATE_COMPLETE = 1 };
enum ActivitySignInTimeState {
    SIGNIN_TIME_UNKNOWN = -1,
    SIGNIN_TIME_OK = 0,
    SIGNIN_TIME_EARLY = 1,
    SIGNIN_TIME_LATE = 2
};

struct ActivitySignInReward {
    std::int64_t count = 0;
    std::string icon;
    std::string name;
};

class ActivitySignInModule : public Owner {
public:
    enum Slot { NOON, NIGHT };
    static constexpr const char* CONFIG = "plugin/qxPluginActivity/res/loginSingnIn/res/config/config.json";
    static constexpr const char* FIRST_SUBSCRIBED_KEY = "Plugin.ActivitySignInFirstSubscribed";
    static constexpr std::array<const char*, 2> DATE_KEYS{"Activity.ActivitySignInNoon",
                                                          "Activity.ActivitySignInNight"};

    void initModule();
    int getSignInNoonId() const { return _ids[NOON]; }
    int getSignInNightId() const { return _ids[NIGHT]; }
    int signInId(Slot slot) const { return _ids[slot]; }
    const ActivitySignInReward& getNoonSingInRewards() const { return _rewards[NOON]; }
    const ActivitySignInReward& getNightSingInRewards() const { return _rewards[NIGHT]; }
    const ActivitySignInReward& rewardOf(Slot slot) const { return _rewards[slot]; }
    // Computes and keeps the time state; true inside the window.
    bool canSignInNoonTime() { return canSignInTime(NOON); }
    bool canSignInNightTime() { return canSignInTime(NIGHT); }
    // The kept time state, computed first while it is not known.
    ActivitySignInTimeState getSignInTimeStateNoon() { return getSignInTimeState(NOON); }
    ActivitySignInTimeState getSignInTimeStateNight() { return getSignInTimeState(NIGHT); }
    // From the stored date of the last sign-in; not known before the first answer of the login.
    ActivitySignInState getSignInStateNoon() { return getSignInState(NOON); }
    ActivitySignInState getSignInStateNight() { return getSignInState(NIGHT); }
    void requestSignInInfo(int signInId, MApiCallback callback);
    void requestSingInDo(int signInId, MApiCallback callback);
    bool canChannelAfterSignIn() const;
    bool isSupportPush() const;
    bool isPushSubscribed() const;
    bool isFristOpen() const;
    void recordFirstSubscribe();
    void subscribePush(bool subscribed);

    // The server's date, as the stored dates are written.
    static std::string today();

private:
    Slot slotOf(int signInId) const { return signInId == _ids[NOON] ? NOON : NIGHT; }
    bool canSignInTime(Slot slot);
    ActivitySignInTimeState getSignInTimeState(Slot slot);
    ActivitySignInState getSignInState(Slot slot);

    std::array<int, 2> _ids{};
    std::array<int, 2> _startHours{};
    std::array<int, 2> _endHours{};
    std::array<ActivitySignInReward, 2> _rewards;
    std::vector<std::string> _channels;
    std::array<int, 2> _states{SIGNIN_STATE_UNKNOWN, SIGNIN_STATE_UNKNOWN};
    std::array<int, 2> _timeStates{SIGNIN_TIME_UNKNOWN, SIGNIN_TIME_UNKNOWN};
};

inline ActivitySignInModule theActivitySignInModule;

class ActivityRuleLayer604 : public ActivityPageLayer {
public:
    static constexpr const char* FOLDER = "plugin/qxPluginActivity/res/loginSingnIn/res/";

    ActivityRuleLayer604();
    void onSignInNoonBtnClick() { onSignInClick(ActivitySignInModule::NOON); }
    void ononSignInNightBtnClick() { onSignInClick(ActivitySignInModule::NIGHT); }

private:
    void onInit() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void onExit() override;
    void enterSlot(ActivitySignInModule::Slot slot);
    void showButton(ActivitySignInModule::Slot slot, std::string_view picture, bool enabled);
    void showAfterState(ActivitySignInModule::Slot slot, std::string_view available);
    void onSignInClick(ActivitySignInModule::Slot slot);
    void signIn(ActivitySignInModule::Slot slot);
    void onClickPush();
    void updateUserPush(bool force);
    void showSiginReward(const ActivitySignInReward& reward);

    std::array<Button*, 2> _buttons{};
    std::optional<bool> _push;
    bool _entered = false;
};

// The piggy bank of page 701.
class ActivityPiggyBankModule : public Owner {
public:
    static constexpr const char* CONFIG = "plugin/qxPluginActivity/res/piggyBank/res/config/config.json";
    static constexpr const char* DATE_KEY = "Activity.ActivityPiggyBankSingInDay";

    void initModule();
    int getSignInId() const { return _signInId; }
    std::int64_t getPriorPeriodWealth() const { return _waiting; }
    std::int64_t getCurrentPeriodWealth() const { return _saving; }
    // Nothing when the day's amount is not known.
    std::optional<std::int64_t> getCurrentSignInRewardCount() const;
    bool canSignIn() const;
    void requestSignInInfo(MApiCallback callback);
    void requestSingInDo(MApiCallback callback);
    void requestSingInBankRewardInfo(MApiCallback callback);
    void requestSingInBankReward(MApiCallback callback);

private:
    int _signInId = 0;
    int _savingId = 0;
    std::int64_t _waiting = 0;
    std::int64_t _saving = 0;
    std::vector<std::int64_t> _dayAmounts;
    int _signedTimes = 0;
};

inline ActivityPiggyBankModule theActivityPiggyBankModule;

class ActivityRuleLayer701 : public ActivityPageLayer {
public:
    static constexpr const char* FOLDER = "plugin/qxPluginActivity/res/piggyBank/res/";

    ActivityRuleLayer701();
    void onTakeOutBtnClick();
    void ononSignInBtnClick();

private:
    void onInit() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void showAmount(std::int64_t amount);
    void followSignInState();
    void playReceiveRewards(std::int64_t count);
    void addSpineAnimi(std::function<void()> done);
    static void refuse(bool ok, const MApiOutput& output);

    bool _entered = false;
};

void registerActivityPages();

}  // namespace qx
