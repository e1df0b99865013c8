// How the friends screens show a player and order their lists: the default motto, the leave time, the order of the
// friend list and who counts as inactive.
#pragma once

#include "hall/config/ClientString.h"
#include "host/Social.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace qx {
class Node;
}

namespace qx::contact {

// What the friends page and the message board share: the points that fill the aristocrat bar at each level from
// level 0, the motto of a player who shows none, and the prompts of the board's input and of the search box.
struct NewContactCnf {
    std::array<int, 11> nobleLevelExp;
    std::string_view defaultMotto;
    std::string_view defaultMsgTip;
    std::string_view defaultFindTip;
};
inline constexpr NewContactCnf newContactCnf{
    .nobleLevelExp = {150, 1000, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000, 1000000},
    .defaultMotto = ClientString::STRING_CONTACT_DEFAULT_MOTTO,
    .defaultMsgTip = ClientString::STRING_CONTACT_DEFAULT_MSG_TIP,
    .defaultFindTip = ClientString::STRING_CONTACT_DEFAULT_FIND_TIP,
};
// What the aristocrat bar shows: points above 999999 read as 1000000, and a level past the table fills at its last
// entry.
struct NobleBar {
    Money points = 0;
    int need = 0;
    int percent = 0;
};
NobleBar nobleBar(int level, Money points);

// What a player who never wrote a motto has as his signature.
inline constexpr std::string_view UNWRITTEN_SIGNATURE = "hello world";
inline constexpr int MAX_INPUT_CHARACTERS = 50;
inline constexpr int SECONDS_PER_DAY = 86400;

// A player's name as the friends screens show it, cut with ".." past the width of ten narrow characters.
std::string shortName(std::string_view name);
// A motto cut with ".." past the width of twenty-two narrow characters.
std::string shortMotto(std::string_view signature);
// The motto as a list row shows it: the default for an unwritten one, else the short motto, which the row's box also
// cuts where a narrow window leaves less room beside the row's buttons (fitMotto).
std::string rowMotto(std::string_view signature);
void fitMotto(Node* row);
// "5分钟前", "3小时前", "2天前", at most "30天前", for a player who left at that time (0: unknown).
std::string getLeaveTime(UnixTime logoutTime, UnixTime now);

// Order 1: those online, then those offline with no known logout, then the others by logout, latest first. Order 2
// is its reverse.
enum class Order { OnlineFirst = 1, OfflineFirst = 2 };
std::vector<const Contact*> loadSelect(const std::map<UserId, Contact>& contacts, Order order);

// The friends away for at least that many whole days. A friend online now is never among them, whatever his last
// logout says.
std::vector<UserId> inactiveFriends(const std::map<UserId, Contact>& contacts, int days, UnixTime now);

// The chooser's days form a ring 7 -> 3 -> 1 -> 7 to the left, and the reverse to the right.
int neighbourDays(int days, bool left);

}  // namespace qx::contact
