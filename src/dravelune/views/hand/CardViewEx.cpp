/*
 * Shows cards as a centred grid of overlapping rows and lets a tap or drag raise and lower them.
 * Sprites are kept in one list whose order sets their grid places and settles which one a touch
 * hits. Changes to the cards or to their raised flags are followed by layOut, which turns the
 * flags into positions. A touch remembers the index where it began, tints the range up to the
 * finger, and flips the raised flags on release. The touch callback runs when the touch ends or is
 * cancelled.
 */
#include "dravelune/views/hand/CardViewEx.h"

#include "dravelune/models/core/rules/GameLogic.h"
#include "dravelune/views/hand/CardNode.h"
#include "dravelune/views/hand/CardSprite.h"
#include "dravelune/views/hand/CardViewExtend.h"
#include "dravelune/views/hand/HandTableState.h"
#include "engine/FileUtils.h"
#include "engine/Picture.h"

#include <algorithm>
#include <cmath>

namespace qx::game {

void CardSpriteEx::onCreate() {
    setAnchorPoint({0, 0});
    // Lets the tint from setSelected reach the face, which is a child node.
    setCascadeColorEnabled(true);
    if (const Picture background = thePictures->find(_prefix + "card_bg.png")) setPicture(background);
    auto* face = add<CardNode>(false);
    // The face is centred by the content size, so the background picture has to be set before it.
    face->setPosition(contentSize().width / 2, contentSize().height / 2);
    const auto [flower, value] = CardSprite::getCardSpriteFramePath(_prefix, _card);
    face->setFlowerSpriteFrame(flower, Card::isJoker(_card));
    face->setCardValueSpriteFrame(value);
}

void CardSpriteEx::setSelected(bool selected) {
    if (selected == _selected) return;
    _selected = selected;
    setColor(selected ? TINT_SELECTED : WHITE);
}

void CardViewEx::onCreate() {
    // The prefix names the atlas's folder; its sheet lies beside it.
    const std::string sheet = _prefix.substr(0, _prefix.size() - 1) + ".plist";
    if (theFileUtils->isFileExist(sheet)) thePictures->addSheet(sheet);
}

// Rebuilds every sprite, so no raised or tinted state carries over from the former cards.
void CardViewEx::setCards(const CardList& cards) {
    for (CardSpriteEx* sprite : _sprites) sprite->removeFromParent();
    _sprites.clear();
    for (CardByte card : cards) place(create<CardSpriteEx>(_prefix, card));
    layOut();
}

void CardViewEx::addCard(CardByte card) {
    place(create<CardSpriteEx>(_prefix, card));
    layOut();
}

// Adds a star to a card found among the table's wild ones; without a table state no card counts as
// wild. Callers lay out afterwards, once for a whole list.
void CardViewEx::place(CardSpriteEx* sprite) {
    const CardList wilds = theHandTableState ? theHandTableState->getBaidaList() : CardList{};
    if (std::ranges::find(wilds, sprite->getCard()) != wilds.end()) {
        auto* star = sprite->add<Sprite>(_prefix + "star.png");
        star->setPosition(STAR_PLACE);
        star->setTag(CardViewExtend::STAR_TAG);
    }
    addChild(sprite);
    _sprites.push_back(sprite);
}

void CardViewEx::layOut() {
    if (_sprites.empty()) return;
    const Size card = _sprites.front()->contentSize();
    const int count = static_cast<int>(_sprites.size());
    // The first card takes its full width and each further one a step: 100 left over at a step of
    // 30 would give 3 + 1 = 4.
    const int fits = static_cast<int>(std::floor((MAX_WIDTH - card.width) / HORI_STEP)) + 1;
    // A list shorter than a full row narrows the grid, so it is still centred; the floor of 1
    // keeps the divisions below valid.
    const int perRow = std::max(1, std::min(fits, count));
    const float gridWidth = static_cast<float>(perRow - 1) * HORI_STEP + card.width;
    for (int i = 0; i < count; ++i) {
        const float c = static_cast<float>(i % perRow), r = static_cast<float>(i / perRow);
        CardSpriteEx* sprite = _sprites[i];
        sprite->setNormalPos({c * HORI_STEP - gridWidth / 2, -r * ROW_STEP - card.height / 2});
        // The rise is added to the position alone, so the resting place stays the same whether the
        // card is up or down.
        sprite->setPosition(sprite->getNormalPos() + Vec2{0, sprite->isShooted() ? RISE : 0});
    }
}

CardList CardViewEx::getCards() const {
    CardList cards;
    for (const CardSpriteEx* sprite : _sprites) cards.push_back(sprite->getCard());
    return cards;
}

// Each listed card raises one copy that is still down, so listing a card twice raises a pair. The
// result holds all raised cards, including those raised before the call, as sorted by the game
// logic.
CardList CardViewEx::shootCards(const CardList& cards) {
    for (CardByte card : cards) {
        const auto found = std::ranges::find_if(
            _sprites, [card](const CardSpriteEx* sprite) { return sprite->getCard() == card && !sprite->isShooted(); });
        if (found != _sprites.end()) (*found)->setShooted(true);
    }
    layOut();
    const GameLogic logic = theGameLogic ? *theGameLogic : GameLogic{};
    return logic.SortCardList(getShootedCards());
}

CardList CardViewEx::getShootedCards() const {
    CardList cards;
    for (const CardSpriteEx* sprite : _sprites)
        if (sprite->isShooted()) cards.push_back(sprite->getCard());
    return cards;
}

void CardViewEx::setAllCardsShoot(bool raised) {
    for (CardSpriteEx* sprite : _sprites) sprite->setShooted(raised);
    layOut();
}

void CardViewEx::setTouch(bool on) {
    setTouchEnabled(on);
    // Forgets a drag in progress, so a later move or release is not measured from an old start.
    _start = -1;
}

int CardViewEx::hit(Vec2 world) const {
    const Vec2 point = convertToNodeSpace(world);
    // Searched from the last card back, because later cards lie over earlier ones where they
    // overlap.
    for (int i = static_cast<int>(_sprites.size()) - 1; i >= 0; --i)
        if (_sprites[i]->boundingBox().contains(point)) return i;
    return -1;
}

// The range works in either direction, and -1 clears every tint.
void CardViewEx::tintRange(int to) {
    const int low = std::min(_start, to), high = std::max(_start, to);
    for (int i = 0; i < static_cast<int>(_sprites.size()); ++i)
        _sprites[i]->setSelected(to != -1 && i >= low && i <= high);
}

bool CardViewEx::handleTouch(const Touch& touch) {
    const int under = hit(touch.location);
    switch (touch.phase) {
    case TouchPhase::Began:
        _start = under;
        if (_start != -1) tintRange(_start);
        return true;
    case TouchPhase::Moved:
        // Between cards the last tinted range stays as it was.
        if (_start != -1 && under != -1) tintRange(under);
        return true;
    case TouchPhase::Ended:
        tintRange(-1);
        // A touch that begins or ends off the cards lowers them all. Otherwise each card in the
        // range flips: from index 4 back to 2, cards 2, 3 and 4 change.
        if (_start == -1 || under == -1) {
            setAllCardsShoot(false);
        } else {
            for (int i = std::min(_start, under); i <= std::max(_start, under); ++i)
                _sprites[i]->setShooted(!_sprites[i]->isShooted());
            layOut();
        }
        _start = -1;
        // Called last, when flags, places and the start index are settled, so a listener reads the
        // finished choice.
        _touchCallback();
        return true;
    case TouchPhase::Cancelled:
        // A cancelled touch drops the tint and leaves the raised cards as they were, but still
        // reports.
        tintRange(-1);
        _start = -1;
        _touchCallback();
        return true;
    }
    return true;
}

}  // namespace qx::game
