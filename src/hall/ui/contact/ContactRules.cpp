/*
 * Turns a player's points, texts and times into what the friends screens show, and a map of
 * contacts into ordered or filtered lists. The helpers keep no state and take the current time as
 * an argument, so equal input gives equal output; fitMotto alone changes a node. Both list
 * builders walk the map in id order, which decides the order wherever nothing else does.
 */
#include "hall/ui/contact/ContactRules.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"

#include <algorithm>

namespace qx::contact {

namespace {

constexpr int NAME_WIDTH = 10;
constexpr int NAME_KEPT = 7;
constexpr int MOTTO_WIDTH = 22;
constexpr int MOTTO_KEPT = 20;
// Where a row's motto begins, and the room that its buttons keep at its right end.
constexpr float MOTTO_LEFT = 116;
constexpr float ROW_BUTTONS_ROOM = 240;
constexpr UnixTime MINUTES_SHOWN_AS_MONTH = 43200;
constexpr UnixTime MINUTES_PER_DAY = 1440;
constexpr UnixTime MINUTES_SHOWN_AS_HOURS = 30;

// Rounds a positive quotient up: 61 seconds make (61 + 59) / 60 = 2 minutes.
constexpr UnixTime ceilDiv(UnixTime value, UnixTime by) { return (value + by - 1) / by; }

}  // namespace

NobleBar nobleBar(int level, Money points) {
    constexpr Money MOST_SHOWN = 1000000;
    // Level 12 reads the entry of level 10 and a negative level that of level 0, so the index
    // stays inside the table.
    const auto index = static_cast<std::size_t>(std::clamp<int>(level, 0, newContactCnf.nobleLevelExp.size() - 1));
    NobleBar bar{.points = points > MOST_SHOWN - 1 ? MOST_SHOWN : std::max<Money>(points, 0),
                 .need = newContactCnf.nobleLevelExp[index]};
    // Rounded down: at level 1, 250 points of 1000 give 25. Points past the need stop at 100.
    bar.percent = static_cast<int>(std::min<Money>(bar.points * 100 / bar.need, 100));
    return bar;
}

std::string shortName(std::string_view name) { return GameClientLibUtil::getShortName(name, NAME_WIDTH, NAME_KEPT); }

std::string shortMotto(std::string_view signature) {
    return GameClientLibUtil::getShortName(signature, MOTTO_WIDTH, MOTTO_KEPT);
}

std::string rowMotto(std::string_view signature) {
    // Only the exact text counts as unwritten; an empty signature goes on to shortMotto.
    if (signature == UNWRITTEN_SIGNATURE) return std::string(newContactCnf.defaultMotto);
    return shortMotto(signature);
}

// A row 500 wide leaves 500 - 116 - 240 = 144 for the motto; a row narrower than 356 gives 0, not
// a negative width.
void fitMotto(Node* row) {
    if (auto* motto = seek<Text>(row, "text_motto"))
        motto->setFixedSize(std::max(row->contentSize().width - MOTTO_LEFT - ROW_BUTTONS_ROOM, 0.0F), {});
}

std::string getLeaveTime(UnixTime logoutTime, UnixTime now) {
    // An unknown logout and one later than now both count as one minute, so the text never shows
    // zero or less.
    const UnixTime minutes = logoutTime == 0 ? 1 : std::max<UnixTime>(1, ceilDiv(now - logoutTime, 60));
    if (minutes > MINUTES_SHOWN_AS_MONTH) return "30天前";
    // Days round down but hours round up: 2000 minutes read as 1 day, 61 minutes as 2 hours and 31
    // minutes as 1 hour.
    if (minutes > MINUTES_PER_DAY) return std::to_string(minutes / MINUTES_PER_DAY) + "天前";
    if (minutes > MINUTES_SHOWN_AS_HOURS) return std::to_string(ceilDiv(minutes, 60)) + "小时前";
    return std::to_string(minutes) + "分钟前";
}

// The pointers lead into the given map, so the result may be used only while those entries exist.
std::vector<const Contact*> loadSelect(const std::map<UserId, Contact>& contacts, Order order) {
    std::vector<const Contact*> online;
    std::vector<const Contact*> unknown;
    std::vector<const Contact*> away;
    for (const auto& [id, contact] : contacts) {
        if (contact.IsOnLine())
            online.push_back(&contact);
        else
            (contact.GetLogoutTime() == 0 ? unknown : away).push_back(&contact);
    }
    // Stable, so friends with the same logout time stay in id order.
    std::ranges::stable_sort(away, std::greater{}, &Contact::GetLogoutTime);
    online.insert(online.end(), unknown.begin(), unknown.end());
    online.insert(online.end(), away.begin(), away.end());
    if (order == Order::OfflineFirst) std::ranges::reverse(online);
    return online;
}

std::vector<UserId> inactiveFriends(const std::map<UserId, Contact>& contacts, int days, UnixTime now) {
    std::vector<UserId> inactive;
    for (const auto& [id, contact] : contacts) {
        const UnixTime logout = contact.GetLogoutTime();
        if (contact.IsOnLine() || logout == 0) continue;
        // Whole days, rounded down: a friend away for 2 days and 23 hours is not yet inactive at 3
        // days.
        if ((now - logout) / SECONDS_PER_DAY >= days) inactive.push_back(id);
    }
    return inactive;
}

int neighbourDays(int days, bool left) {
    constexpr std::array<int, 3> RING{7, 3, 1};
    const auto at = std::ranges::find(RING, days);
    // Days outside the ring count as its first entry, 7.
    const std::ptrdiff_t index = at == RING.end() ? 0 : at - RING.begin();
    const std::ptrdiff_t step = left ? 1 : -1;
    // Adding the ring's size keeps the remainder from going negative: right from 7 is (0 - 1 + 3)
    // % 3 = 2, which is 1 day.
    return RING[static_cast<std::size_t>((index + step + std::ssize(RING)) % std::ssize(RING))];
}

}  // namespace qx::contact
