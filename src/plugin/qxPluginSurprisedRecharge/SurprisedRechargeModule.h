// The surprise gift: for a player who has paid little, the cheapest VC package with a recharge quest's reward on
// top. It pops up after the second liveness box of the day is claimed, and its lobby button keeps it at hand for
// about a day after each showing while the quest is open.
#pragma once

#include "base/Clock.h"
#include "base/Json.h"
#include "hall/config/RechargeItem.h"
#include "hall/mgrs/HallEvent.h"

#include <optional>

namespace qx {

struct PlazaQuest;

class SurprisedRechargeModule {
public:
    static constexpr const char* RES = "plugin/qxPluginSurprisedRecharge/res/";
    static constexpr const char* PLUGIN = "SurprisedRecharge";
    static constexpr HallEvent<> EVENT_UPDATE_STATE{"PluginSurprisedRechargeUpdateState"};
    static constexpr const char* POPED_TIME_KEY = "SurpriseRecharge.PopedTime";
    static constexpr int MOST_PAY_LEVEL = 10;
    static constexpr double PRICE_BOUND = 1000;

    void initModule();
    int getRechargeQuestId() const { return _questId; }

    bool isNeedPop() const;
    bool isActive() const;
    bool isPoped() const { return isRecent(popedTime(), theClock->now()); }
    void makePoped() const;
    bool isQuestProcessing() const;
    bool isQuestComplete() const;
    bool isQuestFinished() const;
    std::optional<RechargeItem> getRecommendRecharge() const;

    // A showing at that moment still counts at now: less than a day old, and after 05:00 of the day before now's.
    static bool isRecent(UnixTime shown, UnixTime now);
    // The cheapest package priced below the bound, the first of equal ones.
    static std::optional<RechargeItem> cheapest(const RechargeList& packages);
    static int payLevel();

    void configure(const Json& source) { _questId = source["questId"].asInt(); }

private:
    const PlazaQuest* quest() const;
    static UnixTime popedTime();

    bool _initialised = false;
    int _questId = 0;
};

inline SurprisedRechargeModule theSurprisedRechargeModule;

}  // namespace qx
