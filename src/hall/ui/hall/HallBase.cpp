/*
 * Sends a click on a lobby button to the action that fits the type of its tree node, and shows
 * download progress on the button that was clicked. Clicks on rooms and games first record the
 * chosen game and then ask whether it is up to date. If it is not, the button is remembered by
 * game id, and later status events draw on it until the update ends. Inner applications work the
 * same way, with a name from their address as the key.
 */
#include "hall/ui/hall/HallBase.h"

#include "engine/ui/ProgressBar.h"
#include "engine/ui/Widget.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsEventDefine.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/ExtendProperties.h"
#include "hall/controller/RoomEntry.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/tools/GameStageHelper.h"
#include "hall/tools/PlazaTeamHelper.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/GameAppInfo.h"
#include "host/GameAppRuntime.h"
#include "host/GameTree.h"
#include "host/MessageBoxLayer.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"

namespace qx {

using namespace HallEventType;

// Returns true only when the update has ended, in success or in error, which tells the caller to
// forget the button. A button without a bar returns false and so stays remembered.
bool showButtonProgress(Widget* button, UpdateStatus status, int percent) {
    Node* bar = GameClientLibUtil::seekChildByName(button, "loadingbar_bg");
    if (!bar) return false;
    switch (status) {
    case GAMEAPP_UPDATE_STATUS_ERROR:
    case GAMEAPP_UPDATE_STATUS_SUCCESS: bar->setVisible(false); return true;
    case GAMEAPP_UPDATE_STATUS_UPDATING:
        bar->setVisible(true);
        if (auto* fill = dynamic_cast<ProgressBar*>(GameClientLibUtil::seekChildByName(bar, "loadingbar")))
            fill->setPercent(percent);
        return false;
    default: return false;
    }
}

void HallBase::_initHallBase() {
    // After this, status events for earlier clicks find no button and are ignored.
    _updateGames.clear();
    _updateApps.clear();
}

void HallBase::hallBtnClicked(Widget* sender, GameTreeNode* node) {
    if (!node) return;
    switch (node->GetType()) {
    case GTI_CATEGORY: onCategoryClick(sender, node); break;
    case GTI_ROOM: onRoomBtnClick(sender, node); break;
    case GTI_GAME: onGameBtnClickEvent(sender, node->GetData(), node); break;
    case GTI_WEB: onWebClick(sender, node); break;
    case GTI_INNERAPPLICATION: onInnerAppBtnClickEvent(sender, node); break;
    default: break;  // a station is only a group
    }
}

void HallBase::onCategoryClick(Widget* sender, GameTreeNode* node) {
    theAudioMgr->playClick();
    const CategoryInfo* category = theScriptMgr->GetCategoryInfoPtr(node);
    // The match type is tested before the game box option, so it wins if a node has both. A match
    // without a sender does nothing and does not fall through to the other branches.
    if (category && category->GetType() == CATEGORY_TYPE_MATCH) {
        if (sender) theHallEventMgr->sendUiHandler(EVENT_HALL_OPEN_MATCH, node);
    } else if (node->HasOption(GT_NODE_OPT_SHOW_GAMEBOX)) {
        theHallEventMgr->sendUiHandler(EVENT_HALL_OPEN_BOX, node);
    } else {
        theHallEventMgr->sendUiHandler(EVENT_HALL_OPEN_CATEGORY, node);
    }
}

void HallBase::onRoomBtnClick(Widget* sender, GameTreeNode* node) {
    theAudioMgr->playClick();
    if (!sender) return;
    const RoomInfo* room = theScriptMgr->GetRoomInfoPtr(node);
    if (!room) return;
    const int gameId = room->GetGameId();
    // The choice is recorded before the update check, so it stands even when the room is not
    // entered yet.
    RoomEntry::choices().currentGameId = gameId;
    thePlazaController->setSelectGameId(gameId);
    // The room pressed is the room entered, a novice's too.
    if (theQxClientLogic->checkUpdateGame(gameId))
        theRoomEntry->QueryEnterRoom2(node);
    else
        rememberUpdate(gameId, sender);
}

void HallBase::onGameBtnClickEvent(Widget* sender, int gameId, GameTreeNode* node) {
    theAudioMgr->playClick();
    if (!sender) return;
    RoomEntry::choices().currentGameId = gameId;
    thePlazaController->setSelectGameId(gameId);
    // Nothing below runs for a game that still needs its update. The end of the update only clears
    // the progress here and does not repeat the click.
    if (!theQxClientLogic->checkUpdateGame(gameId)) return rememberUpdate(gameId, sender);

    const int playMethod = GameClientLibUtil::getNodeProperty(node, "PlayMethod").value_or(0);
    // The two special play modes come before the app's own settings, so a custom room scene or a
    // quick start does not apply to them. A node without the property counts as 0.
    if (playMethod == ExtendProperties::PLAY_METHOD_PASS) return onStageGameClick(gameId);
    if (playMethod == ExtendProperties::PLAY_METHOD_2V2) return onPlazaTeamClicked(node, gameId);

    if (const GameAppInfo* app = thePlazaController->getGameAppInfo(gameId)) {
        // A custom scene takes precedence over the quick start. A game with no app info skips both
        // and goes on to the room list.
        if (!app->GetRoomEntry().empty()) return enterGameWithCustomScene(app, node);
        if (app->IsFastStartApp()) {
            theAnalyticsHelper->beginQuickStart(AnalyticsEventDefine::QUICK_START_IN_START_BUTTON);
            // A result is present only when there is something to report. The return after it
            // applies in both cases, so a quick start is not followed by the room list.
            if (const auto result = theRoomEntry->QueryFastStartGame2(node, {}, gameId))
                GameClientLibUtil::fastQueryRoomError(*result, gameId, "hall_second");
            return;
        }
    }
    // The room list opens only while no last room is recorded.
    if (!RoomEntry::visits().lastRoom) theHallEventMgr->sendUiHandler(EVENT_HALL_OPEN_ROOM, node, gameId);
}

void HallBase::onStageGameClick(int gameId) {
    if (!GameStageHelper::isInited()) return ToastLayer::show(ClientString::STRING_GAMESTAGE_UNINIT);
    GameTreeNode* tree = nullptr;
    // The configured game hangs on the main tree node, and other games are looked up by id. For an
    // unknown id the tree stays null and is passed to the query like that.
    if (gameId == theConfigMgr->GetGameId()) {
        tree = GameClientLibUtil::getMainTreeNode();
    } else if (GameInfo* game = theObjectMgr->GetGame(gameId)) {
        tree = game->GetGameTreeNode();
    }
    const auto stage = GameStageHelper::getAppropriateStageId();
    // Only the result "no room" leads to the second query, which passes 1 as a further argument
    // and whose result is reported. Any other result of the first query ends here.
    if (theRoomEntry->QueryGameStageRoom(tree, gameId, stage) != ErrorDefine::QUERY_PASS_GAME_NOROOM) return;
    GameClientLibUtil::fastQueryRoomError(theRoomEntry->QueryGameStageRoom(tree, gameId, stage, 1), gameId,
                                          "hall_second");
}

void HallBase::onPlazaTeamClicked(GameTreeNode* node, int gameId) {
    // The limit itself is enough: with a limit of 1000, a balance of 999 stops here and 1000 goes
    // on. Whatever button closes the message, the recharge layer follows.
    if (GameClientLibUtil::getGameCurrency() < PlazaTeamHelper::getLimitGameCurrency()) {
        MessageBoxLayer::show(
            std::string(ClientString::STRING_PLAZA_TEAM_CURRENCY_LOW_CREATE), MSGBOX_TYPE_OK,
            {theGameClientLibUtil.get(), [](MessageBoxResult) { GameClientLibUtil::showPreRechargeLayer(); }});
        return;
    }
    theHallEventMgr->sendUiHandler(EVENT_HALL_OPEN_PLAZA_TEAM, node, gameId);
}

void HallBase::enterGameWithCustomScene(const GameAppInfo* appInfo, GameTreeNode* node) {
    theGameAppRuntime->StartCustomRoomScene(appInfo, node);
}

void HallBase::onWebClick(Widget* sender, GameTreeNode* node) {
    theAudioMgr->playClick();
    if (sender) theQxClientLogic->processAppUrl2(node->GetUrl());
}

void HallBase::onInnerAppBtnClickEvent(Widget* sender, GameTreeNode* node) {
    const std::string& url = node->GetUrl();
    if (url.empty()) return;
    if (const auto parsed = QxClientLogic::parseAppUrl(url)) {
        const auto name = parsed->parameters.find("name");
        // Stored before the address is processed, so a status event raised during that call
        // already finds the button. A later click with the same name replaces the entry, unlike in
        // rememberUpdate.
        if (name != parsed->parameters.end()) _updateApps[name->second] = sender;
    }
    theQxClientLogic->processAppUrl(url);
}

void HallBase::rememberUpdate(int gameId, Widget* sender) {
    // The lookup creates an empty entry for a new game. An entry that still holds a button is
    // kept, so progress stays on the button clicked first.
    auto& remembered = _updateGames[gameId];
    if (!remembered) remembered = sender;
}

void HallBase::onGameAppUpdateStatusChanged(GameAppInfo* appInfo) {
    if (!appInfo) return;
    const auto found = _updateGames.find(appInfo->GetGameId());
    if (found == _updateGames.end()) return;
    // The entry no longer holds a button to draw on, so it is dropped without waiting for the
    // update to end.
    if (!found->second) return void(_updateGames.erase(found));
    if (showButtonProgress(found->second, appInfo->GetUpdateStatus(), appInfo->GetUpdatePercent()))
        _updateGames.erase(found);
}

void HallBase::onAppUpdateStatusChanged(const std::string& name, UpdateStatus status, int percent) {
    const auto found = _updateApps.find(name);
    if (found == _updateApps.end()) return;
    if (!found->second) return void(_updateApps.erase(found));
    // Erased at success or error, so a later update shows progress only after a new click.
    if (showButtonProgress(found->second, status, percent)) _updateApps.erase(found);
}

}  // namespace qx
