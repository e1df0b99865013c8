/*
 * Keeps the hand as two lists of card lists, the remaining columns and the player's groups, and
 * turns display indexes into cards of either. Display indexes run from 1 through the remaining
 * columns and then on through the groups, which is also the order in which getMyHandCards returns
 * the cards. Each card carries its byte and a number, so that two equal bytes can still be told
 * apart. A change to the lists ends by dropping the empty ones, and a reset reads the hand again
 * from the hand table state and loses all groups.
 */
#include "dravelune/views/hand/CardClearUpManage.h"

#include "dravelune/models/core/rules/GameLogic.h"

#include <algorithm>

namespace qx::game {

namespace {

CardList bytes(const ClearUpGroup& group) {
    CardList values;
    for (const ClearUpCard& card : group) values.push_back(static_cast<CardByte>(card.value));
    return values;
}

int size(const std::vector<ClearUpGroup>& lists) {
    int count = 0;
    for (const ClearUpGroup& list : lists) count += static_cast<int>(list.size());
    return count;
}

// The card at a place, from 1, counted across the lists in order.
std::optional<ClearUpCard> at(const std::vector<ClearUpGroup>& lists, int index) {
    for (const ClearUpGroup& list : lists) {
        // The index is not checked for being below 1 here; resolve turns such values away before
        // calling.
        if (index <= static_cast<int>(list.size())) return list[index - 1];
        index -= static_cast<int>(list.size());
    }
    return std::nullopt;
}

}  // namespace

// Without a hand table state the hand counts as a row, so the getters return one flat list.
bool CardClearUpManage::stacked() { return theHandTableState && theHandTableState->isStackType(); }

void CardClearUpManage::init() {
    _oldCardList.clear();
    _newCardList.clear();
}

void CardClearUpManage::setCardList(const HandCards& hand) {
    init();
    // The counter runs on across the columns, which keeps every number unique in the hand: columns
    // of 3 and 2 cards get 1 to 3 and 4 to 5.
    int next = 1;
    auto number = [&next](const CardList& cards) {
        ClearUpGroup column;
        for (CardByte card : cards) column.push_back({card, next++});
        return column;
    };
    if (const auto* flat = std::get_if<CardList>(&hand))
        _oldCardList.push_back(number(*flat));
    else
        for (const CardList& column : std::get<CardGroups>(hand)) _oldCardList.push_back(number(column));
    // An empty hand would otherwise leave one empty column behind.
    dropEmpty();
}

void CardClearUpManage::reset() {
    if (theHandTableState)
        setCardList(theHandTableState->getMyhandCards());
    else
        init();
}

std::optional<ClearUpCard> CardClearUpManage::resolve(int index) const {
    // With 10 remaining cards and groups of 3 and 2, index 12 becomes 2, the second card of the
    // first group; 14 becomes 4, then 1 past the first group, the first card of the second. Index
    // 16 lies past the end and gives nothing.
    const int remaining = getMyOldcardsCount();
    if (index < 1) return std::nullopt;
    if (index <= remaining) return at(_oldCardList, index);
    return at(_newCardList, index - remaining);
}

void CardClearUpManage::removeCard(const ClearUpCard& card) {
    // The comparison takes in both byte and number, so an equal card elsewhere in the hand stays.
    for (auto* lists : {&_oldCardList, &_newCardList})
        for (ClearUpGroup& list : *lists) std::erase(list, card);
}

void CardClearUpManage::dropEmpty() {
    for (auto* lists : {&_oldCardList, &_newCardList}) std::erase_if(*lists, &ClearUpGroup::empty);
}

void CardClearUpManage::groupCards(const std::vector<int>& indexes) {
    ClearUpGroup group;
    // All indexes are resolved before any card is removed, because a removal shifts the indexes
    // behind it. Repeated and unknown indexes are skipped, and a card already in a group moves to
    // the new one. If nothing resolves, no group is added.
    for (int index : indexes)
        if (const auto card = resolve(index); card && std::ranges::find(group, *card) == group.end())
            group.push_back(*card);
    for (const ClearUpCard& card : group) removeCard(card);
    if (!group.empty()) _newCardList.push_back(std::move(group));
    dropEmpty();
}

void CardClearUpManage::clearUp(const std::vector<int>& indexes) {
    groupCards(indexes);
    if (theHandTableState) theHandTableState->getHintCards();
}

void CardClearUpManage::recover(const std::vector<int>& indexes) {
    if (indexes.empty()) return reset();
    const int remaining = getMyOldcardsCount();
    for (int index : indexes)
        if (index > remaining)
            if (const auto card = resolve(index)) removeCard(*card);
    dropEmpty();
    // The groups are moved out first, since the reset clears both lists.
    const std::vector<ClearUpGroup> survivors = std::exchange(_newCardList, {});
    reset();
    for (const ClearUpGroup& group : survivors) {
        // The remaining cards are read afresh for each group, because the groups rebuilt before it
        // have already taken theirs. Cards are matched by byte, as the reset has numbered the hand
        // anew.
        const CardList hand = getMyOldCardsWithValue();
        std::vector<bool> taken(hand.size());
        std::vector<int> places;
        for (const ClearUpCard& card : group)
            for (std::size_t i = 0; i < hand.size(); ++i)
                if (!taken[i] && hand[i] == card.value) {
                    // A place can be claimed once, so a group of two equal bytes takes two
                    // different cards: in a hand of 5, 5, 7 the group 5, 5 gets places 1 and 2. A
                    // card no longer in the hand is left out of its group.
                    taken[i] = true;
                    places.push_back(static_cast<int>(i) + 1);
                    break;
                }
        groupCards(places);
    }
}

void CardClearUpManage::updataCache(const std::vector<int>& indexes, const CardList& played) {
    if (!indexes.empty()) {
        // The cards are looked up first and removed afterwards, so that every index still refers
        // to the arrangement before the play.
        std::vector<ClearUpCard> resolved;
        for (int index : indexes)
            if (const auto card = resolve(index)) resolved.push_back(*card);
        for (const ClearUpCard& card : resolved) removeCard(card);
        return dropEmpty();
    }
    auto takeFirst = [](std::vector<ClearUpGroup>& lists, CardByte value) {
        for (ClearUpGroup& list : lists)
            if (const auto found = std::ranges::find(list, value, &ClearUpCard::value); found != list.end()) {
                list.erase(found);
                return true;
            }
        return false;
    };
    // Each played byte removes one card at most, from the remaining cards if it is there and
    // otherwise from the first group that holds it. A byte found nowhere is ignored.
    for (CardByte value : played)
        if (!takeFirst(_oldCardList, value)) takeFirst(_newCardList, value);
    dropEmpty();
}

HandCards CardClearUpManage::getMyHandCards() const {
    if (!stacked()) {
        CardList cards = getMyOldCardsWithValue();
        std::ranges::copy(flatten(getClearUpCardsWithValue()), std::back_inserter(cards));
        return cards;
    }
    CardGroups columns;
    // Each group becomes a column of its own after the remaining ones, so callers can't tell from
    // the result which columns are groups.
    for (const ClearUpGroup& column : _oldCardList) columns.push_back(bytes(column));
    for (const ClearUpGroup& group : _newCardList) columns.push_back(bytes(group));
    return columns;
}

HandCards CardClearUpManage::getMyoldCards() const {
    if (!stacked()) return getMyOldCardsWithValue();
    CardGroups columns;
    for (const ClearUpGroup& column : _oldCardList) columns.push_back(bytes(column));
    return columns;
}

CardList CardClearUpManage::getMyOldCardsWithValue() const {
    CardList cards;
    for (const ClearUpGroup& column : _oldCardList) std::ranges::copy(bytes(column), std::back_inserter(cards));
    return cards;
}

int CardClearUpManage::getMyOldcardsCount() const { return size(_oldCardList); }

CardGroups CardClearUpManage::getClearUpCardsWithValue() const {
    CardGroups groups;
    for (const ClearUpGroup& group : _newCardList) groups.push_back(bytes(group));
    return groups;
}

int CardClearUpManage::getMyHandCardsCount() const { return size(_oldCardList) + size(_newCardList); }

bool CardClearUpManage::isExsitOldCardsIdx(const std::vector<int>& indexes) const {
    const int remaining = getMyOldcardsCount();
    return std::ranges::any_of(indexes, [remaining](int index) { return index <= remaining; });
}

CardClearUpManage::Classified CardClearUpManage::getNeatenCardClassify() const {
    // Without the shared rules object a default one does the sorting and testing.
    const GameLogic logic = theGameLogic ? *theGameLogic : GameLogic{};
    using Test = Play (GameLogic::*)(CardSpan) const;
    // The first test to accept a group decides its type, so the order here matters for a group
    // that more than one test would accept.
    static constexpr std::pair<Test, CardType> TESTS[] = {
        {&GameLogic::IsPairs, CARD_TYPE_PAIRS},
        {&GameLogic::IsThree, CARD_TYPE_THREE},
        {&GameLogic::IsLink, CARD_TYPE_LINK},
        {&GameLogic::IsDoubleLink, CARD_TYPE_DOUBLE_LINK},
        {&GameLogic::IsThreeLink, CARD_TYPE_THREE_LINK},
        {&GameLogic::IsBomb, CARD_TYPE_BOMB},
    };
    Classified classified;
    for (const CardList& group : getClearUpCardsWithValue()) {
        // The group itself keeps the order in which the player chose its cards.
        const CardList sorted = logic.SortCardList(group);
        const auto accepted = std::ranges::find_if(
            TESTS, [&](const auto& test) { return static_cast<bool>((logic.*test.first)(sorted)); });
        if (accepted != std::end(TESTS))
            classified[accepted->second].push_back(sorted);
        else
            for (CardByte card : sorted) classified[CARD_TYPE_SINGLE].push_back({card});
    }
    return classified;
}

}  // namespace qx::game
