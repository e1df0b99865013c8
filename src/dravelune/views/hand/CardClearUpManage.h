// The player's own grouping of his hand: raised cards set aside as numbered groups shown after the other cards.
// It follows the hand through plays, sort changes and reconnections, and feeds the hint search its groups.
#pragma once

#include "base/Singleton.h"
#include "dravelune/views/hand/HandTableState.h"

#include <array>
#include <optional>
#include <vector>

namespace qx::game {

// One card of the arrangement; oldIdx is its place, from 1, in the hand the arrangement was last started from.
struct ClearUpCard {
    int value = 0;
    int oldIdx = 0;
    bool operator==(const ClearUpCard&) const = default;
};
using ClearUpGroup = std::vector<ClearUpCard>;

class CardClearUpManage {
public:
    static constexpr int MAX_GROUPS = 5;
    // Indexed by card type, 1 to 12; index 0 is unused.
    using Classified = std::array<CardGroups, 13>;

    void init();
    // Every card of the hand becomes a remaining card, numbered in list order.
    void setCardList(const HandCards& hand);
    void reset();
    // Makes a new, last group of the cards at those display indexes (from 1), then has the hints recomputed.
    void clearUp(const std::vector<int>& indexes);
    // Takes the grouped cards at those indexes out of their groups; with none, dissolves every group.
    void recover(const std::vector<int>& indexes);
    // Removes played cards: by their display indexes when known, else by their bytes.
    void updataCache(const std::vector<int>& indexes, const CardList& played);

    HandCards getMyHandCards() const;
    HandCards getMyoldCards() const;
    CardList getMyOldCardsWithValue() const;
    CardList getNoNeatenCard() const { return getMyOldCardsWithValue(); }
    int getMyOldcardsCount() const;
    static int getOldcardCount(const HandCards& cards) { return static_cast<int>(countCards(cards)); }
    static int getStackCount(const CardGroups& groups) { return static_cast<int>(flatten(groups).size()); }
    std::vector<ClearUpGroup> getClearUpCards() const { return _newCardList; }
    CardGroups getClearUpCardsWithValue() const;
    CardGroups getNeatenCard() const { return getClearUpCardsWithValue(); }
    int getOpCount() const { return static_cast<int>(_newCardList.size()); }
    int getMyHandCardsCount() const;
    bool isExsitOldCardsIdx(const std::vector<int>& indexes) const;
    Classified getNeatenCardClassify() const;

private:
    // A card found by display index: its list (a remaining column or a group) and its place there.
    std::optional<ClearUpCard> resolve(int index) const;
    void removeCard(const ClearUpCard& card);
    void dropEmpty();
    void groupCards(const std::vector<int>& indexes);
    static bool stacked();

    // The remaining cards as columns; in the row sorts there is at most one.
    std::vector<ClearUpGroup> _oldCardList;
    std::vector<ClearUpGroup> _newCardList;
};

inline Singleton<CardClearUpManage> theCardClearUpManage;

}  // namespace qx::game
