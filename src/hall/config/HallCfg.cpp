#include "hall/config/HallCfg.h"

#include "base/Settings.h"
#include "base/Text.h"
#include "engine/FileUtils.h"
#include "hall/config/QxAppHelper.h"
#include "host/channel/SharePlugin.h"

#include <algorithm>

namespace qx {

namespace {

struct ShareChannel {
    std::string_view name;
    std::string_view promotionType;
    const char* qrCode;
};

// The first also gives the link of a channel that is not listed.
constexpr ShareChannel SHARE_CHANNELS[] = {
    {"release", "all", "images/Share/code.png"},    {"HuaWei", "huawei", "images/Share/HuaWei_Code.png"},
    {"Vivo", "vivo", "images/Share/Vivo_Code.png"}, {"Oppo", "oppo", "images/Share/Oppo_Code.png"},
    {"MeiZu", "mz", "images/Share/MeiZu_Code.png"}, {"XiaoMi", "xiaomi", "images/Share/XiaoMi_Code.png"},
};

std::vector<TaskCategory> releaseTasks() {
    return {{"QUEST_DAILY", 30028, "每日任务", true, 1, /*showSignin*/ true},
            {"QUEST_ARISTOCRAT", 60029, "会员任务", true, 2, false, false, /*isAristocratQuest*/ true},
            {"QUEST_GROWTH", 30029, "成长任务", true, 3},
            {"QUEST_TEAM", 30033, "组队任务", true, 4, false, /*showTeam*/ true},
            {"QUEST_PLAY", 30030, "对局任务", false, 5},
            {"QUEST_WELFARE", 30031, "福利任务", false, 6},
            {"QUEST_ACTIVITY", 60028, "活动任务", false, 7},
            {"QUEST_OTHER", 30032, "其他任务", false, 8}};
}

std::vector<TaskCategory> developmentTasks() {
    constexpr std::pair<std::string_view, int> IDS_IN_TAB_ORDER[] = {
        {"QUEST_DAILY", 151013},    {"QUEST_GROWTH", 151014}, {"QUEST_PLAY", 151015}, {"QUEST_WELFARE", 151016},
        {"QUEST_ACTIVITY", 151018}, {"QUEST_OTHER", 151018},  {"QUEST_TEAM", 151021}, {"QUEST_ARISTOCRAT", 151022}};
    const auto released = releaseTasks();
    std::vector<TaskCategory> tasks;
    for (const auto& [key, id] : IDS_IN_TAB_ORDER) {
        TaskCategory& task = tasks.emplace_back(*std::ranges::find(released, key, &TaskCategory::key));
        task.categoryId = id;
        task.sortId = static_cast<int>(tasks.size());
        if (task.showSignin || task.showTeam) continue;
        task.showIntroduceImg = "images/Task3/img_introduce.png";
        task.url = "rodive://goto_activity?showLayer=system&Id=2024";
    }
    return tasks;
}

}  // namespace

HallCfg HallCfg::release() {
    return {
        .BindReward = {0, 1000},
        .BindQuestId = 100412,
        .ModifyUserInfoRoundCount = 3,
        .NewerRoundCount = 2,
        .NoviceBootTaskId = 203,
        .DailyShareTaskId = 100460,
        .ReliefShareTaskId = {100467, 100468, 130441},
        .ReliefHBShareTaskId = {100486, 130446, 100487},
        .ReliefSchemeId = 1003,
        .ReliefRuleId = 1002,
        .ReliefHbRuleId = 1022,
        .ReliefAristocratTrailRuleId = 1019,
        .ReliefAristocratTrailHbRuleId = 1023,
        .ReliefRuleIdAristocratGroup = {1003, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        .ReliefHbRuleIdAristocratGroup = {1024, 1025, 1026, 46, 47, 1027, 1028, 48, 49, 50},
        .ReliefLimit = 500,
        .ReliefWealth = 1000,
        .AristocratSchemeId = 2,
        .AristocratLevelPoint = {150, 500, 1000, 2000, 5000, 10000, 20000, 30000, 50000, 100000},
        .mallInstantId = 31003,
        .mallBaseItemId = 30514,
        .mallBaseHappyBeansItemId = 60495,
        .mallWealthToHpbeanItemId = 30627,
        .innerGames = {410, 201, 232, 202, 348, 226, 218, 385, 405, 429, 243, 525, 524, 225, 214, 531, 415, 419, 427},
        .newUserLaleItemId = 23017,
        .AppDisplayName = "Dravelune",
        .ShortChannel = {{"Oppo", "op"},
                         {"Vivo", "vi"},
                         {"XiaoMi", "xm"},
                         {"HuaWei", "hw"},
                         {"release", "qx"},
                         {"MeiZu", "mz"},
                         {"appleStore", "ios"}},
        .UserLabelsSceneId = 2,
        .AdvertisingSuggest = {{"le0", "ge4&le7", "lt70000"}, {"lt10", "ge8", "lt70000"}},
        .RealNameQuestId = 130448,
        .PreferentialIdxMap = {{11, 1}, {12, 2}, {13, 3}, {21, 1}, {22, 2}, {23, 3}, {31, 1}, {32, 2}, {33, 3}},
        .TaskCfg = releaseTasks(),
    };
}

HallCfg HallCfg::development() {
    HallCfg table = release();
    table.isDevelopment = true;
    table.BindQuestId = 270217;
    table.ModifyUserInfoRoundCount = 0;
    table.NewerRoundCount = -1;
    table.DailyShareTaskId = 10545;
    table.ReliefShareTaskId = {10546, 10546, 10546};
    table.ReliefHBShareTaskId = {};
    table.ReliefSchemeId = 2;
    table.ReliefRuleId = 91004;
    table.ReliefHbRuleId = 91053;
    table.ReliefAristocratTrailRuleId = 91018;
    table.ReliefAristocratTrailHbRuleId = 91064;
    table.ReliefRuleIdAristocratGroup = {91007, 91008, 91009, 91010, 91011, 91012, 91013, 91014, 91015, 91016};
    table.ReliefHbRuleIdAristocratGroup = {91054, 91055, 91056, 91057, 91058, 91059, 91060, 91061, 91062, 91063};
    table.mallInstantId = 60059;
    table.mallBaseItemId = 2138587;
    table.mallBaseHappyBeansItemId = 2138728;
    table.mallWealthToHpbeanItemId = 2138982;
    std::erase_if(table.innerGames, [](int gameId) { return gameId == 410 || gameId == 427; });
    table.AppDisplayName = theSettings->string("lobby.dev_display_name");
    table.PlazaTeamInviteLink = theSettings->string("lobby.dev_link_host") +
                                "/cards/enter?gameid=%s&appid=%s&teamid=%s&command=entergameteam&channel=%s";
    table.RealNameQuestId = {};
    table.PreferentialIdxMap = {{11, 1}, {12, 2}, {13, 3}, {21, 1}, {31, 2}, {41, 2}, {51, 1}};
    table.ShopPlayAdsQuestId = AdsQuests{270390, 270391, 270392};
    table.TaskCfg = developmentTasks();
    return table;
}

ShareInfo ChannelShareInfo::Share::toShareInfo(SharePlatform platform) const {
    return {.title = title,
            .titleUrl = url,
            .text = text,
            .imagePath = imagePath,
            .site = url,
            .siteUrl = url,
            .url = url,
            .platform = platform};
}

ChannelShareInfo HallCfg::getChannelShareInfo() const {
    const auto* match = std::ranges::find_if(SHARE_CHANNELS, [](const ShareChannel& channel) {
        return text::contains(theQxAppHelper->getAppChannel(), channel.name);
    });
    const bool isListed = match != std::end(SHARE_CHANNELS);
    const ShareChannel& channel = isListed ? *match : SHARE_CHANNELS[0];
    const std::string url =
        isDevelopment
            ? format("{}/qdfx/index.html?type={}", theSettings->string("lobby.dev_link_host"), channel.promotionType)
            : format("{}/{}", theSettings->string("lobby.share_link_host"), ShortChannel.find(channel.name)->second);
    return {{.url = url,
             .title = AppDisplayName,
             .text = AppDisplayName + "，玩法多样，免费畅享！",
             .imagePath = theFileUtils->find(APP_LOGO_IMAGE).value_or(APP_LOGO_IMAGE),
             .qrCodePath = isListed ? channel.qrCode : ""}};
}

}  // namespace qx
