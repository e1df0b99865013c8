// The build table: ids, limits and links that differ between the release and the development build.
// Readers reach it through theConfigMgr->getHallCfg().
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qx {

struct ShareInfo;
enum class SharePlatform;

inline constexpr const char* APP_LOGO_IMAGE = "images/addin/game/logo/icon.png";

// Condition texts for simpleConditionJudge; an empty one is not tested.
struct AdvertisingSuggestRow {
    std::string pay;
    std::string registTime;  // days since registration
    std::string currency;
};

// A category of the task screen.
struct TaskCategory {
    std::string key;  // such as "QUEST_DAILY"
    int categoryId = 0;
    std::string categoryName;
    bool showCategory = false;
    int sortId = 0;
    bool showSignin = false;
    bool showTeam = false;  // the friend-team panel in place of a quest list
    bool isAristocratQuest = false;
    std::string showIntroduceImg;
    std::string url;  // run by a click on that picture
};

struct ChannelShareInfo {
    struct Share {
        std::string url;
        std::string title;
        std::string text;
        std::string imagePath;
        std::string qrCodePath;  // empty on a channel without a code

        // The link to the app as the share plug-in takes it, for that platform.
        ShareInfo toShareInfo(SharePlatform platform) const;
    } share;
};

struct ScoreRoomCfg : ChannelShareInfo {
    int taskId = 10379;  // the share quest of the entry dialog
    int mallId = 228;
    int itemId = 23005;  // the entry ticket
    std::int64_t minScoreEnter = 500;
};

struct HallCfg {
    struct Reward {
        int itemType = 0;
        std::int64_t itemCount = 0;
        int itemId = 0;
        std::string itemName;
    };
    struct AdsQuests {
        int ItemPanelQuestId = 0;
        int DressUpPanelQuestId = 0;
        int ScenePanelQuestId = 0;
    };

    static HallCfg release();
    static HallCfg development();

    ChannelShareInfo getChannelShareInfo() const;
    ScoreRoomCfg getScoreRoomInfo() const { return {getChannelShareInfo()}; }

    bool isDevelopment = false;

    Reward BindReward;
    int BindQuestId = 0;
    int ModifyUserInfoRoundCount = 3;
    int NewerRoundCount = -1;  // a newcomer has played at most this many rounds
    int NoviceBootTaskId = 0;
    int DailyShareTaskId = 0;

    // Share quests by the day's claim, and rules by VIP level, both from the first
    std::vector<int> ReliefShareTaskId;
    std::vector<int> ReliefHBShareTaskId;
    int ReliefSchemeId = 0;
    int ReliefRuleId = 0;
    int ReliefHbRuleId = 0;
    int ReliefAristocratTrailRuleId = 0;
    int ReliefAristocratTrailHbRuleId = 0;
    std::vector<int> ReliefRuleIdAristocratGroup;
    std::vector<int> ReliefHbRuleIdAristocratGroup;
    std::int64_t ReliefLimit = 0;
    std::int64_t ReliefWealth = 0;

    int AristocratSchemeId = 0;
    std::vector<int> AristocratLevelPoint;  // from level 1

    int mallInstantId = 0;
    int mallBaseItemId = 0;            // 1 VC for 1000 wealth
    int mallBaseHappyBeansItemId = 0;  // 1 VC for 1000 happy beans
    int mallWealthToHpbeanItemId = 0;  // one for one

    std::vector<int> innerGames;
    int newUserLaleItemId = 0;
    std::vector<int> specialMatchRoom;  // signing up needs a bound mobile
    std::string AppDisplayName;
    std::string PlazaTeamInviteLink;  // for text::fill with the game id, app id, team id and short channel
    std::map<std::string, std::string, std::less<>> ShortChannel;
    int UserLabelsSceneId = 0;
    std::vector<AdvertisingSuggestRow> AdvertisingSuggest;
    std::optional<int> RealNameQuestId;
    std::map<int, int> PreferentialIdxMap;  // room code to the position, from 1, of its discount pack
    std::optional<AdsQuests> ShopPlayAdsQuestId;
    std::vector<TaskCategory> TaskCfg;  // by ascending sortId
};

}  // namespace qx
