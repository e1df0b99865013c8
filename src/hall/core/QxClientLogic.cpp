// App URLs and their dispatch, the download gate, the quick-start room of a node, the system-message scroller, the
// module names of plug-in buttons, and the small lookups of new players, match rooms and channels.
#include "hall/core/QxClientLogic.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Route.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/PluginListEntry.h"
#include "hall/core/MatchRoomDaemon.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/LobbyRoutes.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"

#include <algorithm>

namespace qx {

namespace {

constexpr std::string_view APP_URL_SCHEME = "rodive://";
constexpr double SCROLLER_TICK_SECONDS = 1;
// Used as the round count when the user has no record of a game, so isInNewerState() is true for
// such a game only where the configured limit is 99 or more.
constexpr int ROUNDS_WITHOUT_RECORD = 99;

// "command=parameters", or a bare word that is both.
AppUrl splitPlain(std::string_view text) {
    const auto equals = text.find('=');
    if (equals == text.npos) return {std::string(text), GameClientLibUtil::parseKeyValueString(text)};
    // Only the first equals sign divides: "a=b=c" gives the command "a" and the parameters of
    // "b=c".
    return {std::string(text.substr(0, equals)), GameClientLibUtil::parseKeyValueString(text.substr(equals + 1))};
}

std::optional<AppUrl> splitScheme(std::string_view text) {
    const auto scheme = text.find(APP_URL_SCHEME);
    if (scheme == text.npos) return std::nullopt;
    const auto commandStart = scheme + APP_URL_SCHEME.size();
    const auto question = text.rfind('?');
    if (question == text.npos || question <= commandStart) return std::nullopt;
    return AppUrl{std::string(text.substr(commandStart, question - commandStart)),
                  GameClientLibUtil::parseKeyValueString(text.substr(question + 1))};
}

int roundsPlayed(int gameId) {
    const UserGameInfo* info = theMyself->FindUserGameInfo(gameId);
    if (!info) return ROUNDS_WITHOUT_RECORD;
    return info->winRound + info->lostRound + info->drawRound + info->fleeRound + info->breakRound;
}

void startDownload(GameAppInfo* appInfo, std::set<int>& marks) {
    thePlazaController->updateGameApp(appInfo);
    const GameInfo* game = theObjectMgr->GetGame(appInfo->GetGameId());
    theAnalyticsHelper->logGameUpdateStart({appInfo->GetGameId(), game ? game->GetName() : appInfo->app});
    // The mark tells later calls of checkUpdateGame() that a download of this game was already
    // started.
    marks.insert(appInfo->GetGameId());
}

// A repeatTimes of 0 or less sets no limit on plays, and an invalid time range sets no limit in
// time. With repeatTimes 3, the entry is spent once playedTimes reaches 3. A message whose range
// has not begun also counts as out of time here, so the caller must sort those out first.
bool isSpent(const PlazaSysMessageEntry& entry, UnixTime now) {
    const bool spent = entry.repeatTimes > 0 && entry.playedTimes >= entry.repeatTimes;
    const bool outOfTime = entry.validTimeRange.IsValid() && !entry.validTimeRange.IsInRange(now);
    return spent || outOfTime;
}

}  // namespace

// App URLs

bool QxClientLogic::runCommand(const AppUrl& url) const {
    // A command table that was never set and one that refuses the command end the same way, with a
    // warning and false.
    if (!_urlCommands || !_urlCommands(url.command, url.parameters)) {
        log::warn("no command{}", url.command);
        return false;
    }
    return true;
}

std::optional<AppUrl> QxClientLogic::parseAppUrl(std::string_view url, bool allowPlain) {
    if (url.empty()) return std::nullopt;
    // The scheme form is tried first even when plain text is allowed. A link without its question
    // mark then falls through to splitPlain(), which takes the text as it stands.
    if (auto scheme = splitScheme(url)) return scheme;
    if (allowPlain) return splitPlain(url);
    return std::nullopt;
}

AccountRecord& QxClientLogic::account() { return theHallDataMgr->perLogin<AccountRecord>(); }

ContactRecord& QxClientLogic::contacts() { return theHallDataMgr->perLogin<ContactRecord>(); }

ContactUserRecord& QxClientLogic::contactsOfUser() { return theHallDataMgr->perUser<ContactUserRecord>(); }

MessageRecord& QxClientLogic::messages() { return theHallDataMgr->perLogin<MessageRecord>(); }

bool QxClientLogic::processAppUrl(std::string_view url) {
    if (_gameUrlHook) {
        _gameUrlHook(url);
        // False says only that the lobby ran no command; the hook has already been given the URL.
        return false;
    }
    const auto parsed = parseAppUrl(url);
    if (!parsed) {
        if (!url.empty()) log::warn("not an app URL: {}", url);
        return false;
    }
    return runCommand(*parsed);
}

bool QxClientLogic::processAppUrl2(std::string_view url) {
    if (_gameUrlHook) {
        _gameUrlHook(url);
        return false;
    }
    // splitPlain() accepts any text, so here parsed is empty only for an empty url.
    const auto parsed = parseAppUrl(url, true);
    return parsed && runCommand(*parsed);
}

UrlParameters QxClientLogic::treeNodeScheme(std::string_view text) {
    return GameClientLibUtil::parseKeyValueString(text);
}

// The closing question mark is needed, since splitScheme() refuses a link without one.
void QxClientLogic::gotoSignIn() { processAppUrl("rodive://goto_signIn?"); }

// The download gate

bool QxClientLogic::checkUpdateGame(int gameId) {
    GameAppInfo* appInfo = thePlazaController->getGameAppInfo(gameId);
    if (!appInfo) return false;
    if (appInfo->IsBuiltIn()) return true;
    // An installed game may be played while its update check is still outstanding. One that is not
    // installed gets false from the next line, without a download being started.
    if (appInfo->IsInstalled() && !appInfo->IsAppUpdateChecked()) return true;
    if (!appInfo->IsAppUpdateChecked() || appInfo->GetUpdateStatus() == GAMEAPP_UPDATE_STATUS_UPDATING) return false;
    // Past this line the game is either not installed or has an update waiting, and no update of
    // it is running.
    if (appInfo->IsInstalled() && !appInfo->HasUpdate()) return true;

    // A download that was started earlier lets an installed version be played; one that failed is offered again.
    if (_gameUpdateCheckedMap.contains(gameId)) {
        if (appInfo->IsInstalled() && appInfo->GetUpdateStatus() != GAMEAPP_UPDATE_STATUS_ERROR) return true;
        // Reached when the marked download failed or left nothing installed. With the mark gone,
        // the steps below start or offer the download afresh.
        _gameUpdateCheckedMap.erase(gameId);
    }
    if (theAppDelegateBase->getNetWorkStatus() != NETWORK_MOBILE) {
        startDownload(appInfo, _gameUpdateCheckedMap);
        return false;
    }
    // The answer comes after this method has returned false, so the application is held weakly and
    // tested again before the download starts.
    const Weak<GameAppInfo> app = appInfo;
    MessageBoxLayer::show(ClientString::STRING_DOWNLOAD_WITH_LTE, MSGBOX_TYPE_OK_CANCEL,
                          {this, [this, app](MessageBoxResult result) {
                               if (result != MSGBOX_RESULT_OK) {
                                   theHallEventMgr->sendUiHandler(HallEventType::EVENT_CANCEL_DOWNLOAD_WHILE_IN_LTE);
                               } else if (app) {
                                   startDownload(app, _gameUpdateCheckedMap);
                               }
                           }});
    return false;
}

void QxClientLogic::whenGameReady(int gameId, Callback<> goOn) {
    // This check is not a mere question: it may already have started the download, or opened the
    // mobile network dialog, before the progress route opens below.
    if (checkUpdateGame(gameId)) return goOn();
    // checkUpdateGame() also gives false for a game without an application. There is no download
    // to follow then, so goOn is dropped.
    if (!thePlazaController->getGameAppInfo(gameId)) {
        log::warn("game {} has no application to start", gameId);
        return;
    }
    ROUTE_DOWNLOAD_PROGRESS.open(gameId, {this, [goOn](bool ready) {
                                              if (ready) goOn();
                                          }});
}

// Walks the children from last to first and returns the first wealth room whose range fits the
// user. Failing that it takes the first score, train or happy-bean room met, and failing that the
// room met last, which is the one nearest the front. For the rooms A (wealth, unfit), B (score), C
// (wealth, unfit) the result is B; without B it is A. Null means that no child gave a room.
RoomInfo* QxClientLogic::fastStartGame(GameTreeNode* node) const {
    if (!node || !node->HasChildren()) return nullptr;
    RoomInfo* fallback = nullptr;
    RoomInfo* last = nullptr;
    const Money wealth = theMyself->GetWealth();
    for (int index = node->GetChildCount() - 1; index >= 0; --index) {
        const GameTreeNode* child = node->GetChild(index);
        if (child->GetType() != GTI_ROOM) continue;
        RoomInfo* room = theScriptMgr->GetRoomInfoPtr(child);
        if (!room) continue;
        last = room;
        const ScoreType type = room->GetScoreType();
        if (type == ScoreType::WEALTH && room->fitsRange(wealth)) return room;
        const bool other = type == ScoreType::SCORE || type == ScoreType::TRAIN || type == ScoreType::HAPPYBEAN;
        if (other && !fallback) fallback = room;
    }
    return fallback ? fallback : last;
}

bool QxClientLogic::isInNewerState(std::optional<int> gameId) const {
    // The limit itself still counts as new: with a limit of 10, the tenth round is inside and the
    // eleventh is not.
    return roundsPlayed(gameId.value_or(theConfigMgr->GetGameId())) <= theConfigMgr->getNewerRoundCount();
}

bool QxClientLogic::isMatchNeedSignInfo(const MatchRoomDaemon& daemon) const {
    const RoomInfo* room = daemon.getRoomInfo();
    return room && std::ranges::count(theConfigMgr->getHallCfg().specialMatchRoom, room->GetId()) > 0;
}

std::optional<std::string> QxClientLogic::convertToShortChannel(std::string_view channel) const {
    // On iOS the channel passed in is ignored and the table is always asked for "appleStore".
    const std::string_view key = theConfigMgr->GetPlatform() == Platform::Ios ? "appleStore" : channel;
    const auto& table = theConfigMgr->getHallCfg().ShortChannel;
    const auto found = table.find(key);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

// The system-message scroller

void QxClientLogic::startPlazaSysMsgTimer() {
    // Any running timer is cancelled first, so that a second start does not leave two of them
    // ticking.
    stopPlazaSysMsgTimer();
    // Starting at the full interval lets the very first tick look for a message instead of
    // waiting.
    _time = theConfigMgr->_plazaSysMsgDiffTime;
    _playingMsgID = 0;
    _schedulerID = theLoop->every(this, SCROLLER_TICK_SECONDS, [this] { sendOutPlazaSysMsg(); });
}

void QxClientLogic::stopPlazaSysMsgTimer() {
    // The id is cleared along with the cancelling, so a repeated stop does nothing.
    if (_schedulerID != TimerId::None) theLoop->cancel(std::exchange(_schedulerID, TimerId::None));
}

void QxClientLogic::sendOutPlazaSysMsg() {
    // Once the list has run empty the timer is gone, and messages added later scroll only after
    // another startPlazaSysMsgTimer().
    if (messages().plazaSysMessage.empty()) return stopPlazaSysMsgTimer();
    if (_time < theConfigMgr->_plazaSysMsgDiffTime) {
        ++_time;
        return;
    }
    const PlazaSysMessageEntry* entry = getReadyPlazyPlazaSysMsg();
    // _time stays at the full interval here, so the next tick tries the next message at once.
    if (!entry) return;
    // The entry points into the waiting list, so the text is copied before the event runs handlers
    // that might change that list.
    const std::string content = entry->content;
    // Counting from 1 makes the gap come out exact: with an interval of 5, four ticks raise _time
    // to 5 and the fifth shows the next message.
    _time = 1;
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLAZA_MESSAGE, MSG_TYPE_SYSTEM, MSG_FLAG_SHOW_SCROLLER,
                                   content);
}

const PlazaSysMessageEntry* QxClientLogic::getReadyPlazyPlazaSysMsg() {
    auto& waiting = messages().plazaSysMessage;
    if (waiting.empty()) return nullptr;
    // Goes round the list, counting from 1: of three messages, 3 is followed by 1. Comparing with
    // >= also covers a list that has become shorter since the last call.
    _playingMsgID = _playingMsgID >= waiting.size() ? 1 : _playingMsgID + 1;
    PlazaSysMessageEntry& entry = waiting[_playingMsgID - 1];
    const UnixTime now = theClock->now();
    // This test must come before isSpent(), which would take a message that is not yet due for an
    // expired one and have it erased. Here it is passed over and stays in the list.
    if (entry.validTimeRange.IsValid() && entry.validTimeRange.IsBeforeRange(now)) return nullptr;
    if (isSpent(entry, now)) {
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(_playingMsgID - 1));
        // Stepping back keeps the erasure from skipping a message: when the second of three goes,
        // the former third becomes number 2 and is what the next call picks.
        --_playingMsgID;
        return nullptr;
    }
    ++entry.playedTimes;
    return &entry;
}

// Plug-in buttons

std::string QxClientLogic::getPluginEntryByJson(const PluginListEntry& entry) const {
    if (entry.pluginName.empty()) return {};
    return pluginModuleName(entry.pluginName, entry.pluginName + "BtnLayer");
}

std::string QxClientLogic::getPluginEntryByJsonEx(const PluginListEntry& entry) const {
    if (entry.pluginName.empty()) return {};
    // Only the first name takes the "Ex"; the layer name is the same as in getPluginEntryByJson().
    return pluginModuleName(entry.pluginName + "Ex", entry.pluginName + "BtnLayer");
}

// Plug-ins are compiled in, so a button exists when its module is registered.
bool QxClientLogic::isPluginEntryExist(const PluginListEntry& entry) const {
    if (entry.pluginName.empty()) return false;
    return theModules->exists(getPluginEntryByJsonEx(entry)) || theModules->exists(getPluginEntryByJson(entry));
}

}  // namespace qx
