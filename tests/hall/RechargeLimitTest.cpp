// The raise of a minor's monthly recharge limit: the letter's checks in their order, the amounts that the remaining
// limit allows, and the other channels' confirmation, which the player makes without a guardian's number.
#include "support/AppTest.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/shop/rechargeLimit/CommitmentLetterLayer.h"
#include "host/Myself.h"
#include "local/RechargeLimits.h"

namespace qx {

using rechargeLimit::CommitmentLetterLayer;

// The entries are checked in the order identity number, phone, code, and for the first two an
// empty entry has a complaint of its own, apart from a malformed one. The second case has 17
// characters where 18 are wanted, the fourth a phone of 10 digits instead of 11.
TEST(RechargeLimitTexts, theLetterTellsTheFirstEntryAmiss) {
    const std::optional<std::string_view> none;
    const struct {
        std::string_view id, phone, code;
        std::optional<std::string_view> complaint;
    } cases[] = {
        {"", "", "", "请输入身份证号码"},
        {"11010520120315003", "13800138000", "1", "请输入正确的身份证号码"},
        {"110105201203150038", "", "1", "请输入手机号码"},
        {"110105201203150038", "1380013800", "1", "请输入正确的手机号码"},
        {"110105201203150038", "13800138000", "", "请输入验证码"},
        {"110105201203150038", "13800138000", "012345", none},
    };
    for (const auto& [id, phone, code, complaint] : cases)
        EXPECT_EQ(CommitmentLetterLayer::checkEntries(id, phone, code), complaint) << id << " " << phone;
}

class RechargeLimitTest : public LoggedInTest {
protected:
    // Waits for each button, so it may be called right after the tap that opens the choices.
    // Buttons count from 1, so choice 3 stands at index 2.
    std::vector<bool> allowedChoices() {
        std::vector<bool> allowed;
        for (int choice = 1; choice <= rechargeLimit::CHOICES; ++choice)
            allowed.push_back(dynamic_cast<Widget*>(app.until("btnItem_" + std::to_string(choice)))->isEnabled());
        return allowed;
    }
};

TEST_F(RechargeLimitTest, theLetterOffersOnlyTheStepsThatTheRemainingLimitAllows) {
    // With 5000 left the second choice, 4000, still fits, and the third does not.
    ROUTE_COMMITMENT_LETTER.open(5000, "", "");
    app.tap("imgAmountBg");
    EXPECT_EQ(allowedChoices(), (std::vector{true, true, false, false}));
    // The choices that may be taken are drawn in white, the others in their grey.
    for (const auto& [choice, colour] : {std::pair{"btnItem_1", WHITE},
                                         {"btnItem_2", WHITE},
                                         {"btnItem_3", Color{100, 100, 100}},
                                         {"btnItem_4", Color{100, 100, 100}}})
        EXPECT_EQ(dynamic_cast<Text*>(Driver::find(format("{}/numAmount", choice)))->style().color, colour) << choice;
    app.tap("btnItem_2");
    EXPECT_EQ(dynamic_cast<Text*>(Driver::find("imgAmountBg/numAmount"))->text(), "4000");
    // The first letter has to be gone before the next opens, since both use the same node names.
    app.tap("btn_close");
    app.wait(1);

    // 1500 is less than even the first choice, so none can be taken, yet the amount still reads
    // 2000.
    ROUTE_COMMITMENT_LETTER.open(1500, "", "");
    app.tap("imgAmountBg");
    EXPECT_EQ(allowedChoices(), (std::vector{false, false, false, false}));
    EXPECT_EQ(dynamic_cast<Text*>(Driver::find("imgAmountBg/numAmount"))->text(), "2000");
    EXPECT_TRUE(app.takeErrors().empty());
}

// The channel is set before the login, so the test makes its own Driver instead of using the
// fixture that comes logged in.
TEST(RechargeLimitChannels, anotherChannelsPlayerConfirmsTheRaiseHimself) {
    Driver app;
    app.set("app.channel", "HuaWei");
    app.login();
    ROUTE_MODIFY_CONFIRM.open(8000);
    app.until("\"昵称：\"");
    // The guardian's part of the form must be absent here, and the confirmation below goes through
    // without it.
    EXPECT_EQ(Driver::find("panelCertificationInfo"), nullptr);
    app.tap("imgAmountBg");
    app.tap("panelListItem_3");
    app.tap("btnConfirm");
    app.until("\"恭喜您，修改每月充值限额成功！\"");
    // The third item takes 6000 of the 8000 that the layer was opened with, which leaves 2000 to
    // raise.
    EXPECT_EQ(local::theRechargeLimits->raisable(theMyself->GetId()), 2000);
    EXPECT_TRUE(app.takeErrors().empty());
}

}  // namespace qx
