/*
 * Runs the team page: the seats, the list of rooms and the ready and start buttons. Presses mostly
 * send requests through the session, and the events that answer them redraw the page from the team
 * data shared in PlazaTeamHelper. A room is judged by the lowest score and wealth in the team, so
 * calculateTeamPower has to run before roomAllowed or a recommendation. Room positions count from
 * one, while the lists behind them count from zero.
 */
#include "hall/ui/team/HallPlazaTeamLayer.h"

#include "base/Text.h"
#include "engine/FileUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/config/QxAppHelper.h"
#include "hall/controller/RoomEntry.h"
#include "hall/core/AppShare.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/tools/GameTreeHelper.h"
#include "hall/tools/PlazaTeamHelper.h"
#include "hall/ui/common/FingerTouchGuideNode.h"
#include "hall/ui/team/HallFriendInviteLayer.h"
#include "hall/ui/team/TeamRooms.h"
#include "hall/ui/usercentre/HonoraryTitleCtrl.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace HallEventType;
namespace Team = PlazaTeamHelper;

namespace {

constexpr const char* START_GUIDE = "StartGuideNode";
constexpr const char* INVITE_GUIDE = "InviteGuideNode";
constexpr const char* INVITE_PANEL = "HallFriendInviteLayer";
constexpr const char* INVITE_PICTURE = "images/addin/game/logo/icon.png";
constexpr const char* INVITE_TEXT = "我在组队打牌，快来加入我的队伍一起玩吧！";
constexpr int ROOM_BACKGROUNDS = 3;
constexpr float GUIDE_INSET = 20;

const PlazaTeamInfo& info() { return Team::team().plazaTeamInfo; }
bool hasMembers() { return !info().members.empty(); }
bool amCaptain() { return Team::isCaptain(theMyself->GetId()); }

// The fallback is returned unchecked, so it has to be a picture that ships with the app.
std::string orExisting(const std::string& path, const std::string& fallback) {
    return theFileUtils->isFileExist(path) ? path : fallback;
}

// A station with children is represented by its first child when a recommendation rule is looked
// up; a station without any stands for itself.
const GameTreeNode* roomNodeOf(const GameTreeNode* node) {
    if (node->GetType() == GTI_STATION && node->HasChildren()) return node->GetChild(0);
    return node;
}

// A node without room info counts as asking for no minimum score. The rule may be null, when none
// is found for the room.
team::RoomChoice choiceOf(const GameTreeNode* node, int gameId) {
    const RoomInfo* room = RoomEntry::getRawRoomInfo(node);
    return {room ? room->GetMinScore() : 0, GameTreeHelper::getRoomReconmend(roomNodeOf(node), gameId)};
}

}  // namespace

HallPlazaTeamLayer::HallPlazaTeamLayer() : QxBaseLayer(HallUIDefine::Csb::HALL_PLAZA_TEAM_LAYER) { setName(NAME); }

void HallPlazaTeamLayer::onMemberAsigned() {
    _teamRow = child("team_row");
    for (int seat = 1; seat <= PLAZA_TEAM_COUNT; ++seat) {
        Node* node = child("img_player_" + std::to_string(seat));
        // The title control is added only under this switch, which is why showScore looks it up by
        // name and copes with its absence.
        if (theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_SHOW_HONORARY_TITLE))
            seek(node, "node_honoraryTitle")->addChild(create<HonoraryTitleCtrl>());
        _seats.push_back(node);
    }
    _rooms = child<ListView>("listview");
    _roomModel = takeTemplate(child("img_item"));
    _rooms->setScrollBarEnabled(false);
    _rooms->removeAllItems();
}

void HallPlazaTeamLayer::onLinkBtnCallBack() {
    onClick("btn_start", [this] { start(); });
    onClick("btn_ready", [] { thePlazaSession->SendUserPlazaTeamStatusChange(PLAZA_TEAM_USER_STATUS_READY); });
    onClick("btn_ready_cancle",
            [] { thePlazaSession->SendUserPlazaTeamStatusChange(PLAZA_TEAM_USER_STATUS_NOT_READY); });
    // A seat may lack the invite button; the cast then gives null and the seat is passed over.
    for (Node* seat : _seats)
        if (auto* add = dynamic_cast<Widget*>(seek(seat, "btn_add"))) onClick(add, [this] { onInviteClicked(); });
}

void HallPlazaTeamLayer::registEvent() {
    listen(EVENT_USER_UPDATE, [this] {
        if (theMyself->IsFieldUpdate(USER_FIELD_WEALTH)) updateTeamMembers();
    });
    listen(EVENT_RECEIVE_GAME_TREE, [this] {
        // Without a main node the page keeps the tree it had, and the list is rebuilt from that.
        if (GameTreeNode* main = GameClientLibUtil::getMainTreeNode())
            _treeNode = GameTreeHelper::screenPlazaTeam(main, _gameId);
        updateRoomList();
        tryUpdateRecommendRoom();
    });
    listen(EVENT_USER_PLAZA_TEAM_CREATE, [](PlazaTeamErrorCode result, const std::string&) {
        // Success needs no drawing here, since the seats are filled by the team info event. A
        // failure leaves no team to show, so the page goes home.
        if (result == PLAZA_TEAM_OPE_RES_SUCCESS) return;
        showToast(text::replaceAll(ClientString::STRING_PLAZA_TEAM_CREATE_ERROR, "$ErrorId$", std::to_string(result)));
        theHallEventMgr->sendUiHandler(EVENT_HALL_BACK_HOME);
    });
    listen(EVENT_USER_PLAZA_TEAM_INFO, [this] {
        updateTeamMembers();
        updateActionStatus();
        // Team info that arrives after the captain has picked a room by hand does not replace his
        // pick.
        if (!_customChoosed) tryUpdateRecommendRoom();
    });
    listen(EVENT_USER_PLAZA_TEAM_MEMBER_JOIN, [this](UserId userId) {
        // The newcomer's score comes with his profile, whose event fills it in. The invitation
        // panel closes, because a seat has just been taken.
        Team::requestGameProfile(userId);
        removeChildByName(INVITE_PANEL);
    });
    listen(EVENT_USER_PLAZA_TEAM_KICKOUT_MEMBER, [](PlazaTeamErrorCode result) {
        if (result == PLAZA_TEAM_OPE_RES_SUCCESS) return showToast(ClientString::STRING_PLAZA_TEAM_TIP_KICKOUT_SUCCESS);
        showToast(text::replaceAll(ClientString::STRING_PLAZA_TEAM_CREATE_ERROR, "$ErrorId$", std::to_string(result)));
    });
    listen(EVENT_USER_PLAZA_TEAM_DISMISS, [this] {
        // A captain whose team is dismissed goes home, while a member stays on the page and asks
        // for a team of his own.
        if (amCaptain()) return void(theHallEventMgr->sendUiHandler(EVENT_HALL_BACK_HOME));
        createPlazaTeam();
    });
    listen(EVENT_USER_PLAZA_TEAM_MEMBER_STATUS_CHANGE, [this] {
        updateTeamMembers();
        updateActionStatus();
    });
    listen(EVENT_USER_QUERY_GAME_PROFILE, [this] {
        tryUpdateRecommendRoom();
        updateMemberScore();
    });
    listen(EVENT_USER_PLAZA_TEAM_QUIT, [] {
        if (!Team::isInPlazaTeam()) theHallEventMgr->sendUiHandler(EVENT_HALL_BACK_HOME);
    });
}

// The node and the game are stored first, because the room list, the create request and the
// recommendation all read them. An existing team is drawn at once from the data at hand, and the
// closing request then brings it up to date.
void HallPlazaTeamLayer::setTreeNodeAndGame(GameTreeNode* node, int gameId) {
    _treeNode = node;
    _gameId = gameId;
    if (node) updateRoomList();
    if (Team::isInPlazaTeam()) {
        updateTeamMembers();
        updateActionStatus();
        updateRoomList();
    } else {
        createPlazaTeam();
    }
    tryUpdateRecommendRoom();
    if (Team::isInPlazaTeam()) thePlazaSession->SendUserPlazaTeamInfo(info().teamId);
}

void HallPlazaTeamLayer::createPlazaTeam() { thePlazaSession->SendUserPlazaTeamCreate(_gameId, PLAZA_TEAM_COUNT); }

void HallPlazaTeamLayer::dispatchLayerTitle(ImageView* titleImage) {
    if (!titleImage) return;
    const int icon = _treeNode ? GameTreeHelper::getGameIconId(_treeNode->GetUiBehaveId()) : 0;
    // Without a tree the icon is 0, the same picture that serves as fallback for a game that has
    // no title of its own.
    titleImage->setPicture(orExisting(text::fill(HallUIDefine::Images::PLAZA_TEAM_TITLE, icon),
                                      text::fill(HallUIDefine::Images::PLAZA_TEAM_TITLE, 0)));
}

// The seats with their buttons, and the rooms beside them.
std::optional<Rect> HallPlazaTeamLayer::boardContent() const { return boxInPage(this, _teamRow); }

// Leaving counts as having seen any guide still on show, since removeGuide also records it in the
// user's config.
void HallPlazaTeamLayer::onBackLayer() {
    thePlazaSession->SendUserPlazaTeamQuit();
    removeGuide(child("btn_start"), START_GUIDE, START_GUIDE_KEY);
    for (Node* seat : _seats)
        if (Node* add = seek(seat, "btn_add")) removeGuide(add, INVITE_GUIDE, INVITE_GUIDE_KEY);
}

void HallPlazaTeamLayer::onKickoutClicked(UserId userId) { thePlazaSession->SendUserPlazaTeamKickoutMemeber(userId); }

// Rooms listed: those the channel shows, stations that start at once, and rooms that are not matches.
void HallPlazaTeamLayer::updateRoomList() {
    // The rows and the nodes are emptied and filled together, so that row n always belongs to node
    // n. A choice or a start would otherwise hit another room than the one marked.
    _rooms->removeAllItems();
    _roomNodeList.clear();
    if (!_treeNode) return;
    for (GameTreeNode* node : _treeNode->children()) {
        const RoomInfo* room = RoomEntry::getRawRoomInfo(node);
        // Nodes without room info are dropped here, which lets fillRoom use the info without a
        // check.
        if (!room || GameClientLibUtil::isGameTreeHide(node->GetBlackChannel(), theQxAppHelper->getAppChannel(), node))
            continue;
        const bool fastStation = node->GetType() == GTI_STATION && node->HasOption(GT_NODE_OPT_FLAG_FAST_START);
        const bool playRoom = node->GetType() == GTI_ROOM && room->GetScoreType() != ScoreType::MATCH;
        if (!fastStation && !playRoom) continue;
        _roomNodeList.emplace_back(node);
        Node* entry = _roomModel.make();
        // The node is already in the list, so the size is its position counted from one: the first
        // room gets 1.
        fillRoom(entry, node, static_cast<int>(_roomNodeList.size()));
        _rooms->insertItem(entry, _rooms->itemCount());
    }
}

void HallPlazaTeamLayer::fillRoom(Node* entry, const GameTreeNode* node, int position) {
    const RoomInfo* room = RoomEntry::getRawRoomInfo(node);
    seek<Text>(entry, "txt_info_1")->setText(room->GetDisplayField1());
    seek<Text>(entry, "txt_info_2")->setText(room->GetDisplayField2());
    const RoomRecommendRule* rule = GameTreeHelper::getRoomReconmend(roomNodeOf(node), _gameId);
    seek<Text>(entry, "atlas_score")->setText(std::to_string(rule ? rule->baseScore.value_or(0) : 0));
    const int icon = GameTreeHelper::getGameIconId(node->GetUiBehaveId());
    // A room without a picture of its own takes one of three backgrounds in turn: positions 1, 2
    // and 3 get 1, 2 and 3, and position 4 gets (4 - 1) % 3 + 1 = 1 again.
    dynamic_cast<ImageView*>(entry)->setPicture(
        orExisting(text::fill(HallUIDefine::Images::PLAZA_TEAM_ROOM_UIBEHAVE, icon),
                   text::fill(HallUIDefine::Images::PLAZA_TEAM_ROOM, (position - 1) % ROOM_BACKGROUNDS + 1)));
    seek(entry, "img_select")->setVisible(position == _chooseRoomIdx && amCaptain());
    onClick(dynamic_cast<Widget*>(entry), [this, position] {
        if (!amCaptain()) return showToast(ClientString::STRING_PLAZA_TEAM_CHOOSE_ROOM_ONLY_CAPTAIN);
        // A refused room leaves this false, so the next team info may recommend one again.
        _customChoosed = chooseRoom(position);
    });
}

// Score and wealth are taken separately, so the two minimums may come from different members. A
// score not known yet counts as 0: members with 500, unknown and 900 give a minimum of 0 until the
// profile arrives.
void HallPlazaTeamLayer::calculateTeamPower() {
    constexpr Money NONE = 9999999999;
    _minScore = NONE;
    _minWealth = NONE;
    for (const PlazaTeamMember& member : info().members) {
        _minScore = std::min(_minScore, Team::getMemberScore(member.userId).value_or(0));
        _minWealth = std::min(_minWealth, Team::getMemberWealth(member.userId));
    }
}

// The position must lie between 1 and the number of listed rooms, as it is used as an index
// unchecked. A refusal also tells the user why in a message box, so this is more than a silent
// test.
bool HallPlazaTeamLayer::roomAllowed(int position) const {
    const GameTreeNode* node = _roomNodeList[static_cast<std::size_t>(position - 1)].get();
    switch (team::checkRoomValidate(choiceOf(node, _gameId), _minScore, _minWealth)) {
    case team::RoomCheck::Enter: return true;
    case team::RoomCheck::ERROR_ROOM_SCORE:
        MessageBoxLayer::show(std::string(ClientString::STRING_PLAZA_TEAM_SCORE_NOT_ENOUGH));
        return false;
    case team::RoomCheck::ERROR_ROOM_WEALTH:
        MessageBoxLayer::show(std::string(ClientString::STRING_PLAZA_TEAM_WEALTH_NOT_ENOUGH));
        return false;
    }
    // A result that matches none of the cases refuses the room.
    return false;
}

bool HallPlazaTeamLayer::chooseRoom(int position) {
    calculateTeamPower();
    if (!roomAllowed(position)) return false;
    // The old mark is cleared before the index moves on, because the index is the only record of
    // which row carries it.
    if (Node* old = _rooms->item(_chooseRoomIdx - 1)) seek(old, "img_select")->setVisible(false);
    _chooseRoomIdx = position;
    if (Node* chosen = _rooms->item(position - 1)) seek(chosen, "img_select")->setVisible(amCaptain());
    return true;
}

// Tree and members arrive by separate events in either order, so this does nothing until both are
// there, and several events call it again. With no fitting room the current choice stays.
void HallPlazaTeamLayer::tryUpdateRecommendRoom() {
    if (!_treeNode || !hasMembers()) return;
    calculateTeamPower();
    std::vector<team::RoomChoice> rooms;
    for (const auto& node : _roomNodeList) rooms.push_back(choiceOf(node.get(), _gameId));
    // The recommendation is an index from zero and chooseRoom takes a position from one, so index
    // 2 becomes position 3.
    if (const auto best = team::recommendedRoom(rooms, _minScore, _minWealth)) chooseRoom(static_cast<int>(*best) + 1);
}

void HallPlazaTeamLayer::updateTeamMembers() {
    if (!hasMembers()) return;
    auto& members = Team::team().plazaTeamInfo.members;
    const UserId captain = info().captainId;
    // The shared list itself is sorted, not a copy, so that updateMemberScore finds members and
    // seats in the same order. The captain goes first and the others keep their order: B, captain,
    // A becomes captain, B, A.
    std::ranges::stable_sort(members, {},
                             [captain](const PlazaTeamMember& member) { return member.userId == captain ? 0 : 1; });
    // Seats beyond the last member are filled with null, which clears whoever sat there before.
    for (int seat = 0; seat < PLAZA_TEAM_COUNT; ++seat)
        fillSeat(seat, seat < std::ssize(members) ? &members[static_cast<std::size_t>(seat)] : nullptr);
}

// The seat nodes are reused, so whatever one branch hides the other has to show again. A null
// member draws an empty seat that invites.
void HallPlazaTeamLayer::fillSeat(int index, const PlazaTeamMember* member) {
    Node* seat = _seats[static_cast<std::size_t>(index)];
    auto* add = seek(seat, "btn_add");
    // The captain may ask a member to leave; the page offers it on the member's seat.
    auto* kick = seek<Widget>(seat, "btn_kick");
    kick->setVisible(member && amCaptain() && member->userId != theMyself->GetId());
    // The id is copied, since the member pointer leads into the shared list, which can be sorted
    // or replaced before the press.
    if (kick->isVisible()) onClick(kick, [this, id = member->userId] { onKickoutClicked(id); });
    seek(seat, "img_head")->setVisible(member);
    seek(seat, "img_name")->setVisible(member);
    if (add) add->setVisible(!member);
    if (!member) {
        seek<Text>(seat, "txt_name")->setText(ClientString::STRING_PLAZA_TEAM_INVITE_FRIEND);
        for (const char* name : {"img_ready", "img_score", "img_wealth", "node_honoraryTitle"})
            seek(seat, name)->setVisible(false);
        seek<Text>(seat, "txt_score")->setText("");
        seek<Text>(seat, "txt_wealth")->setText("");
        if (add && amCaptain()) showGuide(add, INVITE_GUIDE, INVITE_GUIDE_KEY, add->contentSize().center());
        return;
    }
    seek<ImageView>(seat, "img_head/face_img")
        ->setPicture(theAppDelegateBase->loadFace(member->customFaceId, member->faceId));
    seek<Text>(seat, "txt_name")->setText(member->nick);
    seek(seat, "img_ready")->setVisible(member->status == PLAZA_TEAM_USER_STATUS_READY);
    seek<Text>(seat, "txt_wealth")->setText(std::to_string(Team::getMemberWealth(member->userId)));
    seek(seat, "img_wealth")->setVisible(true);
    showScore(seat, member->userId, true);
}

// A missing score hides its icon and title and, when ask is set, requests the profile, whose event
// comes back through updateMemberScore.
void HallPlazaTeamLayer::showScore(Node* seat, UserId userId, bool ask) {
    const std::optional<Money> score = Team::getMemberScore(userId);
    seek<Text>(seat, "txt_score")->setText(score ? std::to_string(*score) : "");
    seek(seat, "img_score")->setVisible(score.has_value());
    Node* title = seek(seat, "node_honoraryTitle");
    title->setVisible(score.has_value());
    if (auto* ctrl = dynamic_cast<HonoraryTitleCtrl*>(title->childByName(HonoraryTitleCtrl::NAME)))
        ctrl->setUserHonoraryTitleByScore(score);
    if (!score && ask) Team::requestGameProfile(userId);
}

void HallPlazaTeamLayer::updateMemberScore() {
    const auto& members = info().members;
    // Here ask is false: a profile that comes without a score would otherwise set off a new
    // request, and its answer another, without end. The loop is bounded by both the members and
    // the seats.
    for (std::size_t seat = 0; seat < members.size() && seat < _seats.size(); ++seat)
        showScore(_seats[seat], members[seat].userId, false);
}

void HallPlazaTeamLayer::updateActionStatus() {
    if (!hasMembers()) return;
    const auto& members = info().members;
    const auto ready = std::ranges::count(members, PLAZA_TEAM_USER_STATUS_READY, &PlazaTeamMember::status);
    const auto mine = std::ranges::find(members, theMyself->GetId(), &PlazaTeamMember::userId);
    // Counts as not ready when the user's own entry is missing from the list.
    const bool meReady = mine != members.end() && mine->status == PLAZA_TEAM_USER_STATUS_READY;
    auto* startButton = child<Button>("btn_start");
    if (!amCaptain()) {
        startButton->setVisible(false);
        setShown("btn_ready", !meReady);
        setShown("btn_ready_cancle", meReady);
        return setText("txt_tip", ClientString::STRING_PLAZA_TEAM_TIP_WAITE_START);
    }
    // The captain has no ready button, so the page reports him ready by itself. The count above
    // was taken before that, so the start opens only when the status event brings control back
    // here.
    if (!meReady) thePlazaSession->SendUserPlazaTeamStatusChange(PLAZA_TEAM_USER_STATUS_READY);
    startButton->setVisible(true);
    setShown("btn_ready", false);
    setShown("btn_ready_cancle", false);
    // Everyone present has to be ready, but the team need not be full: a captain alone, once
    // ready, gives 1 of 1 and may start.
    _startAllowed = ready == std::ssize(members);
    startButton->setPicture(_startAllowed ? HallUIDefine::Images::PLAZA_TEAM_START_NORMAL
                                          : HallUIDefine::Images::PLAZA_TEAM_START_DISABLE);
    setText("txt_tip", _startAllowed ? ClientString::STRING_PLAZA_TEAM_TIP_START
                                     : ClientString::STRING_PLAZA_TEAM_TIP_WAITE_READY);
    // The guide waits for a full team, although a smaller one may already start. It sits 20 in
    // from the button's right edge, at 180 on a button 200 wide.
    if (_startAllowed && ready == PLAZA_TEAM_COUNT)
        showGuide(startButton, START_GUIDE, START_GUIDE_KEY,
                  {startButton->contentSize().width - GUIDE_INSET, startButton->contentSize().height / 2});
}

void HallPlazaTeamLayer::start() {
    // The button still takes presses under its disabled picture, so that a captain who starts too
    // early learns the reason.
    if (!_startAllowed) return showToast(ClientString::STRING_PLAZA_TEAM_TIP_NO_READY);
    Node* startButton = child("btn_start");
    // A choice of 0 turns into the largest size_t and fails the bounds test below, so it ends in
    // the same message as a room that has left the list.
    const std::size_t at = static_cast<std::size_t>(_chooseRoomIdx - 1);
    const GameTreeNode* node = at < _roomNodeList.size() ? _roomNodeList[at].get() : nullptr;
    const RoomInfo* room = node ? RoomEntry::getRawRoomInfo(node) : nullptr;
    if (!room) {
        showToast(ClientString::STRING_PLAZA_TEAM_ROOM_NOT_EXIST);
        return removeGuide(startButton, START_GUIDE, START_GUIDE_KEY);
    }
    // Scores and wealth may have changed since the room was chosen, so the team is measured and
    // the room tested again before the request goes out.
    calculateTeamPower();
    if (!roomAllowed(_chooseRoomIdx)) return;
    thePlazaSession->SendUserPlazaTeamChoiseRoom(room->GetId());
    removeGuide(startButton, START_GUIDE, START_GUIDE_KEY);
}

void HallPlazaTeamLayer::onInviteClicked() {
    auto* panel = create<HallFriendInviteLayer>();
    // The name lets the member join event find the panel and close it.
    panel->setName(INVITE_PANEL);
    panel->setInviteFriendListener(
        {this, [](UserId friendId) { thePlazaSession->SendUserPlazaTeamInvite(friendId, info().teamId); }});
    panel->setInviteWechatListener({this, [this] { onInviteWechatClicked(); }});
    addChild(panel);
    // Opening the panel once is enough to retire the invite guide on whichever seats show it.
    for (Node* seat : _seats)
        if (Node* add = seek(seat, "btn_add")) removeGuide(add, INVITE_GUIDE, INVITE_GUIDE_KEY);
}

void HallPlazaTeamLayer::onInviteWechatClicked() {
    const HallCfg& cfg = theConfigMgr->getHallCfg();
    const std::string channel =
        theQxClientLogic->convertToShortChannel(theQxAppHelper->getAppChannel()).value_or(std::string());
    const std::string link =
        text::fill(cfg.PlazaTeamInviteLink, _gameId, theConfigMgr->GetAppId(), info().teamId, channel);
    // Kept in a member, as the result may come after this method has returned and its callback
    // still needs the title and platform.
    _shareInfo = {.title = cfg.AppDisplayName,
                  .titleUrl = link,
                  .text = INVITE_TEXT,
                  .imagePath = INVITE_PICTURE,
                  .site = link,
                  .siteUrl = link,
                  .url = link,
                  .platform = SharePlatform::Friend};
    // The server time serves as the share's id, and the same value goes into both log entries, so
    // a showing can be matched with its outcome.
    _shareId = GameClientLibUtil::getServerTime();
    theAnalyticsHelper->logShareShow(_shareId, _shareInfo.title, false, _shareInfo.platform);
    AppShare::share(_shareInfo, {this, [this](ShareResult result) {
                                     showToast(AppShare::resultText(result));
                                     theAnalyticsHelper->logShareOut(_shareId, _shareInfo.title, _shareInfo.platform,
                                                                     result);
                                 }});
}

void HallPlazaTeamLayer::showGuide(Node* on, const char* name, const char* key, Vec2 at) {
    // A guide is not shown once its key is set in the user's config, nor a second time on the same
    // node, as the seats and buttons are redrawn often.
    if (theConfigMgr->getUserCfg().GetBoolDefault(key) || on->childByName(name)) return;
    auto* guide = create<FingerTouchGuideNode>();
    guide->setName(name);
    guide->setPosition(at);
    on->addChild(guide);
}

void HallPlazaTeamLayer::removeGuide(Node* from, const char* name, const char* key) {
    Node* guide = from->childByName(name);
    // Only a guide that was really on show is recorded as seen, so a user who acts before it
    // appears can still get it later.
    if (!guide) return;
    guide->removeFromParent();
    Config& config = theConfigMgr->getUserCfg();
    config.SetBool(key, true);
    // Saved at once, so the guide stays away in later sessions too.
    config.Save();
}

}  // namespace qx
