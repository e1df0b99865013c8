// The one test of the app's channel: a name compared as it is spelled, or in any case where a store spells it both
// ways, and the official channel for a package that names none.
#include "support/AppTest.h"

#include "hall/config/QxAppHelper.h"

namespace qx {

TEST(AppChannels, areToldByTheirNameAsSpelledOrInAnyCaseWhereAsked) {
    struct Case {
        std::string_view setting;
        AppChannel channel;
        bool exactly;
        bool inAnyCase;
    };
    constexpr Case CASES[] = {
        {"Vivo", AppChannel::Vivo, true, true},
        {"vivo", AppChannel::Vivo, false, true},
        {"XiaoMi", AppChannel::XiaoMi, true, true},
        {"XiaoMi", AppChannel::Release, false, false},
        {"", AppChannel::Release, true, true},
        {"appstore", AppChannel::AppStore, true, true},
    };
    for (const Case& test : CASES) {
        Driver app;
        app.set("app.channel", std::string(test.setting));
        app.login();
        SCOPED_TRACE(std::string(test.setting) + " as " + std::string(QxAppHelper::channelName(test.channel)));
        EXPECT_EQ(theQxAppHelper->isAppChannel(test.channel), test.exactly);
        EXPECT_EQ(theQxAppHelper->isAppChannel(test.channel, ChannelCase::Any), test.inAnyCase);
    }
}

}  // namespace qx
