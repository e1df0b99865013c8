// The roads out of the game as the host sees them: leaving purges the client and ends the game once each, and a
// room switch purges without ending.
#include "dravelune/models/GameCore.h"
#include "ClientFixture.h"
#include "host/GameAppRuntime.h"

namespace qx::game {
namespace {

class GameCoreTest : public ClientTest {
protected:
    GameCoreTest() {
        runtime->registerProgram("dravelune", {.start = {this, [] { return true; }}});
        runtime->RegisterScriptHandler(GameAppRuntime::EventType::EVENT_EXIT_APP, this, [this] { ++exits; });
        app.app = "dravelune";
        app.builtIn = true;
        EXPECT_TRUE(runtime->start(app, &session));
        core->createInstance();
    }

    // Whether the client still reaches the room: a purged one sends nothing.
    bool clientSends() {
        GameClient* client = core->getClient();
        if (!client) return false;
        network.sent.clear();
        client->SendShortMsg(1);
        return !sentPackets().empty();
    }

    Installed<GameAppRuntime> runtime{theGameAppRuntime};
    Installed<GameCore> core{theGameCore};
    GameAppInfo app;
    int exits = 0;
};

TEST_F(GameCoreTest, LeavingPurgesOnceAndEndsTheGameOnce) {
    ASSERT_TRUE(clientSends());
    GameClient* client = core->getClient();
    core->gameExit();
    network.sent.clear();
    client->SendShortMsg(1);
    EXPECT_TRUE(sentPackets().empty()) << "purged";
    core->deleteInstance();
    EXPECT_EQ(core->getClient(), nullptr);
    core->gameExit();
    wait(0.1);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(runtime->IsStarted());
}

TEST_F(GameCoreTest, ARoomSwitchPurgesWithoutEndingAndLeavingThenSendsNothing) {
    ASSERT_TRUE(clientSends());
    core->clearIntance();
    EXPECT_TRUE(core->isExChangeRoom());
    EXPECT_EQ(core->getClient(), nullptr);
    core->gameExit();
    core->deleteInstance();
    wait(0.1);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(runtime->IsStarted());
    EXPECT_NE(logged.text.find("清理数据，但是不切换场景"), std::string::npos);
}

}  // namespace
}  // namespace qx::game
