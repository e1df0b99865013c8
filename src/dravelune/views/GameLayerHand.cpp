// The player's own hand: touches, the combination completed from a tapped card, the groups he arranges, and the
// change of sort.
#include "dravelune/models/core/rules/CardTipLogic.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameLayer.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/hand/CardClearUpManage.h"
#include "dravelune/views/hand/CardViewExtend.h"

namespace qx::game {

// Turns a touch on the hand into the state of the buttons. A touch that hits no card turns the
// play button off, and on my turn without an answer it counts as a pass. Other events leave auto
// play and offer grouping.
void GameLayer::onBtnOutCardJudge(CardView*, CardView::EventType type, std::optional<CardByte> card) {
    GameClient* client = data().getClient();
    const bool playing = client && client->GetGameScene() == GameShare::GAME_SCENE_PLAYING;
    if (type == CardView::EVENT_HIT_CARD) playGameEffect(GameSoundMgr::Effect::SELECT);
    // The completion comes first, so that the play button and the group buttons below are set for
    // the cards it raised.
    if (type == CardView::EVENT_SEC_HIT && card) completeCombination(*card);
    if (type == CardView::EVENT_NOT_HIT) {
        _outBtn->setEnabled(false);
        if (!data().isHaveResult() && inPlay() && data().curView() == MY_VIEW) onPassButton();
        if (playing) updataClearupBtnEnable();
        return;
    }
    leaveAutoPlay();
    setOutBtnEnabled();
    // The last flag turns false once five groups exist.
    if (playing && theCardClearUpManage)
        postEvent(GameEvents::EVENT_SHOW_CLEARUP,
                  theCardClearUpManage->isExsitOldCardsIdx(_handCards[MY_VIEW]->getShootedCardsIndex()),
                  theCardClearUpManage->getOpCount() < MAX_GROUPS);
}

// Raises the rest of a combination from the cards already raised and the one tapped. It searches
// either the group that holds the raised cards or the ungrouped cards, but never mixes them.
void GameLayer::completeCombination(CardByte tapped) {
    GameClient* client = data().getClient();
    if (!client || !theCardClearUpManage) return;
    CardView* mine = _handCards[MY_VIEW];
    const CardList raised = mine->getShootedCardsByOrder();
    const std::vector<int> raisedIndexes = mine->getShootedCardsIndex();
    const Trick trick = data().currentTrick();
    const CardList trickCards = data().getTurnWinCards();
    const CardList remaining = theCardClearUpManage->getMyOldCardsWithValue();

    // The group that holds every raised card, by byte and by place.
    const CardGroups groups = theCardClearUpManage->getClearUpCardsWithValue();
    // Places count from 1 and the groups stand after the ungrouped cards. With 10 ungrouped cards
    // and groups of 4 and 5, the first group covers places 11 to 14 and the second 15 to 19.
    int before = CardClearUpManage::getOldcardCount(theCardClearUpManage->getMyoldCards());
    CardList group;
    int groupNumber = 0;
    for (std::size_t n = 0; n < groups.size() && groupNumber == 0; ++n) {
        const int size = static_cast<int>(groups[n].size());
        bool holds = !raised.empty();
        for (std::size_t i = 0; i < raised.size() && holds; ++i) {
            const int index = i < raisedIndexes.size() ? raisedIndexes[i] : 0;
            // The byte alone is not enough, since an equal card may stand in another group; the
            // place must fall in this group's range too.
            holds = std::find(groups[n].begin(), groups[n].end(), raised[i]) != groups[n].end() && index > before &&
                    index <= before + size;
        }
        if (holds) {
            group = groups[n];
            groupNumber = static_cast<int>(n) + 1;
        }
        before += size;
    }
    const bool insideGroup = std::any_of(raisedIndexes.begin(), raisedIndexes.end(),
                                         [&](int index) { return CardViewExtend::isSortCard(index, groupNumber); });
    CardList result;
    if (insideGroup) {
        if (!group.empty() && raised.size() > 1) {
            // On a free lead the group rises as it is. Against a play, the tip must use the whole
            // group, otherwise it is dropped, so that a group is not broken up.
            if (trick.play.type == CARD_TYPE_NULL) {
                result = group;
            } else {
                result = CardTipLogic::getCardTipList(client->GetPlayMode(), group, raised, tapped, trick);
                if (result.size() != group.size()) result.clear();
            }
        }
    } else {
        result = CardTipLogic::getCardTipList(client->GetPlayMode(), remaining, raised, tapped, trick);
    }
    (void)trickCards;
    // With no result the raised cards stay as the player left them.
    if (!result.empty()) mine->setShootByTable(result, insideGroup, groupNumber);
}

// The raised places are read first, as they refer to the hand as it is drawn before the
// regrouping. The redraw follows the change, and the operation count is taken last.
void GameLayer::onClickClearUp() {
    if (!theCardClearUpManage) return;
    _selectedCards = _handCards[MY_VIEW]->getShootedCardsIndex();
    theCardClearUpManage->clearUp(_selectedCards);
    _selectedCards.clear();
    updateHandCards(MY_VIEW);
    postEvent(GameEvents::EVENT_SHOW_RECOVER);
    _clearUpCount = theCardClearUpManage->getOpCount();
}

void GameLayer::onClickRecover() {
    if (!theCardClearUpManage) return;
    _selectedCards = _handCards[MY_VIEW]->getShootedCardsIndex();
    theCardClearUpManage->recover(_selectedCards);
    _selectedCards.clear();
    updateHandCards(MY_VIEW);
    _clearUpCount = theCardClearUpManage->getOpCount();
    // Grouping is offered again only when no group is left.
    postEvent(GameEvents::EVENT_SHOW_CLEARUP, _clearUpCount == 0, false);
}

// Sets the group button for a hand with no card hit: recovery if there is a group, grouping
// otherwise.
void GameLayer::updataClearupBtnEnable() {
    if (!theCardClearUpManage) return;
    _clearUpCount = theCardClearUpManage->getOpCount();
    if (_clearUpCount > 0)
        postEvent(GameEvents::EVENT_SHOW_RECOVER);
    else
        postEvent(GameEvents::EVENT_SHOW_CLEARUP, true, false);
}

// Redraws the hand in the new sort while keeping the player's groups. The groups are read as cards
// before sorting, because their places change with it, and are then built again from the positions
// that the sort returns.
void GameLayer::onSortChange() {
    CardView* mine = _handCards[MY_VIEW];
    mine->setMoveAnimationEnable(true);
    if (theCardClearUpManage) {
        const CardGroups groups = theCardClearUpManage->getClearUpCardsWithValue();
        const std::vector<int> positions = data().sortHandCardWitoutClearUp(groups);
        theCardClearUpManage->setCardList(data().getMyhandCards());
        std::size_t next = 0;
        for (const CardList& group : groups) {
            // The positions of all groups lie in one list: groups of 3 and 4 cards take entries 0
            // to 2 and 3 to 6. The limit guards against a list shorter than the groups.
            const std::size_t end = std::min(positions.size(), next + group.size());
            theCardClearUpManage->clearUp({positions.begin() + static_cast<std::ptrdiff_t>(next),
                                           positions.begin() + static_cast<std::ptrdiff_t>(end)});
            // Later groups are numbered in the hand that no longer holds this one.
            next = end;
        }
    }
    updateOpPos();
    fitMyHand();
    fitOthersPlays();
    _outBtn->setEnabled(false);
    for (ViewSeat view : ALL_VIEWS) updateHandCards(view);
    if (theGameConfigMgr) theGameConfigMgr->saveUserConfig();
    // The move animation was on for this redraw only.
    mine->setMoveAnimationEnable(false);
}

}  // namespace qx::game
