// The hand and card views, the clocks and the play effects, each shown on the felt as a table would show them.
#include "dravelune/models/core/rules/GameLogic.h"
#include "dravelune/views/ConstDef.h"
#include "dravelune/views/animation/AnimationLayer.h"
#include "dravelune/views/clock/ClockAristocratNode.h"
#include "dravelune/views/hand/CardClearUpManage.h"
#include "dravelune/views/hand/CardView.h"
#include "dravelune/views/hand/CardViewEx.h"
#include "dravelune/views/hand/TouchLogic.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

using namespace game;

constexpr const char* ATLAS = "dravelune/images/card.png";
// A LaiZi hand with fives wild, sorted as the table sorts it.
const CardList HAND{0x5F, 0x5E, 0x35, 0x25, 0x12, 0x42, 0x11, 0x31, 0x4D, 0x2D, 0x3C, 0x1B, 0x4A, 0x2A,
                    0x39, 0x19, 0x48, 0x38, 0x47, 0x37, 0x27, 0x17, 0x46, 0x36, 0x24, 0x43, 0x13};

// The felt, and a table state of its own for the views to read while it is shown.
class Showcase : public Layer, public HandTableState {
public:
    explicit Showcase(bool stacked = false) : _stacked(stacked) {}

    bool isStackType() const override { return _stacked; }
    HandCards getMyhandCards() const override {
        if (_stacked) return GameLogic(GameMode::LaiZi, Card::VALUE_5).sortCardByStack(HAND);
        return HAND;
    }
    CardList getBaidaList() const override { return {0x15, 0x25, 0x35, 0x45, 0x5E, 0x5F}; }
    void getHintCards() override {}
    int getElapsedTime() const override { return 0; }
    ViewSeat getCurViewId() const override { return MY_VIEW; }
    int getFollowCardTime() const override { return 15; }

protected:
    void onCreate() override {
        auto* felt = add<ImageView>("theme/bg_table.png");
        felt->setPosition(theDirector->center());
        if (!theCardClearUpManage) _arrangement.emplace(theCardClearUpManage);
        if (!theConstDef) _anchors.emplace(theConstDef);
    }

private:
    bool _stacked;
    Alias<HandTableState> _name{theHandTableState, *this};
    std::optional<Installed<CardClearUpManage>> _arrangement;
    std::optional<Installed<ConstDef>> _anchors;
};

// Alone on the screen, as the table would be: what the scene under it shows, a dialog of its own too, is put away.
Showcase* showcase(bool stacked = false) {
    auto* shown = create<Showcase>(stacked);
    for (Node* other : theDirector->runningScene()->children()) other->setVisible(false);
    theDirector->runningScene()->addChild(shown, 1000);
    return shown;
}

// The player's hand as the table makes it, with two groups arranged.
CardView* playerHand(Node* parent) {
    theCardClearUpManage->reset();
    theCardClearUpManage->clearUp({9, 10});
    theCardClearUpManage->clearUp({3, 11, 12});
    auto* holder = parent->add<Node>();
    holder->setScale(0.95);
    holder->setPosition(theDirector->center().x, 100 + 8);
    CardView* view = CardView::createWithFile(ATLAS);
    view->setMoveAnimationEnable(false);
    view->setShowBombImg(true);
    view->setIsResize(true);
    view->setMaxWidth(theDirector->visibleSize().width - 150);
    holder->addChild(view);
    view->setCards(theCardClearUpManage->getMyHandCards());
    return view;
}

// A side seat's play grows from the seat's edge of the table, each row from the same side, as the table lays it.
constexpr Vec2 FROM_LEFT{0, 0};
constexpr Vec2 FROM_RIGHT{1, 0};
constexpr float SIDE_PLAY_WIDTH = 340;
constexpr float SIDE_ROW_STEP = 40;

CardView* played(Node* parent, Vec2 place, const CardList& cards, bool side, Vec2 anchor = {0.5f, 0.5f}) {
    CardView* view = CardView::createWithFile(ATLAS);
    view->setAnchorPoint(anchor);
    view->setIsHandView(false);
    view->setCardViewScale(0.65);
    view->setMaxHoriSpace(35);
    view->setMinHoriSpace(35);
    if (side) {
        view->setMaxWidth(SIDE_PLAY_WIDTH);
        view->setMinVertSpace(SIDE_ROW_STEP);
        view->setMaxVertSpace(SIDE_ROW_STEP);
    }
    view->setMoveAnimationEnable(false);
    view->setPosition(place);
    parent->addChild(view);
    // Squeezed across into its room, two rows at most, as the table fits a long play.
    if (side) view->setFitRoom(Size{SIDE_PLAY_WIDTH, view->cardOutline().height + SIDE_ROW_STEP}, true);
    view->setCards(cards);
    return view;
}

void handInRows(Driver&) {
    Showcase* table = showcase();
    CardView* hand = playerHand(table);
    hand->setCardsShootByCardTable({0x4D, 0x2D}, true);
    const Size screen = theDirector->visibleSize();
    played(table, {screen.width / 2, 420}, {0x3A, 0x1A, 0x29, 0x19, 0x48}, false)->setCardColor();
    // The side seats' plays keep clear of the middle one, nearer the edges on a narrow screen.
    const float side = std::min(260.0f, screen.width / 2 - 312);
    // Each ends where a card of its width does, as far from the middle as the plays before.
    CardView* right = played(table, {}, {0x43, 0x33, 0x23, 0x13, 0x35, 0x5E}, true, FROM_RIGHT);
    right->setPosition(screen.width - side + SIDE_PLAY_WIDTH / 2 - right->cardOutline().width / 2, 440);
    CardView* left =
        played(table, {}, {0x1C, 0x2C, 0x3B, 0x4B, 0x1A, 0x2A, 0x39, 0x49, 0x18, 0x28, 0x37}, true, FROM_LEFT);
    left->setPosition(side - SIDE_PLAY_WIDTH / 2 + left->cardOutline().width / 2, 440);
    auto* clock = table->add<ClockNode>();
    clock->setPosition(screen.width / 2, 290);
    clock->startClock(12);
}

void handInStacks(Driver&) {
    Showcase* table = showcase(true);
    CardView* hand = playerHand(table);
    hand->setCardViewEnabled(true);
    // A slide over the front cards of the aces and the eights.
    for (int index : {7, 15}) hand->selectCardsLinkWithStack(index);
    hand->flipCardsShootWithstack();
    hand->upspringWithStack();
    auto* vip = table->add<ClockAristocratNode>(15);
    vip->setPosition(theDirector->visibleSize().width / 2, 520);
}

void gridAndTouchTips(Driver&) {
    Showcase* table = showcase();
    auto* grid = table->add<CardViewEx>("dravelune/images/card/");
    grid->setPosition(theDirector->center().x, theDirector->center().y + 120);
    grid->setCards(HAND);
    // One touched card of each of three pairs completes the run of pairs, as a touch tip does.
    const CardList touched{0x4A, 0x39, 0x48, 0x37, 0x46, 0x1B};
    TouchLogic tips;
    tips.ClassifyCardChoose(HAND);
    grid->shootCards(tips.touchTipAll(HAND, touched));
    grid->setTouch(true);
}

// Effects posed at their height, four to a picture.
void effects(const std::vector<std::string>& files, const std::vector<float>& moments) {
    Showcase* table = showcase();
    const Size screen = theDirector->visibleSize();
    const bool alone = files.size() == 1;
    for (std::size_t i = 0; i < files.size(); ++i) {
        Layout* effect = AnimationLayer::loadAniRes(files[i]);
        effect->setScale(alone ? 1 : 0.5);
        effect->setPosition(alone ? screen.width / 2 : screen.width * (i % 2 ? 0.72f : 0.28f),
                            alone ? screen.height / 2 : screen.height * (i / 2 ? 0.27f : 0.7f));
        table->addChild(effect);
        effect->showAt(moments[i]);
    }
}

std::string blast(int line) {
    return std::string("dravelune/animation/cardType/") + AnimationLayer::bombFiles(line).bomb;
}

void bombs(int first) {
    std::vector<std::string> files;
    for (int line = first; line < first + 4; ++line) files.push_back(blast(line));
    effects(files, {0.5f, 0.5f, 0.5f, 0.5f});
}

// The worn table themes, four to a picture at half size, each in its own quarter, which shows as much of its felt as
// the table shows at this window shape, apart from its neighbours.
void themes(const std::vector<std::string>& ids) {
    constexpr float GAP = 4;
    Showcase* table = showcase();
    const Size screen = theDirector->visibleSize();
    const Size quarter{screen.width / 2, screen.height / 2};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto* frame = table->add<Node>();
        frame->setContentSize({quarter.width - 2 * GAP, quarter.height - 2 * GAP});
        frame->setClipsChildren(true);
        frame->setPosition(GAP + (i % 2 ? quarter.width : 0), GAP + (i / 2 ? 0 : quarter.height));
        Layout* theme = loadLayout("public/ui/theme/theme_" + ids[i] + ".csb");
        theme->setScale(0.5);
        theme->setPosition(-GAP, -GAP);
        frame->addChild(theme);
    }
}

}  // namespace

const Entries HAND_ENTRIES{
    {"TableThemes", "",
     [](Driver&) {
         themes({"2101", "2102", "2103", "2503"});
     },
     3},
    {"TableThemes2", "",
     [](Driver&) {
         themes({"2104", "2105", "2106"});
     },
     4},
    {"CardViewRows", "", handInRows},
    {"CardViewStacks", "", handInStacks},
    {"CardViewEx", "", gridAndTouchTips},
    {"EffectRuns", "",
     [](Driver&) {
         effects({"dravelune/animation/shunzi/shunzi.csb", "dravelune/animation/liandui/01liandui.csb",
                  "dravelune/animation/sanshun/02feiji.csb", "dravelune/animation/lizi/bombeffect.csb"},
                 {0.7f, 0.9f, 0.9f, 0.2f});
     }},
    {"EffectThrownBombs", "",
     [](Driver&) {
         effects({"dravelune/animation/cardType/09PaoZhang_1.csb", blast(4), blast(5), blast(6)},
                 {0.2f, 0.3f, 0.3f, 0.3f});
     }},
    {"EffectBombs7", "", [](Driver&) { bombs(7); }},
    {"EffectBombs11", "", [](Driver&) { bombs(11); }},
    {"EffectBombs15", "", [](Driver&) { bombs(15); }},
    {"EffectKingBomb", "",
     [](Driver&) {
         effects({blast(20), blast(0), "dravelune/animation/cardType/04FaShe.csb",
                  "dravelune/animation/cardType/05YouTong.csb"},
                 {0.5f, 0.7f, 0.2f, 0.2f});
     }},
    {"EffectMeteors", "", [](Driver&) { effects({"dravelune/animation/ani_meteoricSwarm/02YunShiQun.csb"}, {1.0f}); }},
};

}  // namespace qx::gallery
