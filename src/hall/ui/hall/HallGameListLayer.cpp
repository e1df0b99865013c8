/*
 * Builds the page from one list of game tree entries: updateGameLsit empties the scroll view, adds
 * a cell for each living main entry, then pairs the sub entries in shared cells, and lays the
 * cells out last. A button's click goes to HallBase with the node it was made for. The entry whose
 * play method is the stage kind is remembered, so that its badge can be painted both when its cell
 * is made and when stage data arrives later. Cells must exist before the layout step, which sizes
 * the row by their number.
 */
#include "hall/ui/hall/HallGameListLayer.h"

#include "base/Text.h"
#include "engine/anim/Particles.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ExtendProperties.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/tools/GameStageHelper.h"
#include "host/GameTree.h"
#include "host/ObjectMgr.h"

namespace qx {

using namespace HallEventType;
namespace Images = HallUIDefine::Images;

namespace {

// Progress 0 to 9 is written in digits as 1 to 10; from 10 on a picture takes over.
constexpr int LAST_DIGIT_STAGE = 9;

// Empty when the node's address does not parse or carries no "name" parameter.
std::string innerAppName(const GameTreeNode* node) {
    const auto url = QxClientLogic::parseAppUrl(node->GetUrl());
    if (!url) return {};
    const auto name = url->parameters.find("name");
    return name == url->parameters.end() ? std::string() : name->second;
}

bool isStageGame(const GameTreeNode* node) {
    return GameClientLibUtil::getNodeProperty(node, "PlayMethod") == ExtendProperties::PLAY_METHOD_PASS;
}

}  // namespace

// An icon id found for the node's UI behaviour wins over its type. Otherwise the type decides, and
// an empty result makes prepareButton leave the template's picture alone. A plain game has a
// picture here only as a main entry.
std::string gameListPicture(const GameTreeNode* node, bool main) {
    const int iconId = GameTreeHelper::getGameIconId(node->GetUiBehaveId());
    if (iconId > 0)
        return text::fill(main ? Images::ADDIN_HALL_LOGO_BEHAVE_MAIN : Images::ADDIN_HALL_LOGO_BEHAVE_SUB, iconId);
    switch (node->GetType()) {
    case GTI_GAME: return main ? text::fill(Images::ADDIN_HALL_LOGO_GAME_MAIN, node->GetData()) : std::string();
    case GTI_CATEGORY: {
        const CategoryInfo* category = theScriptMgr->GetCategoryInfoPtr(node);
        if (!category) return {};
        // Match categories share one fixed picture; the others are told apart by their id.
        if (category->GetType() == CATEGORY_TYPE_MATCH)
            return main ? Images::ADDIN_HALL_LOGO_MATCH_MAIN : Images::ADDIN_HALL_LOGO_MATCH_SUB;
        return text::fill(main ? Images::ADDIN_HALL_LOGO_CATEGORY_MAIN : Images::ADDIN_HALL_LOGO_CATEGORY_SUB,
                          category->GetID());
    }
    case GTI_INNERAPPLICATION:
        return text::fill(main ? Images::ADDIN_HALL_LOGO_INNERAPP_MAIN : Images::ADDIN_HALL_LOGO_INNERAPP_SUB,
                          innerAppName(node));
    default: return {};
    }
}

HallGameListLayer::HallGameListLayer() : QxBaseLayer(HallUIDefine::Csb::HALL_GAME_LIST_LAYER) {}

void HallGameListLayer::onMemberAsigned() {
    _gameScrollView = child<ScrollView>("game_ScrollView");
    // The example cell is taken as a template here, and newCell makes each cell of the list from
    // it.
    _listExample = takeTemplate(child("list_example"));
}

void HallGameListLayer::registEvent() {
    listen(EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, [this](GameAppInfo* app) { onGameAppUpdateStatusChanged(app); });
    listen(EVENT_USER_QUERY_GAME_STAGE, [this](const UserGameStageInfo&) { tryUpdateGameStageInfo(); });
}

bool HallGameListLayer::dispatchFastQuickClicked() {
    // The node may have gone since the list was set; the event then carries null, which the main
    // page's quick start answers with the configured game.
    theHallEventMgr->sendUiHandler(EVENT_HALL_QUICK_START, _treeNode.get());
    return true;
}

void HallGameListLayer::updateGameLsit(const GameList& list) {
    _treeNode = list.treeNode;
    _supportFast = list.supportFast;
    _gameScrollView->removeAllItems();
    // The old badge went with the old cells. Clearing it here keeps a list without a stage game
    // from holding on to it.
    _gameStageItem = {};
    for (const auto& node : list.lists.mainGame)
        if (node) addMainEntry(node);
    // The open pair cell lives across the loop: addSubEntry replaces it on even counts and fills
    // its second button on odd ones. Dead nodes are skipped before counting, so they leave no hole
    // in a pair.
    Node* cell = nullptr;
    int count = 0;
    for (const auto& node : list.lists.subGame)
        if (node) addSubEntry(node, count++, cell);
    // A sub entry left alone in its cell stands in the cell's middle, level with the pair beside it.
    if (count % 2 == 1) seek(cell, "sub_btn_0")->setPositionY(cell->contentSize().height / 2);
    layoutScrollView();
}

Node* HallGameListLayer::newCell() { return _gameScrollView->addItem(_listExample.make()); }

void HallGameListLayer::prepareButton(Button* button, GameTreeNode* node, bool main) {
    button->setVisible(true);
    seek(button, "loadingbar_bg")->setVisible(false);
    if (const std::string picture = gameListPicture(node, main); !picture.empty()) button->setPicture(picture);
    // The click holds the node weakly, as the game tree may drop it while the button is still on
    // the page; such a press does nothing.
    button->onClick({this, [this, button, weak = Weak<GameTreeNode>(node)] {
                         if (weak) hallBtnClicked(button, weak);
                     }});
}

void HallGameListLayer::addMainEntry(GameTreeNode* node) {
    Node* cell = newCell();
    seek(cell, "main_panel")->setVisible(true);
    seek(cell, "sub_panel")->setVisible(false);
    auto* button = seek<Button>(cell, "main_btn");
    prepareButton(button, node, true);
    if (isStageGame(node)) {
        _gameStageItem = {cell, seek(cell, "main_panel")};
        // Stage data may have arrived before this cell was made, so the badge is painted at once
        // and not only on the event.
        tryUpdateGameStageInfo();
    }
    Particles* leaves = loadParticles(HallUIDefine::Anim::MINOR_LAYER_ANI);
    leaves->setPosition(cell->contentSize().width / 2, cell->contentSize().height / 4);
    cell->addChild(leaves, PARTICLE_Z);
}

// Counts 0 and 1 share the first cell, 2 and 3 the second. Both buttons start hidden, and
// prepareButton shows the one it fills, so an odd last entry leaves no empty button beside it.
void HallGameListLayer::addSubEntry(GameTreeNode* node, int count, Node*& cell) {
    if (count % 2 == 0) {
        cell = newCell();
        seek(cell, "main_panel")->setVisible(false);
        seek(cell, "sub_panel")->setVisible(true);
        seek(cell, "sub_btn_0")->setVisible(false);
        seek(cell, "sub_btn_1")->setVisible(false);
    }
    auto* button = seek<Button>(cell, count % 2 == 0 ? "sub_btn_0" : "sub_btn_1");
    prepareButton(button, node, false);
    if (isStageGame(node)) {
        _gameStageItem = {cell, button};
        tryUpdateGameStageInfo();
    }
}

// The entries, while they fit in one row that does not scroll.
std::optional<Rect> HallGameListLayer::boardContent() const {
    // Touch is switched off by layoutScrollView just when the row fits, so it tells here whether
    // the list scrolls.
    if (_gameScrollView->itemCount() == 0 || _gameScrollView->isTouchEnabled()) return std::nullopt;
    return boxInPage(this, _gameScrollView->items());
}

void HallGameListLayer::layoutScrollView() {
    const int count = _gameScrollView->itemCount();
    if (count == 0) return;
    const Size cell = _listExample.size();
    const Size view = _gameScrollView->contentSize();
    // Three cells of 300 with gaps of 25 take 950. In a view of 1000 the row fits and starts at
    // 25, so the cells stand at 25, 350 and 675.
    const float row = static_cast<float>(count) * cell.width + static_cast<float>(count - 1) * CELL_GAP;
    if (row <= view.width) {
        _gameScrollView->setInnerSize(view);
        const float left = std::floor((view.width - row) / 2);
        for (int i = 0; i < count; ++i) {
            Node* item = _gameScrollView->item(i);
            // The positions below are lower left corners, so the anchor must be the corner too.
            item->setAnchorPoint({0, 0});
            item->setPosition(left + static_cast<float>(i) * (cell.width + CELL_GAP), view.height - cell.height);
        }
        _gameScrollView->setScrollBarEnabled(false);
        _gameScrollView->setTouchEnabled(false);
        return;
    }
    _gameScrollView->setScrollBarEnabled(true);
    _gameScrollView->setTouchEnabled(true);
    GameClientLibUtil::alignItemsWithAverage(_gameScrollView, _gameScrollView->item(0),
                                             GameClientLibUtil::Direction::Vertically, 1);
}

// Does nothing until both a stage entry and the stage data are there; whichever comes second
// triggers the painting.
void HallGameListLayer::tryUpdateGameStageInfo() {
    Node* part = _gameStageItem.showPart;
    if (!part || !GameStageHelper::getGameStageInfo()) return;
    Node* badge = seek(part, "img_stage");
    auto* digits = seek<AtlasText>(badge, "atlas_stage");
    auto* level = seek<ImageView>(badge, "img_stageLv");
    const int rate = GameStageHelper::getStageRate().progress;
    if (rate <= LAST_DIGIT_STAGE) {
        digits->setText(std::to_string(rate + 1));
        level->setVisible(false);
    } else {
        // Digits and picture share the badge, so each branch clears the other's part.
        digits->setText("");
        level->setVisible(true);
        level->setPicture(text::fill(Images::GAME_STAGE_PROGRESS_, rate));
    }
    // Stage id 0 hides the badge, whatever was written on it above.
    badge->setVisible(GameStageHelper::getCurrentStageId() != 0);
}

}  // namespace qx
