// The timed moments of a hand: the deal, the wild-card reveal, the exchange of seats that the bright card causes,
// the voice and effect of each play, the few-cards warning, the doubling result, the fee and the bomb badge.
#include "base/Random.h"
#include "dravelune/views/ConstDef.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameLayer.h"
#include "dravelune/views/GameScene.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/TableTexts.h"
#include "dravelune/views/TableZones.h"
#include "dravelune/views/hand/CardClearUpManage.h"
#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "host/room/GameUser.h"

namespace qx::game {

namespace {

constexpr double DEAL_STEP = 0.05;
// Both reveal layouts share this order, so the glow, which is added second, draws over the turning
// card.
constexpr int Z_REVEAL = 36;
constexpr double REVEAL_SECONDS = 2.5;
constexpr double REVEAL_MOVE = 0.3;
constexpr double EXCHANGE_SECONDS = 1.5;
constexpr double ANIMATION_DELAY = 0.1;
constexpr double FEW_CARDS_DELAY = 0.8;
constexpr double DOUBLE_SHOWN = 1.5;
constexpr int THREE_KING_LINE = 6;
constexpr int FOUR_KING_LINE = 13;
// The test against it is strict, so the falling stone starts at level 4.
constexpr int FALLING_STONE_LEVEL = 3;
constexpr int FOLLOW_VOICES = 3;
constexpr float BOMB_BADGE_IN = 200;
constexpr float BOMB_BADGE_REST = 300;
constexpr float BOMB_BADGE_Y = 380;
constexpr const char* TURNING = "dravelune/animation/rand_card/fanpai-zuizhong.csb";
constexpr const char* GLOW = "dravelune/animation/rand_card/guangxiao_zuizhong _0.csb";

// The byte becomes two lower-case hex digits with a leading zero, so 65 names card_41.png and 5
// names card_05.png.
std::string cardImage(CardByte card) { return format("card_{:02x}.png", card); }

// A bare rank as a card of a suit that follows from the rank.
CardByte rankCard(int rank) { return static_cast<CardByte>(rank + 16 * (rank % 4 + 1)); }

// The voice list's place of a logic value: ace 1, two 2, three to king themselves, the jokers 14 and 15.
int rankIndex(int logic) {
    // Two and ace are tested before the rest because their logic values are not their places in
    // the list. The jokers count on from the small one: it gives 14, and the value just above it
    // gives 15.
    if (logic == Card::LOGIC_TWO) return 2;
    if (logic == Card::LOGIC_ACE) return 1;
    if (logic >= Card::LOGIC_SMALL_JOKER) return logic - Card::LOGIC_SMALL_JOKER + 14;
    return logic;
}

}  // namespace

// Starts the deal on an emptied hand, with touches off until afterDealHand() turns them on again.
// Sorting and the move animation are off too, so that each card simply joins the row in dealing
// order. _playSendCardsAni stays true until finishDeal().
void GameLayer::playSendCardsAni() {
    _playSendCardsAni = true;
    CardView* mine = _handCards[MY_VIEW];
    mine->clearCards();
    mine->setSortModel(false);
    mine->setMoveAnimationEnable(false);
    mine->setCardViewEnabled(false);
    dealNext(0);
}

// Deals one card a call and sets a timer for the next one. The hand is read afresh each time, so a
// hand that has become shorter ends the deal instead of being indexed past its end. With 27 cards,
// indexes 0 to 26 add a card and the call with 27 finishes, about 27 * 0.05 = 1.35 s after the
// first. An empty hand finishes at once.
void GameLayer::dealNext(std::size_t index) {
    const CardList hand = data().getMyHandCard();
    if (index >= hand.size()) {
        finishDeal();
        return;
    }
    _handCards[MY_VIEW]->addCard(hand[index]);
    for (ViewSeat view : OTHER_VIEWS)
        if (Node* image = _cardsImg[view].get()) {
            if (auto* count = seek<AtlasText>(image, "cards_count_atlas")) count->setText(format("{}", index + 1));
            // The partner's card image stays hidden while his cards may be seen.
            image->setVisible(!(view == PARTNER_VIEW && data().getCanSeeFriend()));
        }
    playGameEffect(GameSoundMgr::Effect::SENDCARDS);
    after(DEAL_STEP, [this, index] { dealNext(index + 1); });
}

// Ends the deal in one of two ways. When seats must be exchanged, the clock and afterDealHand()
// wait for finishExchange(); otherwise both happen here. With doubling in play no clock is started
// from here. The bomb badge comes in both cases and does not wait for the exchange.
void GameLayer::finishDeal() {
    _playSendCardsAni = false;
    if (data().needExchange()) {
        showExchange();
    } else {
        GameClient* client = data().getClient();
        if (client && !client->GetPlayWithDouble()) startOutCardTimer(client->GetOutCardTime(), data().curView());
        afterDealHand();
    }
    onShowBombCount(true, GameLogic::getCardsBombCount(data().getMyHandCard()));
}

// Turns the dealt cards into a hand that can be played. The data is sorted and the groups are
// reset before the redraw, so that the view shows the final order and no group of an earlier hand.
// The dealing flag may be down already, as startOutCardTimer() clears it too.
void GameLayer::afterDealHand() {
    CardView* mine = _handCards[MY_VIEW];
    mine->setCardViewEnabled(true);
    mine->setShowBombImg(true);
    data().sortHandCard();
    if (theCardClearUpManage) theCardClearUpManage->reset();
    updateHandCards(MY_VIEW);
    data().setIsPlaySendCardsAni(false);
}

// Shows the wild card in the middle of the table, flies it to its resting place and then starts
// the deal. The turning card loops until the glow's frame event removes it. The glow stands for
// 2.5 s and moves for 0.3 s, so the first card is dealt about 2.8 s after the start.
void GameLayer::playLaiziAni() {
    const Vec2 centre = theDirector->center();
    Layout* turning = loadLayout(TURNING);
    Layout* glow = loadLayout(GLOW);
    // The deal hangs on the end of this reveal, so when a layout fails to load the wild card is
    // shown directly and the deal starts without the animation.
    if (!turning || !glow) {
        showLaizi(data().getClient() ? data().getClient()->GetBaiDaCard() : 0);
        playSendCardsAni();
        return;
    }
    turning->setPosition(centre);
    glow->setPosition(centre);
    addChild(turning, Z_REVEAL);
    addChild(glow, Z_REVEAL);
    turning->loop();
    const int rank = data().getClient() ? data().getClient()->GetBaiDaCard() : 0;
    // The picture is set before play() starts the glow. A rank of 5 gives the byte 5 + 16 * (5 % 4
    // + 1) = 37, which is card_25.png.
    if (auto* card = seek<ImageView>(glow, "card_41_2"))
        card->setPicture("dravelune/images/card-20102/" + cardImage(rankCard(rank)));
    // Both nodes are held weakly, because either may have been removed by the time its callback
    // runs.
    Weak<Layout> turningHandle = turning;
    glow->onFrameEvent("event_show", {this, [turningHandle] {
                                          if (Layout* node = turningHandle.get()) node->removeFromParent();
                                      }});
    glow->play();
    playGameEffect(GameSoundMgr::Effect::LAIZI);
    Weak<Layout> glowHandle = glow;
    after(REVEAL_SECONDS, [this, glowHandle, rank] {
        Layout* node = glowHandle.get();
        // The resting place has another parent than the glow, so its position goes through world
        // space into this layer's. It is worked out only now, after the wait, and so follows a
        // layout that changed meanwhile.
        const Vec2 target = convertToNodeSpace(_laiziImg->parent()->convertToWorldSpace(_laiziImg->position()));
        const auto land = [this, glowHandle, rank] {
            showLaizi(rank);
            playSendCardsAni();
            if (Layout* done = glowHandle.get()) done->removeFromParent();
        };
        // Without the glow there is nothing to move, but the deal must still start, so the landing
        // step runs directly.
        if (!node) {
            land();
            return;
        }
        node->runAction(act::sequence({act::moveTo(REVEAL_MOVE, target), act::call(this, land)}));
    });
}

void GameLayer::showLaizi(int rank) {
    // A rank of 0, which the callers pass when there is no client, leaves the image as it was.
    if (rank <= 0) return;
    if (auto* image = dynamic_cast<ImageView*>(_laiziImg))
        image->setPicture("dravelune/images/card-new/" + cardImage(rankCard(rank)));
    _laiziImg->setVisible(true);
}

// Lays the bright card before the seats that hold it, posts the tip and leaves both standing for
// 1.5 s. When one seat holds both, it gets the card twice.
void GameLayer::showExchange() {
    GameClient* client = data().getClient();
    const ViewSeat one = data().oneBrightCardView();
    const ViewSeat two = data().twoBrightCardView();
    const CardByte bright = client ? client->GetBrightCard() : 0;
    _outCards[one]->addCard(bright);
    _outCards[two]->addCard(bright);
    // The names must be read now, since finishExchange() resets the user data. The last flag
    // compares the parity of the views: 1 and 3 give true, 1 and 2 give false, and one seat
    // holding both gives true as well.
    postEvent(GameEvents::EVENT_SHOW_TIP,
              TableTexts::brightCardsWords(data().getSeatUser(one).nickName, data().getSeatUser(two).nickName,
                                           one == two, number(one) % 2 == number(two) % 2));
    // The two views are captured by value, so the cards are cleared from the places where they
    // were laid, whatever the data says by then.
    after(EXCHANGE_SECONDS, [this, one, two] {
        clearOutCards(one);
        clearOutCards(two);
        finishExchange();
    });
}

// The data is reset before the event goes out, so that its listeners read the new seating. The
// clock comes last, when curView() is asked after the reset; finishDeal() leaves it to this
// method.
void GameLayer::finishExchange() {
    data().resetGameUserData();
    data().resetUserFrame();
    postEvent(GameEvents::EVENT_UPDATE_ALL_USER);
    afterDealHand();
    GameClient* client = data().getClient();
    if (client && !client->GetPlayWithDouble()) startOutCardTimer(client->GetOutCardTime(), data().curView());
}

// Picks a voice and, for some types, an effect for a play. Types without a case leave both empty,
// and without a client or a user nothing is heard or shown.
void GameLayer::playCardTypeAni(ViewSeat view, CardType type) {
    GameClient* client = data().getClient();
    const GameUser* user = data().getGameUser(view);
    if (!client || !user) return;
    const int gender = user->GetGender();
    using V = GameSoundMgr::Voice;
    const int index = rankIndex(client->GetTurnWinKeyCard());
    std::string voice;
    std::optional<PlayAniRequest> effect;
    switch (type) {
    case CARD_TYPE_THREE_KING:
        voice = GameSoundMgr::getVoice(V::THREE_KING, gender);
        // The joker bombs have a fixed line; an ordinary bomb takes its line from the client.
        effect = ZhadanAni{view, THREE_KING_LINE};
        break;
    case CARD_TYPE_FOUR_KING:
        voice = GameSoundMgr::getVoice(V::FOUR_KING, gender);
        effect = ZhadanAni{view, FOUR_KING_LINE};
        break;
    case CARD_TYPE_BOMB:
        voice = GameSoundMgr::getVoice(V::BOMB, gender);
        effect = ZhadanAni{view, client->GetTurnWinBombLine()};
        break;
    case CARD_TYPE_LINK:
        voice = GameSoundMgr::getVoice(V::LINK, gender);
        effect = ShunziAni{view};
        break;
    case CARD_TYPE_DOUBLE_LINK:
        voice = GameSoundMgr::getVoice(V::DOUBLE_LINK, gender);
        effect = LianduiAni{view};
        break;
    case CARD_TYPE_THREE_LINK:
        voice = GameSoundMgr::getVoice(V::THREE_LINK, gender);
        effect = SanshunAni{view};
        break;
    // The place counts from 1 and the arrays from 0, hence the - 1: a two uses entry 1 and a small
    // joker entry 13. The clamp keeps an odd key card inside the array. Threes stop at 13, as
    // there are no entries for jokers.
    case CARD_TYPE_SINGLE: voice = GameSoundMgr::getVoice(V::SINGLE[std::clamp(index, 1, 15) - 1], gender); break;
    case CARD_TYPE_PAIRS: voice = GameSoundMgr::getVoice(V::PAIRS[std::clamp(index, 1, 15) - 1], gender); break;
    case CARD_TYPE_THREE: voice = GameSoundMgr::getVoice(V::THREE[std::clamp(index, 1, 13) - 1], gender); break;
    default: break;
    }
    // A play that is neither a bomb nor the first one speaks a follow voice in place of its own,
    // but keeps its effect. _followIdx runs 1, 2, 3 and back to 1, since 3 % 3 + 1 = 1.
    if (!isBombKind(type) && type != CARD_TYPE_NULL && !data().isFirstOut()) {
        voice = GameSoundMgr::getVoice(V::FOLLOW[_followIdx - 1], gender);
        _followIdx = _followIdx % FOLLOW_VOICES + 1;
    }
    if (!voice.empty()) playGameVoice(voice);
    if (!effect) return;
    const AristocratInfo vip = data().getUserAristocratic(client->viewToChairReal(view));
    // Only a bomb's effect is exchanged for the falling stone, and a frozen title does not count
    // whatever its level. The view and the line carry over.
    if (const auto* bomb = std::get_if<ZhadanAni>(&*effect); bomb && vip.level > FALLING_STONE_LEVEL && !vip.isFrozen)
        effect = FallingStoneAni{bomb->view, bomb->bombLine};
    after(ANIMATION_DELAY, [effect] { postEvent(GameEvents::EVENT_PLAY_ANI, *effect); });
}

// Warns that a seat has few cards left. The light and the count image come at once and only for
// other seats; the notice and the voice follow 0.8 s later for any seat.
void GameLayer::playLittleCards(ViewSeat view) {
    if (view != MY_VIEW) {
        playCardslightAni(view);
        setCountImage(view, true);
    }
    after(FEW_CARDS_DELAY, [this, view] {
        // The user is looked up again after the delay, because the seat may have emptied
        // meanwhile.
        const GameUser* user = data().getGameUser(view);
        if (!user) return;
        postEvent(GameEvents::EVENT_SHOW_LITTLEFONT, view);
        playGameVoice(GameSoundMgr::getVoice(GameSoundMgr::Voice::LITTLE_CARD, user->GetGender()));
        // The flag is raised before the event is posted, so a further warning does not announce
        // the change of stage again while it stands.
        if (!data().isStageChanged()) {
            data().setStageChanged();
            postEvent(GameEvents::EVENT_STAGE_CHANGE);
        }
    });
}

void GameLayer::playCardslightAni(ViewSeat view) {
    Node* light = _cardsLight[view].get();
    if (!light) return;
    // A second warning must not stack another loop on the first one. One round takes 0.4 + 1 + 0.4
    // + 1 = 2.8 s.
    light->stopAllActions();
    light->setVisible(true);
    light->runAction(act::forever(act::sequence({act::delay(0.4), act::fadeIn(1), act::delay(0.4), act::fadeOut(1)})));
}

void GameLayer::stopCardslightAni(ViewSeat view) {
    Node* light = _cardsLight[view].get();
    if (!light) return;
    light->stopAllActions();
    light->setVisible(false);
}

void GameLayer::onGameEventDoubleTimesResult() {
    GameClient* client = data().getClient();
    if (!client) return;
    static constexpr const char* IMAGES[] = {"dravelune/images/game/tip_nodouble.png",
                                             "dravelune/images/game/tip_double.png",
                                             "dravelune/images/game/tip_double_super.png"};
    for (ViewSeat view : ALL_VIEWS) {
        const auto choice = static_cast<std::size_t>(client->getUserDoubleTimesResult(client->viewToChair(view)));
        // Choices 0 and 1 pick the first two pictures; anything higher falls back to the third, so
        // the array is never read past its end.
        if (auto* image = dynamic_cast<ImageView*>(_doubleImages[view]))
            image->setPicture(IMAGES[std::min<std::size_t>(choice, 2)]);
        _doubleImages[view]->setVisible(true);
    }
    after(DOUBLE_SHOWN, [this] {
        for (ViewSeat view : ALL_VIEWS) _doubleImages[view]->setVisible(false);
    });
}

void GameLayer::showTableCost() {
    GameClient* client = data().getClient();
    const Amount fee = client ? client->GetTaxValue() : 0;
    // The flag is raised only after these tests pass, so a call that comes before the fee is known
    // does not use up the one showing.
    if (data().getScoreType() != ScoreType::WEALTH || _bTabCost || fee <= 0) return;
    _bTabCost = true;
    if (auto* label = seek<Text>(_tableCost, "lab_cost")) label->setText(text::fill(TableTexts::TABLE_COST, fee));
    _tableCost->setOpacity(0);
    _tableCost->setVisible(true);
    // settleFeltMark() reads visibility, so it must follow setVisible() here and hide() at the end
    // of the sequence. The notice stays visible for 0.2 + 0.2 + 2 + 0.3 = 2.7 s.
    settleFeltMark();
    _tableCost->runAction(act::sequence({act::delay(0.2), act::fadeIn(0.2), act::delay(2), act::fadeOut(0.3),
                                         act::hide(), act::call(this, [this] { settleFeltMark(); })}));
}

// Visibility decides, not opacity: the fee counts as resting from the moment it is set visible,
// even while still fully transparent.
bool GameLayer::isNoticeResting() const { return _bombCount->isVisible() || _tableCost->isVisible(); }

void GameLayer::settleFeltMark() {
    if (auto* scene = dynamic_cast<GameScene*>(parent())) scene->coverFeltMark(this, isNoticeResting());
}

void GameLayer::onShowBombCount(bool show, int count) {
    // A slide still under way from an earlier call is stopped first, or its later steps would show
    // or hide the badge at the wrong time.
    _bombCount->stopAllActions();
    if (!show) {
        _bombCount->setVisible(false);
        settleFeltMark();
        return;
    }
    if (count == 0) return;
    _bombCount->setVisible(false);
    const std::string frame = format("dravelune/images/bombCount/bomb_{}.png", count);
    // The badge appears 0.45 s after this: a 0.2 s wait, then a 0.25 s move to the start, made
    // while hidden.
    _bombCount->runAction(act::sequence({act::delay(0.2), act::call(this, [this, frame] { slideBombCountIn(frame); })}));
}

// It comes in from just past the window's right edge to rest 300 short of it, at the height of the table's middle,
// in its own time: a tip rising meanwhile rests higher, over it.
void GameLayer::slideBombCountIn(const std::string& frame) {
    const float width = theDirector->visibleSize().width;
    Node* holder = _bombCount->parent();
    // The points are given in window coordinates and converted, as moveTo works in the holder's.
    // In a window 1280 wide the badge goes from x = 1480 to x = 980.
    const Vec2 start = holder->convertToNodeSpace({width + BOMB_BADGE_IN, BOMB_BADGE_Y});
    const Vec2 rest = holder->convertToNodeSpace({width - BOMB_BADGE_REST, BOMB_BADGE_Y});
    _bombCount->runAction(act::sequence({
        act::moveTo(0.25, start),
        act::call(this,
                  [this, frame] {
                      if (auto* image = dynamic_cast<ImageView*>(_bombCount)) image->setPicture(frame);
                      _bombCount->setVisible(true);
                      settleFeltMark();
                  }),
        act::moveTo(0.25, rest),
        act::delay(1.5),
        act::hide(),
        act::call(this, [this] { settleFeltMark(); }),
    }));
}

// Lays the cards that the other seats still hold where their plays stood. A seat may have a count
// without known cards; its last play is then cleared and nothing is laid.
void GameLayer::showLoseHandcards() {
    for (ViewSeat view : OTHER_VIEWS) {
        if (data().handCardsCount(view) <= 0) continue;
        const HandCards& left = data().handCards(view);
        clearOutCards(view);
        if (countCards(left) > 0) _outCards[view]->setCards(flatCards(left));
    }
}

}  // namespace qx::game
