/*
 * Shows lobby pages one at a time on a shared board. A show method creates a page, adds it to the
 * root node and passes it to _exchangeShowLayer, which refits the board, slides the old page out
 * and the new one in. The old page is either removed or kept in _backupLayers, from which
 * onBackClicked takes the page to return to; with none left, playExit closes the frame and sends
 * EVENT_HALL_BACK_HOME. The controls are hidden during an exchange and return in
 * onSlideInFinished, as the page's IHallMinor answers decide.
 */
#include "hall/ui/hall/HallMinorLayer.h"

#include "engine/Director.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/config/QxAppHelper.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/ApplicationInfo.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "hall/ui/hall/HallAniHelper.h"
#include "hall/ui/hall/HallBase.h"
#include "hall/ui/hall/HallGameListLayer.h"
#include "hall/ui/hall/HallResourceCmpt.h"
#include "hall/ui/hall/HallRoomLayer.h"
#include "host/GameTree.h"
#include "host/ObjectMgr.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr int BOARD_START_OPACITY = 125;
constexpr float BOARD_DROP = 60;
constexpr double BOARD_TIME = 0.15;
constexpr double WINDOW_DELAY = 0.1;
constexpr double WINDOW_TIME = 0.2;
constexpr float PAGE_START = 0.4f;
// A share of the screen width, while the overshoot below is in layout units: at a width of 1280 a
// page starts at x 512, runs on to -15 and settles at 0.
constexpr float PAGE_OVERSHOOT = -15;
constexpr float TITLE_BESIDE_BACK = 40;
constexpr double TIP_SECONDS = 5;
constexpr double LIGHT_SECONDS = 2;
// The board keeps this much room around a page's tiles and keeps off the side windows as the layout places it; the
// quick start stands this far into its lower right corner.
constexpr float BOARD_PAD = 60;
constexpr float BOARD_SIDE = 50;
constexpr float FAST_START_INTO_BOARD = 10;
// Degrees in one flash of LIGHT_SECONDS, so the light makes two full turns.
constexpr float LIGHT_TURN = 720;
constexpr std::array INNER_TIPS{"images/Hall3/more_tip/more_tip_1.png", "images/Hall3/more_tip/more_tip_2.png"};

// Gives null both for a null page and for a page that does not implement IHallMinor, so callers
// test the result and need no check of their own on the page.
IHallMinor* contract(Node* page) { return dynamic_cast<IHallMinor*>(page); }

float screenWidth() { return theDirector->visibleSize().width; }

}  // namespace

HallMinorLayer::HallMinorLayer() : QxBaseLayer(HallUIDefine::Csb::HALL_MINOR_LAYER) { setName(NAME); }

void HallMinorLayer::onMemberAsigned() {
    _upperPanel = child("upper_panel");
    _board = child("panel_board");
    _leftWindow = child("img_left_window");
    _rightWindow = child("img_right_window");
    _backBtn = child<Button>("btn_back");
    _fastStartBtn = child<Button>("btn_fast_start");
    _title = child("img_title");
    _titleName = child<ImageView>("img_title_name");
    _innerBtn = child<Button>("btn_inner");
    // The resting point that playOpening returns the board to, so it is read here, before any
    // animation has moved the board.
    _boardPosition = _board->position();
    // fitBoard starts from these copies of the layout's values each time. Starting from the
    // current placement would carry one page's fit over into the next.
    if (auto* board = dynamic_cast<Placeable*>(_board)) _boardPlacement = board->placement();
    if (auto* fastStart = dynamic_cast<Placeable*>(_fastStartBtn)) _fastStartPlacement = fastStart->placement();
}

void HallMinorLayer::onLinkBtnCallBack() {
    onClick(_backBtn, [this] { onBackClicked(); });
    onClick(_fastStartBtn, [this] {
        if (IHallMinor* page = contract(_currentLayer)) page->dispatchFastQuickClicked();
    });
}

void HallMinorLayer::onNodeLoaded() {
    // Both ends get the same inset, which replaces the layout's own offsets and keeps the band
    // symmetric.
    if (const float offset = theQxAppHelper->getSafeOffset().x; offset > 0) {
        if (auto* upper = dynamic_cast<Placeable*>(_upperPanel)) {
            Placement placement = upper->placement();
            placement.x.start = Length{.offset = offset};
            placement.x.end = Length{.offset = offset};
            upper->setPlacement(placement);
        }
    }
    // This hides the upper panel along with the buttons and the title, hence the next line brings
    // the panel back.
    hideControls();
    _upperPanel->setVisible(true);
    Node* placeholder = child("resource_cmpt_node");
    Node* parent = placeholder->parent();
    // An app of one game keeps the top band's right end for its shortcut buttons, which the bar stands beside.
    const HallResourceCmpt::Options options{.alignRight = !theConfigMgr->IsOnlyGame()};
    parent->addChild(create<HallResourceCmpt>(placeholder, options));
    tryLoadInnerButton();
    eachFrame([] { return false; }, [this] { fitBoard(); });
}

// A page whose tiles fill less than the window's width, as a few tiles do in any window, stands on a board as wide
// as they are, rather than floating in the middle of an empty one.
void HallMinorLayer::fitBoard() {
    // Without a page, or with one that reports no content, the board keeps its full span.
    // Otherwise it is cut to the content plus padding, but never grows past the side margins. At
    // width 1280, content from 300 to 900 gives 240 to 960, while content from 80 would give 20
    // and is held at 50.
    const float width = screenWidth();
    float left = BOARD_SIDE, right = width - BOARD_SIDE;
    const IHallMinor* page = contract(_currentLayer);
    if (const auto content = page ? page->boardContent() : std::nullopt; content && !content->empty()) {
        left = std::max(left, std::floor(content->x - BOARD_PAD));
        right = std::min(right, std::ceil(content->right() + BOARD_PAD));
    }
    // Repeated calls end here while nothing has changed. The span starts as -1, -1, which cannot
    // match because left is at least BOARD_SIDE, so the first call goes on to place the board.
    if (left == _boardSpan.first && right == _boardSpan.second) return;
    _boardSpan = {left, right};
    auto* board = dynamic_cast<Placeable*>(_board);
    auto* fastStart = dynamic_cast<Placeable*>(_fastStartBtn);
    if (!board || !fastStart) return;
    Placement placement = _boardPlacement;
    placement.x.start = Length{.offset = left};
    // Measured inwards from the right edge of the window: a right side at 960 in a width of 1280
    // becomes 320.
    placement.x.end = Length{.offset = width - right};
    board->setPlacement(placement);
    // Only x is taken over. The board may be below its resting height during the opening, and its
    // y at that moment must not become the target.
    _boardPosition.x = _board->position().x;
    placement = _fastStartPlacement;
    // The button follows a narrowed board but never comes closer to the window's edge than the
    // layout puts it. With the board's end at 320 it asks for 310.
    placement.x.end = Length{.offset = std::max(placement.x.end ? placement.x.end->offset : 0,
                                                width - right - FAST_START_INTO_BOARD)};
    fastStart->setPlacement(placement);
}

void HallMinorLayer::registEvent() {
    listen(EVENT_APP_UPDATE_STATUS_CHANGED, [this](const std::string& name, UpdateStatus status, int percent) {
        onInnerAppUpdateStatusChanged(name, status, percent);
    });
}

bool HallMinorLayer::takeBackKey() {
    // The button is hidden while pages slide, so the key is not taken then and no second exchange
    // starts on top of a running one.
    if (!_backBtn->isVisible()) return false;
    onBackClicked();
    return true;
}

void HallMinorLayer::addPage(Node* page) {
    // A page that already hangs under the root node is left as it is, so it is not added twice.
    if (page && page->parent() != _rootNode) _rootNode->addChild(page, ZORDER_INNER);
}

void HallMinorLayer::showGameList(GameTreeNode* category) {
    auto lists = GameTreeHelper::countMainAndSubGame(category);
    auto* page = create<HallGameListLayer>();
    addPage(page);
    page->updateGameLsit({std::move(lists), true, category});
    // Replacing removes the page shown before, so going back from a game list does not return to
    // it. The room, box, match and team pages push instead and keep it.
    replaceNewLayerWithAni(page);
}

void HallMinorLayer::showGameList(const GameEntryLists& lists) {
    auto* page = create<HallGameListLayer>();
    addPage(page);
    page->updateGameLsit({lists, false, nullptr});
    replaceNewLayerWithAni(page);
}

void HallMinorLayer::showRoomList(GameTreeNode* node, int gameId) {
    auto* page = create<HallRoomLayer>();
    addPage(page);
    page->setGameTreeNodeInfo(gameId, node);
    pushNewLayerWithAni(page);
}

void HallMinorLayer::showOnlyRoom() {
    // Compared by name, so any room page on show counts, whichever game it was opened for.
    if (_currentLayer && _currentLayer->name() == HallRoomLayer::NAME) return;
    const int gameId = theConfigMgr->GetGameId();
    GameTreeNode* main = GameClientLibUtil::getMainTreeNode();
    showRoomList(main ? GameTreeHelper::screenOnlyGame(main, gameId) : nullptr, gameId);
}

void HallMinorLayer::showGameBox() {
    Node* page = ROUTE_HALL_GAME_BOX.create();
    // When the route yields no page, the current one stays and no animation starts.
    if (!page) return;
    addPage(page);
    pushNewLayerWithAni(page);
}

void HallMinorLayer::showMatchLayer(GameTreeNode* node) {
    Node* page = ROUTE_HALL_MATCH.create(node);
    if (!page) return;
    addPage(page);
    pushNewLayerWithAni(page);
}

void HallMinorLayer::showPlazaTeamLayer(GameTreeNode* node, int gameId) {
    // A caller without a node gets the team entry looked up in the main tree. If that tree is
    // absent too, the route is called with null and the game id alone.
    if (!node)
        if (GameTreeNode* main = GameClientLibUtil::getMainTreeNode())
            node = GameTreeHelper::screenPlazaTeam(main, gameId);
    Node* page = ROUTE_HALL_PLAZA_TEAM.create(node, gameId);
    if (!page) return;
    addPage(page);
    pushNewLayerWithAni(page);
}

void HallMinorLayer::hideControls() {
    _backBtn->setVisible(false);
    _fastStartBtn->setVisible(false);
    _title->setVisible(false);
    _upperPanel->setVisible(false);
}

// The new page becomes current before fitBoard runs, so the board is measured for it and not for
// the old one. If both are the same page it only slides in again, since sliding it out could
// remove it. A null page slides the old one out and brings nothing in.
void HallMinorLayer::_exchangeShowLayer(Node* page, bool keepOld) {
    Node* old = _currentLayer;
    _currentLayer = page;
    fitBoard();
    if (IHallMinor* next = contract(page)) next->onTransformAniBegan();
    if (IHallMinor* previous = contract(old)) previous->onTransformAniBegan();
    hideControls();
    // The exchange clears the flag as it reads it, so the opening plays once in the life of this
    // object.
    if (std::exchange(_isFirstOn, false)) playOpening();
    if (old && old != page) slideOut(old, keepOld);
    if (page) slideIn(page);
}

void HallMinorLayer::playOpening() {
    _board->setOpacity(BOARD_START_OPACITY);
    _board->setPosition(_boardPosition.x, _boardPosition.y - BOARD_DROP);
    _board->runAction(act::spawn({act::fadeTo(BOARD_TIME, 255), act::moveTo(BOARD_TIME, _boardPosition)}));
    const float width = screenWidth();
    // The windows start at the screen's edges and move inwards by their own widths: at width 1280,
    // a right window 200 wide goes from 1280 to 1080.
    _leftWindow->setPositionX(0);
    _rightWindow->setPositionX(width);
    const float leftOpen = _leftWindow->contentSize().width;
    const float rightOpen = width - _rightWindow->contentSize().width;
    _leftWindow->runAction(
        act::sequence({act::delay(WINDOW_DELAY), act::moveTo(WINDOW_TIME, {leftOpen, _leftWindow->position().y})}));
    _rightWindow->runAction(
        act::sequence({act::delay(WINDOW_DELAY), act::moveTo(WINDOW_TIME, {rightOpen, _rightWindow->position().y})}));
}

void HallMinorLayer::slideOut(Node* page, bool keep) {
    // Ends a slide-in that is still running, whose moves would pull against this one.
    page->stopAllActions();
    // A kept page joins the stack only when its slide is over, after 0.2 seconds. The next page
    // needs 0.3 to settle and bring up the back button, so the entry is there by the time the
    // button can be pressed.
    Action gone =
        keep ? act::call(this, [this, weak = Weak<Node>(page)] { _backupLayers.push_back(weak); }) : act::removeSelf();
    page->runAction(act::sequence(
        {act::spawn({act::moveBy(TIME_SUB_LAYER_MOVEOUT, {-screenWidth(), 0}), act::fadeOut(TIME_SUB_LAYER_FADEOUT)}),
         std::move(gone)}));
}

void HallMinorLayer::slideIn(Node* page) {
    page->stopAllActions();
    // Lets the page's opacity reach its children; otherwise the fades would act on the page node
    // alone.
    GameClientLibUtil::setAllChildCascadeColorAndCascadeOpacityEnabled(page);
    // Position, opacity and visibility are all set anew, because a page coming back from the stack
    // was left off screen to the left and faded out.
    page->setVisible(false);
    page->setPosition(PAGE_START * screenWidth(), 0);
    page->setOpacity(OPCITY_SUB_LAYER);
    page->runAction(act::sequence({
        act::delay(TIME_SUB_LAYER_DELAY),
        act::show(),
        act::spawn({act::moveTo(TIME_SUB_LAYER_MOVE, {PAGE_OVERSHOOT, 0}), act::fadeIn(TIME_SUB_LAYER_FADEIN)}),
        act::moveTo(TIME_SUB_LAYER_MOVEBACK, {0, 0}),
        act::call(this,
                  [this, weak = Weak<Node>(page)] {
                      if (weak) onSlideInFinished(weak);
                  }),
    }));
}

void HallMinorLayer::onSlideInFinished(Node* page) {
    // A page that was overtaken by another during its slide must not set the controls for the one
    // now current.
    if (page != _currentLayer) return;
    IHallMinor* minor = contract(page);
    if (!minor) return;
    minor->onTransformAniFinished();
    minor->dispatchLayerTitle(_titleName);
    const bool back = minor->isSupportBackBtn();
    _backBtn->setVisible(back);
    _upperPanel->setVisible(true);
    _fastStartBtn->setVisible(minor->isSupportFastQuick());
    _title->setVisible(minor->isSupportLayerTitle());
    _title->setPositionX(back ? TITLE_BESIDE_BACK : 0);
}

// The page is told first, then stack entries whose page has been destroyed are dropped, so the one
// used is alive. After a room list opened over a game list, the first back slides the game list in
// and removes the room; the second finds the stack empty and plays the exit.
void HallMinorLayer::onBackClicked() {
    if (IHallMinor* page = contract(_currentLayer)) page->onBackLayer();
    while (!_backupLayers.empty() && !_backupLayers.back()) _backupLayers.pop_back();
    if (!_backupLayers.empty()) {
        Node* previous = _backupLayers.back();
        _backupLayers.pop_back();
        replaceNewLayerWithAni(previous);
        return;
    }
    playExit();
}

void HallMinorLayer::playExit() {
    hideControls();
    // Shown again after hideControls so that it can fade out with the page.
    _upperPanel->setVisible(true);
    constexpr double FADE = 0.05;
    constexpr double WINDOWS_AFTER = 0.1;
    constexpr double WINDOWS_TIME = 0.1;
    constexpr double BOARD_AFTER = 0.15;
    constexpr double BOARD_FADE = 0.1;
    if (_currentLayer) _currentLayer->runAction(act::fadeOut(FADE));
    _upperPanel->runAction(act::sequence({act::fadeOut(FADE), act::hide()}));
    _leftWindow->runAction(
        act::sequence({act::delay(WINDOWS_AFTER), act::moveTo(WINDOWS_TIME, {0, _leftWindow->position().y})}));
    _rightWindow->runAction(act::sequence(
        {act::delay(WINDOWS_AFTER), act::moveTo(WINDOWS_TIME, {screenWidth(), _rightWindow->position().y})}));
    // The board goes last, from 0.15 to 0.25 seconds, after the page and the band have faded and
    // the windows have reached the edges. The event therefore leaves once the whole frame is out
    // of sight.
    _board->runAction(act::sequence({act::delay(BOARD_AFTER), act::fadeOut(BOARD_FADE),
                                     act::call(this, [] { theHallEventMgr->sendUiHandler(EVENT_HALL_BACK_HOME); })}));
}

void HallMinorLayer::tryLoadInnerButton() {
    if (theConfigMgr->IsOnlyGame() || theConfigMgr->isOnlyMatch() || !ApplicationInfo::isInstalled(INNER_APP_NAME)) {
        _innerBtn->setVisible(false);
        return;
    }
    onClick(_innerBtn, [] { UrlCommand::gotoInnerApplication(INNER_APP_NAME); });
    // Files the button under its application's name, by which update events find it.
    _updateInnerApps[INNER_APP_NAME] = _innerBtn;
    HallAniHelper::initInnerButtonAni(_innerBtn, _innerBtn->contentSize().center());
    cycleInnerTip(0);
    Node* light = child("img_light");
    if (theDirector->showsDecorations())
        light->runAction(act::forever(act::sequence(
            {act::show(), act::rotateBy(LIGHT_SECONDS, LIGHT_TURN), act::hide(), act::delay(LIGHT_SECONDS)})));
}

void HallMinorLayer::cycleInnerTip(int next) {
    Node* tip = child("inner_tip");
    child<ImageView>("img_inner_tip")->setPicture(INNER_TIPS[next]);
    tip->setVisible(true);
    // Each round lasts ten seconds, half shown and half hidden, and then starts the next one
    // itself. The modulo wraps the index, so two pictures alternate 0, 1, 0.
    tip->runAction(act::sequence({act::delay(TIP_SECONDS), act::hide(), act::delay(TIP_SECONDS),
                                  act::call(this, [this, next] { cycleInnerTip((next + 1) % INNER_TIPS.size()); })}));
}

void HallMinorLayer::onInnerAppUpdateStatusChanged(const std::string& name, UpdateStatus status, int percent) {
    const auto found = _updateInnerApps.find(name);
    // Updates of applications that have no button here are ignored.
    if (found == _updateInnerApps.end()) return;
    // The weak button is tested first, so progress is never drawn on a destroyed one. The entry
    // goes when the button is gone or showButtonProgress returns true, and later events for that
    // name then end at the lookup above.
    if (!found->second || showButtonProgress(found->second, status, percent)) _updateInnerApps.erase(found);
}

}  // namespace qx
