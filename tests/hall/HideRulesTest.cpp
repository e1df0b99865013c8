// Which nodes of the game tree a channel hides: the node's own black-channel text until the user's labels have
// arrived, then the rule of its game, room kind or web command where there is one.
#include "support/AppTest.h"

#include "hall/common/GameClientLibUtil.h"
#include "hall/common/GameTreeHideHelper.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/tools/GameTreeHelper.h"
#include "host/GameTree.h"

namespace qx {

namespace {

// One number serves as both the node's id and its data, so a single argument gives a game or room
// node its identity.
TreeNodeData nodeData(GTIType type, int data, std::string properties = {}, std::string url = {}) {
    return {.type = type, .id = data, .data = data, .extendProperties = std::move(properties), .url = std::move(url)};
}

}  // namespace

class HideRulesTest : public LoggedInTest {
protected:
    // Stands in for a finished answer from the label service. Passing nullopt still sets finished
    // but stores no activity value, which differs from labels that have not arrived.
    void labels(std::optional<std::string> activity) {
        auto& labels = theHallDataMgr->perUser<UserLabels>();
        labels.values.clear();
        if (activity) labels.values[HallConstants::UE_ACT_LVL] = *activity;
        labels.finished = true;
    }
    // Replaces the whole record, so finished is reset together with the values.
    static void noLabelsYet() { theHallDataMgr->perUser<UserLabels>() = {}; }

    static bool hidden(const GameTreeNode& node, std::string_view black, std::string_view channel) {
        return GameTreeHideHelper::isGameTreeNodeHide(black, channel, &node, false);
    }
};

TEST_F(HideRulesTest, aRoomKindFollowsItsRuleOnceTheLabelsHaveArrived) {
    const GameTreeNode intermediate(nodeData(GTI_ROOM, 1, "RoomType=3&PlayMethod=1"));
    noLabelsYet();
    // Before the labels arrive only the black text counts: it names the channel and hides the
    // room, and an empty text shows it.
    EXPECT_TRUE(hidden(intermediate, "release", "release"));
    EXPECT_FALSE(hidden(intermediate, "", "release"));
    // The rule now overrides the text both ways: 25 shows a room whose text lists the channel, and
    // 19 hides one whose text is empty.
    labels("25");
    EXPECT_FALSE(hidden(intermediate, "release", "release"));
    labels("19");
    EXPECT_TRUE(hidden(intermediate, "", "release"));
    // Activity that is not a number, or is missing altogether, hides the room just as too low a
    // number does.
    labels("lively");
    EXPECT_TRUE(hidden(intermediate, "", "release"));
    labels(std::nullopt);
    EXPECT_TRUE(hidden(intermediate, "", "release"));
    // With the activity still missing, Vivo shows the room that release hides: the rule depends on
    // the channel too.
    EXPECT_FALSE(hidden(intermediate, "", "Vivo"));

    const GameTreeNode novice(nodeData(GTI_ROOM, 2, "RoomType=1&PlayMethod=1"));
    noLabelsYet();
    EXPECT_TRUE(hidden(novice, "all", "release"));
    labels("0");
    EXPECT_FALSE(hidden(novice, "all", "release"));

    // A tag makes a key of three parts, for which there is no rule.
    const GameTreeNode tagged(nodeData(GTI_ROOM, 3, "RoomType=3&PlayMethod=1&RoomTag=0"));
    // The labels are finished here, yet the black text decides again, as it does for any node
    // without a rule.
    EXPECT_FALSE(hidden(tagged, "", "release"));
    EXPECT_TRUE(hidden(tagged, "release", "release"));
}

TEST_F(HideRulesTest, gamesWebLinksAndOtherNodes) {
    labels("0");
    const GameTreeNode game(nodeData(GTI_GAME, 410));
    EXPECT_FALSE(hidden(game, "all", "Vivo"));
    EXPECT_TRUE(hidden(game, "", "XiaoMi"));
    labels("30");
    EXPECT_FALSE(hidden(game, "", "XiaoMi"));

    // Both nodes have id 999. PlayMethod=110 brings a rule that beats "all"; without it the black
    // text hides the game.
    const GameTreeNode team(nodeData(GTI_GAME, 999, "PlayMethod=110"));
    EXPECT_FALSE(hidden(team, "all", "release"));
    const GameTreeNode other(nodeData(GTI_GAME, 999));
    EXPECT_TRUE(hidden(other, "all", "release"));
    EXPECT_FALSE(GameTreeHideHelper::isGameTreeNodeHide("all", "release", &other, true)) << "ignoreHide";

    // The command in the url picks the rule: web_torvane is hidden on Vivo despite an empty black
    // text, while web_normal stays visible.
    const GameTreeNode partner(nodeData(GTI_WEB, 7, {}, "rodive://web_torvane?url=x"));
    EXPECT_TRUE(hidden(partner, "", "Vivo"));
    const GameTreeNode page(nodeData(GTI_WEB, 8, {}, "rodive://web_normal?url=x"));
    EXPECT_FALSE(hidden(page, "", "Vivo"));

    const GameTreeNode category(nodeData(GTI_CATEGORY, 9));
    EXPECT_TRUE(hidden(category, "HuaWei,Oppo", "Oppo"));
    EXPECT_FALSE(hidden(category, "HuaWei,Oppo", "Vivo"));
    // The word "all" counts even inside a longer one, so "ball" hides the node on every channel.
    EXPECT_TRUE(hidden(category, "ball", "Vivo"));
    // An empty channel name is found in any text that is not empty; an empty text hides nothing.
    EXPECT_TRUE(hidden(category, "Vivo", ""));
    EXPECT_FALSE(hidden(category, "", ""));
}

// The local label service counts a round played as a point of activity, so the dearer rooms of the default channel
// appear after twenty rounds.
TEST_F(HideRulesTest, theDearerRoomsOfTheDefaultChannelAppearAfterTwentyRounds) {
    const GameTreeNode* intermediate = GameTreeHelper::findRoomNode(1013);
    ASSERT_TRUE(intermediate);
    EXPECT_TRUE(thePUtil->isGameTreeHide(intermediate));
    EXPECT_FALSE(thePUtil->isGameTreeHide(GameTreeHelper::findRoomNode(1012)));

    app.server("rounds won 20 202");
    // Drops any labels already held, so the wait below ends on the answer to this request and not
    // on an earlier one.
    noLabelsYet();
    theMicroServiceApi->requestUserSceneLabels(theConfigMgr->getHallCfg().UserLabelsSceneId);
    app.until([] { return GameClientLibUtil::getUserLabels().finished; }, "the labels");
    EXPECT_EQ(GameClientLibUtil::getUserLabels().values.at(HallConstants::UE_ACT_LVL), "20");
    EXPECT_FALSE(thePUtil->isGameTreeHide(intermediate));
}

}  // namespace qx
