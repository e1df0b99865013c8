/*
 * Fills the lobby's main page from the game tree and fits its parts side by side. onNodeLoaded
 * places the head and the plug-in bars; the panels, animations and ranking follow once the plaza
 * is ready, and a new tree rebuilds the panels. Placement runs from left to right: ranking, left
 * bar, game panels, then the girl's picture in what is left. It measures afresh from remembered
 * original places and scales, so it can be repeated after a resize, a new tree or a change of the
 * plug-in buttons.
 */
#include "hall/ui/hall/HallMajorLayer.h"

#include "base/Loop.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/AnalyticsEventDefine.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/config/QxAppHelper.h"
#include "hall/controller/LobbyStage.h"
#include "hall/controller/RoomEntry.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "hall/ui/hall/HallResourceCmpt.h"
#include "hall/ui/hall/HeadInfoLayer.h"
#include "hall/ui/hall/PluginBars.h"
#include "hall/ui/hall/PluginBtnLayer.h"
#include "host/GameTree.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"
#include "host/UserRecords.h"

namespace qx {

using namespace HallEventType;
namespace Images = HallUIDefine::Images;

namespace {

// cycleMoreTip shows these in turn on the "more" button.
constexpr std::array MORE_TIPS{"images/Hall3/more_tip/more_tip_1.png", "images/Hall3/more_tip/more_tip_2.png"};
constexpr float TOP_BAR_TURN = 180;
// The girl's least distance from the game panels, and the smallest part of her size that she shrinks to.
constexpr float GIRL_MARGIN = 12;
constexpr float GIRL_SMALLEST = 0.4F;
// The side bars' least distance from the game panels.
constexpr float BAR_MARGIN = 10;
// The game panels grow smaller for the left bar's columns down to this part of their size, where their titles and
// pictures still read at a glance.
constexpr float PANELS_SMALLEST = 0.8F;

struct EntryPictures {
    std::string image;
    std::string title;
};

// Empty when the address does not parse or has no "name" parameter.
std::string appName(const GameTreeNode* node) {
    const auto url = QxClientLogic::parseAppUrl(node->GetUrl());
    if (!url) return {};
    const auto name = url->parameters.find("name");
    return name == url->parameters.end() ? std::string() : name->second;
}

// Empty paths keep the layout's pictures.
EntryPictures entryPictures(const GameTreeNode* node, bool sub) {
    const int iconId = GameTreeHelper::getGameIconId(node->GetUiBehaveId());
    // A picture chosen by the node's UI behaviour goes before the one of its type.
    if (iconId > 0)
        return {text::fill(sub ? Images::ADDIN_HALL_IMG_BEHAVE_SUB : Images::ADDIN_HALL_IMG_BEHAVE_MAIN, iconId),
                text::fill(sub ? Images::ADDIN_HALL_TITLE_BEHAVE_SUB : Images::ADDIN_HALL_TITLE_BEHAVE_MAIN, iconId)};
    switch (node->GetType()) {
    case GTI_GAME:
        return {
            text::fill(sub ? Images::ADDIN_HALL_IMG_GAME_SUB : Images::ADDIN_HALL_IMG_GAME_MAIN, node->GetData()),
            text::fill(sub ? Images::ADDIN_HALL_TITLE_GAME_SUB : Images::ADDIN_HALL_TITLE_GAME_MAIN, node->GetData())};
    case GTI_CATEGORY: {
        const CategoryInfo* category = theScriptMgr->GetCategoryInfoPtr(node);
        // A category that the script manager does not know keeps the layout's pictures.
        if (!category) return {};
        if (category->GetType() == CATEGORY_TYPE_MATCH)
            return {sub ? Images::ADDIN_HALL_IMG_MATCH_SUB : Images::ADDIN_HALL_IMG_MATCH_MAIN,
                    sub ? Images::ADDIN_HALL_TITLE_MATCH_SUB : Images::ADDIN_HALL_TITLE_MATCH_MAIN};
        if (sub)
            return {text::fill(Images::ADDIN_HALL_IMG_CATEGORY_SUB, category->GetID()),
                    text::fill(Images::ADDIN_HALL_TITLE_CATEGORY_SUB, category->GetID())};
        return {text::fill(Images::ADDIN_HALL_IMG_GAME_MAIN, category->GetID()),
                text::fill(Images::ADDIN_HALL_TITLE_GAME_MAIN, category->GetID())};
    }
    case GTI_WEB:
        return {
            text::fill(sub ? Images::ADDIN_HALL_IMG_WEB_SUB : Images::ADDIN_HALL_IMG_WEB_MAIN, node->GetData()),
            text::fill(sub ? Images::ADDIN_HALL_TITLE_WEB_SUB : Images::ADDIN_HALL_TITLE_WEB_MAIN, node->GetData())};
    case GTI_INNERAPPLICATION:
        return {
            text::fill(sub ? Images::ADDIN_HALL_IMG_INNERAPP_SUB : Images::ADDIN_HALL_IMG_INNERAPP_MAIN, appName(node)),
            text::fill(sub ? Images::ADDIN_HALL_TITLE_INNERAPP_SUB : Images::ADDIN_HALL_TITLE_INNERAPP_MAIN,
                       appName(node))};
    default: return {};
    }
}

// Main entries come first, then sub entries, without the dead ones. One main and three sub entries
// give four: the main one takes panel 1, the first two sub entries panels 2 and 3, and the last
// waits behind "more".
std::vector<GameTreeNode*> pageOrder(const GameEntryLists& lists) {
    std::vector<GameTreeNode*> order;
    for (const auto* list : {&lists.mainGame, &lists.subGame})
        for (const auto& node : *list)
            if (node) order.push_back(node);
    return order;
}

std::vector<GameTreeNode*> alive(const TreeNodeList& list) {
    std::vector<GameTreeNode*> nodes;
    for (const auto& node : list)
        if (node) nodes.push_back(node);
    return nodes;
}

// Puts the node in the placeholder's place, in the placeholder's parent, and removes the placeholder.
template <class T>
T* replacePlaceholder(Node* placeholder, T* node) {
    // The parent, position and z-order are read while the placeholder is still in the tree; its
    // removal comes last.
    Node* parent = placeholder->parent();
    node->setPosition(placeholder->position());
    parent->addChild(node, placeholder->zOrder());
    placeholder->removeFromParent();
    return node;
}

// Puts the node inside the placeholder, which keeps its place at the edges it is laid out from when the window
// changes shape.
template <class T>
T* fillPlaceholder(Node* placeholder, T* node) {
    node->setAnchorPoint({0, 0});
    node->setPosition(0, 0);
    placeholder->addChild(node);
    return node;
}

}  // namespace

HallMajorLayer::HallMajorLayer() : QxBaseLayer(HallUIDefine::Csb::HALL_MAJOR_LAYER) { setName(NAME); }

void HallMajorLayer::onMemberAsigned() {
    _upperPanel = child("upper_panel");
    _belowPanel = child("below_panel");
    _hallPanel = child("hall_panel");
    _girl = child("img_girl");
    _fastStartBtn = child<Button>("btn_fast_start");
}

void HallMajorLayer::onLinkBtnCallBack() {
    onClick(_fastStartBtn, [this] { quickStart(nullptr); });
}

void HallMajorLayer::onNodeLoaded() {
    if (const float offset = theQxAppHelper->getSafeOffset().x; offset > SAFE_OFFSET_MIN) {
        for (Node* panel : {_upperPanel, _belowPanel})
            if (auto* placed = dynamic_cast<Placeable*>(panel)) {
                // Starting from the panel's present placement keeps its vertical part; only the
                // distances from the left and right edges are set.
                Placement placement = placed->placement();
                placement.x.start = Length{.offset = offset};
                placement.x.end = Length{.offset = offset};
                placed->setPlacement(placement);
            }
    }
    // The bars must exist first, since onPlazaInited uses the head and the left bar. If the plaza
    // was ready before this page loaded, its event has already passed, so the work is done here
    // directly.
    placeHeadAndBars();
    if (LobbyStage::login().plazaInited) onPlazaInited();
}

// The panels take their new places after this layer hears of the new shape; the picture beside them follows.
void HallMajorLayer::onScreenResized() {
    QxBaseLayer::onScreenResized();
    // Posting puts the measuring after the panels' own move; measured at once, they would still
    // stand at their old places.
    theLoop->post(this, [this] { placeBesideRanking(); });
}

void HallMajorLayer::placeHeadAndBars() {
    _head = replacePlaceholder(child("head_node"), create<HeadInfoLayer>());
    Node* resource = child("resource_cmpt_node");
    Node* resourceParent = resource->parent();
    resourceParent->addChild(create<HallResourceCmpt>(resource, HallResourceCmpt::Options{.hasTicket = true}));

    auto* top = fillPlaceholder(child("top_node"), create<PluginTopLayer>(0));
    // Turned about its corner, the bar grows leftwards from the top right; its items turn back upright.
    top->setAnchorPoint({0, 0});
    // At half a turn, the bar's own rightward direction points left on the page.
    top->setRotation(TOP_BAR_TURN);

    if (ROUTE_TRUMPET.isFilled()) child("trumpet_panel")->addChild(ROUTE_TRUMPET.create());
    // The trumpet needs both a filled route and the message bar switch being off.
    setShown("trumpet_panel", !theConfigMgr->HasSwitchOption(SWITCH_OPT_PLAZA_MSG_BAR) && ROUTE_TRUMPET.isFilled());

    // With animation configured off, the girl appears only if a picture file for her exists.
    // placeGirl later takes the visibility decided here as the wanted one.
    if (!theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_ANIMATION)) {
        const bool own = theFileUtils->isFileExist(Images::ADDIN_HALL_GIRL);
        _girl->setVisible(own);
        if (own) dynamic_cast<ImageView*>(_girl)->setPicture(Images::ADDIN_HALL_GIRL);
    }

    Node* bottomPlace = child("bottom_node");
    auto* bottom = create<PluginBottomLayer>(0);
    // The bar takes the place's size before it is put inside.
    bottom->setContentSize(bottomPlace->contentSize());
    fillPlaceholder(bottomPlace, bottom);

    // The left bar replaces its placeholder, so its own position is its place on the page, which
    // the fitting code reads and moves. The right bar stands at 0, 0 inside its placeholder, so
    // its place is read from its parent.
    _leftBar = replacePlaceholder(child("left_node"), create<PluginLeftLayer>(0));
    _rightBar = fillPlaceholder(child("right_node"), create<PluginRightLayer>(0));
}

void HallMajorLayer::registEvent() {
    // A tree that hides or shows a panel changes the group that the left bar stands beside.
    listen(EVENT_RECEIVE_GAME_TREE, [this] {
        // The panels go first, since the animations read the buttons and nodes that rebuildPanels
        // records.
        rebuildPanels();
        startAnimations();
        placeBesideRanking();
    });
    listen(EVENT_HALL_PLAZA_INITED, [this] { onPlazaInited(); });
    // A button that shows or hides itself may change the left bar's columns, once the bar has placed them again.
    listen(EVENT_PLUGIN_RESORT, [this](std::string_view) { theLoop->post(this, [this] { placeBesideRanking(); }); });
    listen(EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, [this](GameAppInfo* app) { onGameAppUpdateStatusChanged(app); });
    listen(EVENT_APP_UPDATE_STATUS_CHANGED, [this](const std::string& name, UpdateStatus status, int percent) {
        onAppUpdateStatusChanged(name, status, percent);
    });
    listen(EVENT_HALL_QUICK_START, [this](GameTreeNode* node) { quickStart(node); });
    listen(EVENT_HALL_PAUSE_ANIM, [this] { pauseAnimations(true); });
    listen(EVENT_HALL_RESUME_ANIM, [this] { pauseAnimations(false); });
    listen(EVENT_USER_QUERY_GAME_PROFILE, [this](const UserGameInfo& record, UserId) {
        // The record in the event may be of another game; only the configured game's rounds decide
        // about the finger.
        if (record.GetGameId() == theConfigMgr->GetGameId()) checkFingerHint(&record);
    });
}

// May run more than once: the lasting animations, the ranking and the finger each check whether
// they are already there.
void HallMajorLayer::onPlazaInited() {
    _head->updateInfo();
    rebuildPanels();
    startAnimations();
    loadExtPlugins();
    checkFingerHint(nullptr);
}

void HallMajorLayer::rebuildPanels() {
    // Forgets the old buttons first, so a slot that the new tree does not fill has no node, and
    // startAnimations passes over it.
    _hallBtnInfoArr = {};
    const GameEntryLists lists = GameTreeHelper::countMainAndSubGame(theObjectMgr->GetGameTreeRoot());
    const std::vector<GameTreeNode*> entries = pageOrder(lists);
    const std::size_t count = entries.size();
    if (count >= 1) fillMainButton(1, child<Button>("panel_1/btn_game"), entries[0], false);
    if (count >= 2) fillMainButton(2, child<Button>("panel_2/btn_game"), entries[1], false);
    // A single entry leaves panel 2 without content, so it is hidden; a later tree with more
    // entries shows it again.
    setShown("panel_2", count != 1);
    const bool review = theConfigMgr->GetBoolConfig(CONFIG_BOOL_STORE_EXAMINE);
    setShown("panel_3", !review);
    if (!review) fillPanel3(entries, alive(lists.innerApp));
}

void HallMajorLayer::fillMainButton(int index, Button* button, GameTreeNode* entry, bool sub) {
    button->setZoomScale(PRESSED_SCALE);
    seek(button, "loadingbar_bg")->setVisible(false);
    auto* image = seek<ImageView>(button, "img_game");
    const EntryPictures pictures = entryPictures(entry, sub);
    if (!pictures.image.empty()) image->setPicture(pictures.image);
    if (!pictures.title.empty()) seek<ImageView>(button, "img_title")->setPicture(pictures.title);
    // Panels are numbered from 1 and slots from 0, so panel 3 goes to slot 2.
    _hallBtnInfoArr[static_cast<std::size_t>(index - 1)] = {entry, button, image};
    // The button outlives changes of the tree, so it holds the node weakly, and a press after the
    // node is gone does nothing.
    button->onClick({this, [this, button, weak = Weak<GameTreeNode>(entry)] {
                         if (weak) hallBtnClicked(button, weak);
                     }});
}

// Two entries show neither button, three show only the third game, and four or more show "more"
// beside it. The third game always uses the small pictures, even when it is a main entry.
void HallMajorLayer::fillPanel3(const std::vector<GameTreeNode*>& entries,
                                const std::vector<GameTreeNode*>& innerApps) {
    auto* third = child<Button>("panel_3/btn_game");
    auto* more = child<Button>("panel_3/btn_more");
    for (Button* button : {third, more}) {
        button->setZoomScale(PRESSED_SCALE);
        seek(button, "loadingbar_bg")->setVisible(false);
    }
    third->setVisible(entries.size() >= 3);
    more->setVisible(entries.size() > 3);
    if (entries.size() >= 3) fillMainButton(3, third, entries[2], true);
    if (entries.size() <= 3) return;
    // If the tree has inner applications, "more" opens the first of them; otherwise it opens the
    // list of further games.
    if (!innerApps.empty()) {
        more->onClick({this, [this, more, weak = Weak<GameTreeNode>(innerApps.front())] {
                           if (weak) hallBtnClicked(more, weak);
                       }});
    } else {
        onClick(more, [this] { openMoreGames(); });
    }
    Node* image = seek(more, "img_more");
    HallAniHelper::initInnerButtonAni(image, image->contentSize().center());
    // Every new tree comes through here again. Without the stop, the old tip cycle would run on
    // beside the new one.
    seek(more, "tip_more")->stopAllActions();
    cycleMoreTip(0);
}

// Shows one tip for TIP_SECONDS, hides it for as long, then starts itself with the next picture.
// With two pictures the index goes 0, 1, 0.
void HallMajorLayer::cycleMoreTip(int next) {
    Node* tip = child("panel_3/btn_more/tip_more");
    child<ImageView>("panel_3/btn_more/tip_more/img_tip")->setPicture(MORE_TIPS[next]);
    tip->setVisible(true);
    tip->runAction(act::sequence({act::delay(TIP_SECONDS), act::hide(), act::delay(TIP_SECONDS),
                                  act::call(this, [this, next] { cycleMoreTip((next + 1) % MORE_TIPS.size()); })}));
}

void HallMajorLayer::openMoreGames() {
    // The tree is read at the press, so the list does not depend on what the last rebuild saw.
    GameEntryLists lists = GameTreeHelper::countMainAndSubGame(theObjectMgr->GetGameTreeRoot());
    GameTreeHelper::getRightGameList(lists, theConfigMgr->HasSwitchOption(SWITCH_OPT_GAME_BOX_HALL_HIDE));
    if (theConfigMgr->HasSwitchOption(SWITCH_OPT_MORE_GAME)) {
        MessageBoxLayer::show(std::string(ClientString::STRING_LOOK_FORWARD));
        return;
    }
    theHallEventMgr->sendUiHandler(EVENT_HALL_OPEN_MOREGAME, lists);
}

// A game node starts itself, and another node starts the first game among its direct children.
// Null, or a node without such a child, falls back to the configured game and the main tree node.
// If there is no main node either, the game id is noted and nothing starts.
void HallMajorLayer::quickStart(GameTreeNode* node) {
    GameTreeNode* target = nullptr;
    if (node && node->GetType() == GTI_GAME) {
        target = node;
    } else if (node) {
        for (GameTreeNode* child : node->children())
            if (child->GetType() == GTI_GAME) {
                target = child;
                break;
            }
    }
    int gameId = target ? target->GetData() : theConfigMgr->GetGameId();
    if (!target) target = GameClientLibUtil::getMainTreeNode();
    RoomEntry::choices().currentGameId = gameId;
    if (!target) return;
    thePlazaController->setSelectGameId(gameId);
    // A game that is ready starts at once. Otherwise the download layer comes up, and its callback
    // starts the game only if the download succeeded and the node still exists.
    if (theQxClientLogic->checkUpdateGame(gameId)) return startQuick(target, gameId);
    Node* progress =
        ROUTE_DOWNLOAD_PROGRESS.create(gameId, {this, [this, weak = Weak<GameTreeNode>(target), gameId](bool ready) {
                                                    if (ready && weak) startQuick(weak, gameId);
                                                }});
    addChild(progress, HallUIDefine::ZORDER_DOWNLOAD);
}

void HallMajorLayer::startQuick(GameTreeNode* node, int gameId) {
    theAnalyticsHelper->beginQuickStart(AnalyticsEventDefine::QUICK_START_IN_START_BUTTON);
    // A result here is a reason why no room could be entered, and it is shown to the user; an
    // empty one needs no message.
    if (const auto result = theRoomEntry->QueryFastStartGame2(node, {}, gameId))
        GameClientLibUtil::fastQueryRoomError(*result, gameId, "hall");
}

// Runs after each rebuild. The two flagged blocks set up lasting animations once for this page,
// while the loop at the end runs each time, because the buttons may have new entries.
void HallMajorLayer::startAnimations() {
    if (!theDirector->showsDecorations()) return;
    if (!std::exchange(_residentAniLoaded, true)) {
        _fastSweep = HallAniHelper::loadFastStartSaoGuangAni(_fastStartBtn);
        auto* fastTimeline = tryFind<Layout>(_belowPanel, "fast_start_ani");
        _upperPanel->stopAllActions();
        _upperPanel->runAction(act::forever(act::sequence({
            act::delay(RESIDENT_PAUSE),
            act::delay(RESIDENT_PAUSE),
            act::call(this,
                      [this, timeline = Weak<Layout>(fastTimeline)] {
                          // Both are held weakly or checked, as the layout may lack the timeline
                          // and the sweep may be gone when the round comes.
                          if (timeline) timeline->play();
                          if (_fastSweep) _fastSweep->play(HallUIDefine::Skeleton::HALL_BTN_SPINE_FAST.anim);
                      }),
        })));
    }
    if (!std::exchange(_buttonSaoGuangAniLoaded, true)) {
        std::array<HallAniHelper::Sweep, HallAniHelper::SWEEP_COUNT> sweeps{};
        const std::array<const char*, HallAniHelper::SWEEP_COUNT> buttons{"panel_1/btn_game", "panel_2/btn_game",
                                                                          "panel_3/btn_game", "panel_3/btn_more"};
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            Node* sweepNode = child(std::string(buttons[i]) + "/saoguang_node");
            // Raised so that the sweep passes over the button's pictures.
            sweepNode->setZOrder(UPPER_Z);
            // The helper numbers the buttons from 1, in the order of the array above.
            sweeps[i] = {sweepNode, HallAniHelper::initButtonSaoGuangAni(static_cast<int>(i + 1), sweepNode->parent())};
        }
        HallAniHelper::startButtonSaoGuangAni(_hallPanel, sweeps);
    }
    for (std::size_t i = 0; i < _hallBtnInfoArr.size(); ++i) {
        const HallBtnInfo& info = _hallBtnInfoArr[i];
        if (info.treeNode)
            HallAniHelper::initHallButtonAni(static_cast<int>(i + 1), info.treeNode, info.button, info.image);
    }
}

void HallMajorLayer::loadExtPlugins() {
    // Added once. If the plug-in does not want its button shown now, nothing is kept, and the next
    // plaza event asks again.
    if (!_rankPluginLayer) {
        Node* rank = createPluginButton("NewRank");
        PluginBtnLayer* contract = pluginContract(rank);
        if (contract && contract->isShowBtn()) {
            _hallPanel->addChild(rank);
            _rankPluginLayer = rank;
        }
    }
    placeBesideRanking();
}

// The left bar stands right of the month's ranking, which folds into its tab on a narrow window.
void HallMajorLayer::placeBesideRanking() {
    // The ranking starts at the safe offset, or at 0, and is centred on the bar's height: beside a
    // bar at y 100 and 400 high, a ranking 300 high stands at 150. The bar then begins at its
    // right edge. A hidden ranking leaves the bar where it is.
    if (Node* rank = _rankPluginLayer; rank && rank->isVisible()) {
        const float safe = theQxAppHelper->getSafeOffset().x;
        rank->setAnchorPoint({0, 0});
        rank->setPosition(safe > 0 ? safe : 0,
                          _leftBar->position().y + (_leftBar->contentSize().height - rank->contentSize().height) / 2);
        _leftBar->setPositionX(rank->position().x + rank->contentSize().width);
    }
    fitLeftBar();
    placeGirl();
}

// With no panel shown the result stays at the largest float, so the panels put no limit on the
// room.
float HallMajorLayer::panelsLeft() {
    float left = std::numeric_limits<float>::max();
    for (const char* name : PANELS) {
        const Node* panel = child(name);
        if (panel && panel->isVisible()) left = std::min(left, panel->boundingBox().x);
    }
    return left;
}

// On a narrow screen the left bar shrinks, about its middle, into the room left between the month's ranking and the
// game panels, so that none of its buttons lies under either. Where even its readable size would not stand there,
// the game panels grow smaller towards the right edge to give it the room, down to their own least size; the columns
// beyond that wait behind the bar's "more".
void HallMajorLayer::fitLeftBar() {
    auto* bar = dynamic_cast<PluginSideLayer*>(_leftBar);
    if (!bar) return;
    // The unscaled height is kept from the first call, because the last line moves the bar and a
    // repeated fit would otherwise start from the moved place.
    if (!_leftBarY) _leftBarY = bar->position().y;
    // The reserve must be set before shrinkPanels, which reads it. The panels go back to full size
    // first, so the room is measured without the last fit's shrinking.
    _panelsReserve = rightBarReserve();
    shrinkPanels(1);
    const float room = panelsLeft() - BAR_MARGIN - bar->position().x;
    const float span = panelsRight() - panelsLeft();
    // Counts the buttons that would fit if the panels gave all they can. With a room of 100 and
    // panels spanning 1000, they can give a fifth, 200, so the bar may plan for 300.
    const int buttons = bar->fittingButtons(bar->shownCount(), room + (1 - PANELS_SMALLEST) * span);
    const float wanted = bar->columnsWidth(buttons) * PluginSideLayer::READABLE_SCALE;
    // Shrinks the panels just by what is missing: a bar wanting 180 in a room of 100 beside a span
    // of 1000 needs 80 more, so the scale is 0.92. It never goes below PANELS_SMALLEST.
    if (wanted > room) shrinkPanels(std::max(PANELS_SMALLEST, (span - (wanted - room)) / span));
    // Measured again, as the panels may have moved; the bar arranges its columns for this room
    // before its width is read.
    const float left = panelsLeft() - BAR_MARGIN - bar->position().x;
    bar->setRoom(left);
    const float width = bar->columnsWidth();
    // Columns 240 wide in a room of 180 give 0.75; a bar that fits keeps its full size.
    const float scale = width > left && left > 0 ? left / width : 1;
    bar->setScale(scale);
    // Lifts the bar by half of the height it lost, which keeps its middle in place: at 0.75, a bar
    // 400 high rises by 50.
    bar->setPositionY(*_leftBarY + (1 - scale) * bar->contentSize().height / 2);
}

float HallMajorLayer::panelsRight() {
    float right = 0;
    for (const char* name : PANELS) {
        const Node* panel = child(name);
        if (panel && panel->isVisible()) right = std::max(right, panel->boundingBox().right());
    }
    return right;
}

// How much further from the page's right edge the game panels stand so that the right bar's columns, which end at
// the bar's own place, keep clear of them. An empty bar takes no room.
float HallMajorLayer::rightBarReserve() {
    const auto* bar = dynamic_cast<const PluginSideLayer*>(_rightBar);
    if (!bar || bar->columnsWidth() <= 0) return 0;
    // The columns may reach left past the bar's own box. With the place at 1200, a box of 80 and
    // columns of 160, they begin at 1120.
    const float columnsLeft = _rightBar->parent()->position().x + _rightBar->contentSize().width - bar->columnsWidth();
    const float needed = _hallPanel->contentSize().width - columnsLeft + BAR_MARGIN;
    // On a page 1280 wide this needs 170 from the right edge. Panels that already keep 100 move by
    // 70, and panels that keep more do not move at all.
    return std::max(0.0F, needed - panelsEdge());
}

// The panels stand by their right edges: each keeps its place in the group, which shrinks towards the right one's,
// and the group stands left of the right bar's columns.
void HallMajorLayer::shrinkPanels(float scale) {
    // Nothing to do when both the scale and the shift are those already applied.
    if (_panelsScale == scale && _panelsShifted == _panelsReserve) return;
    _panelsScale = scale;
    _panelsShifted = _panelsReserve;
    const float edge = panelsEdge();
    for (std::size_t i = 0; i < PANELS.size(); ++i) {
        auto* panel = dynamic_cast<Placeable*>(child(PANELS[i]));
        if (!panel) continue;
        // The layout's own placement is kept the first time, and each later one is worked out from
        // it, so repeated fits do not add up.
        if (!_panelsPlacement[i]) _panelsPlacement[i] = panel->placement();
        Placement placement = *_panelsPlacement[i];
        if (!placement.x.end) continue;
        // With a reserve of 70, an edge of 100 and a scale of 0.9, the nearest panel goes from 100
        // to 170 and one at 500 to 530. The gaps between the panels shrink along with them.
        placement.x.end->offset = _panelsReserve + edge + (placement.x.end->offset - edge) * scale;
        placement.scale = {scale, scale};
        child(PANELS[i])->setScale(scale);
        panel->setPlacement(placement);
    }
}

// The right edge of the group, as far from the page's edge as the layout puts the shown panel nearest to it.
float HallMajorLayer::panelsEdge() {
    float edge = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < PANELS.size(); ++i) {
        Node* node = child(PANELS[i]);
        const auto* panel = dynamic_cast<Placeable*>(node);
        if (!panel || !node->isVisible()) continue;
        // Uses the kept placement where there is one, so an earlier shift does not count as part
        // of the layout. A hidden panel does not set the edge.
        const Placement& placement = _panelsPlacement[i] ? *_panelsPlacement[i] : panel->placement();
        if (placement.x.end) edge = std::min(edge, placement.x.end->offset);
    }
    return edge;
}

void HallMajorLayer::placeGirl() {
    // Remembered once, because fitGirlBesidePanels hides and shows the picture itself; a girl
    // hidden for lack of room can come back when the window grows.
    if (!_girlWanted) _girlWanted = _girl->isVisible();
    if (!*_girlWanted) return;
    if (!_girlY) _girlY = _girl->position().y;
    // The bar's buttons stand in columns that may reach past its own box: the picture keeps right of them.
    const auto* bar = dynamic_cast<const PluginSideLayer*>(_leftBar);
    // A box of 100 with columns of 240 at scale 0.75 ends 180 right of the bar's start.
    const float barWidth = std::max(_leftBar->contentSize().width, bar ? bar->columnsWidth() : 0.0F);
    const float leftEdge = _leftBar->position().x + barWidth * _leftBar->scale();
    float x = leftEdge + _girl->contentSize().width / 2 + HallUIDefine::GIRL_OFFESTX;
    const float rightBar = _rightBar->parent()->position().x;
    // If the right bar begins left of the wanted centre, the picture goes midway between the bars:
    // edges at 200 and 320 put it at 260.
    if (rightBar < x) x = (leftEdge + rightBar) / 2;
    _girl->setPosition(x, *_girlY + HallUIDefine::GIRL_OFFESTY);
    fitGirlBesidePanels(leftEdge);
}

// On a narrow screen the picture shrinks into the room left of the game panels, and gives way to them when even
// half its size would not fit there.
void HallMajorLayer::fitGirlBesidePanels(float leftEdge) {
    if (!_girlScale) _girlScale = _girl->scale();
    // Back to the original scale before measuring, or each call would shrink an already shrunk
    // picture.
    _girl->setScale(*_girlScale);
    const float panels = panelsLeft();
    const float room = panels - leftEdge - GIRL_MARGIN;
    const float width = _girl->boundingBox().width;
    _girl->setVisible(true);
    if (width <= room || width <= 0) {
        // It fits, but may stand too far right. With the panels at 600 and a width of 300, its
        // centre moves to 438, so that it ends at 588, the margin away from them.
        if (_girl->boundingBox().x + width > panels - GIRL_MARGIN)
            _girl->setPositionX(panels - GIRL_MARGIN - width / 2);
        return;
    }
    const float scale = *_girlScale * room / width;
    // A room of 200 for a width of 300 gives two thirds of the size, which is kept. A room of 100
    // gives one third, below GIRL_SMALLEST, and the picture is hidden.
    if (scale < *_girlScale * GIRL_SMALLEST) {
        _girl->setVisible(false);
        return;
    }
    _girl->setScale(scale);
    // Splits the margin between both sides: with the bar's edge at 200 and the panels at 412, the
    // room is 200 and the picture reaches from 206 to 406.
    _girl->setPositionX(leftEdge + GIRL_MARGIN / 2 + room / 2);
}

// The event passes the record it brought; null means to look up the user's own one. Without a
// record it is not known whether the user has played, so no finger is shown.
void HallMajorLayer::checkFingerHint(const UserGameInfo* record) {
    if (!record) record = theMyself->FindUserGameInfo(theConfigMgr->GetGameId());
    if (!record) return;
    const int played = record->GetWinRound() + record->GetLostRound() + record->GetDrawRound() + record->fleeRound +
                       record->breakRound;
    // Fled and broken rounds count as played too. The finger is found by its name, so a second
    // call does not add another.
    if (played != 0 || tryFind(_fastStartBtn, FINGER_NODE)) return;
    Layout* finger = loadLayout(HallUIDefine::Csb::HALL_FAST_FINGER_TIP);
    finger->setName(FINGER_NODE);
    finger->setPosition(_fastStartBtn->contentSize().center());
    _fastStartBtn->addChild(finger);
    finger->loop();
}

void HallMajorLayer::pauseAnimations(bool paused) {
    // The sweep exists only after startAnimations has run with decorations on.
    if (_fastSweep) _fastSweep->setPaused(paused);
    _hallPanel->setPaused(paused);
}

}  // namespace qx
