// The card rules under one play mode and wild rank: what a selection is, what beats what, sorting and hints.
// A small value: the dealer keeps its own, and the table's is theGameLogic.
#pragma once

#include "base/Singleton.h"
#include "dravelune/models/core/rules/Card.h"
#include "dravelune/models/core/rules/GameShare.h"

namespace qx::game {

class GameLogic {
public:
    static constexpr int MIN_BOMB_LINE = 4;
    static constexpr int THREE_KING_LINE = 6;
    static constexpr int FOUR_KING_LINE = 8;
    // Every bomb beats this one.
    static constexpr Play BELOW_ALL_BOMBS{CARD_TYPE_BOMB, 1, MIN_BOMB_LINE};

    // The wild rank is a bare rank, 1 to 13, and counts only in the LaiZi mode.
    explicit GameLogic(GameMode mode = GameMode::JingDian, int wildRank = Card::VALUE_NULL);

    GameMode GetPlayMode() const { return _playMode; }
    // VALUE_NULL outside the LaiZi mode.
    int GetWildRank() const { return _wildRank; }

    bool isWild(CardByte card) const;
    // The wild cards in the order in which they are spent: those of the wild rank, then the jokers.
    CardList FindBaidaList(CardSpan cards) const;

    // Recognition. The order of the cards never matters. The trick's type settles a selection that reads both as a
    // link and as a double link.
    Play GetCardType(CardSpan cards, CardType trickType = CARD_TYPE_NULL) const;
    Play IsBomb(CardSpan cards) const;
    Play IsThreeLink(CardSpan cards) const;
    Play IsDoubleLink(CardSpan cards) const;
    Play IsLink(CardSpan cards) const;
    Play IsThree(CardSpan cards) const;
    Play IsPairs(CardSpan cards) const;

    // Comparison.
    std::uint32_t GetMaxCardTypeValue(Play play) const;
    bool CanOutCard(Play play, int cardCount, const Trick& trick) const;
    // Recognises the cards first.
    bool canPlay(CardSpan cards, const Trick& trick) const;

    // Sorting for display, highest first.
    int GetSortValue(CardByte card) const;
    CardList SortCardList(CardSpan cards) const;
    CardList SortCardsByCount(CardSpan cards) const;
    CardGroups sortCardByStack(CardSpan cards) const;
    // Ranks held four times or more, and one more for three or four jokers.
    static int getCardsBombCount(CardSpan cards);

    // Hints, in the order in which they are offered: the plays of the trick's type, then the bombs. Each may be played
    // on the trick, and there is none only when the hand cannot beat it.
    CardGroups TipOutCard(CardSpan hand, const Trick& trick) const;
    // The two halves of TipOutCard. They take the hand in the order given and append to the list.
    void tipSameType(CardSpan hand, const Trick& trick, CardGroups& hints) const;
    void FindOutBiggerBombs(CardSpan hand, Play bomb, CardGroups& hints) const;

private:
    GameMode _playMode;
    int _wildRank;
};

inline Singleton<GameLogic> theGameLogic;

}  // namespace qx::game
