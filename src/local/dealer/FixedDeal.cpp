/*
 * Lets the control command "deal" fix the cards, the wild rank and the lead of the user's next
 * hand. The command's words are parsed into one pending request, which take() turns into
 * DealWishes for the table where that user sits. Only one request is held: a newer valid one
 * replaces it, and a successful take() clears it.
 */
#include "local/dealer/FixedDeal.h"

#include "local/Control.h"

#include <algorithm>

namespace qx::local {

using namespace game;

namespace {

constexpr std::pair<char, int> SUIT_LETTERS[]{
    {'d', Card::COLOR_FANG_KUAI}, {'c', Card::COLOR_MEI_HUA}, {'h', Card::COLOR_HONG_TAO}, {'s', Card::COLOR_HEI_TAO}};
constexpr std::pair<std::string_view, int> RANK_NAMES[]{
    {"A", Card::VALUE_A}, {"2", Card::VALUE_2}, {"3", Card::VALUE_3}, {"4", Card::VALUE_4}, {"5", Card::VALUE_5},
    {"6", Card::VALUE_6}, {"7", Card::VALUE_7}, {"8", Card::VALUE_8}, {"9", Card::VALUE_9}, {"10", Card::VALUE_10},
    {"J", Card::VALUE_J}, {"Q", Card::VALUE_Q}, {"K", Card::VALUE_K}};
constexpr int COPIES = 2;

// Case does not matter: "10S" becomes "10s", the last letter gives the suit, and the remaining
// "10" is looked up as the rank. Jokers have no suit letter and are matched first.
std::optional<CardByte> parseCard(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "sj") return Card::SMALL_JOKER;
    if (name == "bj") return Card::BIG_JOKER;
    // Taking the last letter of an empty name would be undefined, and a single letter cannot hold
    // both rank and suit.
    if (name.size() < 2) return {};
    const auto suit = std::ranges::find(SUIT_LETTERS, name.back(), &std::pair<char, int>::first);
    name.pop_back();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto rank = std::ranges::find(RANK_NAMES, name, &std::pair<std::string_view, int>::first);
    if (suit == std::end(SUIT_LETTERS) || rank == std::end(RANK_NAMES)) return {};
    return static_cast<CardByte>(suit->second | rank->second);
}

}  // namespace

// Accepts all names or none. A third "7h" is refused because two are already in the list; an empty
// list or a partial hand is accepted.
std::optional<CardList> FixedDeals::parseCards(const std::vector<std::string>& names) {
    CardList cards;
    for (const std::string& name : names) {
        const auto card = parseCard(name);
        if (!card || std::ranges::count(cards, *card) == COPIES) return {};
        cards.push_back(*card);
    }
    if (cards.size() > GameShare::HAND_COUNT) return {};
    return cards;
}

FixedDeals::FixedDeals() {
    theControl->add("deal", "[lead] [wild RANK] CARD...",
                    {this, [this](ControlArgs& args) {
                         Pending next{.user = args.user()};
                         // Filled apart from _next, so a command that fails leaves an earlier
                         // request standing.
                         std::vector<std::string> names;
                         while (args.ok() && !args.done()) {
                             std::string word = args.word();
                             // Keywords and cards may come in any order: "7h wild 5 lead" asks for
                             // one card, wild rank 5 and the lead. Keywords must be in lower case;
                             // anything else is taken as a card name.
                             if (word == "lead") {
                                 next.leads = true;
                             } else if (word == "wild") {
                                 const int rank = args.integer();
                                 if (rank < Card::VALUE_A || rank > Card::VALUE_K)
                                     return args.fail("the wild rank is 1 to 13");
                                 next.wildRank = rank;
                             } else {
                                 names.push_back(std::move(word));
                             }
                         }
                         if (!args.ok()) return;
                         const auto cards = parseCards(names);
                         if (!cards)
                             return args.fail("cards are named as 7h, 10s, Ad, sj or bj, at most 27, two of each");
                         next.cards = *cards;
                         _next = std::move(next);
                     }});
}

// Gives nothing while the user is not at this table, and the request then stays for a later call.
std::optional<DealWishes> FixedDeals::take(const Seats& seats) {
    if (!_next) return {};
    const auto mine = std::ranges::find_if(
        seats, [&](const Player* player) { return player && !player->isBot() && player->info.id == _next->user; });
    if (mine == seats.end()) return {};
    // Seats are ordered by chair, so the position found is the chair number.
    const auto chair = static_cast<Chair>(mine - seats.begin());
    DealWishes wishes{.wildRank = _next->wildRank};
    wishes.cards[chair] = _next->cards;
    if (_next->leads) wishes.leader = chair;
    // Cleared only after its last use above, so that the wishes hold for one hand.
    _next.reset();
    return wishes;
}

}  // namespace qx::local
