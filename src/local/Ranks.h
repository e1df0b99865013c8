// The lobby's rank lists: the activity rank, by the activity points that each user holds, the day's score rank of a
// game, by what his rounds of the day won or lost, and the month's ranking, by what his won rounds of a calendar month
// brought. All come from the ledger. A user takes part in each day list or leaves it, and keeps a signature that the
// activity list shows. The world's bots play their days elsewhere: the first rank question about a day books their
// rounds of it.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"
#include "host/UserRecords.h"

#include <optional>
#include <vector>

namespace qx::local {

enum class RankType { Activity = 1, Score = 3 };

struct RankedUser {
    UserProfile profile;
    Money score = 0;      // activity points, or the day's score
    Money yesterday = 0;  // the score rank's yesterday
};

class Ranks : public Owner {
public:
    // How long a client may keep an answer.
    static constexpr UnixTime LIFE = 300;
    static constexpr int LIST_LENGTH = 50;
    static constexpr std::size_t MONTH_LENGTH = 100;
    // The game whose rounds the bots play for the month's ranking.
    static constexpr int MONTH_GAME = 202;

    Ranks();

    // Best first, only those who take part and have something to show.
    std::vector<RankedUser> list(RankType type, int gameId);
    // From 1; nothing when the user is not on the list.
    std::optional<int> place(const std::vector<RankedUser>& list, UserId userId) const;
    RankedUser of(UserId userId, RankType type, int gameId);
    bool takesPart(UserId userId, RankType type);
    bool setTakesPart(UserId userId, RankType type, bool takesPart);
    // The month from its first day to the next month's, best first; only those whose rounds won something.
    std::vector<RankedUser> month(UnixTime monthStart);

private:
    Money dayScore(UserId userId, int gameId, UnixTime from, UnixTime to);
    void playBotsDay(int gameId, UnixTime day);
};

inline Singleton<Ranks> theRanks;

}  // namespace qx::local
