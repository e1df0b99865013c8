#include "dravelune/views/GameLayer.h"

#include "dravelune/views/TableZones.h"

#include "base/Log.h"
#include "dravelune/views/ConstDef.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/TableServices.h"
#include "dravelune/views/TableZones.h"
#include "dravelune/views/clock/ClockAristocratNode.h"
#include "dravelune/views/clock/ClockNode.h"
#include "dravelune/views/hand/CardClearUpManage.h"
#include "dravelune/views/models/GameCache.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"

namespace qx::game {

namespace {

constexpr float MY_HAND_SCALE = 0.95f;
// A hand in stacks keeps its outer cards this far from either edge, clear of the tool buttons on the left and of the
// right seat where it steps down beside the hand.
constexpr float STACKED_HAND_MARGIN = 190;
constexpr float OTHER_HAND_SCALE = 0.7f;
// The hand keeps clear of the player's face at the left edge.
constexpr float MY_HAND_MARGIN = 240;
// However the hand is sorted, it is at most the screen's width less this.
constexpr float MY_HAND_LIMIT = 150;
constexpr float SIDE_WIDTH = 340;
constexpr float OUT_STEP = 35;
constexpr float OUT_ROW_STEP = 40;
// The others' plays share the table between the side badges, a third each with these gaps, above the player's own
// play and under the top seat's name: a long play squeezes its spacing or wraps rather than cover another.
constexpr float PLAYS_GAP = 12;
// The side seats' plays hang from a line a little over the top seat's first row, which comes down under his name
// plate, itself under the room's title: so they keep clear of the finishing places past the side seats' plates.
constexpr float SIDE_PLAYS_RISE = 8;
// The tips' banner has a soft edge of its own, so the plays may come closer to it.
constexpr float TIPS_GAP = 4;
// Between the band that says nothing beats the play before and the cover that cancels auto-play, side by side.
constexpr float UNDER_ACTIONS_GAP = 16;
constexpr int FIVE_CARDS = 5;
// What a bomb's blast reaches fades this fast, away as it stands and back as it goes; and where the marks are is
// looked at again at every frame.
constexpr double VEIL_FADE = 0.12;
constexpr double VEIL_LOOK = 1.0 / 30;
constexpr int VEIL_TAG = 915;

constexpr ViewSeat RIGHT_VIEW{2};
constexpr ViewSeat LEFT_VIEW{4};
// The side seats' plays grow from their edges of the table, the top seat's down from under his name.
constexpr Vec2 OUT_ANCHOR_RIGHT{1, 0};
constexpr Vec2 OUT_ANCHOR_LEFT{0, 0};
constexpr Vec2 OUT_ANCHOR_TOP{0.5, 0};
constexpr float OUT_SCALE = 0.65f;
constexpr const char* COUNT_IMAGE = "dravelune/images/game/pai_1.png";
constexpr const char* WARNING_COUNT_IMAGE = "dravelune/images/game/pai_2.png";

// The drawing order of the layer's own parts; seats start at 0.
enum LOCAL_Z_ORDER { Z_LAIZI = 31, Z_OP = 32, Z_FRIEND_NOTICE = 33, Z_DELEGATE = 34, Z_CLOCK = 35, Z_CARD_HELPER = 40 };

std::string seatName(ViewSeat view) { return format("player_{}_node", number(view)); }

}  // namespace

GameData& GameLayer::data() const { return *theGameData; }

void GameLayer::onInit() {
    if (theCardClearUpManage) theCardClearUpManage->init();
}

void GameLayer::onMemberAsigned() {
    for (ViewSeat view : ALL_VIEWS) {
        const std::string seat = seatName(view);
        _seatNodes[view] = child(seat);
        _handLayouts[view] = child(seat + "/handcard_layout");
        _outLayouts[view] = child(seat + "/outcard_layout");
        _passImages[view] = child(seat + "/pass_img");
        _doubleImages[view] = child(seat + "/double_spr");
        _passImages[view]->setVisible(false);
        _doubleImages[view]->setVisible(false);
    }
    _opLayout = child("op_layout");
    _noCardLayout = child("no_card_layout");
    _passBtn = child<Button>("pass_btn");
    _tipBtn = child<Button>("tip_btn");
    _outBtn = child<Button>("out_btn");
    _clockAnchor = child("clock_node");
    _laiziImg = child("laizi_img");
    _friendCardLayout = child("friend_card_layout");
    _delegateCancelImg = child("delegate_cancel_img");
    _tableCost = child("img_tableCost");
    _bombCount = child("image_bombcount");
    for (Node* hidden :
         {_opLayout, _noCardLayout, _laiziImg, _friendCardLayout, _delegateCancelImg, _tableCost, _bombCount})
        hidden->setVisible(false);
    _laiziImg->setZOrder(Z_LAIZI);
    _opLayout->setZOrder(Z_OP);
    _friendCardLayout->setZOrder(Z_FRIEND_NOTICE);
    _delegateCancelImg->setZOrder(Z_DELEGATE);
    child("node_cardhelper")->setZOrder(Z_CARD_HELPER);
    buildCardViews();
    _clock = create<ClockNode>();
    _clock->setVisible(false);
    addChild(_clock, Z_CLOCK);
    addCardsHelper();
}

// The layout follows a new window shape by itself; the hand's width and the clock's place are worked out here.
void GameLayer::onScreenResized() {
    QxBaseLayer::onScreenResized();
    after(0, [this] {
        fitMyHand();
        fitOthersPlays();
        if (_clock->isVisible() && theGameData) placeClock(data().curView());
        shareUnderActions();
    });
}

void GameLayer::addCardsHelper() {
    if (Node* helper = ROUTE_GAME_CARDS_HELPER.create()) child("node_cardhelper")->addChild(helper);
}

void GameLayer::buildCardViews() {
    const float screenWidth = theDirector->visibleSize().width;
    for (ViewSeat view : ALL_VIEWS) {
        CardView* hand = CardView::createWithFile(CARD_ATLAS);
        CardView* out = CardView::createWithFile(CARD_ATLAS);
        if (!hand || !out) continue;
        hand->setIsHandView(true);
        hand->setIsResize(true);
        out->setIsHandView(false);
        out->setShowBombImg(false);
        out->setMoveAnimationEnable(true);
        out->setCardViewScale(OUT_SCALE);
        out->setMinHoriSpace(OUT_STEP);
        out->setMaxHoriSpace(OUT_STEP);
        if (view == MY_VIEW) {
            hand->addEventListener(
                {this, [this](CardView* source, CardView::EventType type, std::optional<CardByte> card) {
                     onBtnOutCardJudge(source, type, card);
                 }});
            hand->setCardViewEnabled(true);
            hand->setExpanded(false);
            hand->setMoveAnimationEnable(true);
            hand->setShowBombImg(true);
            hand->setMaxWidth(screenWidth - MY_HAND_MARGIN);
            _handLayouts[view]->setScale(MY_HAND_SCALE);
        } else {
            hand->setShowBombImg(false);
            hand->setMoveAnimationEnable(false);
            _handLayouts[view]->setScale(OTHER_HAND_SCALE);
            out->setMinVertSpace(OUT_ROW_STEP);
            out->setMaxVertSpace(OUT_ROW_STEP);
            if (view == PARTNER_VIEW) {
                out->setAnchorPoint(OUT_ANCHOR_TOP);
            } else {
                hand->setMaxWidth(SIDE_WIDTH);
                out->setAnchorPoint(view == RIGHT_VIEW ? OUT_ANCHOR_RIGHT : OUT_ANCHOR_LEFT);
            }
        }
        _handLayouts[view]->addChild(hand);
        _outLayouts[view]->addChild(out);
        _handCards[view] = hand;
        _outCards[view] = out;
    }
}

void GameLayer::onLinkBtnCallBack() {
    const auto clicked = [this](Button* button, void (GameLayer::*action)()) {
        button->onClick({this, [this, action] {
                             playGameEffect(GameSoundMgr::Effect::CLICK);
                             (this->*action)();
                         }});
    };
    clicked(_passBtn, &GameLayer::onPassButton);
    clicked(_tipBtn, &GameLayer::onTipButton);
    clicked(_outBtn, &GameLayer::onOutButton);
    static_cast<Widget*>(_noCardLayout)->onClick({this, [this] {
                                                      if (GameClient* client = data().getClient()) client->SendPass();
                                                  }});
    static_cast<Widget*>(_delegateCancelImg)->onClick({this, [this] {
                                                           playGameEffect(GameSoundMgr::Effect::CLICK);
                                                           if (GameClient* client = data().getClient())
                                                               client->SendTuoGuan(false);
                                                       }});
}

void GameLayer::setMyselfCardImg(const SeatCardImages& seats) {
    for (ViewSeat view : ALL_VIEWS) {
        _cardsImg[view] = seats.cardsImage(view);
        _cardsLight[view] = view == MY_VIEW ? nullptr : seats.cardsLight(view);
    }
}

void GameLayer::registEvent() {
    fitOthersPlays();
    addEvent(GameEvents::EVENT_DATA_INIT_COMPLETE, this, [this] { onDataInitComplete(); });
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] { onFrameInitComplete(); });
    addEvent(GameEvents::GAME_EVENT_GAME_START, this, [this] { onGameStart(); });
    addEvent(GameEvents::GAME_EVENT_GAME_SHUFFLE, this, [this] { onGameShuffle(); });
    addEvent(GameEvents::EVENT_SHUFFLE_PLAY_END, this, [this] { showTableCost(); });
    addEvent(GameEvents::GAME_EVENT_OUT_CARD, this,
             [this](ViewSeat view, CardType type, const CardList& cards, bool end, bool warning) {
                 onOutCard(view, type, cards, end, warning);
             });
    addEvent(GameEvents::GAME_EVENT_PASS, this, [this](ViewSeat passed, ViewSeat next) { onPass(passed, next); });
    addEvent(GameEvents::GAME_EVENT_TUO_GUAN, this, [this](ViewSeat view, bool on) { onTuoGuan(view, on); });
    addEvent(GameEvents::GAME_EVENT_UPDATE_FRIEND_CARDS, this, [this] { onUpdateFriendCards(); });
    addEvent(GameEvents::GAME_EVENT_GAME_END, this, [this](const ResultData&) { onGameEnd(); });
    addEvent(GameEvents::GAME_EVENT_UPDATE_RANK, this, [this](ViewSeat view, int) { onUpdateRank(view); });
    addEvent(GameEvents::EVENT_SORT_CHANGE, this, [this] { onSortChange(); });
    addEvent(GameEvents::EVENT_CLEAR_VIEW, this, [this] { clearView(); });
    addEvent(GameEvents::EVENT_BLAST_STANDS, this,
             [this](Vec2 centre, float radius, double seconds) { veilUnderBlast(centre, radius, seconds); });
    addEvent(GameEvents::EVENT_CLICK_CLEARUP, this, [this] { onClickClearUp(); });
    addEvent(GameEvents::EVENT_CLICK_RECOVER, this, [this] { onClickRecover(); });
    addEvent(GameEvents::GAME_EVENT_ALL_USE_TOOL, this, [this] { applyPokerFrames(true); });
    addEvent(GameEvents::EVENT_UPDATE_ALL_USER, this, [this] { applyPokerFrames(false); });
    addEvent(GameEvents::GAME_EVENT_RESET_CLOCK_TIME, this, [this] { _isOnActive = true; });
    addEvent(GameEvents::EVENT_DOUBLE_TIMES_RESULT, this, [this] { onGameEventDoubleTimesResult(); });
    addEvent(GameEvents::EVENT_START_OUT_CARD, this, [this] {
        after(1, [this] {
            if (GameClient* client = data().getClient()) startOutCardTimer(client->GetOutCardTime(), data().curView());
        });
    });
    addEvent(GameEvents::EVENT_ARISTOCRAT_DELAY, this, [this] {
        GameClient* client = data().getClient();
        if (!client) return;
        auto* extra = create<ClockAristocratNode>(client->GetOutCardDelayTime());
        extra->setPosition(_clock->position());
        addChild(extra, Z_CLOCK);
    });
}

void GameLayer::onDataInitComplete() {
    updateOpPos();
    fitMyHand();
    fitOthersPlays();
    applyPokerFrames(true);
}

void GameLayer::onFrameInitComplete() {
    GameClient* client = data().getClient();
    if (!client) return;
    const int scene = client->GetGameScene();
    if (scene == GameShare::GAME_SCENE_FREE || scene == GameShare::GAME_SCENE_XIPAI) {
        clearView();
        onGameEnd();
        if (scene == GameShare::GAME_SCENE_XIPAI) postEvent(GameEvents::GAME_EVENT_GAME_SHUFFLE);
        return;
    }
    if (!data().getReplaceFriend() && theCardClearUpManage) theCardClearUpManage->reset();
    if (data().getRoomMode() == static_cast<int>(GameMode::LaiZi)) showLaizi(data().getLaiziCard());
    const ViewSeat current = isView(data().curView()) ? data().curView() : MY_VIEW;
    ViewSeat view = current;
    for (int i = 0; i < GameShare::GAME_PLAYER; ++i, view = nextView(view)) {
        updateHandCards(view);
        updateHandCardsCount(view);
        updateOutCards(view);
        updatePass(view);
    }
    CardView* mine = _handCards[MY_VIEW];
    mine->setCardViewEnabled(!data().getReplaceFriend());
    mine->setShowBombImg(!data().getReplaceFriend());
    mine->setMoveAnimationEnable(false);
    _delegateCancelImg->setVisible(data().isTrustee(MY_VIEW) && !GameCache::isReplay());
    shareUnderActions();
    for (ViewSeat other : OTHER_VIEWS) {
        const int count = data().handCardsCount(other);
        if (data().isStageChanged() && count >= 1 && count <= data().getWarningCount()) playCardslightAni(other);
        setCountImage(other, count <= data().getWarningCount());
    }
    applyPokerFrames(true);
    if (scene != GameShare::GAME_SCENE_DOUBLE_TIMES) startOutCardTimer(client->GetLeftTime(), current);
}

void GameLayer::onGameStart() {
    postEvent(GameEvents::EVENT_UPDATE_ALL_USER);
    GameClient* client = data().getClient();
    if (client && client->GetPlayMode() == GameMode::LaiZi)
        playLaiziAni();
    else
        playSendCardsAni();
    for (ViewSeat view : OTHER_VIEWS) setCountImage(view, false);
    if (Node* mine = _cardsImg[MY_VIEW].get()) mine->setVisible(false);
    showTableCost();
}

// The ticket's cost waits for the shuffle race to end: the race's cards stand where the notices do.
void GameLayer::onGameShuffle() {
    postEvent(GameEvents::EVENT_UPDATE_ALL_USER);
    for (ViewSeat view : OTHER_VIEWS) setCountImage(view, false);
    if (Node* mine = _cardsImg[MY_VIEW].get()) mine->setVisible(false);
}

void GameLayer::onOutCard(ViewSeat view, CardType type, const CardList&, bool end, bool warning) {
    try {
        playOutCard(view, type, warning);
    } catch (const std::exception& error) {
        log::error("GameLayer: a play could not be shown: {}", error.what());
        updateOutCards(view);
        updateHandCards(view);
        if (view == PARTNER_VIEW && data().getReplaceFriend()) updateHandCards(MY_VIEW);
        updateHandCardsCount(view);
        startFallbackClock(data().curView());
        return;
    }
    if (!end)
        if (GameClient* client = data().getClient()) startOutCardTimer(client->GetFollowCardTime(), data().curView());
}

void GameLayer::playOutCard(ViewSeat view, CardType type, bool warning) {
    stopOutCardTimer();
    raiseSeat(view);
    playGameEffect(GameSoundMgr::Effect::OUTCARD);
    greyOtherPlays(view);
    updateOutCards(view);
    if (view == MY_VIEW) updataClearupBtnEnable();
    playCardTypeAni(view, type);
    if (warning) playLittleCards(view);
    updateHandCards(view);
    if (view == PARTNER_VIEW && data().getReplaceFriend()) updateHandCards(MY_VIEW);
    if (view == MY_VIEW && theCardClearUpManage &&
        data().handCardsCount(MY_VIEW) != theCardClearUpManage->getMyHandCardsCount())
        onClickRecover();
    updateHandCardsCount(view);
}

void GameLayer::onPass(ViewSeat passed, ViewSeat next) {
    try {
        playPass(passed);
    } catch (const std::exception& error) {
        log::error("GameLayer: a pass could not be shown: {}", error.what());
        startFallbackClock(next);
        return;
    }
    if (GameClient* client = data().getClient()) {
        if (client->GetJieFengFlag() && isView(next)) {
            postEvent(GameEvents::EVENT_PLAY_ANI, ConnectAni{theConstDef->POS_OUT_CARD[next]});
        }
        startOutCardTimer(client->GetFollowCardTime(), next);
    }
}

void GameLayer::playPass(ViewSeat passed) {
    stopOutCardTimer();
    const GameUser* user = isView(passed) ? data().getGameUser(passed) : nullptr;
    playGameVoice(GameSoundMgr::getVoice(GameSoundMgr::Voice::PASS, user ? user->GetGender() : GENDER_MALE));
    if (isView(passed)) updatePass(passed);
    // The trick is over: every seat's pass and play go, and the leader starts afresh.
    if (data().getTurnWinViewId() == ViewSeat::INVALID) clearTrick();
    if (passed == MY_VIEW) updataClearupBtnEnable();
}

void GameLayer::clearTrick() {
    for (ViewSeat view : ALL_VIEWS) {
        _passImages[view]->setVisible(false);
        clearOutCards(view);
        _seatNodes[view]->setZOrder(0);
    }
    _outcardLayoutZOrder = 0;
}

void GameLayer::onTuoGuan(ViewSeat view, bool on) {
    if (view != MY_VIEW) return;
    // A replay's auto-play is not the watcher's to end.
    if (GameCache::isReplay()) on = false;
    _delegateCancelImg->setVisible(on);
    shareUnderActions();
}

void GameLayer::onUpdateFriendCards() {
    leaveAutoPlay();
    const std::optional<int> frame = data().getSeatUser(PARTNER_VIEW).pokerFrame;
    setUserPokerFrame(MY_VIEW, frame);
    updateHandCards(MY_VIEW);
    updateHandCards(PARTNER_VIEW);
    _handCards[MY_VIEW]->setCardViewEnabled(false);
    _handCards[MY_VIEW]->setShowBombImg(false);
    _friendCardLayout->setVisible(true);
    _delegateCancelImg->setVisible(false);
    shareUnderActions();
    if (Node* mine = _cardsImg[MY_VIEW].get()) mine->setVisible(false);
}

void GameLayer::onGameEnd() {
    _friendCardLayout->setVisible(false);
    _delegateCancelImg->setVisible(false);
    showLoseHandcards();
    for (ViewSeat view : OTHER_VIEWS) stopCardslightAni(view);
    applyPokerFrames(true);
}

void GameLayer::onUpdateRank(ViewSeat view) {
    if (isView(view) && view != MY_VIEW) stopCardslightAni(view);
}

// A bomb's blast lies over the plays, the pass marks and the clock, and each of these that it reaches only in part
// would peek out between its rays: while it stands they fade away, also one that comes under it meanwhile, and they
// come back as it goes.
void GameLayer::veilUnderBlast(Vec2 centre, float radius, double seconds) {
    _blast = Blast{centre, radius, theLoop->now() + seconds};
    cancel(_blastWatch);
    veilMarks();
    _blastWatch = every(VEIL_LOOK, [this] { veilMarks(); });
}

void GameLayer::veilMarks() {
    const bool standing = _blast && theLoop->now() < _blast->until;
    std::vector<Node*> marks{_clock};
    for (ViewSeat view : ALL_VIEWS) marks.push_back(_passImages[view]);
    for (Node* mark : marks) {
        bool under = false;
        if (standing && mark->isShown()) {
            const Rect box = zones::drawnBox(mark);
            const float dx = std::max({box.x - _blast->centre.x, 0.f, _blast->centre.x - box.right()});
            const float dy = std::max({box.y - _blast->centre.y, 0.f, _blast->centre.y - box.top()});
            under = !box.empty() && dx * dx + dy * dy <= _blast->radius * _blast->radius;
        }
        if (under == _veiled.contains(mark)) continue;
        if (under) _veiled.insert(mark);
        else _veiled.erase(mark);
        mark->stopActionByTag(VEIL_TAG);
        mark->runAction(act::fadeTo(VEIL_FADE, under ? 0 : 255).tagged(VEIL_TAG));
    }
    if (!standing) cancel(std::exchange(_blastWatch, TimerId::None));
}

void GameLayer::clearView() {
    for (ViewSeat view : ALL_VIEWS) {
        _handCards[view]->clearCards();
        _handCards[view]->clearlabel();
        clearOutCards(view);
        _passImages[view]->setVisible(false);
        if (Node* count = _cardsImg[view].get()) count->setVisible(false);
        _seatNodes[view]->setZOrder(0);
    }
    _outcardLayoutZOrder = 0;
    _laiziImg->setVisible(false);
}

// The buttons stand over the cannot-beat panel by the sort's height. Over stacks, the row stands so high that the
// player's own play takes its place, which it never shares, and the side seats' pass marks rise beside the top
// seat's, over the row.
void GameLayer::updateOpPos() {
    const bool stacked = data().isStackType();
    const float panel = _noCardLayout->convertToWorldSpace(
                                         {_noCardLayout->anchorPoint().x * _noCardLayout->contentSize().width,
                                          _noCardLayout->anchorPoint().y * _noCardLayout->contentSize().height})
                            .y;
    const float y = _opLayout->convertToNodeSpace({0, panel + zones::actionsRise(stacked)}).y;
    for (Node* button : {static_cast<Node*>(_passBtn), static_cast<Node*>(_tipBtn), static_cast<Node*>(_outBtn)})
        button->setPositionY(y);
    _clockAnchor->setPositionY(y);
    if (Node* band = seek<Node>(_noCardLayout, "no_card_img"))
        band->setPositionY(_noCardLayout->convertToNodeSpace({0, zones::UNDER_ACTIONS_Y}).y);
    _outLayouts[MY_VIEW]->setPositionY(zones::ownPlayY(stacked));
    _passImages[MY_VIEW]->setPositionY(zones::ownPlayY(stacked));
    for (ViewSeat view : {LEFT_VIEW, RIGHT_VIEW}) _passImages[view]->setPositionY(zones::sidePassY(stacked));
    if (data().curView() == MY_VIEW)
        _clock->setPosition(
            convertToNodeSpace(_opLayout->convertToWorldSpace({_clockAnchor->position().x, y + zones::CLOCK_RISE})));
}

void GameLayer::updateHandCards(ViewSeat view) {
    CardView* mine = _handCards[MY_VIEW];
    if (view == MY_VIEW) {
        if (_playSendCardsAni) return;
        mine->clearCards();
        if (countCards(data().handCards(MY_VIEW)) == 0) {
            showPartnerInMyHand(PARTNER_VIEW);
            return;
        }
        mine->setCards(theCardClearUpManage ? theCardClearUpManage->getMyHandCards() : data().handCards(MY_VIEW));
        return;
    }
    _handCards[view]->clearCards();
    const HandCards& cards = data().handCards(view);
    if (countCards(data().handCards(MY_VIEW)) > 0) {
        if (countCards(cards) > 0) _handCards[view]->setCards(cards);
    } else if (countCards(cards) > 0) {
        showPartnerInMyHand(view);
    }
}

void GameLayer::showPartnerInMyHand(ViewSeat from) {
    CardView* mine = _handCards[MY_VIEW];
    mine->clearCards();
    const HandCards& cards = data().handCards(from);
    if (countCards(cards) > 0) mine->setCards(cards);
    mine->setCardViewEnabled(false);
    _handCards[PARTNER_VIEW]->clearCards();
    _friendCardLayout->setVisible(countCards(cards) > 0);
}

void GameLayer::updateHandCardsCount(ViewSeat view) {
    Node* image = _cardsImg[view].get();
    if (!image) return;
    if (view == MY_VIEW || (view == PARTNER_VIEW && data().getCanSeeFriend())) {
        image->setVisible(false);
        return;
    }
    if (auto* count = seek<AtlasText>(image, "cards_count_atlas"))
        count->setText(format("{}", data().handCardsCount(view)));
    image->setVisible(true);
}

void GameLayer::fitMyHand() {
    CardView* mine = _handCards[MY_VIEW];
    if (!mine) return;
    const float width = theDirector->visibleSize().width;
    const bool stacked = theGameData && data().isStackType();
    // The stacks stand within their wrap width, and the outer ones' cards reach half a card past it on either side.
    const float stacks = (width - 2 * STACKED_HAND_MARGIN) / MY_HAND_SCALE - mine->cardOutline().width;
    mine->setMaxWidth(stacked ? std::min(stacks, width - MY_HAND_LIMIT) : width - MY_HAND_MARGIN);
    mine->updateCardMetrics();
}

// Each of the others' plays gets a third of the table between the side seats' first cards, and hangs from the line
// of the top seat's first row down to the tips, which rest under every play: a long play squeezes across, or is drawn
// smaller in more rows, rather than reach into them.
void GameLayer::fitOthersPlays() {
    if (std::ranges::any_of(ALL_VIEWS, [this](ViewSeat view) { return !_outCards[view]; })) return;
    const Size card = _outCards[LEFT_VIEW]->cardOutline();
    const float width = theDirector->visibleSize().width;
    const float edge = _outLayouts[LEFT_VIEW]->convertToWorldSpace({}).x - card.width / 2;
    const float third = (width - 2 * edge - 2 * PLAYS_GAP) / 3;
    const bool stacked = theGameData && data().isStackType();
    const float floor = std::max(_outLayouts[MY_VIEW]->convertToWorldSpace({}).y + card.height / 2 + PLAYS_GAP,
                                 zones::tipsTop(stacked) + TIPS_GAP);
    const float firstRow = _outLayouts[PARTNER_VIEW]->convertToWorldSpace({}).y;
    const float sideRow = firstRow + SIDE_PLAYS_RISE;
    const float ceiling = firstRow + card.height / 2;
    // A long play squeezes across rather than grow a third row or close its rows, which would hide ranks.
    const Size room{third, std::min(ceiling - floor, card.height + OUT_ROW_STEP)};
    for (ViewSeat view : OTHER_VIEWS) {
        if (view != PARTNER_VIEW)
            _outCards[view]->setPositionY(sideRow - _outLayouts[view]->convertToWorldSpace({}).y);
        _outCards[view]->setFitRoom(room, true);
    }
    // The player's own play keeps to one row in the middle column, clear of the side seats and the buttons beside.
    _outCards[MY_VIEW]->setFitRoom(Size{zones::middleWidth(), card.height});
    // The effects of a side seat's play centre on a five-card play rather than on the edge it grows from.
    if (!theConstDef) return;
    for (ViewSeat view : ALL_VIEWS) {
        const CardView* out = _outCards[view];
        float toCentre = 0;
        if (const auto fitted = out->getFitRoom()) {
            const auto fit =
                CardView::fitRows(FIVE_CARDS, *fitted, card, out->getMaxHoriSpace(), out->getMaxVertSpace());
            toCentre = (0.5f - out->anchorPoint().x) * float(std::min(FIVE_CARDS, fit.perRow) - 1) * fit.horiStep;
        }
        theConstDef->POS_OUT_CARD[view] = _outLayouts[view]->convertToWorldSpace({toCentre, out->position().y});
    }
}

void GameLayer::updateOutCards(ViewSeat view) {
    CardView* out = _outCards[view];
    out->clearCards();
    out->clearlabel();
    const CardList& cards = data().outCards(view);
    if (!cards.empty()) out->setCards(cards);
    raiseSeat(view);
    if (view != MY_VIEW || !theCardClearUpManage) return;
    const CardView* hand = _handCards[MY_VIEW];
    bool sameCards = !_selectedCards.empty() && _selectedCards.size() == cards.size();
    for (int index : _selectedCards) {
        const CardByte card = index >= 1 && index <= hand->getCardCount() ? hand->getCard(index) : 0;
        sameCards = sameCards && std::find(cards.begin(), cards.end(), card) != cards.end();
    }
    if (!sameCards) _selectedCards.clear();
    theCardClearUpManage->updataCache(_selectedCards, cards);
    _selectedCards.clear();
}

void GameLayer::updatePass(ViewSeat view) { _passImages[view]->setVisible(data().isPass(view)); }

void GameLayer::clearOutCards(ViewSeat view) {
    _outCards[view]->clearCards();
    _outCards[view]->clearlabel();
}

void GameLayer::raiseSeat(ViewSeat view) { _seatNodes[view]->setZOrder(++_outcardLayoutZOrder); }

void GameLayer::greyOtherPlays(ViewSeat view) {
    for (ViewSeat other : ALL_VIEWS)
        if (other != view)
            for (CardSprite* sprite : _outCards[other]->getAllCardSprites()) sprite->setGray();
}

void GameLayer::setCountImage(ViewSeat view, bool warning) {
    if (auto* image = dynamic_cast<ImageView*>(_cardsImg[view].get()))
        image->setPicture(warning ? WARNING_COUNT_IMAGE : COUNT_IMAGE);
}

void GameLayer::setUserPokerFrame(ViewSeat view, std::optional<int> frameId) {
    for (CardView* cards : {_handCards[view], _outCards[view]}) cards->isUsingFrame(false);
    const auto entry = frameId && theGameConfigMgr ? theGameConfigMgr->cardFrame(*frameId) : std::nullopt;
    if (!entry) return;
    _outCards[view]->isUsingFrame(true);
    _outCards[view]->setPokerFrame(entry->outFrame);
    _handCards[view]->isUsingFrame(true);
    _handCards[view]->setPokerFrame(entry->handFrame);
}

void GameLayer::applyPokerFrames(bool withMine) {
    for (ViewSeat view : ALL_VIEWS)
        if (withMine || view != MY_VIEW) setUserPokerFrame(view, data().getSeatUser(view).pokerFrame);
}

bool GameLayer::onAutoPlay() const { return data().isTrustee(MY_VIEW); }

void GameLayer::leaveAutoPlay() {
    if (onAutoPlay())
        if (GameClient* client = data().getClient()) client->SendTuoGuan(false);
}

bool GameLayer::inPlay() const {
    const GameUser* me = data().getMyself();
    return me && me->InPlay();
}

void GameLayer::showOpPanel(bool on) {
    // A replay's watcher makes no play: the turn clock, a child of the layer, still shows whose turn it is.
    if (!on || GameCache::isReplay()) {
        _opLayout->setVisible(false);
        _noCardLayout->setVisible(false);
        return shareUnderActions();
    }
    _passBtn->setEnabled(data().getTurnWinViewId() != ViewSeat::INVALID);
    setOutBtnEnabled();
    if (!data().isHaveResult()) _noCardLayout->setVisible(true);
    _opLayout->setVisible(true);
    shareUnderActions();
}

// The strip between the row and the hand holds the cover that cancels auto-play and the band that says nothing beats
// the play before. Each stands at its middle alone; when both show, they stand side by side, the cover nearer the play
// button.
void GameLayer::shareUnderActions() {
    Node* band = seek<Node>(_noCardLayout, "no_card_img");
    if (!band) return;
    const float middle = theDirector->center().x;
    float bandX = middle;
    float coverX = middle;
    if (band->isShown() && _delegateCancelImg->isShown()) {
        const float bandWidth = band->worldBox().width;
        const float coverWidth = _delegateCancelImg->worldBox().width;
        const float left = middle - (bandWidth + UNDER_ACTIONS_GAP + coverWidth) / 2;
        bandX = left + bandWidth / 2;
        coverX = left + bandWidth + UNDER_ACTIONS_GAP + coverWidth / 2;
    }
    band->setPositionX(_noCardLayout->convertToNodeSpace({bandX, 0}).x);
    _delegateCancelImg->setPositionX(convertToNodeSpace({coverX, 0}).x);
}

void GameLayer::setOutBtnEnabled() {
    GameClient* client = data().getClient();
    if (!client || !inPlay()) return;
    const CardList raised = _handCards[MY_VIEW]->getShootedCardsByOrder();
    const Play play = client->GetGameLogic().GetCardType(raised, client->GetTurnWinCardType());
    _outBtn->setEnabled(!raised.empty() && client->CanOutCard(play, raised));
}

void GameLayer::onPassButton() {
    leaveAutoPlay();
    _handCards[MY_VIEW]->setAllCardsShoot(false);
    if (GameClient* client = data().getClient()) client->SendPass();
}

void GameLayer::onTipButton() {
    leaveAutoPlay();
    if (!data().getTipResult().empty()) {
        CardView* mine = _handCards[MY_VIEW];
        mine->setAllCardsShoot(false);
        const CardList hint = data().getTipCards();
        mine->setCardsShootByCardTable(hint, true);
        if (!hint.empty()) _outBtn->setEnabled(true);
        return;
    }
    if (!data().isHaveResult())
        if (GameClient* client = data().getClient()) client->SendPass();
}

void GameLayer::onOutButton() {
    leaveAutoPlay();
    GameClient* client = data().getClient();
    if (!client) return;
    CardView* mine = _handCards[MY_VIEW];
    const CardList raised = mine->getShootedCardsByOrder();
    _selectedCards = mine->getShootedCardsIndex();
    const Play play = client->GetGameLogic().GetCardType(raised, client->GetTurnWinCardType());
    client->SendOutCard(play, raised);
}

}  // namespace qx::game
