// Every endpoint, asked by a logged-in user with values of every wrong kind in its path, its query and its body, as
// a micro-service call and as a form: it answers without failing, in its own form, and leaves the ledger whole, with
// no balance or item below nothing and nothing of another user's changed.
#include "WebFixture.h"
#include "local/Achievements.h"
#include "local/Invitations.h"
#include "local/Lotteries.h"
#include "local/Orders.h"
#include "local/People.h"
#include "local/Prizes.h"
#include "local/Ranks.h"
#include "local/RechargeLimits.h"
#include "local/RedPackets.h"
#include "local/SignIns.h"
#include "local/dealer/FixedDeal.h"
#include "local/lobby/Lobby.h"
#include "local/rooms/GameBoxes.h"
#include "local/rooms/RoomServer.h"

namespace qx {

namespace {

// The names that the services read from a path, a query or a body, between spaces.
constexpr std::string_view FIELDS =
    "app_key channel channel_uid client_key credit device_id exchange_count face_image face_type game_ids "
    "id_num ids index invite_scheme_id key level limit lottery_id lottery_ids lotteryId mail_type mailId "
    "mallItemId monthCardId next_day order_no orderNo packetId page_index page_size payChannel period "
    "phone_num planId price_type prizeId push_channel push_device_token questId rank real_name "
    "receiver_address receiver_name receiver_phone_num recharge_id redirect_uri refresh_token "
    "relief_rule_id repair_day sceneId schemeId share_code signin_scheme_id slotId sms_code state status "
    "token type user_id user_type verify_code ContactTel GameId InviteCode PageIndex PageSize Password "
    "PrizeExchangeType QuestId RBStatus ReceiverAddress ReceiverName RechargeId Tel Type UserName "
    "ValidateCode VerifyCode Channel gameId gameid name rechargeId";

// Each text with the JSON value sent beside it in a body.
struct Wrong {
    // The form that travels in the path, the query and the form body; it is percent-encoded just
    // before sending.
    const char* text;
    Json json;
};

// The two halves of a pair often differ in kind on purpose: "0" goes with an empty array and "abc"
// with an object, so a JSON body tests wrong types while the text tests wrong numbers. 2147483648
// is one more than a signed 32-bit integer holds, and 99999999999999999999 does not fit in 64
// bits.
std::vector<Wrong> wrongValues() {
    return {{"-1", -1},
            {"0", Json::array()},
            {"2147483648", std::int64_t{2147483648}},
            {"99999999999999999999", 1e300},
            {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
            {"abc", Json::object({{"a", 1}})},
            {"%00%ff", nullptr},
            {"1,2,,x", true},
            {"😀'\";--", "😀'\";--"}};
}

// Puts the value in place of each segment that opens with a brace, so "/quest/{id}" with "-1"
// becomes "/quest/-1". The value must already be percent-encoded, or a slash inside it would add
// segments and the path would no longer match the pattern.
std::string filled(const std::string& pattern, const std::string& value) {
    std::string path;
    for (const std::string& segment : text::split(pattern, "/")) {
        // Must come before front(), which is undefined on an empty string; the slash before the
        // first segment is one source of such pieces.
        if (segment.empty()) continue;
        path += "/" + (segment.front() == '{' ? value : segment);
    }
    // A pattern with no segments of its own, such as "/", would otherwise give an empty path.
    return path.empty() ? "/" : path;
}

}  // namespace

// With every server that a service may ask, as the application has them.
class EveryEndpointTest : public WebFixture {
protected:
    Installed<local::Achievements> achievements{local::theAchievements};
    Installed<local::People> people{local::thePeople, local::People::shipped()};
    Installed<local::SignIns> signIns{local::theSignIns};
    Installed<local::Orders> orders{local::theOrders};
    Installed<local::RechargeLimits> rechargeLimits{local::theRechargeLimits};
    Installed<local::Prizes> prizes{local::thePrizes};
    Installed<local::Invitations> invitations{local::theInvitations};
    Installed<local::RedPackets> redPackets{local::theRedPackets};
    Installed<local::Ranks> ranks{local::theRanks};
    Installed<local::Lotteries> lotteries{local::theLotteries};
    // Refers to the object held by the orders member, so it has to be declared after it: members
    // are built in the order of declaration and destroyed in reverse.
    Alias<PaymentProvider> payments{thePaymentProvider, *orders};
    Installed<local::GameBoxes> boxes{local::theGameBoxes};
    Installed<local::Lobby> lobby{local::theLobby};
    Installed<local::FixedDeals> deals{local::theFixedDeals};
    Installed<local::RoomServer> rooms{local::theRoomServer};
    // Needs the rooms member built first, for the same reason as payments and orders.
    Alias<RoomNetwork> roomNetwork{theRoomNetwork, *rooms};
};

// One user sends every request and the other only owns rows that must not move. All requests share
// one ledger, so effects pile up over the whole run and the checks after the loops judge their
// sum; a failure there does not tell which endpoint caused it.
TEST_F(EveryEndpointTest, AnswersWrongValuesEverywhereWithoutFailingOrHarm) {
    const User user = loggedIn();
    const User other = loggedIn();
    local::Database& db = local::theLedger->db();
    // Gives the other user a balance and an item, so that the comparison at the end has rows that
    // a stray write could change.
    local::theLedger->setBalance(other.id, local::Currency::Wealth, 5000);
    local::theLedger->addItem(other.id, 23017, 1);
    // Flattens the other user's rows into one string, with each column read both as a number and
    // as text. The table name is formatted into the statement because SQL cannot bind one; the
    // user id is bound.
    const auto othersRows = [&] {
        std::string rows;
        for (const char* table : {"balances", "items", "mailbox", "contacts", "orders"})
            for (const local::Row& row : db.query(format("SELECT * FROM {} WHERE user = ?", table), other.id))
                for (std::size_t column = 0; column < row.columns.size(); ++column)
                    rows += format("{}|{};", row.int64(column), row.text(column));
        return rows;
    };
    // Taken after the setup above and before the first request, so any difference later comes from
    // the requests.
    const std::string before = othersRows();

    const auto patterns = local::theWebServer->router().patterns();
    // With an empty router the loops below would run no requests and the test would pass without
    // checking anything.
    ASSERT_GT(patterns.size(), 100u);
    for (const auto& pattern : patterns)
        for (const Wrong& wrong : wrongValues()) {
            // Encoding keeps characters such as & and = in a value from being read as separators
            // between fields.
            const std::string encoded = text::urlEncode(wrong.text);
            const std::string path = filled(pattern.path, encoded);
            std::string fields;
            Json body = Json::object();
            // Each endpoint gets all the names at once, so the test need not know which of them it
            // reads. The text grows as "&app_key=-1&channel=-1" and so on, with a leading
            // ampersand.
            for (const std::string& name : text::split(FIELDS, " ")) {
                fields += format("&{}={}", name, encoded);
                body.set(name, wrong.json);
            }
            // These two methods carry their fields in the query; the others carry them in the
            // body.
            const bool inQuery = pattern.method == "GET" || pattern.method == "DELETE";
            // Here substr(1) drops the leading ampersand, since the fields directly follow the
            // question mark.
            const HttpResponse asMicro = send(signedRequest({.method = pattern.method,
                                                             .path = inQuery ? path + "?" + fields.substr(1) : path,
                                                             .body = inQuery ? Json::object() : body,
                                                             .userId = user.id,
                                                             .sessionKey = user.sessionKey}));
            // The user's own fields come first, so the leading ampersand of the wrong ones serves
            // as the joint.
            const std::string form = userForm(user) + fields;
            const HttpResponse asForm = send(
                {pattern.method, inQuery ? path + "?" + form : path, {}, inQuery ? std::nullopt : std::optional(form)});
            for (const HttpResponse* answer : {&asMicro, &asForm}) {
                SCOPED_TRACE(format("{} {} with {}", pattern.method, path, wrong.text));
                // A refusal with another status is an acceptable answer to a wrong value; 500 is
                // what counts as failing.
                EXPECT_NE(answer->status, 500) << answer->body;
                // Answers of other content types are checked for their status alone.
                if (answer->contentType.starts_with("application/json")) {
                    EXPECT_TRUE(Json::parse(answer->body).has_value()) << answer->body.substr(0, 200);
                }
            }
        }

    EXPECT_EQ(db.first("PRAGMA integrity_check")->text(0), "ok");
    // Counts over all users, the one who sent the requests included.
    EXPECT_EQ(db.number("SELECT count(*) FROM balances WHERE amount < 0"), 0);
    EXPECT_EQ(db.number("SELECT count(*) FROM items WHERE count < 0"), 0);
    EXPECT_EQ(db.failures(), 0);
    EXPECT_EQ(othersRows(), before) << "another user's rows changed";
}

}  // namespace qx
