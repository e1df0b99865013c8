// Reading and running app links: the two forms, what a link that names nothing does, the running game's hook, and
// where the partner's sign-in may lead.
#include "support/AppTest.h"

#include "base/Settings.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/QxClientLogic.h"
#include "host/Myself.h"

namespace qx {

TEST(AppUrlParse, splitsTheSchemeFormAndThePlainFormOnlyWhereAllowed) {
    // A row without a command expects the parse to give nothing, and its parameters are then not
    // compared.
    struct Case {
        std::string_view url;
        bool allowPlain;
        std::optional<std::string> command;
        UrlParameters parameters;
    };
    // The command ends at the last question mark, so x?y?z=1 gives the command x?y with z=1, and a
    // scheme link without a question mark gives nothing. Of a=1=2 the value is 1, and a= is
    // dropped together with its key. %2F, %3F and %3D are decoded and + becomes a space, while %41
    // stays as written. The plain form is cut at its equals signs into command, key and value.
    const Case cases[] = {
        {"rodive://goto_signIn?", false, "goto_signIn", {}},
        {"rodive://goto_signIn", false, std::nullopt, {}},
        {"tap here: rodive://goto_rename?", false, "goto_rename", {}},
        {"rodive://x?y?z=1", false, "x?y", {{"z", "1"}}},
        {"rodive://web_normal?url=%2Fpage%3Fd%3D1+x", false, "web_normal", {{"url", "/page?d=1 x"}}},
        {"rodive://goto_inner_application?&name=gamebox", false, "goto_inner_application", {{"name", "gamebox"}}},
        {"rodive://c?a=1=2&b=3", false, "c", {{"a", "1"}, {"b", "3"}}},
        {"rodive://c?a=&b=%41", false, "c", {{"b", "%41"}}},
        {"https://example.com/", false, std::nullopt, {}},
        {"goto_service", true, "goto_service", {}},
        {"goto_recharge=showLayer=vc", true, "goto_recharge", {{"showLayer", "vc"}}},
        {"", true, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const auto parsed = QxClientLogic::parseAppUrl(c.url, c.allowPlain);
        // A mismatch ends the test here, so a link that parsed has an expected command to
        // dereference below.
        ASSERT_EQ(parsed.has_value(), c.command.has_value()) << c.url;
        if (!parsed) continue;
        EXPECT_EQ(parsed->command, *c.command) << c.url;
        EXPECT_EQ(parsed->parameters, c.parameters) << c.url;
    }
}

class AppUrlTest : public LoggedInTest {};

TEST_F(AppUrlTest, aLinkThatNamesNoCommandRunsNothingAndSaysSo) {
    // This one parses, with x?y as its command, but no such command exists. The log line joins the
    // name to its text without a space.
    EXPECT_FALSE(theQxClientLogic->processAppUrl("rodive://x?y?z=1"));
    EXPECT_NE(app.logText().find("no commandx?y"), std::string::npos);
    // Here the parse itself fails, for want of the question mark.
    EXPECT_FALSE(theQxClientLogic->processAppUrl("rodive://goto_signIn"));
    EXPECT_TRUE(theQxClientLogic->processAppUrl("rodive://goto_message?showLayer=mail"));
    EXPECT_TRUE(theQxClientLogic->processAppUrl2("goto_message"));
    EXPECT_FALSE(theQxClientLogic->processAppUrl2("https://example.com/"));
}

TEST_F(AppUrlTest, whileTheGameHoldsTheHookTheLobbyRunsNoLink) {
    std::vector<std::string> taken;
    // The hook refers to a local list, so it is taken off again before the test ends.
    theQxClientLogic->setGameProcessAppUrlCallFunc({this, [&](std::string_view url) { taken.emplace_back(url); }});
    // The result tells whether the lobby ran the link, so it is false although the hook received
    // it.
    EXPECT_FALSE(theQxClientLogic->processAppUrl("rodive://goto_message?"));
    EXPECT_FALSE(theQxClientLogic->processAppUrl2("goto_message"));
    EXPECT_EQ(taken, (std::vector<std::string>{"rodive://goto_message?", "goto_message"}));
    theQxClientLogic->setGameProcessAppUrlCallFunc({});
    EXPECT_TRUE(theQxClientLogic->processAppUrl("rodive://goto_message?"));
}

// The lobby's own roads to a screen go through their links, so the running game takes them as it takes any link.
TEST_F(AppUrlTest, theSignInIsOpenedThroughItsLink) {
    std::vector<std::string> taken;
    theQxClientLogic->setGameProcessAppUrlCallFunc({this, [&](std::string_view url) { taken.emplace_back(url); }});
    theQxClientLogic->gotoSignIn();
    EXPECT_EQ(taken, (std::vector<std::string>{"rodive://goto_signIn?"}));
    theQxClientLogic->setGameProcessAppUrlCallFunc({});
    // With the hook gone, the same call runs in the lobby and brings up the screen.
    theQxClientLogic->gotoSignIn();
    app.until("LongSignInLayer");
}

TEST_F(AppUrlTest, thePartnersSignInCarriesTheSessionKeyOnlyToThePartnersOwnHost) {
    const std::string partner = theConfigMgr->expandUrl(theSettings->string("urls.torvane_default"));
    const std::string key = "&key=" + GameClientLibUtil::encodeUrl(theMyself->GetSessionKey());
    // With an empty key the text searched for would be a bare "&key=", which would say nothing
    // about the session.
    ASSERT_FALSE(theMyself->GetSessionKey().empty());

    const std::string page = partner + "/hall?from=app&x=1";
    const std::string own = UrlCommand::torvaneAddress(page);
    // The closing & marks the end of the encoded value, so the whole page must be there and not
    // just its beginning.
    EXPECT_NE(own.find("redirect_uri=" + GameClientLibUtil::encodeUrl(page) + "&"), std::string::npos) << own;
    EXPECT_NE(own.find(key), std::string::npos);

    const std::string elsewhere = UrlCommand::torvaneAddress("http://evil.example/collect");
    // A page on another host is not passed on: the partner's base address takes its place.
    EXPECT_EQ(elsewhere.find("evil.example"), std::string::npos) << elsewhere;
    EXPECT_NE(elsewhere.find("redirect_uri=" + GameClientLibUtil::encodeUrl(partner) + "&"), std::string::npos);
}

}  // namespace qx
