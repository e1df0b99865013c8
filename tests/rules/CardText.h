// Cards written the way players say them, so that a test reads like the hand it is about.
// "9h" is the nine of hearts, "T" a ten of spades, "x" and "X" the small and big joker, "8*4" four eights of the
// suits spades, hearts, clubs and diamonds in turn.
#pragma once

#include "base/Random.h"
#include "dravelune/models/core/rules/GameLogic.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace qx::game {

inline constexpr std::string_view RANK_LETTERS = "?A23456789TJQK";
inline constexpr std::string_view SUIT_LETTERS = "?dchs";

inline CardList cards(std::string_view text) {
    CardList result;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string_view token = text.substr(at, end - at);
        at = end;
        int repeat = 1;
        if (const auto star = token.find('*'); star != std::string_view::npos) {
            repeat = std::stoi(std::string(token.substr(star + 1)));
            token = token.substr(0, star);
        }
        for (int i = 0; i < repeat; ++i) {
            if (token == "x" || token == "X") {
                result.push_back(token == "x" ? Card::SMALL_JOKER : Card::BIG_JOKER);
                continue;
            }
            const auto rank = RANK_LETTERS.find(token[0]);
            const int suit = token.size() > 1 ? static_cast<int>(SUIT_LETTERS.find(token[1])) : 4 - i % 4;
            EXPECT_TRUE(rank != std::string_view::npos && rank > 0 && suit > 0 && suit < 5) << token;
            result.push_back(static_cast<CardByte>(suit * 16 + static_cast<int>(rank)));
        }
    }
    return result;
}

inline std::string text(CardSpan list) {
    std::string out;
    for (const CardByte card : list) {
        if (!out.empty()) out += ' ';
        if (Card::isJoker(card)) {
            out += card == Card::BIG_JOKER ? "X" : "x";
        } else {
            out += RANK_LETTERS.at(Card::value(card));
            out += SUIT_LETTERS.at(Card::color(card) / 16);
        }
    }
    return out;
}

inline std::string text(const CardGroups& groups) {
    std::string out;
    for (const CardList& group : groups) out += (out.empty() ? "[" : " [") + text(group) + "]";
    return out;
}

inline void PrintTo(const Play& play, std::ostream* out) {
    *out << "{type " << int(play.type) << ", key " << play.key << ", line " << play.line << "}";
}

inline const char* modeName(GameMode mode) {
    constexpr const char* NAMES[] = {"?", "classic", "big jokers wild", "jokers wild", "wild rank"};
    return NAMES[static_cast<int>(mode)];
}

}  // namespace qx::game
