// What the VIP helpers make of the host's record and the trial card: whether the privileges apply, whether the VIP
// counts as frozen, and which relief rule the user claims by; and the dress-up item that puts itself on.
#include "support/AppTest.h"

#include "base/Text.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/core/AristocratHelper.h"
#include "hall/tools/DressUpHelper.h"
#include "host/Myself.h"

namespace qx {

namespace {

struct Expected {
    bool onTrial;
    bool effecting;
    bool frozen;
    int reliefRule;
};

void expectStatus(const Expected& expected, std::string_view what) {
    using namespace AristocratHelper;
    EXPECT_EQ(getAristocratInfo().isOnTrail, expected.onTrial) << what;
    EXPECT_EQ(isAristorcratEffecting(), expected.effecting) << what;
    EXPECT_EQ(isAristorcratFrozen(), expected.frozen) << what;
    EXPECT_EQ(getAristocratReliefRuleId(), expected.reliefRule) << what;
}

}  // namespace

class VipStatusTest : public LoggedInTest {
protected:
    void serverSays(const std::string& line) {
        app.server(line);
        app.wait(0.5);
    }
    void trialCard(int seconds) {
        serverSays(format("item {} 1 {}", HallConstants::ITEM_TRIAL_ARISTORCART_HOUR, seconds));
    }

    const HallCfg& table = theConfigMgr->getHallCfg();
};

TEST_F(VipStatusTest, withoutARecordOnlyATrialCardGivesThePrivileges) {
    const AristocratStatus none = AristocratHelper::getAristocratInfo();
    EXPECT_EQ(none.level, 0);
    EXPECT_TRUE(none.isFrozen);
    EXPECT_EQ(none.expirdate, 0);
    EXPECT_TRUE(AristocratHelper::isAristorcratTimeExpired());
    expectStatus({false, false, true, 0}, "no record");

    trialCard(1800);
    expectStatus({true, true, true, table.ReliefAristocratTrailRuleId}, "on trial");

    EXPECT_EQ(AristocratHelper::getAristocratLevelPoint(1), 150);
    EXPECT_EQ(AristocratHelper::getAristocratLevelPoint(11), 0);
}

// The lobby server reports a lapsed VIP as frozen, so that a trial card then applies again.
TEST_F(VipStatusTest, anActiveLevelClaimsItsOwnRuleUntilItIsFrozenOrLapses) {
    serverSays("vip 3");
    ASSERT_EQ(AristocratHelper::getAristocratInfo().level, 3);
    expectStatus({false, true, false, table.ReliefRuleIdAristocratGroup[2]}, "level 3");

    serverSays("vip 3 frozen");
    expectStatus({false, false, true, 0}, "frozen without a trial card");
    trialCard(1800);
    expectStatus({true, true, true, table.ReliefAristocratTrailRuleId}, "frozen with a trial card");

    serverSays("vip 3");
    serverSays(format("clock both {}", 400 * SECONDS_PER_DAY));
    EXPECT_TRUE(AristocratHelper::isAristorcratTimeExpired());
    expectStatus({false, false, true, 0}, "lapsed");
    trialCard(1800);
    expectStatus({true, true, true, table.ReliefAristocratTrailRuleId}, "lapsed, with a trial card");
}

// A dress-up item fills its empty slot when it arrives, and leaves a filled one alone.
TEST_F(VipStatusTest, aNewHeadFrameIsWornOnlyWhenNoneIs) {
    constexpr int HEAD_SLOT = 23002;
    EXPECT_TRUE(DressUpHelper::isDressUpItem(2201));
    EXPECT_FALSE(DressUpHelper::isDressUpItem(1012));
    const auto worn = [] {
        const EquipSlot* slot = theMyself->FindEquipSlot(HEAD_SLOT);
        return slot ? slot->itemId : 0;
    };
    ASSERT_EQ(worn(), 0);
    serverSays("item 2201 1 3600");
    EXPECT_EQ(worn(), 2201);
    serverSays("item 2202 1 3600");
    EXPECT_EQ(worn(), 2201);
}

}  // namespace qx
