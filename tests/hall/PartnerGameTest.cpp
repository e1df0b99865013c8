// The partner's web game: the sign-in passes the user on to the partner's page with a code of its own, and the
// direct address is fetched once a login.
#include "support/AppTest.h"

#include "base/Http.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/QxClientLogic.h"
#include "host/Myself.h"
#include "local/web/WebServer.h"

#include <regex>

namespace qx {

// Follows the partner's sign-in by handing each address straight to the local web server's
// handler. The authorising page names the next address, which the test extracts and requests in
// turn, so the code in it has to be good enough to greet the user by nickname. The other tests
// spoil the key and fetch the direct address through an app link.
class PartnerGameTest : public LoggedInTest {
protected:
    static HttpResponse get(const std::string& url) { return local::theWebServer->handle({.url = url}); }
};

TEST_F(PartnerGameTest, theSignInLeadsToThePartnersPageWithACodeInPlaceOfTheSessionKey) {
    const HttpResponse authorised = get(UrlCommand::torvaneAddress({}));
    ASSERT_EQ(authorised.status, 200) << authorised.body;
    std::smatch target;
    ASSERT_TRUE(std::regex_search(authorised.body, target, std::regex(R"(url=([^"]+))"))) << authorised.body;
    // HTML writes an ampersand as &amp;, so it is turned back before the address is requested.
    const std::string partnerPage = std::regex_replace(target[1].str(), std::regex("&amp;"), "&");
    EXPECT_EQ(partnerPage.find(theMyself->GetSessionKey()), std::string::npos);

    const HttpResponse game = get(partnerPage);
    EXPECT_NE(game.body.find("欢迎你，" + theMyself->GetNickname()), std::string::npos) << game.body;
}

TEST_F(PartnerGameTest, aWrongKeyIsRefused) {
    std::string address = UrlCommand::torvaneAddress({});
    // Cuts at the last key parameter and leaves the parameters before it as they were.
    address = address.substr(0, address.rfind("&key=")) + "&key=guessed";
    EXPECT_EQ(get(address).status, 403);
}

TEST_F(PartnerGameTest, theDirectAddressIsFetchedOnceALogin) {
    EXPECT_TRUE(theQxClientLogic->processAppUrl("rodive://web_torvaneSy?"));
    // The link is accepted at once, but the address arrives later.
    app.until([] { return UrlCommand::partnerPage().torvaneUrl.has_value(); }, "the address");
    const std::string address = *UrlCommand::partnerPage().torvaneUrl;
    EXPECT_NE(get(address).body.find("欢迎你"), std::string::npos);
}

}  // namespace qx
