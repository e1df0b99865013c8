/*
 * Lists the match rooms below a game tree node and lets the player sign up for them.
 * setTreeNodeInfo turns the rooms into daemons, sorts them and makes one row for each that has a
 * session; the daemons are held weakly, as theMatchRoomDaemons hands them out. Row clicks find
 * their daemon by its position in _daemons, while events from the bus find their row by the room
 * id in its tag. A tap leads through signUp to the daemon, and the resulting events change the
 * row's picture and may confirm the entry.
 */
#include "hall/ui/room/HallMatchLayer.h"

#include "base/Text.h"
#include "engine/FileUtils.h"
#include "engine/Route.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/MatchRoomDaemon.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/AccountRoutes.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaSession.h"
#include "host/room/RoomSession.h"

namespace qx {

namespace {

constexpr const char* SIGN_IMG = "images/Match3/sign_btn.png";
constexpr const char* SIGNED_IMG = "images/Match3/signed_btn.png";
constexpr const char* MATCHING_IMG = "images/Match3/matched_btn.png";
constexpr double CLOCK_SECONDS = 1;
constexpr double TREE_REBUILD_DELAY = 1;

// A room in loop mode goes on taking sign-ups while its matches are being played; in other modes
// only the sign-up stage counts.
bool takesSignUps(const RoomInfo& room) {
    const int stage = room.GetMatchStage();
    return stage == MATCH_STATUS_STAGE_ACCEPTSIGN ||
           (stage == MATCH_STATUS_STAGE_MATCHING && room.GetMatchMode() == MATCH_MODE_LOOP);
}

constexpr std::pair<int, const char*> STAGE_TEXTS[]{
    {MATCH_STATUS_STAGE_NOTOPEN, ClientString::STRING_MATCH_NOT_OPEN},
    {MATCH_STATUS_STAGE_PREPARE, ClientString::STRING_MATCH_PREPARE},
    {MATCH_STATUS_STAGE_ACCEPTSIGN, ClientString::STRING_MATCH_ACCEPT_SIGN},
    {MATCH_STATUS_STAGE_MATCHING, ClientString::STRING_MATCH_MATCHING},
    {MATCH_STATUS_PAUSED, ClientString::STRING_MATCH_PAUSED},
    {MATCH_STATUS_STAGE_ENDING, ClientString::STRING_MATCH_ENDING},
};

// The category's rooms, and those of the game under it that holds a category's matches.
std::vector<GameTreeNode*> matchRooms(GameTreeNode* node) {
    // Looks one level below a game and no deeper. Rooms keep the order of the tree, which later
    // decides between rooms that sort as equal.
    std::vector<GameTreeNode*> rooms;
    for (GameTreeNode* child : node->children()) {
        if (child->GetType() == GTI_ROOM) rooms.push_back(child);
        if (child->GetType() == GTI_GAME)
            for (GameTreeNode* grandchild : child->children())
                if (grandchild->GetType() == GTI_ROOM) rooms.push_back(grandchild);
    }
    return rooms;
}

}  // namespace

HallMatchLayer::HallMatchLayer(GameTreeNode* node) : QxBaseLayer(RESOURCE_FILENAME), _startNode(node) {}

// A wealth, item or diamond fee with value 0 reads as free, as does an unknown fee type. For an
// item the value is the prototype's id and the count is the amount, so value 12 with count 3 reads
// as 3 of item 12. An unknown item gives an empty text, on which fillRow keeps the row's fee as it
// is.
std::string HallMatchLayer::feeText(const RoomInfo& room) {
    const Money value = room.GetMatchFeeValue();
    switch (room.GetMatchFeeType()) {
    case MATCH_FEE_TYPE_WEALTH:
        if (value != 0) return std::to_string(value) + ClientString::STRING_SCORE_TYPE_WEALTH;
        break;
    case MATCH_FEE_TYPE_ITEM:
        if (value != 0) {
            const ItemPrototype* item = theObjectMgr->FindItemPrototype(static_cast<int>(value));
            return item ? std::to_string(room.GetMatchFeeCount()) + ClientString::STRING_CHN_GE + item->name : "";
        }
        break;
    case MATCH_FEE_TYPE_UNACCEPT: return ClientString::STRING_MATCH_FEE_TYPE_UNACCEPT;
    case MATCH_FEE_TYPE_CONTINUE: return ClientString::STRING_MATCH_FEE_TYPE_CONTINUE;
    case MATCH_FEE_TYPE_DIAMOND:
        if (value != 0) return std::to_string(value) + ClientString::STRING_SCORE_TYPE_DIAMOND;
        break;
    default: break;
    }
    return ClientString::STRING_MATCH_FREE;
}

std::string HallMatchLayer::dateText(const RoomInfo& room, UnixTime serverTime) {
    // A room with a start time shows its month and day, or the word for today if they match those
    // of the server's time. The stage is used only for rooms without a start time.
    if (room.GetValidTime() > 0) {
        const std::string date = formatTime(room.GetValidTime(), "%m月%d日");
        return date == formatTime(serverTime, "%m月%d日") ? "今天" : date;
    }
    const int stage = room.GetMatchStage();
    // Checked before the stage names, so a room without an end that takes sign-ups reads as open
    // all day and not as its stage.
    if (room.GetInvalidTime() <= 0 && takesSignUps(room)) return "全天";
    const auto found = std::ranges::find(STAGE_TEXTS, stage, &std::pair<int, const char*>::first);
    return found == std::end(STAGE_TEXTS) ? "" : found->second;
}

std::string HallMatchLayer::conditionText(const RoomInfo& room) {
    // A room that starts by headcount shows the number it requires, put in place of
    // $requireCount$. Others show their start time, such as 20:30, or nothing if they have none.
    if (room.GetMatchSignMode() == MATCH_SIGN_MODE_MATCHERS)
        return text::replaceAll(ClientString::STRING_MATCHERS_MATCH_INFO, "$requireCount$",
                                std::to_string(room.GetMatchSignValue()));
    return room.GetValidTime() > 0 ? formatTime(room.GetValidTime(), "%H:%M") : "";
}

const char* HallMatchLayer::signPicture(const RoomInfo& room, bool signedUp) {
    // The signed picture appears only while sign-ups are taken. In a room that is matching outside
    // loop mode, the matching picture wins even for a player who signed up.
    if (takesSignUps(room)) return signedUp ? SIGNED_IMG : SIGN_IMG;
    return room.GetMatchStage() == MATCH_STATUS_STAGE_MATCHING ? MATCHING_IMG : SIGN_IMG;
}

// Orders by the sort value first, then puts rooms that start by headcount ahead of timed ones, and
// among timed ones the later start first. Two headcount rooms of the same sort value compare as
// equal in both directions, as a sort requires.
bool HallMatchLayer::comesBefore(const MatchRoomDaemon& a, const MatchRoomDaemon& b) {
    if (a.getSort() != b.getSort()) return a.getSort() < b.getSort();
    const bool aCounts = a.getRoomInfo()->GetMatchSignMode() == MATCH_SIGN_MODE_MATCHERS;
    const bool bCounts = b.getRoomInfo()->GetMatchSignMode() == MATCH_SIGN_MODE_MATCHERS;
    if (aCounts || bCounts) return aCounts && !bCounts;
    return a.getRoomInfo()->GetValidTime() > b.getRoomInfo()->GetValidTime();
}

std::optional<Rect> HallMatchLayer::boardContent() const {
    if (!_list || _list->itemCount() == 0) return std::nullopt;
    return boxInPage(this, _list->items());
}

void HallMatchLayer::onMemberAsigned() {
    _list = child<ListView>("match_list");
    setText("clock_text", "");
    _row = takeTemplate(child("match_item"));
}

void HallMatchLayer::onNodeLoaded() {
    if (GameTreeNode* node = _startNode) setTreeNodeInfo(node);
}

void HallMatchLayer::setTreeNodeInfo(GameTreeNode* node) {
    // A missing or childless node leaves the rows already shown untouched.
    if (!node || !node->HasChildren()) return;
    _list->removeAllItems();
    // The list and the daemons are renewed together, because the click handlers of the rows hold
    // positions in _daemons.
    _daemons.clear();
    for (GameTreeNode* child : matchRooms(node)) {
        MatchRoomDaemon* daemon = theMatchRoomDaemons->addMatchRoomDaemon(theScriptMgr->GetRoomInfoPtr(child), child);
        // A room can be reached more than once in the tree; it is told by its id and gets a single
        // row.
        const bool known = std::ranges::any_of(_daemons, [daemon](const Weak<MatchRoomDaemon>& each) {
            return daemon && each && each->getRoomInfo()->GetId() == daemon->getRoomInfo()->GetId();
        });
        if (daemon && !known) _daemons.emplace_back(daemon);
    }
    // Sorting has to come before the rows are made, since each handler keeps its daemon's
    // position. The stable sort leaves equal rooms in the order of the tree.
    std::ranges::stable_sort(_daemons, [](const auto& a, const auto& b) { return comesBefore(*a, *b); });
    for (std::size_t position = 0; position < _daemons.size(); ++position) {
        MatchRoomDaemon& daemon = *_daemons[position];
        RoomInfo* room = daemon.getRoomInfo();
        // A daemon without a session gets no row but keeps its place in _daemons, so the positions
        // of the others still hold.
        if (!room || !daemon.getRoomSession()) continue;
        Node* row = _list->addItem(_row.make());
        // rowOf finds the row again by this tag when an event names a room.
        row->setTag(room->GetId());
        onClick(dynamic_cast<Widget*>(row), [this, position] { signUp(position); });
        onClick(seek<Widget>(row, "sign_btn"), [this, position] { signUp(position); });
        // The room's own match name comes first, then the one its daemon already has, then the
        // room's plain name. The choice is stored in the daemon as well.
        const std::string& own = room->GetMatchName();
        const std::string title = !own.empty()                     ? own
                                  : !daemon.getMatchName().empty() ? daemon.getMatchName()
                                                                   : room->GetName();
        daemon.setMatchName(title);
        seek<Text>(row, "title_text")->setText(title);
        const std::string logo = format("images/addin/match/logo/{}.png", room->GetId());
        if (theFileUtils->isFileExist(logo)) seek<ImageView>(row, "icon_img")->setPicture(logo);
        fillRow(row, daemon);
    }
}

void HallMatchLayer::fillRow(Node* row, const MatchRoomDaemon& daemon) {
    const RoomInfo& room = *daemon.getRoomInfo();
    seek<Text>(row, "count_text")->setText(std::to_string(room.GetMatcherCount()));
    // An empty fee text leaves the one the row already shows.
    if (const std::string fee = feeText(room); !fee.empty()) seek<Text>(row, "fee_text")->setText(fee);
    // A stage without a name of its own keeps the date the row showed.
    if (const std::string date = dateText(room, _serverTime.value_or(theClock->now())); !date.empty())
        seek<Text>(row, "date_text")->setText(date);
    seek<Text>(row, "condition_text")->setText(conditionText(room));
    seek<Button>(row, "sign_btn")->setPictures(signPicture(room, daemon.isSignedMatch()));
}

Node* HallMatchLayer::rowOf(int roomId) const {
    for (Node* row : _list->items())
        if (row->tag() == roomId) return row;
    return nullptr;
}

void HallMatchLayer::setSignPicture(const RoomInfo& room, const char* picture) {
    // Events may name a room that has no row here, and those are passed over.
    if (Node* row = rowOf(room.GetId())) seek<Button>(row, "sign_btn")->setPictures(picture);
}

void HallMatchLayer::signUp(std::size_t position) {
    // The position may be past the end after the list was rebuilt, and the weak reference may be
    // empty; both end here without a sign-up.
    MatchRoomDaemon* daemon = position < _daemons.size() ? _daemons[position].get() : nullptr;
    if (!daemon) return;
    // Without a bound mobile number, a match that needs sign-up details leads to the binding
    // screen after a confirmation, and this sign-up ends.
    if (!theMyself->IsBindMobile() && theQxClientLogic->isMatchNeedSignInfo(*daemon)) {
        MessageBoxLayer::confirm(ClientString::STRING_MATCH_NEED_BIND, {this, [] { ROUTE_BIND_MOBILE.open(); }});
        return;
    }
    if (RoomSession* session = daemon->getRoomSession()) session->SendSysSync();
    // start may run long after the tap, once a download is done. It therefore holds the daemon
    // weakly and does nothing if the daemon is gone by then.
    const Weak<MatchRoomDaemon> weak = daemon;
    const auto start = [weak] {
        if (MatchRoomDaemon* own = weak) {
            own->setReConnect(false);
            own->signMatch();
        }
    };
    const int gameId = daemon->getRoomInfo()->GetGameId();
    // Signs up at once if the game passes this check; otherwise the download dialog calls start
    // when it reports ready.
    if (theQxClientLogic->checkUpdateGame(gameId)) return start();
    if (Node* dialog = ROUTE_DOWNLOAD_PROGRESS.create(gameId, {this, [start](bool ready) {
                                                                   if (ready) start();
                                                               }}))
        detail::showScreen(dialog, ROUTE_DOWNLOAD_PROGRESS.zOrder);
}

void HallMatchLayer::dispatchLayerTitle(ImageView* titleImage) {
    if (titleImage) titleImage->setPicture(HallUIDefine::Images::MATCH_TITLE);
}

bool HallMatchLayer::isSupportBackBtn() const { return !theConfigMgr->isOnlyMatch(); }

void HallMatchLayer::onTransformAniFinished() {
    every(CLOCK_SECONDS, [this] { setText("clock_text", formatTime(theClock->now(), "%H:%M:%S")); });
    // Set once directly as well, so that the clock does not stay empty until the first tick.
    setText("clock_text", formatTime(theClock->now(), "%H:%M:%S"));
}

void HallMatchLayer::registEvent() {
    using namespace HallEventType;
    auto& bus = hallEventBus();
    bus.on(EVENT_USER_MATCH_ROOM_SIGNED, this, [this] { reconnectSigned(); });
    bus.on(EVENT_MATCH_LOGIN_SUCCESS, this, [this](RoomInfo& room) { onMatchLoginSuccess(room); });
    bus.on(EVENT_MATCHER_COUNT_CHANGED, this, [this](RoomInfo& room, int count) {
        if (Node* row = rowOf(room.GetId())) seek<Text>(row, "count_text")->setText(std::to_string(count));
    });
    // Rooms that start by headcount only change their picture here; for the others the entry is
    // confirmed right after the sign-up.
    bus.on(EVENT_MATCH_SIGN_SUCCESS, this, [this](RoomInfo& room) {
        setSignPicture(room, SIGNED_IMG);
        if (room.GetMatchSignMode() != MATCH_SIGN_MODE_MATCHERS)
            if (MatchRoomDaemon* daemon = theMatchRoomDaemons->findMatchRoomDaemon(room.GetId()))
                daemon->confirmEntryMatch();
    });
    bus.on(EVENT_MATCH_QUIT_SUCCESS, this, [this](RoomInfo& room) { setSignPicture(room, SIGN_IMG); });
    // Refills the whole row, so that the count, fee, date, condition and button all follow the new
    // room data.
    bus.on(EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO, this, [this](RoomInfo& room) {
        Node* row = rowOf(room.GetId());
        const MatchRoomDaemon* daemon = theMatchRoomDaemons->findMatchRoomDaemon(room.GetId());
        if (row && daemon) fillRow(row, *daemon);
    });
    bus.on(EVENT_CONNECT_CLOSED, this, [this](RoomInfo& room) { setSignPicture(room, SIGN_IMG); });
    // Kept as last reported and not advanced; it serves to tell today's date in dateText. Until
    // the first report fillRow uses the local clock.
    bus.on(EVENT_SERVER_TIME, this, [this](UnixTime time) { _serverTime = time; });
    // The rebuild waits for TREE_REBUILD_DELAY and reads the tree only then, taking the first of
    // the match nodes. If there is none, the rows stay.
    bus.on(EVENT_RECEIVE_GAME_TREE, this, [this] {
        after(TREE_REBUILD_DELAY, [this] {
            const auto matches = GameTreeHelper::screenOnlyMatch(GameClientLibUtil::getMainTreeNode());
            if (!matches.empty()) setTreeNodeInfo(matches.front());
        });
    });
    thePlazaSession->SendSysSync();
    MatchRoomDaemons::scene()._inMatchScene = true;
}

void HallMatchLayer::unregistEvent() {
    // Every handler above was added with this layer as its owner, so one call removes them all.
    hallEventBus().off(this);
    MatchRoomDaemons::scene()._inMatchScene = false;
}

void HallMatchLayer::onMatchLoginSuccess(RoomInfo& room) {
    MatchRoomDaemon* daemon = theMatchRoomDaemons->findMatchRoomDaemon(room.GetId());
    const int stage = room.GetMatchStage();
    // A login counts as signed up only if the room has a daemon, is at the sign-up or matching
    // stage, and the daemon is signed or marked as restarted. In each other case the button goes
    // back to the sign picture and no entry is confirmed.
    if (!daemon || (stage != MATCH_STATUS_STAGE_ACCEPTSIGN && stage != MATCH_STATUS_STAGE_MATCHING))
        return setSignPicture(room, SIGN_IMG);
    if (!daemon->isSignedMatch() && !daemon->isRestartApp()) return setSignPicture(room, SIGN_IMG);
    setSignPicture(room, SIGNED_IMG);
    daemon->confirmEntryMatch();
}

void HallMatchLayer::reconnectSigned() {
    for (const int roomId : MatchRoomDaemons::signedRooms().matchRoomsSigned)
        for (MatchRoomDaemon* daemon : theMatchRoomDaemons->matchRoomDaemonList())
            if (daemon->getRoomInfo()->GetId() == roomId) daemon->reconnectAfterRestart();
    // Emptied after the pass, so that a repeated event does not reconnect the same rooms again.
    MatchRoomDaemons::signedRooms().matchRoomsSigned.clear();
}

}  // namespace qx
