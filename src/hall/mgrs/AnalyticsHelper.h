// Turns what happens in the lobby into named analytics events. It mutes the host's plain events,
// so these are the only ones reported.
#pragma once

#include "base/Clock.h"
#include "base/Singleton.h"
#include "host/channel/SharePlugin.h"

#include <map>

namespace qx {

struct RechargeItem;

class AnalyticsHelper {
public:
    using Text = const std::string&;
    using Reason = const std::optional<std::string>&;  // absent: the trigger of the purchase cache

    struct Room {
        int gameId = 0;
        int roomId = 0;
        std::string name;
    };
    struct App {
        int gameId = 0;
        std::string name;
    };

    AnalyticsHelper();

    void startLogin();
    void login(std::int64_t userId);
    void logLoginEvent(int resultCode);
    void logUserRealName(bool isRealName);

    void logPurchaseOpenEvent(Text enterType, Text openType, Reason jumpReason = {});
    void logPurchaseItemClick(Text enterType, Text openType, const RechargeItem& item);
    void logPurchaseCreateOrder(Text enterType, Text openType, const RechargeItem& item, Text rechargeType);
    void logPurchaseResult(Text enterType, Text openType, const RechargeItem& item, Text rechargeType, int payResult,
                           Reason jumpReason = {});
    void logVcoinPackClick(int mallItemId);
    void logVcoinPackPayResult(int mallItemId, std::int64_t cost, bool ok, int errorCode);

    // The share id is as a rule the time at which the share began.
    void logShareShow(std::int64_t shareId, Text name, bool isCustom, SharePlatform platform);
    void logShareOut(std::int64_t shareId, Text name, SharePlatform platform, ShareResult shareResult);

    void logAdVideoIn(Text id, Text name);
    void logAdVideoShow(Text id, Text name, bool ok);
    void logAdVideoOut(Text id, bool ok);

    void logOpenRelief(Text scene);
    void logGetRelief(bool ok, int giftPkgId, std::int64_t wealth);
    void logSignIn(int signInId, int dayId, int giftPkgId, std::int64_t wealth);
    void logOpenActivPage(Text activId, Text fromScene);
    void logClickActivButton(Text activId, Text scene, Text backup = {});

    void logGameUpdateStart(const App& app);
    void logGameUpdateEnd(const App& app);
    void logGameUpdateError(const App& app, Text reason);

    void beginQuickStart(Text sceneLabel) { _quickStartScene = sceneLabel; }
    void logClickQuickStart(const Room& room);
    void logClickRoomButton(const Room& room, int errorCode, Text reason = {});

    void logEnterNoviceBoot(bool started);
    void logNoviceBootGuide(Text step);
    void logAppErrorMessage(Text source, Text message, int code);
    void logKwaiRegisterEvent();
    void logKwaiPayEvent();

private:
    std::int64_t downloadTime(const App& app) const;

    std::optional<std::int64_t> _loginStartMs;
    std::optional<std::string> _quickStartScene;
    std::map<std::int64_t, UnixTime> _shareShowTimes;
    std::map<int, std::int64_t> _downloadStartMs;
    std::map<int, std::int64_t> _vcoinBalances;
};

inline Singleton<AnalyticsHelper> theAnalyticsHelper;

struct PlazaQuest;

namespace AppErrorChecker {

// Reports an impossible quest id; the caller goes on with the quest.
void checkQuestId(std::int64_t questId, std::string_view where);
void checkQuest(const PlazaQuest& quest, std::string_view where);

}  // namespace AppErrorChecker

}  // namespace qx
