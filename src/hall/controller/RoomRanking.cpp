// Quick start: screening the rooms under a node for the user's balance, ranking them, and entering the best; and the
// lookups of the newcomer room and the score room.
#include "hall/controller/RoomEntry.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ExtendProperties.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/tools/GameTreeHelper.h"
#include "host/ObjectMgr.h"
#include "host/PlazaSession.h"
#include "host/room/RoomController.h"

#include <algorithm>

namespace qx {

namespace {

// RoomEntry.cpp has a constant of the same name and value in its own unnamed namespace. The two
// must change together, or direct entry and quick start would switch over at different protocols.
constexpr int LEAST_CHECKED_PROTOCOL = 269;

// The weights of the ranking: the lowest key comes first.
constexpr int WEIGHT_NEWER = -20000;
// Outweighs the newcomer weight, so with all else equal a dark room comes before a newcomer room.
constexpr int WEIGHT_DARK = -30000;
constexpr int WEIGHT_SAME_ROOM = -10000;
constexpr int WEIGHT_RECOMMENDED = -1000;
constexpr int WEIGHT_SAME_PLAY_METHOD = -100;
// Multiplied by the room type, so higher types come earlier. From type 11 on this outweighs a
// matching play method: -110 against -100.
constexpr int WEIGHT_PER_ROOM_TYPE = -10;

int ownProperty(const GameTreeNode* node, std::string_view key) {
    const UrlParameters properties = QxClientLogic::treeNodeScheme(node->GetExtendProperties());
    const auto found = properties.find(key);
    return found == properties.end() ? 0 : text::toInt(found->second).value_or(0);
}

// Unlike ownProperty, a missing or unreadable value stays empty. An empty optional equals no
// number, so the comparisons in screenTreeNode fail for it, whatever the constant's value.
std::optional<int> inheritedProperty(const KeyValues& properties, std::string_view key) {
    const auto found = properties.find(key);
    return found == properties.end() ? std::nullopt : text::toInt(found->second);
}

}  // namespace

// With an older server the host does the whole quick start; the last room, the game and the
// options are not used, and the empty result means there is nothing to report. Otherwise the two
// arguments replace whatever the options held in those fields.
std::optional<ErrorDefine::QueryResult> RoomEntry::QueryFastStartGame2(GameTreeNode* node,
                                                                       std::optional<int> lastRoomId,
                                                                       std::optional<int> gameId,
                                                                       QuickStartOptions options) {
    if (thePlazaSession->GetServerProtoVer() < LEAST_CHECKED_PROTOCOL) {
        theRoomController->FastStartGame(node);
        return std::nullopt;
    }
    options.lastRoomId = lastRoomId;
    options.gameId = gameId;
    return fastStart(node, options);
}

std::optional<ErrorDefine::QueryResult> RoomEntry::QueryFastStartGame(GameTreeNode* node) {
    return QueryFastStartGame2(node, std::nullopt, std::nullopt);
}

// Success means that a room was found and the conversion step started, not that the room was
// entered; the query follows in the callback.
std::optional<ErrorDefine::QueryResult> RoomEntry::fastStart(GameTreeNode* node, QuickStartOptions& options) {
    if (!node || !node->HasChildren()) return ErrorDefine::QUERY_PASS_GAME_NOROOM;
    // Must come before filterRoomNodes, which reads the remembered game, play method and room type
    // from the fields.
    loadLastRoomInfo();
    // A value given by the caller wins, and the second search keeps the one found by the first.
    if (!options.isInDarkRoom) options.isInDarkRoom = theQxClientLogic->isInDarkRoom();
    const std::vector<GameTreeNode*> rooms = filterRoomNodes(node, options);
    if (rooms.empty()) {
        if (options.secondSearch) return ErrorDefine::QUERY_PASS_GAME_NOROOM;
        // The second search starts at the first child. screenTreeNode tests only the children of
        // the node it is given, so this pass can reach rooms below a first child that the first
        // pass skipped, for example as hidden. The flag ends the recursion after these two passes.
        options.secondSearch = true;
        return fastStart(node->GetChild(0), options);
    }
    const Weak<GameTreeNode> first = rooms.front();
    thePUtil->autoWealthToHpbeanIfNessary(
        {this,
         [this, first] {
             if (!first) return;
             // The stage flag is left at its default of false, so quick start enters without a
             // stage id. The query does not depend on the room lookup below, which only feeds the
             // log.
             queryRoomsInfo(first);
             if (const RoomInfo* room = theScriptMgr->GetRoomInfoPtr(first))
                 theAnalyticsHelper->logClickQuickStart({room->GetGameId(), room->GetId(), room->GetName()});
         }},
        first);
    return ErrorDefine::QUERY_PASS_GAME_SUCCESS;
}

std::vector<GameTreeNode*> RoomEntry::filterRoomNodes(GameTreeNode* node, QuickStartOptions& options) {
    LastRoomLookup lookup{options.lastRoomId};
    // The memory counts only for the same game, and only when the caller has not chosen a play
    // method. An options.gameId that is empty never equals the remembered one.
    if (_lastGameId && options.gameId == *_lastGameId && _lastPlayMethod > 0 && !options.lastPlayMethod) {
        options.lastPlayMethod = _lastPlayMethod;
        options.lastRoomType = _lastRoomType;
    }
    std::vector<GameTreeNode*> list;
    // Fills the list in tree order and, on the way, finds out the play method and room type of the
    // room with lastRoomId.
    screenTreeNode(node, list, lookup, options);

    // What the options give wins over what the last room's id led to.
    QuickStartOptions sortOptions = options;
    if (!sortOptions.lastPlayMethod) sortOptions.lastPlayMethod = lookup.lastPlayMethod;
    if (!sortOptions.lastRoomType) sortOptions.lastRoomType = lookup.lastRoomType;
    sortRoomNode(list, sortOptions);
    return list;
}

// Each key is computed once beforehand, because sortKey parses the node's properties several
// times. The stable sort leaves rooms with equal keys in tree order. Both vectors have the same
// length, so the result can be written over the list.
void RoomEntry::sortRoomNode(std::vector<GameTreeNode*>& list, const QuickStartOptions& sortOptions) const {
    std::vector<std::pair<int, GameTreeNode*>> keyed;
    for (GameTreeNode* room : list) keyed.emplace_back(sortKey(room, sortOptions), room);
    std::ranges::stable_sort(keyed, {}, &std::pair<int, GameTreeNode*>::first);
    std::ranges::transform(keyed, list.begin(), &std::pair<int, GameTreeNode*>::second);
}

// Walks down the tree recursively and appends the rooms that pass isCandidate. A hidden node is
// skipped together with everything below it, so a newcomer room under a hidden station is not
// reached.
void RoomEntry::screenTreeNode(GameTreeNode* node, std::vector<GameTreeNode*>& list, LastRoomLookup& lookup,
                               const QuickStartOptions& options) {
    if (!node) return;
    const std::string& appChannel = theQxAppHelper->getAppChannel();
    for (GameTreeNode* child : node->children()) {
        bool hidden =
            GameClientLibUtil::isGameTreeHide(child->GetBlackChannel(), appChannel, child, options.ignoreHide);
        // The exemptions can only lift the hiding, never cause it: newcomer rooms show for users
        // in the newcomer state, dark rooms for users in the dark room.
        if (isNewerRoom(child) && theQxClientLogic->isInNewerState() && !options.ignoreNewer) hidden = false;
        const KeyValues properties = GameClientLibUtil::getNodeExtendProperties(child);
        if (options.isInDarkRoom.value_or(false) &&
            inheritedProperty(properties, "RoomTag") == ExtendProperties::ROOM_TAG_DARK_ROOM)
            hidden = false;
        if (hidden) continue;

        const GTIType type = child->GetType();
        // A fast-start station with at least two children is judged as one entry, like a room.
        // With a single child it counts as a container and is searched instead.
        const bool fastStation = child->HasOption(GT_NODE_OPT_FLAG_FAST_START) && child->GetChildCount() > 1;
        const bool team = inheritedProperty(properties, "PlayMethod") == ExtendProperties::PLAY_METHOD_2V2;
        const bool container = type == GTI_GAME || type == GTI_CATEGORY || (type == GTI_STATION && !fastStation);
        // A container marked as 2v2 is not searched, so its rooms stay out of quick start. The
        // mark does not hold back a room node or a fast-start station, which go on to the next
        // branch.
        if (container && child->HasChildren() && !team) {
            screenTreeNode(child, list, lookup, options);
        } else if (type == GTI_ROOM || (type == GTI_STATION && child->HasChildren() && fastStation)) {
            if (isCandidate(child, options)) list.push_back(child);
            // Done for rooms that failed isCandidate too: a last room that no longer fits the
            // balance still tells which play method and room type to prefer. The first match is
            // kept.
            const RoomInfo* room = theScriptMgr->GetRoomInfoPtr(child);
            if (room && lookup.lastRoomId && !lookup.lastPlayMethod && room->GetId() == *lookup.lastRoomId) {
                lookup.lastPlayMethod = ownProperty(child, "PlayMethod");
                lookup.lastRoomType = ownProperty(child, "RoomType");
            }
        }
    }
}

bool RoomEntry::isCandidate(const GameTreeNode* node, const QuickStartOptions& options) const {
    const RoomInfo* room = theScriptMgr->GetRoomInfoPtr(node);
    if (!room || !room->IsOpened()) return false;
    const ScoreType type = room->GetScoreType();
    if ((type != ScoreType::WEALTH && type != ScoreType::HAPPYBEAN) || node->HasOption(GT_NODE_OPT_SHOW_GAMEBOX))
        return false;
    // Stands before the balance test, so the cache also gets the limits of rooms the user cannot
    // enter now.
    theHallCacheMgr->updateRoomScore(room->GetGameId(), room->GetId(), room->GetMaxScore(), room->GetMinScore());
    const bool mismatch =
        options.limitPlayMethod && ownProperty(node, "PlayMethod") != options.lastPlayMethod.value_or(0);
    return room->fitsRange(GameClientLibUtil::getGameCurrency()) && !mismatch && options.gameId == room->GetGameId();
}

// Adds up the weights. With last play method 1, a room of method 1 and type 2 gets -100 - 20 =
// -120; one of method 3 and type 2 gets -20 - 3 = -23 and comes later. Absent values count as 0 on
// both sides, so with nothing remembered, rooms without a play method are the matching ones.
int RoomEntry::sortKey(const GameTreeNode* node, const QuickStartOptions& options) const {
    const int lastPlayMethod = options.lastPlayMethod.value_or(0);
    const int lastRoomType = options.lastRoomType.value_or(0);
    // After a newcomer room the same kind is preferred even if the caller did not ask for it,
    // using the play method 1 that EnterQueriedRoom stored in its place.
    const bool sameFirst = options.sameRoomFirst || _lastIsNewer;
    const int roomType = ownProperty(node, "RoomType");
    const int playMethod = ownProperty(node, "PlayMethod");
    int key = 0;
    if (isNewerRoom(node)) key += WEIGHT_NEWER;
    if (ownProperty(node, "RoomTag") == ExtendProperties::ROOM_TAG_DARK_ROOM) key += WEIGHT_DARK;
    if (sameFirst && lastPlayMethod == playMethod && lastRoomType == roomType) key += WEIGHT_SAME_ROOM;
    const RoomInfo* room = theScriptMgr->GetRoomInfoPtr(node);
    if (room && GameTreeHelper::isRoomRecommend(node, room->GetGameId())) key += WEIGHT_RECOMMENDED;
    if (lastPlayMethod == playMethod) {
        key += WEIGHT_SAME_PLAY_METHOD + WEIGHT_PER_ROOM_TYPE * roomType;
    } else {
        // Among rooms of other play methods but equal type, the higher play method comes first.
        key += WEIGHT_PER_ROOM_TYPE * roomType - playMethod;
    }
    return key;
}

GameTreeNode* RoomEntry::getNewerRoomNode(int gameId) {
    if (!theQxClientLogic->isInNewerState()) return nullptr;
    QuickStartOptions options{.gameId = gameId};
    LastRoomLookup lookup;
    std::vector<GameTreeNode*> list;
    // The lookup stays empty since no last room is given. The list is not sorted, so the result is
    // the first suitable newcomer room in tree order. A null main node leaves the list empty.
    screenTreeNode(GameClientLibUtil::getMainTreeNode(gameId), list, lookup, options);
    const auto newer = std::ranges::find_if(list, &RoomEntry::isNewerRoom);
    return newer == list.end() ? nullptr : *newer;
}

int RoomEntry::getScoreRoomId(const GameTreeNode* node) {
    // Once found, the id is returned for whatever node is passed, null included. A search without
    // success stores nothing, so the next call searches again.
    if (choices().scoreRoomId != 0 || !node) return choices().scoreRoomId;
    // Runs from the last child to the first. The recursion hands its find back through the shared
    // record, and a non-zero id ends the loop on each level above.
    for (int index = node->GetChildCount() - 1; index >= 0; --index) {
        const GameTreeNode* child = node->GetChild(index);
        const GTIType type = child->GetType();
        if ((type == GTI_GAME || type == GTI_STATION || type == GTI_CATEGORY) && child->HasChildren()) {
            if (getScoreRoomId(child) != 0) break;
        } else if (type == GTI_ROOM && ownProperty(child, "RoomType") == ExtendProperties::ROOM_TYPE_SCORE) {
            if (const RoomInfo* room = theScriptMgr->GetRoomInfoPtr(child)) choices().scoreRoomId = room->GetId();
            break;
        }
    }
    return choices().scoreRoomId;
}

}  // namespace qx
