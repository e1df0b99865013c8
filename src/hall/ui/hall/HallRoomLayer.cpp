/*
 * Turns one game's branch of the game tree into a page of room buttons and takes a press on one to
 * the room. setGameTreeNodeInfo drives it: the branch is sorted into groups, the switcher and the
 * view are fitted to the window, and the first group is laid out in columns. That order matters,
 * since the fitting depends on the number of groups and the columns on the frame it leaves. A
 * newly received tree runs the same path again, and a resize repeats the last two steps. Tree
 * nodes are held weakly, because the page can outlive the tree it was built from.
 */
#include "hall/ui/hall/HallRoomLayer.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsEventDefine.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/config/QxAppHelper.h"
#include "hall/controller/RoomEntry.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/OfferRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "hall/ui/hall/HallAniHelper.h"
#include "hall/ui/hall/PluginBtnLayer.h"
#include "host/GameTree.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"

namespace qx {

using namespace HallEventType;
namespace Images = HallUIDefine::Images;

namespace {

constexpr const char* RECOMMEND_CLIP = "SkeletionClip";
constexpr const char* RECOMMEND_ANI = "RoomRecommendAni";
constexpr float RECOMMEND_RAISE = 2;
constexpr const char* STATION_PICTURE = "images/addin/gametree/station/{}_{}.png";

bool isNodeShown(const GameTreeNode* node, const std::string& channel) {
    return !GameClientLibUtil::isGameTreeHide(node->GetBlackChannel(), channel, node);
}

// Turns a missing file into an empty string, so that a caller can test for it and fall back or
// keep the picture already there.
std::string existing(const std::string& path) { return theFileUtils->isFileExist(path) ? path : std::string(); }

float screenWidth() { return theDirector->visibleSize().width; }

}  // namespace

bool isRoomEntry(const GameTreeNode* node) {
    // A station without the fast-start option is no room but a group of rooms, which
    // classifyTreeNode puts on the switcher.
    if (node->GetType() == GTI_STATION) return node->HasOption(GT_NODE_OPT_FLAG_FAST_START);
    if (node->GetType() != GTI_ROOM) return false;
    const RoomInfo* room = RoomEntry::getRawRoomInfo(node);
    return room && room->GetScoreType() != ScoreType::MATCH;
}

HallRoomLayer::HallRoomLayer() : QxBaseLayer(HallUIDefine::Csb::HALL_ROOM_LAYER) {
    setName(NAME);
    _appChannel = theQxAppHelper->getAppChannel();
}

void HallRoomLayer::onMemberAsigned() {
    _switcher = child("panel_switcher");
    _roomScrollView = child<ScrollView>("scrollview");
    _listExample = takeTemplate(child("example"));
    // The layout counts its buttons from 1, so index 0 is btn_playmod_1.
    for (int i = 0; i < PLAYMOD_COUNT; ++i) _playmodBtns[i] = child<Button>(fmt::format("btn_playmod_{}", i + 1));
}

void HallRoomLayer::onLinkBtnCallBack() {
    for (int i = 0; i < PLAYMOD_COUNT; ++i) onClick(_playmodBtns[i], [this, i] { _showStationTree(i); });
}

void HallRoomLayer::onNodeLoaded() { checkExtPlugin(); }

void HallRoomLayer::registEvent() {
    listen(EVENT_RECEIVE_GAME_TREE, [this] { handleReceiveGameTree(); });
}

bool HallRoomLayer::isSupportBackBtn() const { return !theConfigMgr->IsOnlyGame(); }

// A window that changes shape while the list is open lays the rooms out again for its width, as at opening.
void HallRoomLayer::onScreenResized() {
    QxBaseLayer::onScreenResized();
    // initSwitcher comes first because it sets _frame, from which the columns are laid out.
    // Passing the last index keeps the player in the group he was looking at.
    after(0, [this] {
        initSwitcher();
        _showStationTree(_lastSlectedIdx);
    });
}

// The switcher's track and the columns, once they fit the window; a list that scrolls keeps the whole board.
std::optional<Rect> HallRoomLayer::boardContent() const {
    // There is no board to report while the list is empty or its inner width exceeds the view,
    // which is when it scrolls.
    if (_roomScrollView->itemCount() == 0 || _roomScrollView->innerSize().width > _roomScrollView->contentSize().width)
        return std::nullopt;
    if (!_switcher->isVisible()) return boxInPage(this, _roomScrollView);
    std::vector<Node*> shown{seek(_switcher, "switcher_track")};
    for (Node* column : _roomScrollView->items()) shown.push_back(column);
    return boxInPage(this, shown);
}

// HallScene::loadHall reopens the remembered room list before it thinks of the main page. Without
// forgetting it here, going back would lead to this page again.
void HallRoomLayer::onBackLayer() { RoomEntry::visits().lastRoom.reset(); }

void HallRoomLayer::dispatchLayerTitle(ImageView* titleImage) {
    GameTreeNode* node = _gameNode;
    // The icon number of the node's behaviour id is tried first. If there is no node, or no such
    // picture, the title is chosen by the game id, and that path is used without a check.
    const int iconId = node ? GameTreeHelper::getGameIconId(node->GetUiBehaveId()) : 0;
    std::string picture = existing(text::fill(Images::ROOM_TITLE, iconId));
    if (picture.empty()) picture = text::fill(Images::ROOM_TITLE, _gameId);
    titleImage->setPicture(picture);
}

// Without a node only the id and the empty node are stored, and the list and the remembered room
// stay as they were. With one, the visit is recorded at the end so that the lobby can return to
// this game.
void HallRoomLayer::setGameTreeNodeInfo(int gameId, GameTreeNode* node) {
    _gameId = gameId;
    _gameNode = node;
    if (!node) return;
    classifyTreeNode(node);
    initSwitcher();
    _showStationTree(0);
    RoomEntry::visits().lastRoom = RoomVisitRecord::LastRoom{gameId, node};
}

// Fills _stationList, one entry for each button of the switcher. Rooms that hang directly under
// the node make the node itself a group, put in front of the others. Two direct rooms and one
// plain station give {node, station} and a switcher; the two rooms alone give {node} and none.
// Nodes hidden for this channel count for nothing.
void HallRoomLayer::classifyTreeNode(GameTreeNode* node) {
    thePlazaController->getGameAppInfo(node->GetData());
    _stationList.clear();
    _mainTreeNode = nullptr;
    bool ownRooms = false;
    for (GameTreeNode* child : node->children()) {
        if (!isNodeShown(child, _appChannel)) continue;
        if (isRoomEntry(child))
            ownRooms = true;
        else if (child->GetType() == GTI_STATION)
            _stationList.push_back(child);
    }
    if (!ownRooms) return;
    _mainTreeNode = node;
    _stationList.insert(_stationList.begin(), node);
}

void HallRoomLayer::initSwitcher() {
    const float width = screenWidth();
    const float viewHeight = _roomScrollView->contentSize().height;
    if (_stationList.size() > 1) {
        _switcher->setVisible(true);
        const float switcherWidth = _switcher->contentSize().width;
        // The right edge follows from the anchor: at x 100, 200 wide and anchored at 0.5, it lies
        // at 100 + 200 * 0.5 = 200.
        const float switcherRight = _switcher->position().x + switcherWidth * (1 - _switcher->anchorPoint().x);
        _roomScrollView->setContentSize({width - switcherWidth - RIGHT_BORDER, viewHeight});
        // With the horizontal anchor at 0, the x set next is the view's left edge. Any other
        // anchor would shift the view against _frame.
        _roomScrollView->setAnchorPoint({0, _roomScrollView->anchorPoint().y});
        _roomScrollView->setPositionX(switcherRight);
        // Kept because centreColumns may shrink and move the view; updateRoomList restores it from
        // here before it lays out another group.
        _frame = {switcherRight, _roomScrollView->contentSize().width};
        for (int i = 0; i < PLAYMOD_COUNT; ++i) {
            Button* button = _playmodBtns[i];
            const GameTreeNode* group = i < stationCount() ? _stationList[i].get() : nullptr;
            button->setVisible(group != nullptr);
            if (!group) continue;
            // A behaviour id that is not positive gives way to the node's data as the number in
            // the picture's name.
            const int id = group->GetUiBehaveId() > 0 ? group->GetUiBehaveId() : group->GetData();
            const std::string normal = existing(fmt::format(STATION_PICTURE, id, "nor"));
            const std::string chosen = existing(fmt::format(STATION_PICTURE, id, "dis"));
            // The chosen picture goes in the last place, the disabled state, because
            // _showStationTree marks the chosen group by disabling its button. If the normal
            // picture is missing, the button keeps the layout's own.
            if (!normal.empty()) button->setPictures(normal, normal, chosen);
        }
        return;
    }
    _switcher->setVisible(false);
    _roomScrollView->setContentSize({width - LEFT_BORDER - RIGHT_BORDER, viewHeight});
    _roomScrollView->setAnchorPoint({0, _roomScrollView->anchorPoint().y});
    _roomScrollView->setPositionX(LEFT_BORDER);
    _frame = {LEFT_BORDER, _roomScrollView->contentSize().width};
}

// An index past the last group changes nothing, which covers index 0 with no groups at all. The
// former button is enabled before the new one is disabled; the other way round, showing the same
// group again would leave its button enabled.
void HallRoomLayer::_showStationTree(int index) {
    if (index >= stationCount()) return;
    updateRoomList(_stationList[index]);
    _playmodBtns[_lastSlectedIdx]->setEnabled(true);
    _lastSlectedIdx = index;
    if (_switcher->isVisible()) _playmodBtns[index]->setEnabled(false);
}

// Builds the columns anew, two rooms to each, counting only the rooms that pass the filter. Three
// such rooms give one full column and a second with its first button alone.
void HallRoomLayer::updateRoomList(GameTreeNode* group) {
    _roomScrollView->removeAllItems();
    _roomScrollView->setContentSize({_frame.width, _roomScrollView->contentSize().height});
    _roomScrollView->setPositionX(_frame.left);
    if (!group) return;
    Node* column = nullptr;
    int count = 0;
    for (GameTreeNode* node : group->children()) {
        // The room info is required even of a fast-start station, because _addNewRoom reads its
        // texts without a further check.
        if (!RoomEntry::getRawRoomInfo(node) || !isNodeShown(node, _appChannel) || !isRoomEntry(node)) continue;
        if (count % 2 == 0) {
            column = _roomScrollView->addItem(_listExample.make());
            // Both buttons start hidden and _addNewRoom shows the one it fills, so an odd last
            // room leaves no empty button beside it.
            seek(column, "room_btn_1")->setVisible(false);
            seek(column, "room_btn_2")->setVisible(false);
        }
        _addNewRoom(seek<Button>(column, count % 2 == 0 ? "room_btn_1" : "room_btn_2"), node);
        ++count;
    }
    // Past this point column is set and item 0 exists; the lines below rely on both.
    if (_roomScrollView->itemCount() == 0) return;
    // A room left alone in its column stands in the column's middle, level with the pair beside it.
    if (count % 2 == 1) seek(column, "room_btn_1")->setPositionY(column->contentSize().height / 2);
    GameClientLibUtil::alignItemsWithAverage(_roomScrollView, _roomScrollView->item(0),
                                             GameClientLibUtil::Direction::Vertically, 1, 0.0F);
    centreColumns();
}

// Without the switcher, columns that fit shrink the view to their width, centred on the screen. Beside the switcher
// they line up from its right edge.
void HallRoomLayer::centreColumns() {
    if (_switcher->isVisible()) return;
    // Two columns of 300 make 600, so on a screen 1280 wide the view starts at (1280 - 600) / 2 =
    // 340. The inner size is set to the same width, which leaves nothing to scroll, and the
    // rounding down keeps the view on a whole coordinate.
    const float columns = _listExample.size().width * static_cast<float>(_roomScrollView->itemCount());
    if (columns >= _roomScrollView->contentSize().width) return;
    _roomScrollView->setContentSize({columns, _roomScrollView->contentSize().height});
    _roomScrollView->setInnerSize(_roomScrollView->contentSize());
    _roomScrollView->setPositionX(std::floor((screenWidth() - columns) / 2));
}

void HallRoomLayer::_addNewRoom(Button* button, GameTreeNode* node) {
    button->setVisible(true);
    seek(button, "activity_img")->setVisible(false);
    // The button can outlive its node when the tree is replaced. The handlers hold it weakly and
    // do nothing once it is gone.
    const Weak<GameTreeNode> weak(node);
    if (node->HasOption(GT_NODE_OPT_SHOW_GAMEBOX)) {
        seek(button, "text")->setVisible(false);
        seek(button, "base_text")->setVisible(false);
        button->setPicture(Images::ROOM_FRIEND_ROOM);
        onClick(button, [weak] {
            if (weak) theHallEventMgr->sendUiHandler(EVENT_HALL_OPEN_FRIENDROOM, weak.get());
        });
    } else {
        const RoomInfo* room = RoomEntry::getRawRoomInfo(node);
        seek<Text>(button, "text")->setText(room->GetDisplayField2());
        seek<Text>(button, "base_text")->setText(room->GetDisplayField1());
        button->setPicture(text::fill(Images::ROOM_IMGAE, node->GetUiBehaveId()));
        button->onClick({this, [this, weak] {
                             if (weak) onGameRoomBtnClickEvent(weak);
                         }});
    }
    button->setZoomScale(SCALE_BUTTON_PRESSED);
    // The flag picture is named by the node's data together with its option. Without such a file
    // the activity image stays hidden, as set above.
    if (node->GetOption() != 0) {
        const std::string flag = existing(text::fill(Images::ROOM_ACT_FLAG, node->GetData(), node->GetOption()));
        if (!flag.empty()) {
            auto* activity = seek<ImageView>(button, "activity_img");
            activity->setPicture(flag);
            activity->setVisible(true);
        }
    }
    if (GameTreeHelper::isRoomRecommend(node, _gameId))
        _addRoomRecommendAni(button);
    else
        _clearRoomRecommendAni(button);
}

void HallRoomLayer::_addRoomRecommendAni(Button* button) {
    // Clearing first keeps a second call from stacking another pair of animations on the button.
    _clearRoomRecommendAni(button);
    const Vec2 centre = button->contentSize().center();
    const auto& entry = HallUIDefine::Skeleton::HALL_ROOM_RECOMMEND;
    Layout* skeleton = HallAniHelper::createSkeletion(entry.path);
    const auto* mask = tryFind<Sprite>(button, "sp_mask");
    // With a mask in the button the skeleton is clipped to a new sprite of the same picture;
    // without one it is added as it is and must be centred here. Both go under one name, so
    // _clearRoomRecommendAni finds either.
    Node* clip =
        mask ? HallAniHelper::makeClipSkeletion(centre, create<Sprite>(mask->pictureName()), skeleton) : skeleton;
    if (!mask) skeleton->setPosition(centre);
    clip->setName(RECOMMEND_CLIP);
    button->addChild(clip);
    const std::string animation = entry.anim;
    // Without decorations the skeleton is not played, while the layout animation below loops in
    // either case.
    if (theDirector->showsDecorations())
        skeleton->runAction(
            act::forever(act::sequence({act::call(skeleton, [skeleton, animation] { skeleton->play(animation); }),
                                        act::delay(RECOMMEND_REPLAY)})));
    Layout* ani = loadLayout(HallUIDefine::Anim::ROOM_RECOMMEND_ANI);
    ani->setName(RECOMMEND_ANI);
    ani->setPosition(centre.x, centre.y + RECOMMEND_RAISE);
    button->addChild(ani);
    ani->loop();
}

void HallRoomLayer::_clearRoomRecommendAni(Button* button) {
    button->removeChildByName(RECOMMEND_CLIP);
    button->removeChildByName(RECOMMEND_ANI);
}

// Takes a press through three gates: a known game, an up-to-date game, and enough currency. The
// room's own game id is the one checked for updates, as it may differ from the page's.
void HallRoomLayer::onGameRoomBtnClickEvent(GameTreeNode* node) {
    if (_gameId == 0) return;
    RoomEntry::choices().currentGameId = _gameId;
    const RoomInfo* pressed = RoomEntry::getRawRoomInfo(node);
    const int gameId = pressed ? pressed->GetGameId() : _gameId;
    if (!theQxClientLogic->checkUpdateGame(gameId)) {
        // The empty callback means that nothing is entered when the download ends; the player
        // presses again. The quick start differs here and goes on by itself.
        if (Node* progress = ROUTE_DOWNLOAD_PROGRESS.create(gameId, {}))
            theDirector->runningScene()->addChild(progress, HallUIDefine::ZORDER_TOPEST);
        return;
    }
    // The room pressed is the room entered, a novice's too: the quick start is what leads him to the novice room.
    GameTreeNode* target = node;
    if (pressed && !theConfigMgr->HasSwitchOption(SWITCH_OPT_RELIEF_WEALTH) &&
        MicroServiceApi::relief().reliefWealthInfo) {
        const bool beans = pressed->GetScoreType() == ScoreType::HAPPYBEAN;
        const std::int64_t currency = beans ? GameClientLibUtil::getGameCurrency() : theMyself->GetWealth();
        // Both comparisons must hold. With a minimum of 1000 and a relief figure of 3000, a
        // balance of 800 opens the recharge layer instead of the room; with a relief figure of 500
        // the same player goes on to QueryEnterRoom2.
        if (currency < pressed->GetMinScore() && currency < MicroServiceApi::relief().reliefWealthInfo->Wealth) {
            const auto method = GameClientLibUtil::getNodeProperty(target, "PlayMethod");
            const auto type = GameClientLibUtil::getNodeProperty(target, "RoomType");
            // The key joins both properties, so 1 and 2 make "12". If either is missing it stays
            // empty.
            const std::string key = method && type ? fmt::format("{}{}", *method, *type) : std::string();
            GameClientLibUtil::showPreRechargeLayer(key, false, beans);
            return;
        }
    }
    theRoomEntry->QueryEnterRoom2(target);
}

// Returns false only when the page has no game node. True means the click was taken, even if the
// game must first be downloaded; the start then follows from the progress callback once it reports
// ready.
bool HallRoomLayer::dispatchFastQuickClicked() {
    if (!_gameNode) return false;
    thePlazaController->setSelectGameId(_gameId);
    if (theQxClientLogic->checkUpdateGame(_gameId)) {
        startQuick();
    } else if (Node* progress = ROUTE_DOWNLOAD_PROGRESS.create(_gameId, {this, [this](bool ready) {
                                                                             if (ready) startQuick();
                                                                         }})) {
        theDirector->runningScene()->addChild(progress, HallUIDefine::ZORDER_DOWNLOAD);
    }
    return true;
}

void HallRoomLayer::startQuick() {
    theAnalyticsHelper->beginQuickStart(AnalyticsEventDefine::QUICK_START_IN_START_BUTTON);
    // A player in the newer state starts from the game's main tree node, others from the branch
    // this page shows.
    GameTreeNode* from =
        theQxClientLogic->isInNewerState() ? GameClientLibUtil::getMainTreeNode(_gameId) : _gameNode.get();
    if (const auto result = theRoomEntry->QueryFastStartGame2(from, {}, _gameId))
        GameClientLibUtil::fastQueryRoomError(*result, _gameId, "room");
}

void HallRoomLayer::handleReceiveGameTree() {
    GameTreeNode* main = GameClientLibUtil::getMainTreeNode();
    if (!main) return;
    // If the new tree no longer has this game, the page stays as it is. Otherwise it is rebuilt
    // from the new node and opens at the first group, whichever was chosen before.
    if (GameTreeNode* node = GameTreeHelper::screenOnlyGame(main, _gameId)) setGameTreeNodeInfo(_gameId, node);
}

void HallRoomLayer::checkExtPlugin() {
    if (!theConfigMgr->IsOnlyGame()) return;
    _extPlugins.clear();
    for (const PluginType side : {PLUGIN_TYPE_TOP, PLUGIN_TYPE_BOTTOM, PLUGIN_TYPE_LEFT, PLUGIN_TYPE_RIGHT})
        for (PluginListEntry entry : theConfigMgr->getPluginList(side))
            if (entry.onlyGame) {
                entry.pluginType = side;
                _extPlugins.push_back(entry);
            }
    // The slot advances only for a button that was added, so skipped plugins leave no gap. On a
    // screen 1280 wide the first stands at x 1160 and the second at 1040, going left from the
    // right edge.
    int slot = 1;
    const Size screen = theDirector->visibleSize();
    for (const PluginListEntry& entry : _extPlugins) {
        Node* button = createPluginButton(entry.pluginName);
        if (!button || !pluginContract(button) || !pluginContract(button)->isShowBtn()) continue;
        button->setName("Plugin" + entry.pluginName);
        const float drop = entry.pluginType == PLUGIN_TYPE_TOP ? PLUGIN_TOP_DROP : PLUGIN_OTHER_DROP;
        // The place is the button's middle, so that a button of any height stays on the screen.
        button->setAnchorPoint({0.5F, 0.5F});
        button->setPosition(screen.width - PLUGIN_PITCH * static_cast<float>(slot), screen.height - drop);
        addChild(button);
        ++slot;
    }
}

}  // namespace qx
