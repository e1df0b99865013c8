// The app command table. Each command reads what it needs from the parameters and goes where the link points.
#include "hall/controller/UrlCommand.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/AnalyticsEventDefine.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/HallUIDefine.h"
#include "hall/controller/RoomEntry.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/UpdateMgr.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "hall/tools/PlazaTeamHelper.h"
#include "host/GameAppRuntime.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"
#include "host/room/RoomController.h"

#include <algorithm>

namespace qx::UrlCommand {

namespace {

using Command = void (*)(const Parameters&);

// An absent key and an empty value look the same to the caller.
std::string parameter(const Parameters& parameters, std::string_view key) {
    const auto found = parameters.find(key);
    return found == parameters.end() ? std::string() : found->second;
}

std::optional<int> number(const Parameters& parameters, std::string_view key) {
    return text::toInt(parameter(parameters, key));
}

void enterGameBox(const Parameters& parameters) {
    if (auto code = number(parameters, "boxid")) thePlazaController->tryEnterGameBox(*code);
}

void gotoRoomLink(const Parameters& parameters) {
    if (const auto roomId = number(parameters, "roomid")) gotoRoom(*roomId);
}

// Runs from gotoGame once the game is ready, and looks up the node only then. A game with a room
// entry of its own opens its custom scene and never reaches quick start.
void startGame(int gameId) {
    GameTreeNode* node = GameClientLibUtil::getMainTreeNode(gameId);
    const GameAppInfo* appInfo = thePlazaController->getGameAppInfo(gameId);
    if (appInfo && !appInfo->GetRoomEntry().empty()) return theGameAppRuntime->StartCustomRoomScene(appInfo, node);
    theAnalyticsHelper->beginQuickStart(AnalyticsEventDefine::QUICK_START_IN_GOTO_ROOM);
    // ignoreHide lets a link reach games that the hide rules keep out of the lobby. A null node is
    // no obstacle: the search answers "no room".
    const auto result = theRoomEntry->QueryFastStartGame2(node, std::nullopt, gameId, {.ignoreHide = true});
    // An empty result means the host has taken over, and there is nothing to report. All other
    // results are passed on, success included.
    if (result) GameClientLibUtil::fastQueryRoomError(*result, gameId, "url");
}

void gotoGameLink(const Parameters& parameters) {
    const std::string text = parameter(parameters, "gameid");
    // "main" stands for the game id in the config; other texts must be a number, or the link does
    // nothing.
    const auto gameId = text == "main" ? std::optional(theConfigMgr->GetGameId()) : text::toInt(text);
    if (gameId) gotoGame(*gameId);
}

void gotoPlazaMessage(const Parameters&) { ROUTE_PLAZA_MESSAGE.open(); }
void gotoRename(const Parameters&) { ROUTE_RENAME.open(); }
void gotoSignIn(const Parameters&) { detail::showScreen(GameClientLibUtil::requireSignIn(), 0); }

// The tab decides the route: with a value other than 0 the dress-up route opens on that tab and
// the panel is not read.
struct ShopPage {
    std::string_view name;
    HallConstants::ShopPanel panel;
    int dressUpTab;  // 0 for pages other than dress-up
};

constexpr ShopPage SHOP_PAGES[] = {
    {"vc", HallConstants::SHOP_VC, 0},
    {"item", HallConstants::SHOP_ITEM, 0},
    {"dressup", HallConstants::SHOP_DRESSUP, 1},
    {"head", HallConstants::SHOP_DRESSUP, 1},
    {"cardframe", HallConstants::SHOP_DRESSUP, 2},
    {"scene", HallConstants::SHOP_SCENE, 0},
    {"hpbean", HallConstants::SHOP_HAPPYBEANS, 0},
};

void gotoRecharge(const Parameters& parameters) {
    // Every road to the shop ends here.
    const std::string page = parameter(parameters, "showLayer");
    // "cardframe" has tab 2 and opens the dress-up route on it; "hpbean" has tab 0 and opens the
    // shop on the beans panel. A name that is absent or not in the table leads to the wealth
    // panel.
    const auto found = std::ranges::find(SHOP_PAGES, page, &ShopPage::name);
    if (found == std::end(SHOP_PAGES)) return void(ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_WEALTH));
    if (found->dressUpTab != 0) return void(ROUTE_RECHARGE_DRESS_UP.open(found->dressUpTab));
    ROUTE_RECHARGE_SCENE.open(found->panel);
}

// The page that a link's "showLayer" names, or the fallback for a name that is absent or unknown.
template <class Page>
struct PageName {
    std::string_view name;
    Page page;
};

// The array is taken by reference so that its length is deduced, and a table can grow without a
// change here. With EXCHANGE_PAGES, "record" gives ExchangePage::Record, while "Record" is
// unknown, because the names are compared exactly, and gives the fallback.
template <class Page, std::size_t N>
Page pageOf(const Parameters& parameters, const PageName<Page> (&pages)[N], Page fallback) {
    const auto found = std::ranges::find(pages, parameter(parameters, "showLayer"), &PageName<Page>::name);
    return found == std::end(pages) ? fallback : found->page;
}

constexpr PageName<ExchangePage> EXCHANGE_PAGES[] = {{"prize", ExchangePage::Prize}, {"record", ExchangePage::Record}};
constexpr PageName<UserInfoPage> USER_INFO_PAGES[] = {
    {"userCenter", UserInfoPage::UserCenter},
    {"package", UserInfoPage::Package},
    {"achievement", UserInfoPage::Achievement},
};
constexpr PageName<ActivityPage> ACTIVITY_PAGES[] = {{"activity", ActivityPage::Activity},
                                                     {"system", ActivityPage::System}};

void gotoExchange(const Parameters& parameters) {
    // Award is missing from the table because it is the fallback: links reach it by naming no
    // known page.
    ROUTE_EXCHANGE.open(pageOf(parameters, EXCHANGE_PAGES, ExchangePage::Award));
}

void gotoUserInfo(const Parameters& parameters) {
    ROUTE_USER_INFO.open(pageOf(parameters, USER_INFO_PAGES, UserInfoPage::Default));
}

void gotoMessage(const Parameters&) {}

void openCertification(const Parameters&) { theQxClientLogic->openRealAuthUI(); }

void gotoActivity(const Parameters& parameters) {
    // An absent "Id" is passed on as an empty optional, not as 0.
    ROUTE_ACTIVITY.open(pageOf(parameters, ACTIVITY_PAGES, ActivityPage::Default), number(parameters, "Id"));
}

void gotoMonthCard(const Parameters&) { detail::showScreen(requirePlugin("MonthCard", "MonthCardLayer"), 0); }

void gotoInnerApplicationLink(const Parameters& parameters) { gotoInnerApplication(parameter(parameters, "name")); }

void gotoMatch(const Parameters& parameters) {
    GameTreeNode* root = GameClientLibUtil::getMainTreeNode();
    // Without a readable "uiBehaveId" the categories are screened for 0. Only the first match is
    // opened, and with no match the command does nothing.
    const auto categories = GameTreeHelper::screenMatchCategory(root, number(parameters, "uiBehaveId").value_or(0));
    if (!categories.empty()) theHallEventMgr->sendUiHandler(HallEventType::EVENT_HALL_OPEN_MATCH, categories.front());
}

void enterGameTeam(const Parameters& parameters) {
    const std::string teamId = parameter(parameters, "teamid");
    // Stored before the answer is sent, so the team id is already in place when the server reacts.
    // It stays a text and is not checked here.
    PlazaTeamHelper::lasting().plazaTeamInviteAnswerTeamId = teamId;
    thePlazaSession->SendUserPlazaTeamInviteAnswer(teamId, true);
}

// The switch turns this command off when it is set. The layer appears only if the relief data has
// been loaded, its amount is positive and the user has less than that: with a relief of 2000,
// wealth of 1999 shows it and 2000 does not.
void gotoRelief(const Parameters&) {
    if (theConfigMgr->HasSwitchOption(SWITCH_OPT_RELIEF_WEALTH)) return;
    const auto& relief = MicroServiceApi::relief().reliefWealthInfo;
    if (relief && relief->Wealth > 0 && theMyself->GetWealth() < relief->Wealth)
        GameClientLibUtil::showPreRechargeLayer();
}

void quitPlazaTeam(const Parameters&) { PlazaTeamHelper::tryQuitPlazaTeam(); }

struct Entry {
    std::string_view name;
    Command command;
};

// Gives a function without parameters the signature that the table needs. The function is a
// template argument, so each use is a plain function pointer and the table can stay constexpr.
template <void (*Jump)()>
void withoutParameters(const Parameters&) {
    Jump();
}

// A command exists for run and exists only through its line here. Names are matched exactly, upper
// and lower case included, and the first match wins, so a second entry of the same name would
// never be reached.
constexpr Entry COMMANDS[] = {
    {"entergamebox", enterGameBox},
    {"goto_room", gotoRoomLink},
    {"goto_game", gotoGameLink},
    {"share", share},
    {"goto_bootroom", withoutParameters<gotoBootRoom>},
    {"goto_plazaMessage", gotoPlazaMessage},
    {"goto_rename", gotoRename},
    {"goto_signIn", gotoSignIn},
    {"goto_recharge", gotoRecharge},
    {"goto_exchange", gotoExchange},
    {"goto_userInfo", gotoUserInfo},
    {"goto_message", gotoMessage},
    {"web_normal", webNormal},
    {"web_torvane", webTorvane},
    {"web_torvaneSy", webTorvaneSy},
    {"open_certification_layer", openCertification},
    {"goto_activity", gotoActivity},
    {"check_surprisedrecharge", withoutParameters<checkSurprisedRecharge>},
    {"goto_monthcard", gotoMonthCard},
    {"goto_inner_application", gotoInnerApplicationLink},
    {"goto_match", gotoMatch},
    {"entergameteam", enterGameTeam},
    {"goto_relief", gotoRelief},
    {"goto_service", withoutParameters<gotoService>},
    {"quit_plazateam", quitPlazaTeam},
};

// The pointer leads into the constant table, so it stays valid for the whole run; null means an
// unknown command.
const Entry* find(std::string_view name) {
    const auto found = std::ranges::find(COMMANDS, name, &Entry::name);
    return found == std::end(COMMANDS) ? nullptr : found;
}

}  // namespace

// Goes to the host's EnterRoom once the game is ready, without the balance checks and the rooms
// query of RoomEntry. An id without a known room is ignored, and the selected game then stays as
// it was.
void gotoRoom(int roomId) {
    RoomInfo* room = theObjectMgr->GetRoom(roomId);
    if (!room) return;
    thePlazaController->setSelectGameId(room->GetGameId());
    theQxClientLogic->whenGameReady(room->GetGameId(), {room, [room] { theRoomController->EnterRoom(room); }});
}

// The game may not be ready yet, so startGame is deferred to the callback and captures just the
// id.
void gotoGame(int gameId) {
    theQxClientLogic->whenGameReady(gameId, {theQxClientLogic.get(), [gameId] { startGame(gameId); }});
}

void gotoBootRoom() {
    const int gameId = theConfigMgr->GetGameId();
    GameTreeNode* node = GameClientLibUtil::getMainTreeNode(gameId);
    // Leaves before anything is changed, so without a node neither the selected game nor the guide
    // record is touched.
    if (!node) return;
    thePlazaController->setSelectGameId(gameId);
    // The guide record is filled before quick start so that it is complete when the entry begins.
    // guideRoundsBefore holds the rounds already played today: 3 after three rounds, 0 when there
    // is no record yet.
    noviceGuide().isEnterGuideScene = true;
    const auto& today = theGameClientLibUtil->getTodayRecordData();
    noviceGuide().guideRoundsBefore = today ? today->round : 0;
    // The result is dropped, so unlike startGame this reports nothing when no room is found.
    theRoomEntry->QueryFastStartGame2(node, std::nullopt, gameId);
}

void gotoInnerApplication(std::string_view name) {
    // Requests the weights only while none are loaded. The update check below is started either
    // way and does not wait for them.
    if (!MicroServiceApi::weights().gameWeights) theMicroServiceApi->requestGameWeights();
    theUpdateMgr->checkUpdate(name);
}

void checkSurprisedRecharge() {
    // No answer from the plugin's module counts as "no", and the screen stays closed.
    if (askPluginModule("SurprisedRecharge", "SurprisedRechargeModule").value_or(false))
        detail::showScreen(requirePlugin("SurprisedRecharge", "SurprisedRechargeLayer"), 0);
}

NoviceGuideRecord& noviceGuide() { return theHallDataMgr->perLogin<NoviceGuideRecord>(); }

PartnerPageRecord& partnerPage() { return theHallDataMgr->perLogin<PartnerPageRecord>(); }

// Kept per run, while the two records above are kept per login. The record type alone selects the
// record, so every caller gets the same one.
PendingJumpRecord& pendingJump() { return theHallDataMgr->perRun<PendingJumpRecord>(); }

// True means only that the command is known, not that it had an effect: "goto_room" with an
// unreadable "roomid" does nothing and still returns true.
bool run(std::string_view command, const Parameters& parameters) {
    const Entry* entry = find(command);
    if (!entry) return false;
    entry->command(parameters);
    return true;
}

bool exists(std::string_view command) { return find(command) != nullptr; }

}  // namespace qx::UrlCommand
