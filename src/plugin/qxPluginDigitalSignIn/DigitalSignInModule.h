// The five-day digit sign-in: on each of five days the player draws a digit that the service picks for the next of
// five slots, and once all five are drawn he claims a final reward in wealth. It runs while he holds the activity's
// item and until its end time. Its state belongs to the login, so that another user never sees a stranger's digits.
#pragma once

#include "apisdk/GivePkgItem.h"
#include "apisdk/MApiOutput.h"
#include "base/Clock.h"
#include "hall/mgrs/HallEvent.h"

#include <array>
#include <optional>

namespace qx {

struct DigitalPrize {
    int prizeTemplateId = 0;
    int ticketCount = 0;
    std::string name;
    std::string img;
};

// Kept for one login.
struct DigitalSignInState {
    std::optional<std::string> _scoreNumber;  // the digits drawn, the latest day's leftmost; none before an answer
    bool _wholeRewarded = false;
    int _dailyFreeopporTunities = 1;
    int _dailyDrawtimes = 0;
    std::array<int, 5> _slotNumberArr{};
    std::vector<GivePkgItem> _signRewards;
    std::optional<std::int64_t> _finalWealth;
};

class DigitalSignInModule : public Owner {
public:
    using Answer = Callback<void(bool ok, const MApiOutput& output)>;

    static constexpr int SLOT_COUNT = 5;
    static constexpr HallEvent<> EVENT_SIGNIN_FIN{"PluginDigitalSignInFin"};
    static constexpr const char* FINISHED_KEY = "Plugin.DigitalSignInFinished";
    static constexpr const char* RES = "plugin/qxPluginDigitalSignIn/res/";

    void initModule();
    bool isInActiveTime() const;
    UnixTime getEndTime() const;
    void requestSignInInfo(Answer callback);
    void requestSignIn(int slot, Answer callback);
    void requestFinalRewards(Answer callback);

    int getSignInDay() const;
    int getRemaindDay() const { return SLOT_COUNT - getSignInDay(); }
    bool isTodaySignedIn() const { return state()._dailyDrawtimes > 0; }
    int getCurrentDay() const { return isTodaySignedIn() ? getSignInDay() : getSignInDay() + 1; }
    bool canReceiveFinalReward() const { return getRemaindDay() <= 0; }
    bool hasReceiveFinalReward() const { return state()._wholeRewarded; }
    void recordFinishedSignin();
    int getSignInNumberByIdx(int slot) const;
    const std::array<int, 5>& getCurrentNumberArr() const { return state()._slotNumberArr; }
    std::int64_t getSignInRewards() const;
    std::optional<std::int64_t> getFinalRewards() const { return state()._finalWealth; }
    const std::string& scoreText() const;
    int itemId() const { return _cfg["itemId"].asInt(); }
    int getQuestCategoryId() const { return _cfg["questCategoryId"].asInt(); }
    std::string getGotoGameUrl() const { return _cfg["url"].asString(); }
    int getExchangeTicketLimitCount() const { return _cfg["exchangeTicketLimitCount"].asInt(); }
    DigitalPrize getPrizeInfo() const;

    // The answers, as the requests take them.
    void takeStatus(const Json& data);
    void takeDraw(int slot, const Json& data);
    void configure(Json config) { _cfg = std::move(config); }

private:
    DigitalSignInState& state() const;
    std::string path(std::string_view tail) const;

    bool _initialised = false;
    Json _cfg;
};

inline DigitalSignInModule theDigitalSignInModule;

}  // namespace qx
