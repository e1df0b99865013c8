#include "dravelune/views/friend/FriendAchLayer.h"

#include "base/Text.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/models/GameCache.h"
#include "engine/Action.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "host/AppDelegateBase.h"
#include "host/ConfigStore.h"
#include "host/PlazaController.h"

#include <algorithm>
#include <tuple>

namespace qx::game {

namespace {

constexpr const char* DEFAULT_FACE = "images/Face/1-1.png";
constexpr const char* CELL_BG_LATER = "dravelune/images/box/cell_bg2.png";
constexpr const char* MEDAL = "dravelune/images/box/rank_{}.png";
constexpr int MEDALS = 3;
constexpr int ROUNDS_PER_ENTRY = 4;
constexpr std::uint8_t DIMMED = 150;

struct TabWidgets {
    FriendAchLayer::Tab tab;
    const char* button;
    const char* normal;
    const char* pressed;
    const char* page;
};
constexpr TabWidgets TABS[] = {{FriendAchLayer::kAchLayer, "btnAch", "img_ach_n", "img_ach_p", "node_ach"},
                               {FriendAchLayer::kRankLayer, "btnRank", "img_rank_n", "img_rank_p", "node_rank"},
                               {FriendAchLayer::kRuleLayer, "btnRule", "img_rule_n", "img_rule_p", "node_rule"}};

void setLabel(Node* root, std::string_view name, std::string_view words) { seek<Text>(root, name)->setText(words); }

std::string faceOf(const std::string& customFace, int faceId) {
    return theAppDelegateBase ? theAppDelegateBase->loadFace(customFace, faceId) : DEFAULT_FACE;
}

}  // namespace

std::vector<FriendAchLayer::Binding> FriendAchLayer::RESOURCE_BINDING() {
    return {{"labelRoomId", "rlabel_roomid"},
            {"labelDeal", "rlabel_deal"},
            {"labelRascal", "rlabel_rascal"},
            {"labelRound", "rlabel_round"},
            {"labelBaseScore", "rlabel_baseScore"},
            {"btnAch", "btn_ach", &FriendAchLayer::onClickAch},
            {"btnRank", "btn_rank", &FriendAchLayer::onClickRank},
            {"btnRule", "btn_rule", &FriendAchLayer::onClickRule},
            {"btnAgain", "btn_again", &FriendAchLayer::onClickAgain},
            {"btnShare", "Btn_share", &FriendAchLayer::onClickShare},
            {"btnClose", "btn_close", &FriendAchLayer::onClickClose},
            {"listAch", "list_ach"},
            {"listRank", "list_rank"}};
}

void FriendAchLayer::Events() {
    addEvent(GameEvents::EVENT_REINIT, this, [this] { updateLayer(); });
    // The room's dealing comes with the table's equipment, just after the table itself.
    addEvent(GameEvents::GAME_EVENT_ALL_USE_TOOL, this, [this] { updateRuleLayer(); });
}

void FriendAchLayer::init() {
    setName("FriendAchLayer");
    _fullHeight = csNode->contentSize().height;
    _fullPage = seek(csNode, "node_rule")->contentSize().height;
    for (auto [list, row, fit] :
         {std::tuple{"listAch", &_achRow, &_achFit}, std::tuple{"listRank", &_rankRow, &_rankFit}})
        if (auto* view = dynamic_cast<ListView*>(field(list))) {
            *row = LayoutTemplate(view->item(0));
            *fit = RowsFit(csNode, view);
            view->removeAllItems();
        }
    if (auto* background = seek<Widget>(csLayer, "touch_layout")) background->onClick({this, [this] { touchClose(); }});
    updateLayer();
    if (userdata == RESULT && GameCache::isFriendComplete()) {
        // The room's last screen: it stays until the player leaves the ended room.
        setState(kRankLayer);
    } else if (userdata == RESULT) {
        setState(kAchLayer);
        runAction(act::sequence({act::delay(CLOSE_DELAY), act::call(this, [this] { Close(); })}));
    } else {
        setState(userdata == DISMISS ? kRankLayer : kRuleLayer);
    }
}

std::string FriendAchLayer::roundText(int rounds) {
    // The table's entries are 4, 8 and 12 rounds, and a box that has not said its count yet reads as the first. Any
    // other count says itself, so that a room of one round never reads as four.
    if (rounds == 0) return theGameConfigMgr->text("FRIENDROOM_ROUND", 1);
    const std::string entry = rounds >= ROUNDS_PER_ENTRY && rounds % ROUNDS_PER_ENTRY == 0
                                  ? theGameConfigMgr->text("FRIENDROOM_ROUND", rounds / ROUNDS_PER_ENTRY)
                                  : std::string();
    return entry.empty() ? format("{}局", rounds) : entry;
}

void FriendAchLayer::updateRuleLayer() {
    const int rounds = theGameData ? theGameData->getBoxRound() : 0;
    setLabel(csNode, "rlabel_roomid", std::to_string(thePlazaController->getBoxId()));
    setLabel(csNode, "rlabel_deal", theGameConfigMgr->text("FRIENDROOM_DEAL", GameCache::getCardDeal()));
    setLabel(csNode, "rlabel_rascal", theGameConfigMgr->text("FRIENDROOM_RASCAL", GameCache::getCardRasCal()));
    setLabel(csNode, "rlabel_round", roundText(rounds));
    setLabel(csNode, "rlabel_baseScore", std::to_string(GameCache::getBaseScore()));
}

void FriendAchLayer::updateLayer() {
    updateRuleLayer();
    const bool complete = GameCache::isFriendComplete();
    const bool sharing = theConfigStore->GetBoolConfig(CONFIG_BOOL_SHOW_APP_SHARE);
    Widget* again = field("btnAgain");
    Widget* share = field("btnShare");
    if (again) again->setVisible(userdata == DISMISS || (userdata == RESULT && complete));
    if (share) share->setVisible(ending() && sharing);
    if (again && ending() && !sharing) again->setPositionX(LONE_AGAIN_X);
    fillRecords();
    fillRanking();
    fitPanel();
}

// A seat without a face, or a round without that seat's score, shows the default face, no name and 0.
void FriendAchLayer::fillRecords() {
    auto* list = dynamic_cast<ListView*>(field("listAch"));
    if (!list || !_achRow) return;
    list->removeAllItems();
    int index = 0;
    for (const RoundScoreItem& round : GameCache::getAchList()) {
        Node* row = list->addItem(_achRow.make());
        setLabel(row, "lable_ach", std::to_string(++index));
        for (ViewSeat view : ALL_VIEWS) {
            auto* head = seek<ImageView>(row, format("img_head{}", static_cast<int>(view)));
            const UserData& seat = theGameData->getSeatUser(view);
            const bool known = seat.gameUser && round.score[view].has_value();
            head->setPicture(known ? faceOf(seat.customFace, seat.faceId) : DEFAULT_FACE);
            setLabel(head, "lable_name", known ? round.nickName[view] : "");
            setLabel(head, "lable_score", known ? std::to_string(*round.score[view]) : "0");
        }
    }
}

void FriendAchLayer::fillRanking() {
    auto* list = dynamic_cast<ListView*>(field("listRank"));
    if (!list || !_rankRow) return;
    list->removeAllItems();
    int index = 0;
    for (const ScoreRankItem& item : GameCache::getUserScoreRank()) {
        Node* row = list->addItem(_rankRow.make());
        ++index;
        if (index >= MEDALS) seek<ImageView>(row, "cell_bg")->setPicture(CELL_BG_LATER);
        const bool medal = index <= MEDALS;
        auto* rank = seek<ImageView>(row, "img_rank");
        rank->setVisible(medal);
        if (medal) rank->setPicture(format(MEDAL, index));
        seek(row, "lable_rank")->setVisible(!medal);
        setLabel(row, "lable_rank", std::to_string(index));
        auto* head = seek<ImageView>(row, "img_head");
        head->setPicture(faceOf(item.customFace, item.faceId));
        setLabel(head, "lable_name", item.nicName);
        setLabel(head, "label_round", std::to_string(item.maxRound));
        seek(row, "img_master")->setVisible(item.isOwner);
        setLabel(row, "label_win", std::to_string(item.wincount));
        setLabel(row, "label_total", std::to_string(item.score));
    }
}

void FriendAchLayer::setState(Tab tab) {
    _tab = tab;
    for (const TabWidgets& each : TABS) {
        const bool chosen = each.tab == tab;
        seek(csNode, each.page)->setVisible(chosen);
        if (Widget* button = field(each.button)) {
            button->setOpacity(chosen ? 255 : DIMMED);
            seek(button, each.normal)->setVisible(!chosen);
            seek(button, each.pressed)->setVisible(chosen);
        }
    }
    fitPanel();
}

void FriendAchLayer::chooseTab(Tab tab) {
    _top = csNode->worldBox().top();
    setState(tab);
}

// The panel is as tall as the page shown needs, so that one round is not a row in an empty panel, and gives up the
// buttons' row where no button shows; the tabs and the pages hang from its top. It opens in the middle of the screen;
// once the player changes tabs its top stays under his finger and its foot follows the page, no lower than the whole
// panel's.
void FriendAchLayer::fitPanel() {
    const auto shown = [this](const char* name) {
        const Widget* button = field(name);
        return button && button->isVisible();
    };
    const float bottom = shown("btnAgain") || shown("btnShare") ? BUTTON_ROW : BARE_BOTTOM;
    for (const TabWidgets& each : TABS)
        if (auto* page = dynamic_cast<Placeable*>(seek(csNode, each.page))) {
            Placement placement = page->placement();
            placement.y.start = Length{.offset = bottom};
            page->setPlacement(placement);
        }
    const float height = pageHeight(_tab) - (BUTTON_ROW - bottom);
    const float middle = csNode->parent()->contentSize().height / 2;
    const float top = _top ? csNode->parent()->convertToNodeSpace({0, *_top}).y : middle + height / 2;
    const float foot = std::max(top - height, middle - _fullHeight / 2);
    csNode->setContentSize({csNode->contentSize().width, height});
    csNode->setPositionY(foot + height * csNode->anchorPoint().y);
}

// The panel's height for that page over the buttons' row; a record of no rounds yet keeps a row's room.
float FriendAchLayer::pageHeight(Tab tab) const {
    const auto rows = [this](const char* name) {
        const auto* list = dynamic_cast<const ListView*>(field(name));
        return std::max<std::size_t>(list ? list->items().size() : 0, 1);
    };
    switch (tab) {
    case kAchLayer: return _achFit.heightFor(rows("listAch"), _achRow.size().height);
    case kRankLayer: return _rankFit.heightFor(rows("listRank"), _rankRow.size().height);
    case kRuleLayer: break;
    }
    auto* column = seek<Stack>(csNode, "node_rule/rules_column");
    column->arrange();
    const float page = std::min(_fullPage, column->contentSize().height + 2 * RULES_MARGIN);
    return _fullHeight - _fullPage + page;
}

// The background closes a panel that is not the room's last screen.
void FriendAchLayer::touchClose() {
    const int rounds = theGameData ? theGameData->getBoxRound() : 0;
    if (rounds == 0 || (!GameCache::isFriendComplete() && userdata != DISMISS)) Close();
}

void FriendAchLayer::onClickClose() {
    if (userdata == DISMISS || (userdata == RESULT && GameCache::isFriendComplete())) {
        postEvent(GameEvents::E_EXIT_GAME);
        return;
    }
    Close();
}

// Sharing a picture of the panel is not offered; the again button gives way to the share.
void FriendAchLayer::onClickShare() {
    if (Widget* again = field("btnAgain")) again->setVisible(false);
}

void FriendAchLayer::Close() {
    if (ending()) {
        postEvent(GameEvents::EVENT_RESULT_CLOSE);
        if (theGameData) theGameData->resetClient();
    }
    removeFromParent();
}

}  // namespace qx::game
