// The next deal as a test wants it: the cards, the lead and the wild rank of the user at the device. The control's
// "deal" command fixes it; the next hand at a table where that user sits takes it, and it is gone.
#pragma once

#include "host/Codes.h"
#include "local/dealer/Player.h"

#include <optional>

namespace qx::local {

class FixedDeals : public Owner {
public:
    FixedDeals();

    // Cards are named as in "7h", "10s", "Ad", "sj" and "bj" (the small and the big joker); a pack has two of each.
    static std::optional<CardList> parseCards(const std::vector<std::string>& names);

    // The wishes for a table whose players are seated, if one of them is the user whom a deal was fixed for.
    std::optional<DealWishes> take(const Seats& seats);

private:
    struct Pending {
        UserId user = 0;
        CardList cards;
        bool leads = false;
        std::optional<int> wildRank;
    };
    std::optional<Pending> _next;
};

inline Singleton<FixedDeals> theFixedDeals;

}  // namespace qx::local
