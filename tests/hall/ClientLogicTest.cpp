// The client logic's small decisions: which VC package to buy, the remembered mobile logins, prop guides and the
// system-message scroller.
#include "support/AppTest.h"

#include "engine/Layer.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/RechargeItem.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/PopUpRoutes.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "local/World.h"

namespace qx {

TEST(VcPackage, theSmallestPackageThatCoversTheShortfallElseTheLargest) {
    // The id repeats the price, so the id of the picked package tells at once which one it was.
    const auto packages = [](std::initializer_list<int> prices) {
        std::vector<RechargeItem> list;
        for (const int price : prices) list.push_back({.id = price, .price = static_cast<double>(price)});
        return list;
    };
    // Both orders must give the same answer, so the choice cannot lean on a sorted list. The
    // package of 6 covers 50 but not 61, which moves the pick to 30, and no package covers 1500,
    // which leaves the largest.
    for (const auto& list : {packages({6, 30, 98}), packages({98, 30, 6})}) {
        EXPECT_EQ(QxClientLogic::pickVcPackage(list, 50, VC_PER_YUAN)->id, 6);
        EXPECT_EQ(QxClientLogic::pickVcPackage(list, 61, VC_PER_YUAN)->id, 30);
        EXPECT_EQ(QxClientLogic::pickVcPackage(list, 1500, VC_PER_YUAN)->id, 98);
    }
    EXPECT_EQ(QxClientLogic::pickVcPackage(packages({}), 50, VC_PER_YUAN), nullptr);
    auto bonus = packages({6, 12});
    // The package of 6 falls short of 61 by itself, so it can cover 100 only if these 60 extra are
    // added to what it brings.
    bonus[0].extraCount2 = 60;
    EXPECT_EQ(QxClientLogic::pickVcPackage(bonus, 100, VC_PER_YUAN)->id, 6) << "the bonus counts";
}

class ClientLogicTest : public LoggedInTest {};

TEST_F(ClientLogicTest, aBalanceThatCoversTheNeedBuysNoPackage) {
    app.server("gold 500");
    app.wait(0.5);
    EXPECT_EQ(theQxClientLogic->checkRightVcRechargePay(400), nullptr);
    // The same need of 400 against a balance of 500 does give a package once the second argument
    // is true.
    ASSERT_NE(theQxClientLogic->checkRightVcRechargePay(400, true), nullptr);
}

TEST_F(ClientLogicTest, sixMobileLoginsAreKeptSealedAndAMalformedOneIsDropped) {
    std::vector<LocalMobileEntry> list;
    // The numbers end in 0 to 7, so the last digit and the token tell which entries were kept.
    for (int i = 0; i < 8; ++i) list.push_back({"1380000000" + std::to_string(i), "token" + std::to_string(i)});
    theQxClientLogic->saveLocalMobileList(list);
    const auto kept = theQxClientLogic->getLocalMobileList();
    ASSERT_EQ(kept.size(), 6u);
    // The list is cut at its end: entries 0 to 5 stay in their order, and 6 and 7 are lost.
    EXPECT_EQ(kept.front().token, "token0");
    EXPECT_EQ(kept.back().mobile, "13800000005");
    EXPECT_FALSE(theConfigMgr->getAppCfg().GetStringDefault(HallConstants::KEY_APP_STRING_LAST_MOBILES).find("token") !=
                 std::string::npos);

    // A list that an earlier version wrote in clear is still read.
    theConfigMgr->SetSecret(HallConstants::KEY_APP_STRING_LAST_MOBILES, "");
    // Commas part the entries and bars part the fields. An entry needs exactly two fields, so c
    // with one and d|e|f with three are dropped and a|b is left.
    theConfigMgr->getAppCfg().SetString(HallConstants::KEY_APP_STRING_LAST_MOBILES, "a|b,c,d|e|f");
    const auto legacy = theQxClientLogic->getLocalMobileList();
    ASSERT_EQ(legacy.size(), 1u);
    EXPECT_EQ(legacy[0].mobile, "a");
    EXPECT_EQ(legacy[0].token, "b");
}

TEST_F(ClientLogicTest, theScrollerSendsEachMessageItsTimesAtItsGapAndThenStops) {
    // A scroller that is already running would mix its own sends and timing into the measured
    // ones.
    theQxClientLogic->stopPlazaSysMsgTimer();
    std::vector<std::pair<double, std::string>> sent;
    const double start = theLoop->now();
    theHallEventMgr->registerUiHandler(
        HallEventType::EVENT_PLAZA_MESSAGE, this,
        [&](MsgType, unsigned, const std::string& text) { sent.emplace_back(theLoop->now() - start, text); });
    QxClientLogic::messages().plazaSysMessage = {{.content = "first", .repeatTimes = 1},
                                                 {.content = "second", .repeatTimes = 1}};
    // The first message goes out one second after the start and the second a gap later, at 1 + 30
    // = 31 seconds.
    theConfigMgr->_plazaSysMsgDiffTime = 30;
    theQxClientLogic->startPlazaSysMsgTimer();
    // Long enough to pass 61 seconds, when a third message would be due if the scroller went on.
    app.wait(70);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].second, "first");
    EXPECT_NEAR(sent[0].first, 1, 0.1);
    EXPECT_EQ(sent[1].second, "second");
    EXPECT_NEAR(sent[1].first, 31, 0.1);
    EXPECT_TRUE(QxClientLogic::messages().plazaSysMessage.empty()) << "the spent messages stay";
}

TEST_F(ClientLogicTest, aStaleInvitationIsDroppedAndTheNextOneTaken) {
    app.server("friend 0");
    thePlazaSession->SendQueryContacts();
    const UserId friendId = local::theWorld->bots[0].id;
    // The invitation can be matched to a contact only after the list asked for above has arrived.
    app.until([&] { return theMyself->FindContact(friendId) != nullptr; }, "the friend");
    std::vector<UserId> invitedBy;
    ROUTE_CONTACT_INVITE.fill([&](const Contact& contact, const std::string&, int) -> Node* {
        invitedBy.push_back(contact.GetId());
        return create<Layer>();
    });

    const UserId unknown = 1;  // taken first, as the map holds the lowest id first
    QxClientLogic::contacts().contactInviterList = {{unknown, {unknown, 1001, 0, "", 88}},
                                                    {friendId, {friendId, 1001, 0, "", 99}}};
    // Should the friend's id sort before the unknown one, the stale entry would not be met first
    // and the test would show nothing.
    ASSERT_EQ(QxClientLogic::contacts().contactInviterList.begin()->first, unknown);
    // One call has to pass over the stale entry and go on to the friend's, without a second call.
    theQxClientLogic->showNexContactInviteLayer();
    EXPECT_EQ(invitedBy, std::vector{friendId});
    EXPECT_FALSE(QxClientLogic::contacts().contactInviterList.contains(unknown));
    EXPECT_TRUE(QxClientLogic::contacts().contactInviterList.contains(friendId))
        << "the dialog removes its own when it closes";
}

}  // namespace qx
