// Room entry: the balance checks in front of a room, the rooms query and the entry on its answer, the stage rooms,
// and the memory of the last room.
#include "hall/controller/RoomEntry.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/ExtendProperties.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/tools/GameStageHelper.h"
#include "host/MessageBoxLayer.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"
#include "host/room/RoomController.h"

namespace qx {

namespace {

// Older lobby servers take the whole entry upon themselves.
constexpr int LEAST_CHECKED_PROTOCOL = 269;
constexpr double ROOMS_QUERY_TIMEOUT = 5;

// The keys are shared by saveLastRoomInfo and loadLastRoomInfo and name values already stored in
// users' configs. After a renaming, loading finds nothing under the new key and falls back to 0 or
// false.
constexpr std::string_view KEY_LAST_GAME_ID = "Room.LastGameId";
constexpr std::string_view KEY_LAST_PLAY_METHOD = "Room.LastPlayMethod";
constexpr std::string_view KEY_LAST_ROOM_TYPE = "Room.LastRoomType";
constexpr std::string_view KEY_LAST_IS_NEWER = "Room.LastIsNewer";

// The comparison is strict: protocol 268 leaves the entry to the host and the server, 269 already
// goes through the checks here.
bool serverChecksItself() { return thePlazaSession->GetServerProtoVer() < LEAST_CHECKED_PROTOCOL; }

// A missing property and one that is not a number both come out as 0, so callers treat 0 as "not
// set".
int ownProperty(const GameTreeNode* node, std::string_view key) {
    const UrlParameters properties = QxClientLogic::treeNodeScheme(node->GetExtendProperties());
    const auto found = properties.find(key);
    return found == properties.end() ? 0 : text::toInt(found->second).value_or(0);
}

// True also means that GetRoomInfoPtr gave a room for this node. The two functions below rely on
// that and use the pointer without a check of their own.
bool isOpenedRoom(const GameTreeNode* node) {
    if (node->GetType() != GTI_ROOM) return false;
    const RoomInfo* room = theScriptMgr->GetRoomInfoPtr(node);
    return room && room->IsOpened();
}

// Looks at direct children only; rooms deeper in the tree are not collected.
void collectOpenedChildren(const GameTreeNode* node, std::vector<int>& ids) {
    for (const GameTreeNode* child : node->children())
        if (isOpenedRoom(child)) ids.push_back(theScriptMgr->GetRoomInfoPtr(child)->GetId());
}

// A room node gives its own id and, with the fast-start flag, those of its open child rooms; a
// station gives only its children's. A closed fast-start room with three child rooms, two of them
// open, thus yields two ids. Other node types yield none, and queryRoomsInfo then sends nothing.
std::vector<int> queriedRoomIds(const GameTreeNode* node) {
    std::vector<int> ids;
    if (node->GetType() == GTI_ROOM) {
        if (isOpenedRoom(node)) ids.push_back(theScriptMgr->GetRoomInfoPtr(node)->GetId());
        if (node->HasOption(GT_NODE_OPT_FLAG_FAST_START) && node->HasChildren()) collectOpenedChildren(node, ids);
    } else if (node->GetType() == GTI_STATION) {
        collectOpenedChildren(node, ids);
    }
    return ids;
}

}  // namespace

RoomVisitRecord& RoomEntry::visits() { return theHallDataMgr->perLogin<RoomVisitRecord>(); }

RoomChoiceRecord& RoomEntry::choices() { return theHallDataMgr->perRun<RoomChoiceRecord>(); }

// Null comes back for a null node, for other node types, and for a station that is empty or whose
// first child is not a room. Later children are not tried. The entry methods take null as "nothing
// to enter" and stop.
RoomInfo* RoomEntry::getRawRoomInfo(const GameTreeNode* node) {
    if (!node) return nullptr;
    if (node->GetType() == GTI_ROOM) return theScriptMgr->GetRoomInfoPtr(node);
    if (node->GetType() != GTI_STATION) return nullptr;
    const GameTreeNode* first = node->GetChild(0);
    return first && first->GetType() == GTI_ROOM ? theScriptMgr->GetRoomInfoPtr(first) : nullptr;
}

// The conversion runs first because it can change the very balance that checkBalanceAndQuery
// compares with the room's limits. The room is looked up before it so that no conversion starts
// for a node without a room.
void RoomEntry::QueryEnterRoom2(GameTreeNode* node) {
    if (!node) return;
    if (serverChecksItself()) return theRoomController->TryEnterRoom(node);
    if (!getRawRoomInfo(node)) return;
    // The callback holds the node weakly: if the node is gone by the time the callback runs,
    // nothing is checked or queried.
    const Weak<GameTreeNode> weakNode = node;
    thePUtil->autoWealthToHpbeanIfNessary({this,
                                           [this, weakNode] {
                                               if (weakNode) checkBalanceAndQuery(weakNode);
                                           }},
                                          node);
}

// Runs as the callback of the conversion, so the room and the balance are read here, not handed
// over from QueryEnterRoom2. Each failed check ends in a dialog and a return; only a balance
// within the limits reaches the query.
void RoomEntry::checkBalanceAndQuery(GameTreeNode* node) {
    const RoomInfo* room = getRawRoomInfo(node);
    if (!room) return;
    const bool beans = room->GetScoreType() == ScoreType::HAPPYBEAN;
    const Money currency = GameClientLibUtil::getGameCurrencyByType(room->GetScoreType());
    // Too rich for this room: on confirmation, quick start looks for another room of the same game
    // under the parent. The game id is copied out first, so the dialog's callback needs neither
    // the room nor the node. A parent that has vanished meanwhile gives a null node, which
    // fastStart answers with "no room".
    if (room->isAboveMaximum(currency)) {
        const Weak<GameTreeNode> parent = node->GetParent();
        const int gameId = room->GetGameId();
        MessageBoxLayer::confirm(ClientString::STRING_KICKED_OUT_ROOM_SCORE_HIGHER_SETTING,
                                 {this, [this, parent, gameId] { QueryFastStartGame2(parent, {}, gameId); }});
        return;
    }
    // Exactly the minimum is enough: with a minimum of 1000, a balance of 1000 goes on to the
    // query and 999 brings up the shop offer.
    if (currency < room->GetMinScore()) {
        const auto panel = beans ? HallConstants::SHOP_HAPPYBEANS : HallConstants::SHOP_WEALTH;
        MessageBoxLayer::confirm(beans ? ClientString::STRING_HPBEANS_NOT_ENOUGH_RECHARGE
                                       : ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE,
                                 {this, [panel] { ROUTE_RECHARGE_SCENE.open(panel); }});
        return;
    }
    queryRoomsInfo(node);
}

void RoomEntry::QueryEnterRoom(GameTreeNode* node) {
    if (!node) return;
    if (serverChecksItself()) return theRoomController->TryEnterRoom(node);
    const RoomInfo* room = getRawRoomInfo(node);
    if (!room) return;
    // Rooms of other score types skip this block and are queried at once. So is a wealth room
    // whose maximum is exceeded when no sibling fits.
    if (room->GetScoreType() == ScoreType::WEALTH) {
        const Money wealth = theMyself->GetWealth();
        if (room->isAboveMaximum(wealth)) {
            const GameTreeNode* parent = node->GetParent();
            // The conditional gives the loop a vector of its own, empty when the node has no
            // parent, and that vector lives until the loop ends. Siblings are tried in tree order
            // and the first that fits is offered; a station among them is judged by its first
            // child.
            for (GameTreeNode* sibling : parent ? parent->children() : std::vector<GameTreeNode*>{}) {
                if (sibling->GetId() == node->GetId()) continue;
                const RoomInfo* other = getRawRoomInfo(sibling);
                if (!other || !other->fitsRange(wealth)) continue;
                const Weak<GameTreeNode> better = sibling;
                MessageBoxLayer::confirm(ClientString::STRING_KICKED_OUT_ROOM_SCORE_HIGHER_SETTING,
                                         {this, [this, better] {
                                              // The sibling's range was compared before the dialog
                                              // opened, so the confirmation goes straight to the
                                              // query without a second check.
                                              if (better) queryRoomsInfo(better);
                                          }});
                return;
            }
        } else if (wealth < room->GetMinScore()) {
            MessageBoxLayer::confirm(ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE,
                                     {this, [] { ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_WEALTH); }});
            return;
        }
    }
    queryRoomsInfo(node);
}

// The stage flag is set on each call, so an ordinary entry clears what an earlier stage entry left
// behind. With no open room there is neither a waiting layer nor a query.
void RoomEntry::queryRoomsInfo(GameTreeNode* node, bool playGameStage) {
    _playGameStage = playGameStage;
    if (!node) return;
    std::vector<int> ids = queriedRoomIds(node);
    if (ids.empty()) return;
    WaitingLayer::show(true, true, ROOMS_QUERY_TIMEOUT, {this, [this](WaitingResult result) {
                                                             // Cancelling forgets the node, so an answer that
                                                             // still arrives finds nothing to enter. After other
                                                             // results the node stays, and a late answer still
                                                             // leads into the room.
                                                             if (result == WAITINGLAYER_RESULT_CANCEL)
                                                                 _treeNode.reset();
                                                         }});
    _treeNode = node;
    thePlazaSession->SendQueryRoomsInfo(std::move(ids));
}

// Depends on the node stored by queryRoomsInfo; it is null after a cancel, after an earlier
// answer, or when the node no longer exists.
void RoomEntry::EnterQueriedRoom() {
    GameTreeNode* node = _treeNode;
    if (!node) return;
    // _gameStageId keeps its value from the last stage entry, so the flag decides whether it is
    // passed on; ordinary entries pass 0.
    theRoomController->TryEnterRoom(node, _playGameStage ? _gameStageId : 0);
    _playGameStage = false;

    _lastPlayMethod = ownProperty(node, "PlayMethod");
    _lastRoomType = ownProperty(node, "RoomType");
    const RoomInfo* room = getRawRoomInfo(node);
    _lastGameId = room ? room->GetGameId() : 0;
    _lastIsNewer = false;
    // filterRoomNodes uses the memory only for a play method above 0, so a newcomer room without
    // one is stored as method 1. Such a room with RoomType 2 is remembered as 1, 2, true, and the
    // next quick start of that game favours rooms with PlayMethod 1 and RoomType 2.
    if (_lastPlayMethod == 0 && isNewerRoom(node)) {
        _lastPlayMethod = 1;
        _lastIsNewer = true;
    }
    // With the node forgotten, a repeated answer does not enter the room a second time.
    _treeNode.reset();
    saveLastRoomInfo(*_lastGameId, _lastPlayMethod, _lastRoomType, _lastIsNewer);
}

void RoomEntry::enterRoom(RoomInfo* room) {
    if (!room) return;
    thePlazaController->setSelectGameId(room->GetGameId());
    theRoomController->EnterRoom(room);
}

// After true the caller must not start the entry itself, as the callback does so.
bool RoomEntry::interceptByAuthWhenEnterRoom(GameTreeNode* node, bool playGameStage) {
    if (theQxClientLogic->isRealNameVerified() || !theConfigMgr->GetBoolConfig(CONFIG_BOOL_CHANNEL_OPEN)) return false;
    const Weak<GameTreeNode> weakNode = node;
    // The query's result is ignored: the entry goes on with either answer, provided the node still
    // exists.
    theQxClientLogic->queryRealNameChannel({this, [this, weakNode, playGameStage](bool) {
                                                if (weakNode) queryRoomsInfo(weakNode, playGameStage);
                                            }});
    return true;
}

// The stage id is stored before the search, and the true passed to queryRoomsInfo makes
// EnterQueriedRoom send it along.
ErrorDefine::QueryResult RoomEntry::QueryGameStageRoom(GameTreeNode* node, int gameId, std::optional<int> stageId,
                                                       std::optional<int> playMethod) {
    if (!node || !node->HasChildren()) return ErrorDefine::QUERY_PASS_GAME_NOROOM;
    if (!stageId) stageId = GameStageHelper::getAppropriateStageId(gameId);
    _gameStageId = stageId.value_or(0);
    // No stored play method counts as 1. A caller passing 1 then causes no write, while passing 2
    // stores 2 for the next time.
    int last = GameStageHelper::getLastPassPlayMethod().value_or(1);
    if (playMethod) {
        if (*playMethod != last) GameStageHelper::saveLastPassPlayMethod(*playMethod);
        last = *playMethod;
    }
    // Giving lastPlayMethod here also keeps filterRoomNodes from putting the play method of the
    // last ordinary room in its place.
    QuickStartOptions options{.limitPlayMethod = true, .lastPlayMethod = last, .gameId = gameId};
    const std::vector<GameTreeNode*> rooms = filterRoomNodes(node, options);
    if (rooms.empty()) return ErrorDefine::QUERY_PASS_GAME_NOROOM;
    queryRoomsInfo(rooms.front(), true);
    return ErrorDefine::QUERY_PASS_GAME_SUCCESS;
}

// The memory of the last room

void RoomEntry::saveLastRoomInfo(int gameId, int playMethod, int roomType, bool isNewer) {
    // Only the config is written. The fields must be set by the caller, as EnterQueriedRoom does,
    // or the getters keep returning the previous room.
    Config& config = theConfigMgr->getUserCfg();
    config.SetInt(KEY_LAST_GAME_ID, gameId);
    config.SetInt(KEY_LAST_PLAY_METHOD, playMethod);
    config.SetInt(KEY_LAST_ROOM_TYPE, roomType);
    config.SetBool(KEY_LAST_IS_NEWER, isNewer);
}

void RoomEntry::loadLastRoomInfo() {
    // A set _lastGameId, even 0, marks the memory as loaded. The config is therefore read at most
    // once, and it does not overwrite what an entry has since put into the fields.
    if (_lastGameId) return;
    const Config& config = theConfigMgr->getUserCfg();
    _lastGameId = config.GetIntDefault(KEY_LAST_GAME_ID, 0);
    _lastPlayMethod = config.GetIntDefault(KEY_LAST_PLAY_METHOD, 0);
    _lastRoomType = config.GetIntDefault(KEY_LAST_ROOM_TYPE, 0);
    _lastIsNewer = config.GetBoolDefault(KEY_LAST_IS_NEWER, false);
}

bool RoomEntry::isNewerRoom(const GameTreeNode* node) { return node && node->HasOption(GT_NODE_OPT_FLAG_NEW); }

}  // namespace qx
