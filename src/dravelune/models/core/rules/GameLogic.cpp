// Wild cards and the comparison of plays. Recognition, sorting and the searches have files of their own.
#include "dravelune/models/core/rules/GameLogic.h"

namespace qx::game {

namespace {

constexpr int TYPE_SHIFT = 24;
constexpr int LINE_SHIFT = 8;

// Where jokers rank among the bombs of their line.
constexpr int THREE_KING_ON_TABLE = 1;
constexpr int THREE_KING_IN_HAND = 2;
constexpr int FOUR_KING_KEY = Card::LOGIC_BIG_JOKER;

constexpr std::uint32_t comparisonValue(CardType type, int line, int key) {
    return (std::uint32_t{type} << TYPE_SHIFT) + (static_cast<std::uint32_t>(line) << LINE_SHIFT) + key;
}

}  // namespace

GameLogic::GameLogic(GameMode mode, int wildRank)
    : _playMode(mode), _wildRank(mode == GameMode::LaiZi && wildRank <= Card::VALUE_K ? wildRank : Card::VALUE_NULL) {}

bool GameLogic::isWild(CardByte card) const {
    switch (_playMode) {
    case GameMode::JingDian: return false;
    case GameMode::HuoPin: return card == Card::BIG_JOKER;
    case GameMode::QianBian: return Card::isJoker(card);
    case GameMode::LaiZi: return Card::isJoker(card) || Card::value(card) == _wildRank;
    }
    // Reached only for a value outside the enumerators, which the cast in playModeOf does not rule
    // out.
    return false;
}

CardList GameLogic::FindBaidaList(CardSpan cards) const {
    CardList wilds;
    // Two passes keep the hand's order within each group, and buildRun spends from the front, so
    // jokers go last.
    for (const bool jokers : {false, true})
        for (const CardByte card : cards)
            if (Card::isJoker(card) == jokers && isWild(card)) wilds.push_back(card);
    return wilds;
}

std::uint32_t GameLogic::GetMaxCardTypeValue(Play play) const {
    switch (play.type) {
    case CARD_TYPE_THREE_KING: return comparisonValue(CARD_TYPE_BOMB, play.line, THREE_KING_ON_TABLE);
    case CARD_TYPE_BOMB: return comparisonValue(CARD_TYPE_BOMB, play.line, play.key);
    case CARD_TYPE_FOUR_KING:
        // Type 12 outranks a bomb's 10 whatever the line, so line and key can stay 0.
        if (_playMode == GameMode::JingDian) return comparisonValue(CARD_TYPE_FOUR_KING, 0, 0);
        return comparisonValue(CARD_TYPE_BOMB, play.line, FOUR_KING_KEY);
    default: return play && play.type <= CARD_TYPE_THREE_LINK ? comparisonValue(play.type, 0, play.key) : 0;
    }
}

bool GameLogic::CanOutCard(Play play, int cardCount, const Trick& trick) const {
    if (!play || !trick.play) return bool(play);
    if (!isBombKind(play.type) && (play.type != trick.play.type || cardCount != trick.cardCount)) return false;
    if (isBombKind(play.type) && !isBombKind(trick.play.type)) return true;
    // The key becomes 2 against the table's 1, so three kings beat three kings of the same line,
    // except in JingDian.
    if (play.type == CARD_TYPE_THREE_KING && _playMode != GameMode::JingDian)
        play = {CARD_TYPE_BOMB, THREE_KING_IN_HAND, play.line};
    // Strictly greater: an equal play does not beat the trick.
    return GetMaxCardTypeValue(play) > GetMaxCardTypeValue(trick.play);
}

bool GameLogic::canPlay(CardSpan cards, const Trick& trick) const {
    return CanOutCard(GetCardType(cards, trick.play.type), static_cast<int>(cards.size()), trick);
}

}  // namespace qx::game
