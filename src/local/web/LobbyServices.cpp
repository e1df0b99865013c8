// The services that the lobby asks after a login: the user's labels, the order of the games, and the relief fund.
#include "base/Text.h"
#include "local/Ledger.h"
#include "local/Orders.h"
#include "local/World.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

// One row for each user and day; the ON CONFLICT clause of a claim rests on this key.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS relief_claims (user INTEGER, day INTEGER, count INTEGER, PRIMARY KEY (user, day))
    WITHOUT ROWID;
)";

// The activity level is one point a round played, up to this. Store channels show the dearer rooms from 20 and
// some games from 30.
constexpr int HIGHEST_ACTIVITY = 100;
// Each round played weighs more than any difference of place in the list asked for.
constexpr int GAMES_ASKED_AT_MOST = 1000;

struct ReliefRule {
    int id = 0;
    Currency currency = Currency::Wealth;
    Money amount = 0;
    int daily = 0;
    bool vip = false;  // only for a user whose VIP rights are not frozen
};

struct ReliefTable {
    std::vector<int> schemes;
    Money limit = 0;  // a balance below it may claim
    int advertTimes = 0;
    std::vector<ReliefRule> rules;
};

// Read anew from the world's source at each call. An entry that lists several ids becomes one rule
// for each: ids 1 and 2 give two rules alike in all but the id. A currency text other than
// happybean means Wealth.
ReliefTable reliefTable() {
    const Json& source = theWorld->source()["relief"];
    ReliefTable table{.limit = source["limit"].asInt64(), .advertTimes = source["advertTimes"].asInt()};
    for (const Json& scheme : source["schemes"].items()) table.schemes.push_back(scheme.asInt());
    for (const Json& rule : source["rules"].items())
        for (const Json& id : rule["ids"].items())
            table.rules.push_back({id.asInt(),
                                   rule["currency"].asString() == "happybean" ? Currency::HappyBean : Currency::Wealth,
                                   rule["amount"].asInt64(), rule["daily"].asInt(), rule["vip"].asBool()});
    return table;
}

// Rounds fled from or broken off count as played too.
int roundsOf(const UserGameInfo& game) {
    return game.winRound + game.lostRound + game.drawRound + game.fleeRound + game.breakRound;
}

// The pay level is the yuan that the user has paid in all, by his delivered orders.
Money paidYuan(UserId userId) { return theOrders ? theOrders->paidYuan(userId) : 0; }

std::string labelTime(UnixTime time) { return formatTime(time, "%Y-%m-%d %H:%M:%S"); }

MicroAnswer sceneLabels(MicroCall& call) {
    const UserProfile user = theLedger->user(call.userId).value_or(UserProfile{});
    int rounds = 0;
    for (const auto& [gameId, game] : theLedger->games(call.userId)) rounds += roundsOf(game);
    // 37 rounds over all games give 37, and 250 give 100.
    const int level = std::min(rounds, HIGHEST_ACTIVITY);
    const std::pair<const char*, std::string> labels[] = {
        {"UE_ACT_LVL", std::to_string(level)},
        {"UE_PAY_LVL", std::to_string(paidYuan(call.userId))},
        {"PT_USER_MAXPAY_YT_O", "0"},
        {"PT_USER_TOTALPAY_HT_1D_D_O", "0"},
        {"PT_USER_REGISTER_TIME_I", labelTime(user.registerTime)},
    };
    Json list = Json::array();
    for (const auto& [label, value] : labels) list.push(Json::object({{"label", label}, {"value", value}}));
    return answer(Json::object({{"scene_id", text::toInt(call.query("sceneId")).value_or(0)}, {"data", list}}));
}

// The games asked for, the ones played most first and then in the order asked.
MicroAnswer gameWeights(MicroCall& call) {
    const auto games = theLedger->games(call.userId);
    Json weights = Json::array();
    int order = 0;
    std::vector<std::pair<int, int>> ranked;
    for (const std::string& piece : text::split(call.query("game_ids"), ",")) {
        const auto gameId = text::toInt(text::trim(piece));
        if (!gameId) continue;
        const auto played = games.find(*gameId);
        const int rounds = played == games.end() ? 0 : roundsOf(played->second);
        // One more round outweighs the place: 3 rounds at place 0 weigh 3000, 4 rounds at place 5
        // weigh 3995, and an unplayed game at place 2 weighs -2. Pieces that are no number were
        // skipped above and take no place.
        ranked.emplace_back(*gameId, rounds * GAMES_ASKED_AT_MOST - order++);
    }
    std::ranges::stable_sort(ranked, std::greater<>{}, &std::pair<int, int>::second);
    for (const auto& [gameId, weight] : ranked) weights.push(Json::object({{"game_id", gameId}, {"weight", weight}}));
    return answer(weights);
}

// Both the offer shown and the gift paid are built here, so a change to one is a change to the
// other.
GivePackage reliefPackage(const ReliefRule& rule) {
    const GiveItemType type = rule.currency == Currency::HappyBean ? GIVE_ITEM_TYPE_HB : GIVE_ITEM_TYPE_WEALTH;
    return {{{type, rule.amount, 0, ""}}};
}

// The day is kept as its start in server time, so the next day looks up another row and no count
// has to be reset.
int claimsToday(UserId userId) {
    return static_cast<int>(theLedger->db().number("SELECT count FROM relief_claims WHERE user = ? AND day = ?", userId,
                                                   startOfDay(theClock->serverNow())));
}

// The rule points into the table of this same object. Moving the whole keeps it valid, as the
// vector hands over its storage; a copy would still point into the object it was copied from.
struct ReliefCall {
    ReliefTable table;
    const ReliefRule* rule = nullptr;
    bool withAdverts = false;
};

// Finds the scheme and the rule for both handlers, which take the rule id from different places,
// query or form, and so pass its text in. An id that is missing or unreadable counts as 0 and is
// refused unless the table lists 0.
std::variant<ReliefCall, MicroAnswer> reliefCall(const MicroCall& call, std::string_view ruleText) {
    ReliefCall relief{reliefTable()};
    if (!std::ranges::count(relief.table.schemes, text::toInt(call.value("schemeId")).value_or(0)))
        return refusal(code::REFUSED, "救济金活动不存在");
    const int ruleId = text::toInt(ruleText).value_or(0);
    const auto found = std::ranges::find(relief.table.rules, ruleId, &ReliefRule::id);
    if (found == relief.table.rules.end()) return refusal(code::REFUSED, "救济金规则不存在");
    relief.rule = &*found;
    relief.withAdverts = call.request.headers.contains("x-qx-third-ad-id");
    return relief;
}

// The caller passes the number claimed, so that claimRelief can count the claim it has just made.
// The daily number leaves the adverts out; what they add stands in last_times.
Json reliefData(const ReliefCall& relief, int claimed) {
    return Json::object({{"daily_relieve_times", relief.rule->daily},
                         {"today_relieve_times", claimed},
                         {"last_times", relief.withAdverts ? relief.table.advertTimes : 0},
                         {"relief_limit", relief.table.limit},
                         {"givepkg", givePackageJson(reliefPackage(*relief.rule), relief.rule->id)}});
}

MicroAnswer reliefInfo(MicroCall& call) {
    auto relief = reliefCall(call, call.query("relief_rule_id"));
    if (auto* refused = std::get_if<MicroAnswer>(&relief)) return *refused;
    return answer(reliefData(std::get<ReliefCall>(relief), claimsToday(call.userId)));
}

MicroAnswer claimRelief(MicroCall& call) {
    auto found = reliefCall(call, call.field("relief_rule_id"));
    if (auto* refused = std::get_if<MicroAnswer>(&found)) return *refused;
    const ReliefCall& relief = std::get<ReliefCall>(found);
    const UserId userId = call.userId;
    const int claimed = claimsToday(userId);
    // One count serves all rules, as the table has no column for them. With daily 3 and
    // advertTimes 2, the fourth claim is refused without adverts and the sixth with them.
    if (claimed >= relief.rule->daily + (relief.withAdverts ? relief.table.advertTimes : 0))
        return refusal(code::REFUSED, "今天的救济金已经领完了，明天再来吧");
    if (const auto vip = theLedger->aristocrat(userId); relief.rule->vip && (!vip || vip->isFrozen || vip->level == 0))
        return refusal(code::VIP_FROZEN, "贵族特权已冻结，无法领取贵族救济金");
    // A balance equal to the limit is refused already. It is the balance in the currency that the
    // rule pays.
    if (theLedger->balance(userId, relief.rule->currency) >= relief.table.limit)
        return refusal(code::REFUSED, format("余额不足 {} 时才能领取救济金", relief.table.limit));
    // The claim is counted and the package given inside one transact call, whose result decides
    // the answer. The first claim of a day inserts a row with 1, and later ones raise it.
    const bool paid = theLedger->transact([&] {
        const UnixTime today = startOfDay(theClock->serverNow());
        theLedger->db().run("INSERT INTO relief_claims VALUES (?, ?, 1) ON CONFLICT (user, day) DO UPDATE "
                            "SET count = count + 1",
                            userId, today);
        return theLedger->give(userId, reliefPackage(*relief.rule));
    });
    if (!paid) return refusal(code::REFUSED, "领取失败，请稍后再试");
    return answer(reliefData(relief, claimed + 1));
}

}  // namespace

// The ledger must exist before this runs. The table is defined ahead of the routes because the
// handlers query it without defining it themselves.
void addLobbyServices(Router& router) {
    theLedger->db().define(SCHEMA);
    addMicro(router, "GET", "/individual/user/scene", Access::User, sceneLabels);
    addMicro(router, "GET", "/individual/weight/sort", Access::User, gameWeights);
    addMicro(router, "GET", "/activity/relief/{schemeId}", Access::User, reliefInfo);
    addMicro(router, "PUT", "/activity/relief/{schemeId}", Access::User, claimRelief);
}

}  // namespace qx::local::web
