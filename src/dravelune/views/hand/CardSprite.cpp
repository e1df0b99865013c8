/*
 * Builds a card from its background and a face node, and works out where it stands. The view hands
 * over a laid-out position, from which calcDestPos derives the destination by adding the rise or
 * the spread, and setDestPos jumps or glides there. Raising or springing a card runs the same path
 * again from the stored laid-out position, so offsets don't add up over repeated changes. The
 * select and bomb marks share one overlay sprite in the face, so each setter decides what it
 * shows.
 */
#include "dravelune/views/hand/CardSprite.h"

#include "base/Log.h"
#include "dravelune/views/hand/CardNode.h"
#include "dravelune/views/hand/CardView.h"
#include "engine/Picture.h"

namespace qx::game {

namespace {

constexpr double STACK_GLIDE = 0.1;
constexpr double ROW_GLIDE = 0.15;
constexpr float QUARTIC = 4;

bool isRedSuit(int color) { return color == Card::COLOR_FANG_KUAI || color == Card::COLOR_HONG_TAO; }

}  // namespace

CardSprite* CardSprite::create(const std::string& prefix, CardByte card, bool forHand) {
    if (!checkSpriteFrameLoadead(prefix, card)) {
        const auto [flower, value] = getCardSpriteFramePath(prefix, card);
        log::error("CardSprite:frame<{}> not loadead", flower);
        log::error("CardSprite:frame<{}> not loadead", value);
        return nullptr;
    }
    auto* sprite = qx::create<CardSprite>(forHand);
    sprite->setImageFilePrefix(prefix);
    // The prefix has to be in place first, because setCard builds the face's frame names from it.
    sprite->setCard(card);
    return sprite;
}

std::pair<std::string, std::string> CardSprite::getCardSpriteFramePath(const std::string& prefix, CardByte card) {
    if (prefix.empty()) return {};
    const int color = Card::color(card);
    const int rank = Card::value(card);
    // Jokers take their pip frame by card byte, other cards by suit. With the prefix "a/", a red
    // suit of rank 7 has the rank frame "a/red/7.png", and the small joker has
    // "a/black/joker.png".
    if (color == Card::COLOR_JOKER)
        return {fmt::format("{}flower/{}.png", prefix, card),
                prefix + (card == Card::SMALL_JOKER ? "black/joker.png" : "red/joker.png")};
    return {fmt::format("{}flower/{}.png", prefix, color),
            fmt::format("{}{}/{}.png", prefix, isRedSuit(color) ? "red" : "black", rank)};
}

bool CardSprite::checkSpriteFrameLoadead(const std::string& prefix, CardByte card) {
    const auto [flower, value] = getCardSpriteFramePath(prefix, card);
    return !flower.empty() && thePictures->find(flower) && thePictures->find(value);
}

void CardSprite::setImageFilePrefix(const std::string& prefix) {
    if (prefix == m_imageFilePrefix) return;
    m_imageFilePrefix = prefix;
    updateSpriteFrame();
}

void CardSprite::updateSpriteFrame() {
    // If the background frame is not found, the sprite keeps the picture it has.
    if (const Picture background = thePictures->find(m_imageFilePrefix + "card_bg.png")) setPicture(background);
}

void CardSprite::setCard(CardByte card) {
    if (card == m_card) return;
    m_card = card;
    // The background comes before the face, which is centred by the sprite's size when first made.
    updateSpriteFrame();
    if (!_face) {
        _face = add<CardNode>(_forHand);
        _face->setPosition(contentSize().width / 2, contentSize().height / 2);
    }
    const auto [flower, value] = getCardSpriteFramePath(m_imageFilePrefix, card);
    _face->setFlowerSpriteFrame(flower, Card::isJoker(card));
    _face->setCardValueSpriteFrame(value);
}

void CardSprite::setCardView(CardView* view) {
    // Null is ignored, so a card can't be detfrom its view this way.
    if (view) m_cardView = view;
}

bool CardSprite::inStack() const { return m_cardView && m_cardView->isSortModel(); }

void CardSprite::setShooted(bool raised) {
    if (raised == m_shooted) return;
    m_shooted = raised;
    // The flag is already changed when the view reorders the card, and the move comes last.
    if (CardView* view = m_cardView) view->reorderCardShootedOrder(this);
    if (inStack()) setCardColorWithstackstate();
    moveToDestination();
}

void CardSprite::setSpriteshooted(bool raised) {
    if (raised == m_shooted) return;
    // Only the flag and, in a stack, the marking change; unlike setShooted, the view is not asked
    // to reorder and the card does not move.
    m_shooted = raised;
    if (inStack()) {
        m_selected = true;
        setCardColorWithstackstate();
    }
}

void CardSprite::setSelected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    // The flag is kept even when there is no face yet to show it.
    if (!_face) return;
    if (selected)
        _face->setCardStateSprite(true, frame(CardState::selectBgName));
    else
        _face->setCardStateSprite(false);
}

void CardSprite::setDisabled(bool disabled) {
    if (disabled == m_disabled) return;
    m_disabled = disabled;
    setColor(disabled ? TINT_DISABLED : TINT_NORMAL);
}

void CardSprite::setCardHeigh() {
    if (CardView* view = m_cardView) view->reorderCardShootedOrder(this);
    m_upSpring = true;
    moveToDestination();
}

void CardSprite::setCardColorWithstackstate() {
    if (!_face) return;
    if (m_shooted)
        _face->setCardStateSprite(true, frame(CardState::selectBgName));
    else
        _face->setCardStateSprite(false);
}

void CardSprite::showbombMark(bool on) {
    if (!_face) return;
    // The bomb frame covers the select frame on the same sprite, so switching it off has to put
    // the select frame back for a card that is still selected.
    if (on)
        _face->setCardStateSprite(true, frame(CardState::bombBgName));
    else if (m_selected)
        _face->setCardStateSprite(true, frame(CardState::selectBgName));
    else
        _face->setCardStateSprite(false);
}

void CardSprite::setBombTxtMark(bool on, int count) {
    if (!_face) return;
    if (on)
        _face->setBombTxt(true, fmt::format("{}txt/{}.png", m_imageFilePrefix, count));
    else
        _face->setBombTxt(false);
}

float CardSprite::getHoriRealSpace() const {
    // A fixed step other than 0 wins over the view's. Otherwise a factor of 0.5 with a view step
    // of 40 gives 20, and a card without a view has no step.
    if (m_horiFixedSpace != 0) return m_horiFixedSpace;
    CardView* view = m_cardView;
    return view ? m_horiSpaceFactor * view->getCurrentHoriSpace() : 0;
}

float CardSprite::getVertRealSpace() const {
    CardView* view = m_cardView;
    return view ? m_vertSpaceFactor * view->getCurrentVertSpace() : 0;
}

void CardSprite::setNormalPos(Vec2 position) {
    m_normalPos = position;
    moveToDestination();
}

Vec2 CardSprite::calcDestPos(Vec2 laidOut) const {
    CardView* view = m_cardView;
    if (!view) return laidOut;
    if (!view->isSortModel()) return m_shooted ? Vec2{laidOut.x, laidOut.y + view->getShootAltitude()} : laidOut;
    const float step = view->getCurrentVertSpace();
    // In a stack the extra height grows with the card's distance from the bottom: with a step of
    // 40 and an offset of 10, a card laid out at 80 goes to 100, while one at 0 stays. The check
    // for 0 keeps the division valid.
    if (m_upSpring && step != 0) return {laidOut.x, laidOut.y + m_verOffset * laidOut.y / step};
    return laidOut;
}

void CardSprite::setDestPos(Vec2 position) {
    // The destination is recorded before the glide begins, so getDestPos gives the end point while
    // the sprite is still on its way.
    m_destPos = position;
    // Stops a glide still running, which would otherwise go on moving the card towards its old
    // destination.
    stopAllActions();
    CardView* view = m_cardView;
    if (!view || !view->isMoveAnimationEnabled()) return setPosition(position);
    if (view->isSortModel()) {
        // In a stack the card starts at height 0 in its new column and rises from there; in a row
        // it glides from wherever it is.
        setPosition(position.x, 0);
        runAction(act::moveTo(STACK_GLIDE, position).eased(Ease::CircOut));
    } else {
        runAction(act::moveTo(ROW_GLIDE, position).eased(Ease::Out, QUARTIC));
    }
}

}  // namespace qx::game
