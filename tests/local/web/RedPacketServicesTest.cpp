// The red-packet service: a packet is shared out evenly, each user grabs it once, and a packet that is empty,
// expired or unknown pays nothing.
#include "WebFixture.h"

#include "local/RedPackets.h"

namespace qx {

using local::Currency;
using local::theLedger;
using local::theRedPackets;

class RedPacketServicesTest : public WebFixture {
protected:
    static Json grab(const User& user, std::int64_t packetId, std::string action = "unpack") {
        HttpRequest request = signedRequest({.method = "PUT",
                                             .path = format("/redpacket/{}", packetId),
                                             .userId = user.id,
                                             .sessionKey = user.sessionKey});
        request.headers["action"] = std::move(action);
        return Json::parse(send(request).body).value_or(Json());
    }
    static Money wealth(const User& user) { return theLedger->balance(user.id, Currency::Wealth); }

    Installed<local::RedPackets> packets{theRedPackets};
};

TEST_F(RedPacketServicesTest, eachUserGrabsOnceAndTheLastShareTakesWhatIsLeft) {
    theRedPackets->offer({.id = 7, .sender = "老张", .total = 100, .shares = 3, .expires = theClock->serverNow() + 60});
    const User first = loggedIn(), second = loggedIn(), third = loggedIn(), fourth = loggedIn();
    const Money before = wealth(first);
    const Json grabbed = grab(first, 7);
    EXPECT_EQ(grabbed["data"]["amount"].asInt(), 33);
    EXPECT_EQ(grabbed["data"]["sender_name"].asString(), "老张");
    EXPECT_EQ(wealth(first), before + 33);
    EXPECT_EQ(grab(first, 7)["msg"].asString(), "您已经抢过这个红包了");
    EXPECT_EQ(wealth(first), before + 33);
    EXPECT_EQ(grab(second, 7)["data"]["amount"].asInt(), 33);
    EXPECT_EQ(grab(third, 7)["data"]["amount"].asInt(), 34);
    EXPECT_EQ(grab(fourth, 7)["msg"].asString(), "手慢了，红包已被抢完");
}

TEST_F(RedPacketServicesTest, anExpiredUnknownOrMalformedGrabPaysNothing) {
    theRedPackets->offer({.id = 8, .sender = "老李", .total = 100, .shares = 1, .expires = theClock->serverNow()});
    const User user = loggedIn();
    const Money before = wealth(user);
    EXPECT_EQ(grab(user, 8)["msg"].asString(), "红包已过期");
    EXPECT_EQ(grab(user, 9)["msg"].asString(), "红包不存在");
    EXPECT_EQ(grab(user, 8, "check")["code"].asInt(), 80400);
    EXPECT_EQ(wealth(user), before);
}

}  // namespace qx
