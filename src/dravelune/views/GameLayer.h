// The play area of the table: the player's hand, the others' cards, the played cards, the pass, hint and play
// buttons, the turn clock, and the deal, the reveals and the notices of a hand.
#pragma once

#include "dravelune/views/TableRecords.h"
#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/hand/CardView.h"
#include "hall/ui/base/QxBaseLayer.h"

#include <optional>
#include <set>

namespace qx {
class Button;
class Text;
}  // namespace qx

namespace qx::game {

class ClockNode;
class GameData;

class GameLayer : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/game_layer.csb";
    static constexpr const char* CARD_ATLAS = "dravelune/images/card.png";
    static constexpr int MAX_GROUPS = 5;

    GameLayer() : QxBaseLayer(RESOURCE_FILENAME) {}

    void setMyselfCardImg(const SeatCardImages& seats);

    // For the views and the tests.
    CardView* handView(ViewSeat view) const { return _handCards[view]; }
    CardView* outView(ViewSeat view) const { return _outCards[view]; }
    ClockNode* clock() const { return _clock; }
    // The table's cost and the count of the hand's bombs are notices of the tips zone, which hold it one at a time
    // with the tips: a tip that comes sends them away.
    // The count of the hand's bombs or the table fee stands in the middle of the table.
    bool isNoticeResting() const;

    // The turn clock. GameLayerClock.cpp.
    void startOutCardTimer(int seconds, ViewSeat view);
    // The 15 s clock that a play or pass reaction starts for the seat to move when it fails part-way.
    void startFallbackClock(ViewSeat view);
    void stopOutCardTimer();
    void onUserOutTime(int seconds);
    void autoOutCard();
    static int getOutCardTime(int seconds, bool haveResult, ViewSeat view);

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onScreenResized() override;
    void buildCardViews();
    void addCardsHelper();
    // My hand's size and width for its sort and the window.
    void fitMyHand();
    void fitOthersPlays();

    // Reactions to the table's events.
    void onDataInitComplete();
    void onFrameInitComplete();
    void onGameStart();
    void onGameShuffle();
    void onOutCard(ViewSeat view, CardType type, const CardList& cards, bool end, bool warning);
    void playOutCard(ViewSeat view, CardType type, bool warning);
    void onPass(ViewSeat passed, ViewSeat next);
    void playPass(ViewSeat passed);
    void clearTrick();
    void onTuoGuan(ViewSeat view, bool on);
    void onUpdateFriendCards();
    void onGameEnd();
    void onUpdateRank(ViewSeat view);
    void clearView();
    void veilUnderBlast(Vec2 centre, float radius, double seconds);
    void veilMarks();

    // Drawing.
    void updateOpPos();
    void updateHandCards(ViewSeat view);
    void showPartnerInMyHand(ViewSeat from);
    void updateHandCardsCount(ViewSeat view);
    void updateOutCards(ViewSeat view);
    void updatePass(ViewSeat view);
    void clearOutCards(ViewSeat view);
    void raiseSeat(ViewSeat view);
    void setCountImage(ViewSeat view, bool warning);
    void setUserPokerFrame(ViewSeat view, std::optional<int> frameId);
    void applyPokerFrames(bool withMine);
    void greyOtherPlays(ViewSeat view);

    // The action panel.
    void showOpPanel(bool on);
    void shareUnderActions();
    void setOutBtnEnabled();
    void onPassButton();
    void onTipButton();
    void onOutButton();
    void leaveAutoPlay();
    bool onAutoPlay() const;
    bool inPlay() const;
    void clockSeatToMove(ViewSeat view);
    void placeClock(ViewSeat view);

    // The hand's effects. GameLayerAnimations.cpp.
    void playSendCardsAni();
    void dealNext(std::size_t index);
    void finishDeal();
    void playLaiziAni();
    void showLaizi(int rank);
    void showExchange();
    void finishExchange();
    void afterDealHand();
    void playCardTypeAni(ViewSeat view, CardType type);
    void playLittleCards(ViewSeat view);
    void playCardslightAni(ViewSeat view);
    void stopCardslightAni(ViewSeat view);
    void onGameEventDoubleTimesResult();
    void showTableCost();
    void onShowBombCount(bool show, int count);
    void slideBombCountIn(const std::string& frame);
    void settleFeltMark();
    void showLoseHandcards();

    // Touches on the hand and the groups. GameLayerHand.cpp.
    void onBtnOutCardJudge(CardView* view, CardView::EventType type, std::optional<CardByte> card);
    void completeCombination(CardByte tapped);
    void onClickClearUp();
    void onClickRecover();
    void onSortChange();
    void updataClearupBtnEnable();

    GameData& data() const;

    PerView<Node*> _seatNodes{};
    PerView<Node*> _handLayouts{};
    PerView<Node*> _outLayouts{};
    PerView<Node*> _passImages{};
    PerView<Node*> _doubleImages{};
    PerView<CardView*> _handCards{};
    PerView<CardView*> _outCards{};
    PerView<Weak<Node>> _cardsImg;
    PerView<Weak<Node>> _cardsLight;
    Node* _opLayout = nullptr;
    Node* _noCardLayout = nullptr;
    Button* _passBtn = nullptr;
    Button* _tipBtn = nullptr;
    Button* _outBtn = nullptr;
    Node* _clockAnchor = nullptr;
    Node* _laiziImg = nullptr;
    Node* _friendCardLayout = nullptr;
    Node* _delegateCancelImg = nullptr;
    Node* _tableCost = nullptr;
    Node* _bombCount = nullptr;
    ClockNode* _clock = nullptr;
    // The bomb's blast that stands over the middle of the table, until that moment of the loop.
    struct Blast {
        Vec2 centre;
        float radius = 0;
        double until = 0;
    };
    std::optional<Blast> _blast;
    TimerId _blastWatch = TimerId::None;
    std::set<const Node*> _veiled;

    std::vector<int> _selectedCards;
    int _clearUpCount = 0;
    int _outcardLayoutZOrder = 0;
    int _followIdx = 1;
    bool _isOnActive = false;
    bool _playSendCardsAni = false;
    bool _bTabCost = false;
};

}  // namespace qx::game
