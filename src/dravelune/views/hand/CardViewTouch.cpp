// Turning touches into the raised cards of a card view, and the raising, lowering and queries that the table uses.
#include "dravelune/views/hand/CardView.h"
#include "dravelune/views/hand/CardViewExtend.h"

#include <algorithm>
#include <cmath>

namespace qx::game {

namespace {

// The samples lie at 0, 1, 2 and 3 parts of the way, so there must be one more sample than parts
// for the last to reach the new point.
constexpr int STACK_SAMPLES = 4;
constexpr float STACK_SAMPLE_PARTS = 3;

}  // namespace

// Each call, even one that repeats the current setting, drops the touch in progress: with
// m_isTouching cleared, handleTouch refuses its remaining phases until a new touch begins.
void CardView::setCardViewEnabled(bool enabled) {
    m_touchEnabled = enabled;
    m_isTouching = false;
    setTouchEnabled(enabled);
    setSwallowTouches(false);
    if (!enabled) m_startIndex = m_endIndex = -1;
}

void CardView::dispatchCardShootChangedEvent(EventType event, std::optional<CardByte> card) {
    m_cardCallback(this, event, card);
}

bool CardView::handleTouch(const Touch& touch) {
    // The hit test compares the point with the sprites' bounding boxes, so it has to be in the
    // root node's space. Without a root the raw location is passed on, but onTouchBegan then
    // refuses the touch.
    const Vec2 point = m_rootNode ? m_rootNode->convertToNodeSpace(touch.location) : touch.location;
    if (touch.phase == TouchPhase::Began) return onTouchBegan(point);
    // The rest of a touch that began before listening was switched off or on again is not this view's.
    if (!m_isTouching) return false;
    if (touch.phase == TouchPhase::Moved) onTouchMoved(point);
    if (touch.phase == TouchPhase::Ended) onTouchEnded(point);
    if (touch.phase == TouchPhase::Cancelled) onTouchCancelled();
    return true;
}

// Gives an index from 1, or -1 for no card. The search runs from the last card down, so where
// boxes overlap the higher index wins. Hidden and disabled cards are passed over, which lets a
// card beneath them be hit.
int CardView::getHitCardIndexForPos(Vec2 point) const {
    for (int index = getCardCount(); index >= 1; --index) {
        const CardSprite* sprite = _sprites[index - 1];
        if (sprite->isVisible() && !sprite->isDisabled() && sprite->boundingBox().contains(point)) return index;
    }
    return -1;
}

// A second touch is refused while one is running. A touch that hits no card is still accepted,
// because its end counts as a click on the desk.
bool CardView::onTouchBegan(Vec2 point) {
    if (!m_rootNode || !m_touchEnabled || m_isTouching) return false;
    m_isTouching = true;
    // The indexes collected here belong to a single touch; any left from the last one would be
    // flipped again at the end of this one.
    m_cardIdx.clear();
    m_endpos = point;
    m_endIndex = -1;
    m_startIndex = getHitCardIndexForPos(point);
    if (m_startIndex != -1) setCardsSelect(m_startIndex, m_startIndex, true);
    return true;
}

void CardView::onTouchMoved(Vec2 point) {
    // A drag that began off the cards selects nothing, even when it later crosses them.
    if (!m_touchEnabled || m_startIndex == -1) return;
    if (!m_sortModel) {
        const int hit = getHitCardIndexForPos(point);
        if (hit == -1) return;
        // The old range is cleared before the new one is set, so that dragging back shrinks it:
        // from card 3 to 7 and back to 5 leaves 3 to 5 selected.
        setCardsSelect(m_startIndex, m_endIndex == -1 ? m_startIndex : m_endIndex, false);
        m_endIndex = hit;
        setCardsSelect(m_startIndex, m_endIndex, true);
        return;
    }
    const Vec2 from = m_endpos;
    // Splits the path since the last point so that cards passed between two touch events are found
    // too. A move from x 10 to x 40 is tested at 10, 20, 30 and 40.
    const Vec2 step{std::floor(point.x - from.x) / STACK_SAMPLE_PARTS,
                    std::floor(point.y - from.y) / STACK_SAMPLE_PARTS};
    for (int i = 0; i < STACK_SAMPLES; ++i) {
        const int hit = getHitCardIndexForPos({from.x + step.x * i, from.y + step.y * i});
        if (hit == -1) continue;
        selectCardsLinkWithStack(hit);
        m_endIndex = hit;
    }
    m_endpos = point;
}

// Ends in one of three ways: the sort model flips the cards collected in m_cardIdx, the flat
// layout flips the range from start to end, and a touch lacking either end card is a click on the
// desk. The bomb marks are redrawn last because the set of raised cards may have changed.
void CardView::onTouchEnded(Vec2 point) {
    m_isTouching = false;
    // The end index is still -1 only if no move hit a card. A drag released beyond the cards
    // therefore ends on the last card it hit.
    if (m_endIndex == -1) m_endIndex = getHitCardIndexForPos(point);
    const CardSprite* tapped = m_startIndex != -1 && m_endIndex == m_startIndex ? getCardSprite(m_startIndex) : nullptr;
    // Has to be read before the branches below flip the card. EVENT_SEC_HIT thus goes out only for
    // a card that was lowered and on which the touch both started and ended, and it follows
    // EVENT_HIT_CARD.
    const bool tap = tapped && !tapped->isShooted();
    const bool hit = m_startIndex != -1 && m_endIndex != -1;
    if (m_sortModel && hit) {
        // On a plain tap no move has filled m_cardIdx, so this call is what puts the tapped card
        // into it. After a drag it adds nothing if the end card is already there.
        selectCardsLinkWithStack(m_endIndex);
        flipCardsShootWithstack();
        upspringWithStack();
        doSingleTopMode();
        dispatchCardShootChangedEvent(EVENT_HIT_CARD);
    } else if (hit) {
        setCardsSelect(1, getCardCount(), false);
        if (m_isExpand && tapped && !tapped->isExpanded()) expandCards(m_startIndex, m_expandCount);
        flipCardsShoot(m_startIndex, m_endIndex);
        doSingleTopMode();
        dispatchCardShootChangedEvent(EVENT_HIT_CARD);
    } else {
        if (!m_sortModel) setCardsSelect(1, getCardCount(), false);
        onclickdesk();
    }
    if (tap) dispatchCardShootChangedEvent(EVENT_SEC_HIT, tapped->getCard());
    // Reset only now, because doSingleTopMode reads m_endIndex to know which card may stay raised.
    m_startIndex = m_endIndex = -1;
    CardViewExtend::showbombMark(this);
}

void CardView::onTouchCancelled() {
    m_isTouching = false;
    m_startIndex = m_endIndex = -1;
}

// The tint is cleared here only for the sort model, since onTouchEnded has already done it for the
// flat layout. Cards go down before the event is sent, so a listener sees the hand as it now
// stands.
void CardView::onclickdesk() {
    if (m_sortModel) setCardsSelect(1, getCardCount(), false);
    if (m_autoShootDown) setAllCardsShoot(false);
    dispatchCardShootChangedEvent(EVENT_NOT_HIT);
}

// Accepts the ends in either order and limits them to 0 up to the card count: with 17 cards, 20
// and 5 become 5 and 17. Zero can come out, so callers start their loops at 1; an empty view gives
// 0 and 0, and those loops do not run.
std::pair<int, int> CardView::clampRange(int from, int to) const {
    if (from > to) std::swap(from, to);
    return {std::clamp(from, 0, getCardCount()), std::clamp(to, 0, getCardCount())};
}

// In the flat layout the flag is simply applied. In the sort model a true flag toggles, so
// selecting a card that is already selected clears it, while false clears in both.
void CardView::setCardsSelect(int from, int to, bool flag) {
    const auto [first, last] = clampRange(from, to);
    for (int index = std::max(first, 1); index <= last; ++index) {
        CardSprite* sprite = getCardSprite(index);
        if (!m_sortModel)
            sprite->setSelected(flag);
        else
            sprite->setSelected(flag && !sprite->isSelected());
    }
}

void CardView::selectCardsLinkWithStack(int index) {
    // A slow drag samples the same card many times. Keeping each index once makes
    // flipCardsShootWithstack flip that card once instead of back and forth.
    if (std::ranges::find(m_cardIdx, index) != m_cardIdx.end()) return;
    m_cardIdx.push_back(index);
    if (CardSprite* sprite = getCardSprite(index)) sprite->setSelected(true);
}

// Lowers every raised card except the one the touch ended on. If the flip has just lowered that
// card too, nothing stays raised. It must run after the flip and while m_endIndex is still set.
void CardView::doSingleTopMode() {
    if (!m_singleTopMode) return;
    CardSprite* last = getCardSprite(m_endIndex);
    if (!last) return;
    Sprites others;
    for (CardSprite* sprite : getAllShootedCaredSprite())
        if (sprite != last) others.push_back(sprite);
    setCardsShootByCardSpriteTable(others, false);
}

// Raising and lowering

const CardView::Sprites* CardView::columnOf(const CardSprite* sprite) const {
    // The result points into m_CardList, so it holds only until the columns are changed or
    // rebuilt. It is null for a sprite in no column, and callers test for that.
    for (const Sprites& column : m_CardList)
        if (isExist(sprite, column)) return &column;
    return nullptr;
}

bool CardView::isExist(const CardSprite* sprite, const Sprites& column) {
    return std::ranges::find(column, sprite) != column.end();
}

void CardView::setSpriteOlder(CardSprite*, const Sprites& column) {
    for (CardSprite* card : column)
        if (!card->getUpspring()) card->setCardHeigh();
}

// Each card is inverted by itself: a range holding both raised and lowered cards swaps them and
// does not come out uniform. Disabled cards keep their state.
void CardView::flipCardsShoot(int from, int to) {
    const auto [first, last] = clampRange(from, to);
    for (int index = std::max(first, 1); index <= last; ++index) {
        CardSprite* sprite = getCardSprite(index);
        if (sprite->isDisabled()) continue;
        sprite->setShooted(!sprite->isShooted());
        if (m_sortModel)
            if (const Sprites* column = columnOf(sprite)) setSpriteOlder(sprite, *column);
    }
    updateCardMetrics();
}

void CardView::flipCardsShootWithstack() {
    // Sorting a copy makes the cards flip in display order, while m_cardIdx keeps the order in
    // which they were touched.
    std::vector<int> indexes = m_cardIdx;
    std::ranges::sort(indexes);
    for (int index : indexes)
        if (CardSprite* sprite = getCardSprite(index)) {
            sprite->setShooted(!sprite->isShooted());
            // In the sort model the selection follows the raised state, so a card that has gone
            // down also loses its tint.
            sprite->setSelected(sprite->isShooted());
        }
}

void CardView::upspringWithStack() {
    for (int index : m_cardIdx)
        if (CardSprite* sprite = getCardSprite(index))
            if (const Sprites* column = columnOf(sprite)) setSpriteOlder(sprite, *column);
    // Runs once, after the columns of all collected cards have been looked up and handled, and not
    // at all when the touch collected nothing.
    if (!m_cardIdx.empty()) sortCardByStack();
}

void CardView::setAllCardsShoot(bool raised) {
    setCardsShoot(1, getCardCount(), raised);
    // The collected indexes are dropped too, so the next use of m_cardIdx does not start from
    // cards that were set here.
    m_cardIdx.clear();
}

void CardView::setCardsShoot(int from, int to, bool raised) {
    if (_sprites.empty()) return;
    const auto [first, last] = clampRange(from, to);
    for (int index = std::max(first, 1); index <= last; ++index) {
        CardSprite* sprite = getCardSprite(index);
        sprite->setShooted(raised);
        // The flag is cleared in both directions, so raising a range also ends any upspring its
        // cards had. Only then is the layout sorted again.
        sprite->setUpspringFlag(false);
    }
    sortChangeCard();
    refreshBombMarks();
}

void CardView::setCardShoot(CardByte card, bool raised) {
    CardSprite* sprite = findCardSprite(card);
    if (!sprite) return;
    sprite->setShooted(raised);
    sortChangeCard();
    refreshBombMarks();
}

// Each entry takes the first sprite with that byte that is not yet in the wanted state. Since the
// state changes at once, a byte listed twice moves two equal cards and not the same one twice.
// Entries without such a sprite are skipped.
void CardView::setCardsShootByCardTable(const CardList& cards, bool raised) {
    if (cards.empty()) return;
    for (CardByte card : cards) {
        const auto found = std::ranges::find_if(_sprites, [&](const CardSprite* sprite) {
            return sprite->getCard() == card && sprite->isShooted() != raised;
        });
        if (found == _sprites.end()) continue;
        if (m_sortModel)
            (*found)->setSpriteshooted(raised);
        else
            (*found)->setShooted(raised);
    }
    refreshBombMarks();
}

// Works by card value, so suits do not matter. The list is taken by value because cards already
// raised are struck from it first: asked for three eights while one eight is up, it raises two
// more.
void CardView::setShootByTable(CardList cards, bool inGroup, int group) {
    if (cards.empty()) return;
    for (const CardSprite* sprite : _sprites) {
        if (!sprite->isShooted()) continue;
        const auto same = std::ranges::find_if(
            cards, [&](CardByte card) { return Card::value(card) == Card::value(sprite->getCard()); });
        if (same != cards.end()) cards.erase(same);
    }
    // For each card still wanted, searches from the last index down for a lowered card of that
    // value on the wanted side of isSortCard. With inGroup false and group 0 only ungrouped cards
    // qualify. A value not found there raises nothing.
    for (CardByte card : cards)
        for (int index = getCardCount(); index >= 1; --index) {
            CardSprite* sprite = getCardSprite(index);
            if (sprite->isShooted() || Card::value(sprite->getCard()) != Card::value(card)) continue;
            if (CardViewExtend::isSortCard(index, group) != inGroup) continue;
            if (m_sortModel)
                sprite->setSpriteshooted(true);
            else
                sprite->setShooted(true);
            break;
        }
    refreshBombMarks();
}

void CardView::setCardsShootByCardSpriteTable(const Sprites& sprites, bool raised) {
    if (sprites.empty()) return;
    for (CardSprite* sprite : sprites) sprite->setShooted(raised);
    sortChangeCard();
    refreshBombMarks();
}

// Renumbers the raised cards from 2 upwards without gaps, keeping their order: 4, 9 and 12 become
// 2, 3 and 4. m_lastOrder ends as the highest number given, or 1 when no card is raised.
void CardView::sortShootedCards() {
    Sprites raised = getAllShootedCaredSprite();
    std::ranges::stable_sort(raised, {}, &CardSprite::getShootedOrder);
    int order = 1;
    for (CardSprite* sprite : raised) sprite->setShootedOrder(++order);
    m_lastOrder = order;
}

// Renumbers first, so that m_lastOrder is current, then moves this sprite to the end. If it is one
// of three raised cards, they become 2 to 4 and it then takes 5; the gap closes at the next
// renumbering. A lowered sprite gets -1.
void CardView::reorderCardShootedOrder(CardSprite* sprite) {
    sortShootedCards();
    if (!sprite->isShooted()) return sprite->setShootedOrder(-1);
    sprite->setShootedOrder(++m_lastOrder);
}

// Queries

bool CardView::isCardShooted(int index) const {
    const CardSprite* sprite = getCardSprite(index);
    return sprite && sprite->isShooted();
}

int CardView::getShootedCardCount() const {
    return static_cast<int>(std::ranges::count_if(_sprites, &CardSprite::isShooted));
}

// Not a plain query: it also refills m_shootIdx with the indexes, from 1, of the sprites it
// returns.
CardView::Sprites CardView::getAllShootedCaredSprite() {
    Sprites raised;
    m_shootIdx.clear();
    for (std::size_t i = 0; i < _sprites.size(); ++i)
        if (_sprites[i]->isShooted()) {
            raised.push_back(_sprites[i]);
            m_shootIdx.push_back(static_cast<int>(i) + 1);
        }
    return raised;
}

CardList CardView::getShootedCards() const {
    CardList cards;
    for (const CardSprite* sprite : _sprites)
        if (sprite->isShooted()) cards.push_back(sprite->getCard());
    return cards;
}

std::vector<int> CardView::getShootedCardsIndex() const {
    std::vector<int> indexes;
    for (std::size_t i = 0; i < _sprites.size(); ++i)
        if (_sprites[i]->isShooted()) indexes.push_back(static_cast<int>(i) + 1);
    return indexes;
}

std::vector<int> CardView::getShootedCardsByIdx() {
    // The member list is left empty; the indexes go to the caller alone.
    m_shootIdx.clear();
    return getShootedCardsIndex();
}

CardView::Sprites CardView::getShootedCardsSpriteByOrder() const {
    Sprites raised;
    for (CardSprite* sprite : _sprites)
        if (sprite->isShooted()) raised.push_back(sprite);
    // The sort is stable, so sprites with equal order numbers stay in display order.
    std::ranges::stable_sort(raised, {}, &CardSprite::getShootedOrder);
    return raised;
}

CardList CardView::getShootedCardsByOrder() const {
    CardList cards;
    for (const CardSprite* sprite : getShootedCardsSpriteByOrder()) cards.push_back(sprite->getCard());
    return cards;
}

CardView::Sprites CardView::getAllUnShootedCardSprite() const {
    Sprites down;
    for (CardSprite* sprite : _sprites)
        if (!sprite->isShooted()) down.push_back(sprite);
    return down;
}

CardList CardView::getUnshootedCards() const {
    CardList cards;
    for (const CardSprite* sprite : getAllUnShootedCardSprite()) cards.push_back(sprite->getCard());
    return cards;
}

// Widened gaps

void CardView::expandCardview() {
    if (m_isExpand && m_endIndex != -1) expandCards(m_endIndex, m_expandCount);
}

// The range takes in both ends, so count + 1 cards are widened before clamping: around card 10, a
// count of 4 gives 8 to 12 and a count of 5 gives 8 to 13. The reset before it leaves only this
// one range widened.
void CardView::expandCards(int index, int count) {
    const int from = static_cast<int>(std::ceil(index - count / 2.0));
    const int to = static_cast<int>(std::ceil(index + count / 2.0));
    adjustAllCardSpriteSpace();
    setCardsExpand(from, to, true);
}

void CardView::setCardsExpand(int from, int to, bool flag) {
    const auto [first, last] = clampRange(from, to);
    for (int index = std::max(first, 1); index <= last; ++index) {
        CardSprite* sprite = getCardSprite(index);
        // The gap is written only when the expanded state really changes, so a repeated call does
        // not overwrite a spacing set on the card in the meantime.
        if (flag && !sprite->isExpanded()) sprite->setHoriFixedSpace(m_expandSpace);
        if (!flag && sprite->isExpanded()) sprite->setHoriFixedSpace(0);
        sprite->setExpanded(flag);
    }
    updateCardMetrics();
}

void CardView::setCardsExpandByCardsTable(const CardList& cards, bool flag) {
    for (CardSprite* sprite : findCardSprites(cards)) {
        if (flag && !sprite->isExpanded()) sprite->setHoriFixedSpace(m_expandSpace);
        if (!flag && sprite->isExpanded()) sprite->setHoriFixedSpace(0);
        sprite->setExpanded(flag);
    }
    updateCardMetrics();
}

void CardView::setAllCardsExPand(bool flag) { setCardsExpand(1, getCardCount(), flag); }

// Makes the gaps follow the raised state: raised cards get the wide gap, lowered ones lose it.
// Disabled cards keep the gap they have.
void CardView::flipCardsExpand() {
    for (CardSprite* sprite : _sprites) {
        if (sprite->isDisabled()) continue;
        sprite->setExpanded(sprite->isShooted());
        sprite->setHoriFixedSpace(sprite->isShooted() ? m_expandSpace : 0);
    }
    updateCardMetrics();
}

// Resets the space factor as well as the fixed gap and the flag; setCardsExpand with false leaves
// the factor alone.
void CardView::adjustAllCardSpriteSpace() {
    for (CardSprite* sprite : _sprites) {
        sprite->setHoriFixedSpace(0);
        sprite->setHoriSpaceFactor(1);
        sprite->setExpanded(false);
    }
    updateCardMetrics();
}

}  // namespace qx::game
