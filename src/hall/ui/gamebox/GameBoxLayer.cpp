#include "hall/ui/gamebox/GameBoxLayer.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/ui/ListView.h"
#include "hall/config/GameBoxGameList.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/gamebox/GameBoxRuleLayer.h"
#include "host/PlazaController.h"

namespace qx {

namespace {

constexpr const char* BUTTON_PICTURE = "rules/uibehave_3/btns/btn_{}_{}.png";
constexpr int NORMAL = 1;
constexpr int SELECTED = 2;

const char* nameOf(int gameId) {
    for (const auto& [id, name] : GameBoxGameList::gameName)
        if (id == gameId) return name;
    return nullptr;
}

// The games column's top edge below the top of its panel, as the layout sets it.
constexpr float GAME_COLUMN_TOP = 10;

}  // namespace

void GameBoxLayer::onMemberAsigned() {
    _list = child<ListView>("create_panel/game_list");
    _list->setScrollBarEnabled(false);
    _buttonModel = LayoutTemplate(child("game_list/game_btn"));
    _ruleArea = child("create_panel/rule_node");
    _fullArea = _ruleArea->contentSize();
    _fullHeight = child("bg_img")->contentSize().height;
}

void GameBoxLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("back_btn", [this] { onClose(); });
    onClick("create_btn", [this] { onCreateBox(); });
}

// A window narrower than the dialog would cut the back button off.
void GameBoxLayer::onNodeLoaded() {
    const float overflow = child("bg_img")->contentSize().width - theDirector->visibleSize().width;
    if (overflow > 0) {
        Node* back = child("back_btn");
        back->setPositionX(back->position().x - overflow / 2);
    }
    reloadGameList();
}

void GameBoxLayer::registEvent() {
    listen(HallEventType::EVENT_GAMEBOX_TIP_UPDATE, [this] { updateTipText(); });
}

void GameBoxLayer::setGameList(std::vector<int> gameIds) {
    _games = std::move(gameIds);
    reloadGameList();
}

void GameBoxLayer::reloadGameList() {
    _list->removeAllItems();
    std::vector<int> games = _games;
    if (games.empty()) games.assign(std::begin(GameBoxGameList::vaildGame), std::end(GameBoxGameList::vaildGame));
    for (const int gameId : games) {
        auto* button = static_cast<Button*>(_buttonModel.make());
        button->setTag(gameId);
        paintButton(button, gameId, false);
        onClick(button, [this, gameId] { onGameBtnClick(gameId); });
        _list->addItem(button);
    }
    _selected.reset();
    if (!games.empty()) onGameBtnClick(games.front());
}

Button* GameBoxLayer::buttonOf(int gameId) const {
    for (Node* item : _list->items())
        if (item->tag() == gameId) return static_cast<Button*>(item);
    return nullptr;
}

// A game with a name shows it as the title; the others show their picture.
void GameBoxLayer::paintButton(Button* button, int gameId, bool selected) {
    const char* name = nameOf(gameId);
    TextStyle style = button->titleStyle();
    style.color = selected ? TITLE_SELECTED : TITLE_NORMAL;
    button->setTitleStyle(style);
    button->setDisabledTitleColors(style.color, std::nullopt);
    button->setTitle(name ? name : "");
    auto* picture = seek<ImageView>(button, "game_img");
    picture->setVisible(name == nullptr);
    if (!name) picture->setPicture(format(BUTTON_PICTURE, gameId, selected ? SELECTED : NORMAL));
    button->setEnabled(!selected);
}

void GameBoxLayer::onGameBtnClick(int gameId) {
    if (_selected == gameId) return;
    if (_selected)
        if (Button* previous = buttonOf(*_selected)) paintButton(previous, *_selected, false);
    if (Button* tapped = buttonOf(gameId)) paintButton(tapped, gameId, true);
    _selected = gameId;
    showGameRuleLayer(gameId);
}

void GameBoxLayer::showGameRuleLayer(int gameId) {
    if (GameBoxRuleLayer* shown = _current.get()) shown->setVisible(false);
    _current = nullptr;
    if (const auto built = _pages.find(gameId); built != _pages.end() && built->second) {
        _current = built->second;
        built->second->setVisible(true);
        fitRuleArea();
        return updateTipText();
    }
    GameBoxRuleLayer* page = GameBoxRuleLayer::create(gameId);
    if (page) {
        _current = page;
        _pages[gameId] = page;
        _ruleArea->addChild(page);
    }
    fitRuleArea();
    updateTipText();
}

// The dialog is as tall as the page shown, so that a page of a few rules stands in a shorter dialog; a game without
// a page keeps the whole area, empty.
void GameBoxLayer::fitRuleArea() {
    const GameBoxRuleLayer* page = _current.get();
    const float height = page ? std::min(page->pageHeight(), _fullArea.height) : _fullArea.height;
    Node* dialog = child("bg_img");
    dialog->setContentSize({dialog->contentSize().width, _fullHeight - (_fullArea.height - height)});
    _ruleArea->setContentSize({_fullArea.width, height});
    fitGameColumn();
}

// The games column, and its frame, end under the last game rather than at the foot of the dialog; a column of more
// games than it can hold keeps its whole height and scrolls.
void GameBoxLayer::fitGameColumn() {
    ListView* list = _list.get();
    if (!list || list->items().empty()) return;
    float games = 2 * list->padding() + list->gap() * static_cast<float>(list->items().size() - 1);
    for (const Node* item : list->items()) games += item->boundingBox().size().height;
    Node* frame = child("create_panel/game_list_bg");
    for (Node* node : {static_cast<Node*>(list), frame}) {
        const Size size = node->contentSize();
        if (games >= size.height) continue;
        const float top = node->parent()->contentSize().height - GAME_COLUMN_TOP;
        node->setContentSize({size.width, games});
        node->setPositionY(top - (1 - node->anchorPoint().y) * games);
    }
}

void GameBoxLayer::updateTipText() {
    const GameBoxRuleLayer* page = _current.get();
    setText("create_panel/tip_text", page ? page->getTipText().value_or("") : "");
}

void GameBoxLayer::onCreateBox() {
    if (!_selected) return;
    thePlazaController->setSelectGameId(*_selected);
    // The page is asked for its record when the request goes, so that one sent after a download has the choices shown
    // then.
    theQxClientLogic->whenGameReady(*_selected, {this, [this] { sendCreateRequest(); }});
}

void GameBoxLayer::sendCreateRequest() {
    GameBoxRuleLayer* page = _current.get();
    const auto info = page ? page->getCreateBoxInfo() : std::nullopt;
    if (!info || !_selected) return;
    thePlazaController->tryCreateGameBox(*_selected, info->boxRound, info->baseScore, info->options, info->duration,
                                         info->payRule, info->reqChairCount.value_or(0),
                                         info->reqCanStart.value_or(false), info->categoryId.value_or(0));
}

}  // namespace qx
