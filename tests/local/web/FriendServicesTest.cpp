// The web services of the friends screens: an inviter's code bound once, and the mails of a board, each user's own.
#include "WebFixture.h"
#include "local/Mails.h"

namespace qx {

using FriendServicesTest = WebFixture;

TEST_F(FriendServicesTest, anInviteCodeBindsOnceToAnotherKnownUser) {
    const User user = loggedIn();
    const User inviter = loggedIn();
    // The code sent here is a user's id in decimal, as the calls below show.
    const auto bind = [&](const std::string& code) {
        return form("POST", "/v2/User/BindingInviteCode", userForm(user) + "&InviteCode=" + code);
    };
    EXPECT_TRUE(form("POST", "/v2/User/CheckBindingInviteCode", userForm(user))["IsSuccess"].asBool());
    // The refusals run before the successful bind, so that none of them can be turned down merely
    // as a second one.
    const struct {
        std::string code;
        const char* message;
    } refused[] = {{"", "邀请码不存在，请核对后再试"},
                   {"99999999", "邀请码不存在，请核对后再试"},
                   {std::to_string(user.id), "不能绑定自己的邀请码"}};
    for (const auto& [code, message] : refused) {
        const Json answer = bind(code);
        EXPECT_FALSE(answer["IsSuccess"].asBool()) << code;
        EXPECT_EQ(answer["Message"].asString(), message) << code;
    }
    EXPECT_TRUE(bind(std::to_string(inviter.id))["IsSuccess"].asBool());
    EXPECT_FALSE(bind(std::to_string(inviter.id))["IsSuccess"].asBool());
    // Success from this check means the user is still free to bind, so it turns from true to false
    // once a bind has gone through.
    const Json check = form("POST", "/v2/User/CheckBindingInviteCode", userForm(user));
    EXPECT_FALSE(check["IsSuccess"].asBool());
    EXPECT_EQ(check["Message"].asString(), "您已经绑定过邀请码了");
}

TEST_F(FriendServicesTest, aBoardListsItsOwnMailsAndRemovesOnlyThose) {
    const User user = loggedIn();
    const User other = loggedIn();
    // The first argument is the receiver and the third the sender: this mail lies on the first
    // user's board and names the other as its sender.
    const std::int64_t left = local::mails::send(user.id, local::mails::BOARD, other.id, "留言", "明天见");
    // A mail of type 0 that is not on the board: the board's list must count 1, while the list
    // without a type counts 2.
    local::mails::send(user.id, 0, 0, "系统", "欢迎");
    const std::int64_t theirs = local::mails::send(other.id, local::mails::BOARD, user.id, "留言", "好的");
    const auto as = [](const User& who, std::string method, std::string path) {
        return micro({.method = std::move(method), .path = std::move(path), .userId = who.id, .token = who.oauthToken});
    };
    const Json board = as(user, "GET", "/user/mail?mail_type=3");
    EXPECT_EQ(board["total_count"].asInt(), 1);
    // Stops the test here if the list is empty, since the next lines read its first entry.
    ASSERT_EQ(board["data"].items().size(), 1u);
    EXPECT_EQ(board["data"][0]["sender_id"].asInt(), other.id);
    EXPECT_EQ(board["data"][0]["mail_body"].asString(), "明天见");
    EXPECT_EQ(as(user, "GET", "/user/mail")["total_count"].asInt(), 2);
    // The mail exists but belongs to the other user, so its id alone must not be enough to remove
    // it. The last line of the test confirms in the store that it is still there.
    EXPECT_NE(as(user, "DELETE", "/user/mail/" + std::to_string(theirs))["code"].asInt(), 200);
    EXPECT_EQ(as(user, "DELETE", "/user/mail/" + std::to_string(left))["code"].asInt(), 200);
    EXPECT_EQ(as(user, "GET", "/user/mail?mail_type=3")["total_count"].asInt(), 0);
    EXPECT_EQ(local::mails::of(other.id, local::mails::BOARD).size(), 1u);
}

}  // namespace qx
