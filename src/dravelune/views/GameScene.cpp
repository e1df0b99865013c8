/*
 * Drives the table screen through its life: onCreate() builds the layers, onEnter() attaches the
 * handlers and then creates the table state, and onExit() lets go of both the global names and the
 * link callback. Between those points the code is event-driven: the data-complete event seeks a
 * seat or starts the frame, then places the ready node and the adverts button, while stage, frame
 * and game-end events bring the music up to date. Handlers share _data, weak references to nodes
 * that may vanish on their own, and _playingMusic, which keeps a running track from restarting.
 */
#include "dravelune/views/GameScene.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "dravelune/models/GameCore.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameLayer.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/MainLayer.h"
#include "dravelune/views/MenuLayer.h"
#include "dravelune/views/PlayAdsNode.h"
#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/TableServices.h"
#include "dravelune/views/TableZones.h"
#include "dravelune/views/animation/AnimationLayer.h"
#include "dravelune/views/tip/TipNode.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/AppShare.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/GameAppRuntime.h"
#include "host/MessageBoxLayer.h"
#include "host/PlazaSession.h"
#include "host/room/GameRoom.h"
#include "host/room/RoomController.h"

namespace qx::game {

namespace {

constexpr std::string_view SCHEME = "rodive://";
constexpr int RESULT_SHARE_Z = 100;

// Commands that would leave the table: the player stands up instead.
bool leavesTable(std::string_view command) {
    // The match is exact and case-sensitive, so "share" and the lobby's own commands give false.
    return command == "entergamebox" || command == "goto_room" || command == "goto_game";
}

// A route may give no node; that layer is then left out and the rest of the table is still built.
void addRouted(Node* parent, const Route<>& route, int zOrder = 0) {
    if (Node* layer = route.create()) parent->addChild(layer, zOrder);
}

}  // namespace

GameScene::GameScene() : _core(theGameCore.get()) {}

GameScene::~GameScene() {
    // Both names refer to *_data, so they go before the object does. After onExit() they are
    // already empty and these resets do nothing.
    _handStateName.reset();
    _dataName.reset();
    _data.reset();
}

void GameScene::onCreate() {
    setBackKeyHandler({this, [] {
                           postEvent(GameEvents::EVENT_HAND_BACK);
                           return true;
                       }});
    buildLayers();
    const RoomSession* session = theGameAppRuntime->GetRoomSession();
    // The texts depend on the room's score type, so they are matched only when a session with a
    // game room exists.
    if (theGameConfigMgr && session && session->GetGameRoom())
        theGameConfigMgr->matchGameString(session->GetGameRoom()->GetScoreType());
}

void GameScene::buildLayers() {
    _mainLayer = add<MainLayer>();
    Node* seats = ROUTE_PLAYER_LAYER.create();
    addChild(seats);
    _gameLayer = add<GameLayer>();
    addRouted(this, ROUTE_PLAYER_CHAT_LAYER);
    addRouted(this, ROUTE_PROP_LAYER);
    add<AnimationLayer>();
    addRouted(this, ROUTE_GAME_TASK_LAYER);
    // Runs once both layers exist. The cast gives null when the seat layer does not offer
    // SeatCardImages, and the game layer is then handed no images.
    if (const auto* images = dynamic_cast<const SeatCardImages*>(seats)) _gameLayer->setMyselfCardImg(*images);
    addRouted(this, ROUTE_GAME_BEFORE_TOOL_LAYER);
    add<MenuLayer>();
    addRouted(this, ROUTE_GAME_RESULT_SHARE, RESULT_SHARE_Z);
}

void GameScene::onEnter() {
    // The handlers are attached before the state exists, so an event posted while init() runs
    // already finds them.
    listenTable();
    listenLobby();
    _data = std::make_unique<GameData>();
    // The global names are set before init(), so code that runs inside it and looks up theGameData
    // or theHandTableState reaches this table's state.
    _dataName.emplace(theGameData, *_data);
    _handStateName.emplace(theHandTableState, *_data);
    _data->init();
    _data->registerScriptHandler();
    if (theRoomController) theRoomController->setIgnoreKickedReasons({KICKED_OUT_NOVICE_EXPERIENCE_ROUND_FULL});
    if (theQxClientLogic)
        theQxClientLogic->setGameProcessAppUrlCallFunc(
            {this, [this](std::string_view url) { GameProcessAppUrl(url); }});
    listen(EVENT_ENTER_BACKGROUND, [this] {
        if (theGameData) theGameData->setLastBackTime(theClock->now());
    });
    listen(EVENT_ENTER_FOREGROUND, [this] { onEnterForeground(); });
}

void GameScene::listenTable() {
    addEvent(GameEvents::EVENT_DATA_INIT_COMPLETE, this, [this] { onDataInitComplete(); });
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] { onFrameInitComplete(); });
    addEvent(GameEvents::GAME_EVENT_GAME_END, this, [this](const ResultData& result) { onGameEnd(result); });
    addEvent(GameEvents::EVENT_SHOW_GIFT_BAG, this, [this] { showGiftBag(); });
    addEvent(GameEvents::EVENT_SHOW_ADVERTISING, this, [this] { onFreeAds(); });
    addEvent(GameEvents::EVENT_SHOW_LOTTERY, this, [] { ROUTE_TABLE_LOTTERY.open(); });
    addEvent(GameEvents::EVENT_STAGE_CHANGE, this, [this] { updateMusic(); });
    addEvent(GameEvents::EVENT_SHOW_TIP, this, [this](const std::string& text) { showTip(create<TipNode>(), text); });
    addEvent(GameEvents::EVENT_ROOMLEVEL_SHOW_TIP, this,
             [this](const std::string& text) { showTip(create<GameRoomLevelTipLayer>(), text); });
    addEvent(GameEvents::EVENT_RECHARGE, this, [this](std::optional<bool> flag) { onRecharge(flag); });
    addEvent(GameEvents::EVENT_SHOE_EXIT_MSG, this, [this](const std::string& text) { showExitMessage(text); });
    addEvent(GameEvents::EVENT_MATCH_TABLE_FAILED, this, [this] { showRecharge(); });
    addEvent(GameEvents::GAME_EVENT_GAME_SHUFFLE, this, [this] {
        // One shuffle at a time: a repeated event is ignored while the node stands. The play-end
        // and game-end handlers clear only the reference, they do not remove the node.
        if (GameShuffleNode) return;
        if (Node* shuffle = ROUTE_SHUFFLE_NODE.create()) {
            addChild(shuffle);
            GameShuffleNode = shuffle;
        }
    });
    addEvent(GameEvents::EVENT_SHUFFLE_PLAY_END, this, [this] { GameShuffleNode = nullptr; });
    addEvent(GameEvents::TIP_EVENT_ZAN, this,
             [this](const std::string& text) { showTip(create<GameResultTipNode>(), text); });
}

// A tip rises from the middle of the screen, each for its own full time: a tip never replaces another, and two in
// quick succession rise over each other. The table's own notices, the bomb count and the fee, keep their times too:
// the tip comes to rest over them. The name on the felt lies under their places, and steps aside while any stands.
void GameScene::showTip(RisingTip* tip, const std::string& text) {
    tip->setPosition(theDirector->center());
    addChild(tip);
    tip->showTip(text, zones::middleWidth());
    // Only the newest tip is remembered. If tip B appears while A is still rising, A's leaving
    // does not match _shownTip and is ignored, so the mark stays hidden until B leaves.
    _shownTip = tip;
    settleFeltMark();
    tip->onLeaving([this, tip] {
        // Settling here relies on isShowing() being false by the time the tip reports that it is
        // leaving.
        if (_shownTip.get() == tip) settleFeltMark();
    });
}

bool GameScene::isTipShowing() const {
    // The reference is weak: a tip that has been destroyed reads as null and counts as not
    // showing.
    const RisingTip* shown = _shownTip.get();
    return shown && shown->isShowing();
}

void GameScene::coverFeltMark(const void* by, bool covers) {
    // Covers are kept per caller, so repeating a report changes nothing. With A and B covering,
    // A's release leaves B in the set and the mark stays hidden; each caller must release with the
    // same pointer it covered with.
    if (covers == _feltCovers.contains(by)) return;
    if (covers)
        _feltCovers.insert(by);
    else
        _feltCovers.erase(by);
    settleFeltMark();
}

void GameScene::settleFeltMark() {
    // Worked out afresh from both conditions, so tips and covers may come and go in any order.
    if (MainLayer* main = _mainLayer.get()) main->showMark(!isTipShowing() && _feltCovers.empty());
}

void GameScene::onDataInitComplete() {
    updateMusic();
    GameUser* me = _data->getMyself();
    GameClient* client = _data->getClient();
    // A free player who may leave, at a table without automatic matching, asks for a seat without
    // naming a table or chair. Otherwise the frame is started through the client. If the first
    // case holds but there is no session, neither request is sent.
    if (me && me->InFree() && _data->getIsAllowUserLeave() && !_data->isAutoMatchTable()) {
        if (RoomSession* session = _data->getRoomSession())
            session->SendSitdown(GameTable::INVALID_TABLE_ID, GameTable::INVALID_CHAIR_ID);
    } else if (client) {
        client->SendFrameInit();
    }
    // This handler can run again, since showRecharge() posts the same event; the checks on
    // _readyNode and _playAdsNode prevent a second copy of either.
    if (!_readyNode) {
        // The friend room is tested first, so it gets its own ready layer even when the table also
        // matches automatically.
        const Route<>& route = GameCache::isFriendRoomByLobby() ? ROUTE_FRIEND_READY_LAYER
                               : _data->isAutoMatchTable()      ? ROUTE_READY_NODE_MATCH
                                                                : ROUTE_READY_NODE;
        if (Node* ready = route.create()) {
            addChild(ready);
            _readyNode = ready;
            placeReadyNode();
        }
    }
    if (!_playAdsNode) {
        PlayAdsNode* ads = add<PlayAdsNode>();
        // Measured down from the top edge: a visible height of 720 puts the button at y = 540.
        ads->setPosition(0, theDirector->visibleSize().height - ADS_BUTTON_DROP);
        _playAdsNode = ads;
    }
}

// The ready node stands below the middle of the table, whatever the window's shape.
void GameScene::placeReadyNode() {
    const Vec2 centre = theDirector->center();
    // Used both at creation and after a resize. With the centre at y = 360 the node stands at 310;
    // once the node is gone nothing happens.
    if (Node* ready = _readyNode.get()) ready->setPosition(centre.x, centre.y - READY_NODE_DROP);
}

void GameScene::onScreenResized() {
    Scene::onScreenResized();
    placeReadyNode();
}

void GameScene::onFrameInitComplete() {
    updateMusic();
    // ruleLayer is not set back, so the layer opens at most once per scene however often the frame
    // event arrives.
    if (GameCache::isFriendRoomByLobby() && GameCache::isFirstFriendRoom() && !ruleLayer) {
        ruleLayer = true;
        ROUTE_FRIEND_ACH_LAYER.open(std::string());
    }
}

void GameScene::onGameEnd(const ResultData& result) {
    GameShuffleNode = nullptr;
    updateMusic();
    ROUTE_RESULT_LAYER.open(result);
    // Kept for recordedWealth(), which prefers this figure to the live user. With no user at hand
    // the previous record stays.
    if (const GameUser* me = _data->getMyself()) _myWealth = me->GetWealth();
}

void GameScene::updateMusic() {
    // Before the state exists the first track is chosen.
    const int track = _data && _data->isStageChanged() ? 2 : 1;
    // Several events lead here; without this check each of them would start the same track from
    // the beginning.
    if (_playingMusic == track) return;
    _playingMusic = track;
    playGameMusic(track == 1 ? GameSoundMgr::Music::BGM1 : GameSoundMgr::Music::BGM2);
}

void GameScene::onEnterForeground() {
    if (!_data) return;
    // Leaving at clock value 1000 and returning at 1045 gives an elapsed time of 45. The mark is
    // then cleared, so a foreground event with no background event before it does not count the
    // same absence twice.
    if (const auto left = _data->getLastBackTime()) {
        _data->setElapsedTime(static_cast<int>(theClock->now() - *left));
        _data->resetLastBackTime();
    }
    // 0 matches neither track, which forces updateMusic() to start the music again.
    _playingMusic = 0;
    updateMusic();
    // Posted after the elapsed time is stored, so that handlers can read the new value.
    postEvent(GameEvents::GAME_EVENT_RESET_CLOCK_TIME);
    postEvent(GameEvents::E_EVENT_ON_APP_ACTIVE);
    if (const GameUser* me = _data->getMyself(); me && me->InFree()) {
        _data->resetClient();
        postEvent(GameEvents::EVENT_CLEAR_VIEW);
    }
}

void GameScene::showExitMessage(const std::string& text) {
    MessageBoxLayer::show(text, MSGBOX_TYPE_OK, {this, [](MessageBoxResult) {
                                                     // The player may answer after the scene has given up
                                                     // the global name, hence the check.
                                                     if (!theGameData) return;
                                                     theGameData->setIsAllowQuit(true);
                                                     theGameData->quitGame();
                                                 }});
}

void GameScene::GameProcessAppUrl(std::string_view url) {
    const std::size_t scheme = url.find(SCHEME);
    const std::size_t question = url.find('?', scheme == std::string_view::npos ? 0 : scheme);
    if (url.empty() || scheme == std::string_view::npos || question == std::string_view::npos) return;
    const std::size_t start = scheme + SCHEME.size();
    const std::string command(url.substr(start, question - start));
    const KeyValues parameters = GameClientLibUtil::parseKeyValueString(url.substr(question + 1));
    if (leavesTable(command)) {
        // The link ends here: it is not passed on to the lobby.
        _data->setIsAllowQuit(true);
        if (GameClient* client = _data->getClient()) client->SendSafeStandUp();
        return;
    }
    if (command == "share") {
        const auto platform = parameters.find("platform");
        // A missing platform, or any other value, shares to a friend.
        const bool moments = platform != parameters.end() && platform->second == "wechatmoments";
        ShareInfo info;
        info.title = ClientString::STRING_CLIENT_NAME;
        info.imagePath = "share/share_img.png";
        info.type = ShareType::Picture;
        info.platform = moments ? SharePlatform::Moments : SharePlatform::Friend;
        std::optional<int> quest;
        if (const auto id = parameters.find("questId"); id != parameters.end()) quest = text::toInt(id->second);
        // The quest is captured by value because the parsed parameters are gone when the result
        // arrives. Without a questId the share still runs, but no quest is reported.
        AppShare::share(info, {this, [quest](ShareResult result) {
                                   ToastLayer::show(AppShare::resultText(result));
                                   if (result == kShareSuccess && quest && thePlazaSession)
                                       thePlazaSession->SendQuestShareWechat(*quest);
                               }});
        return;
    }
    // The lobby's own commands, which may hold a "?" of their own: the command runs up to the last one.
    const std::size_t last = url.rfind('?');
    if (last <= start) return;
    const std::string lobbyUrl = format("{}{}?{}", SCHEME, url.substr(start, last - start), url.substr(last + 1));
    // The callback is taken off while the lobby handles the link, so processAppUrl() cannot hand
    // it back to this function and loop. It is put back straight afterwards.
    theQxClientLogic->setGameProcessAppUrlCallFunc({});
    if (!theQxClientLogic->processAppUrl(lobbyUrl)) log::info("no command {}", url.substr(start, last - start));
    theQxClientLogic->setGameProcessAppUrlCallFunc({this, [this](std::string_view next) { GameProcessAppUrl(next); }});
}

void GameScene::onExit() {
    if (theQxClientLogic) theQxClientLogic->setGameProcessAppUrlCallFunc({});
    if (theGameConfigMgr) theGameConfigMgr->saveUserConfig();
    if (_data) _data->unregisterScriptHandler();
    if (theHallEventMgr) theHallEventMgr->removeUiHandler(this);
    if (GameCore* core = _core.get()) core->clearIntance();
    // _core is looked at again after clearIntance(): destory() is called only if the core is still
    // there.
    if (_data && _core) _data->destory();
    unlisten(EVENT_ENTER_BACKGROUND);
    unlisten(EVENT_ENTER_FOREGROUND);
    if (theAudio) theAudio->stopMusic();
    // The next table names its own state as soon as it enters.
    _handStateName.reset();
    // Only the names are released; the state object itself lives on until the destructor.
    _dataName.reset();
}

}  // namespace qx::game
