// From a room node to the room: the balance checks, the wealth turned into beans in front of a bean room, the rooms
// query and the memory of the last room, and the ranking of quick start.
#include "support/AppTest.h"

#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/RoomEntry.h"
#include "hall/core/QxClientLogic.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/room/RoomController.h"

namespace qx {

namespace {

constexpr int OWN_GAME = 202;
constexpr int BEAN_ROOM = 1102;  // happy beans from 5000
constexpr int NOVICE_ROOM = 1001;

// Looks the room up by type and id in the whole game tree, so that a test can name a room without
// knowing which game or group holds it.
GameTreeNode* roomNode(int roomId) { return theObjectMgr->GetGameTreeRoot()->find(GTI_ROOM, roomId); }

}  // namespace

class RoomEntryTest : public LoggedInTest {
protected:
    // Answers the rooms query, as the lobby event bus does.
    void answerQuery() {
        app.until([] { return theRoomController->GetRoomInfo() != nullptr || !theRoomEntry->pendingNode(); },
                  "the rooms answer");
    }
};

// The entry runs in stages, each waited for in turn: the exchange raises the beans, then the rooms
// query is answered, and only then are the room and the memory of it there to be read.
TEST_F(RoomEntryTest, aBeanRoomShortOfBeansTurnsWealthIntoBeansAndGoesOn) {
    app.server("beans 1000");
    app.server("wealth 100000");
    app.wait(0.5);
    // Guards the premise: with enough beans from the start the room would open without any
    // exchange, and the test would show nothing about it.
    ASSERT_LT(theMyself->GetHpBeen(), theObjectMgr->GetRoom(BEAN_ROOM)->GetMinScore());

    theRoomEntry->QueryEnterRoom2(roomNode(BEAN_ROOM));
    app.until([] { return theMyself->GetHpBeen() >= 5000; }, "the beans");
    // The beans must have been paid for out of the wealth, not merely have appeared.
    EXPECT_LT(theMyself->GetWealth(), 100000);
    app.until([] { return theRoomEntry->lastGameId() == OWN_GAME; }, "the entry");
    EXPECT_EQ(theRoomController->GetRoomInfo()->GetId(), BEAN_ROOM);
    // The memory is also written to the user's configuration, both the game and the play method.
    EXPECT_EQ(theConfigMgr->getUserCfg().GetIntDefault("Room.LastGameId"), OWN_GAME);
    EXPECT_EQ(theConfigMgr->getUserCfg().GetIntDefault("Room.LastPlayMethod"), 1);
    // The exchange goes through without a message box, unlike the shortage of wealth in the next
    // test.
    EXPECT_FALSE(Driver::find("MessageBoxLayer"));
}

// A room refused for its balance must leave no pending node behind, or the entry would still count
// as under way while the message box is shown.
TEST_F(RoomEntryTest, aRoomAboveTheBalanceOffersTheShopInsteadOfTheRoom) {
    app.server("wealth 50");
    app.wait(0.5);
    theRoomEntry->QueryEnterRoom2(roomNode(NOVICE_ROOM));
    app.wait(0.5);
    EXPECT_TRUE(Driver::find("MessageBoxLayer"));
    EXPECT_FALSE(theRoomEntry->pendingNode());
}

TEST_F(RoomEntryTest, anUnverifiedUserEntersOnceTheChannelHasAnsweredTheRealNameQuery) {
    app.set("flags.channel_open", "true");
    ASSERT_FALSE(theQxClientLogic->isRealNameVerified());
    // True means that the entry was held back. No node is pending yet, because the rooms query has
    // not begun; the entry goes on without a second call once the channel's answer has verified
    // the user.
    EXPECT_TRUE(theRoomEntry->interceptByAuthWhenEnterRoom(roomNode(NOVICE_ROOM), false));
    EXPECT_FALSE(theRoomEntry->pendingNode());
    app.until([] { return theRoomEntry->lastGameId() == OWN_GAME; }, "the entry");
    EXPECT_TRUE(theQxClientLogic->isRealNameVerified());
    ASSERT_TRUE(theRoomController->GetRoomInfo());
    EXPECT_EQ(theRoomController->GetRoomInfo()->GetId(), NOVICE_ROOM);
    // The same call now lets the user pass, since the verification is remembered.
    EXPECT_FALSE(theRoomEntry->interceptByAuthWhenEnterRoom(roomNode(NOVICE_ROOM), false));
}

// The keys are sums that can be read back. A room of the last play method gives 100 plus ten times
// its type, negated: type 2 gives -120, type 3 gives -130. A newcomer room adds -20000, so type 1
// gives -20110; the same kind first adds -10000, and a dark room -30000. Another play method loses
// the hundred, as -24 shows, while a room without one still matches when none is remembered.
TEST_F(RoomEntryTest, quickStartRanksTheRoomsByTheLastRoomsKindAndTheirType) {
    const auto node = [](std::string extend, unsigned options = 0) {
        // Only the type, the option flags and the property string are filled in, so whatever sets
        // two keys apart comes from these or from the options of the case.
        return std::make_unique<GameTreeNode>(
            TreeNodeData{.type = GTI_ROOM, .option = options, .extendProperties = std::move(extend)});
    };
    struct Case {
        std::string_view what;
        std::unique_ptr<GameTreeNode> room;
        QuickStartOptions options;
        int key;
    };
    Case cases[] = {
        {"the last play method, type 2", node("RoomType=2&PlayMethod=1"), {.lastPlayMethod = 1}, -120},
        {"the last play method, type 3", node("RoomType=3&PlayMethod=1"), {.lastPlayMethod = 1}, -130},
        {"a newcomer room of type 1",
         node("RoomType=1&PlayMethod=1", GT_NODE_OPT_FLAG_NEW),
         {.lastPlayMethod = 1},
         -20110},
        {"the same kind first",
         node("RoomType=3&PlayMethod=1"),
         {.sameRoomFirst = true, .lastPlayMethod = 1, .lastRoomType = 3},
         -10130},
        {"no play method, none remembered", node("RoomType=2"), {}, -120},
        {"another play method", node("RoomType=2&PlayMethod=4"), {.lastPlayMethod = 1}, -24},
        {"a dark room", node("RoomType=1&PlayMethod=1&RoomTag=1"), {.lastPlayMethod = 1}, -30110},
    };
    for (const Case& c : cases) EXPECT_EQ(theRoomEntry->sortKey(c.room.get(), c.options), c.key) << c.what;
}

TEST_F(RoomEntryTest, quickStartTakesTheBestRoomThatTheBalanceFitsAndRemembersIt) {
    app.server("wealth 30000");
    app.wait(0.5);
    const auto result = theRoomEntry->QueryFastStartGame2(GameClientLibUtil::getMainTreeNode(OWN_GAME), {}, OWN_GAME);
    // Success means only that a room was picked and its query is under way. The pick has to be
    // read from the pending node before the rooms answer clears it.
    ASSERT_EQ(result, ErrorDefine::QUERY_PASS_GAME_SUCCESS);
    const RoomInfo* chosen = RoomEntry::getRawRoomInfo(theRoomEntry->pendingNode());
    ASSERT_TRUE(chosen);
    // The checks are on the room's minimum and its game rather than on a fixed id, so other rooms
    // in the tree do not break the test.
    EXPECT_LE(chosen->GetMinScore(), 30000);
    EXPECT_EQ(chosen->GetGameId(), OWN_GAME);
    app.until([] { return !theRoomEntry->pendingNode(); }, "the rooms answer");
    EXPECT_EQ(theRoomEntry->lastGameId(), OWN_GAME);
}

// Having nothing to choose from is an ordinary result here: a call without a game id and a call
// with a null node both report that there is no room.
TEST_F(RoomEntryTest, quickStartWithoutAGameFindsNoRoom) {
    EXPECT_EQ(theRoomEntry->QueryFastStartGame(GameClientLibUtil::getMainTreeNode(OWN_GAME)),
              ErrorDefine::QUERY_PASS_GAME_NOROOM);
    EXPECT_EQ(theRoomEntry->QueryFastStartGame2(nullptr, {}, OWN_GAME), ErrorDefine::QUERY_PASS_GAME_NOROOM);
}

}  // namespace qx
