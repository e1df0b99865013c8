// A game client on a room session whose server is the test: it hands the client packets and reads what it sends.
#pragma once

#include "Snapshots.h"
#include "TestRoomNetwork.h"
#include "dravelune/models/core/GameClient.h"
#include "support/BaseTest.h"

namespace qx::game {

class ClientTest : public BaseTest {
protected:
    static constexpr UserId MY_ID = 1001;
    static constexpr int TABLE = 3;

    explicit ClientTest(Chair myChair = 2) {
        session.Connect();
        std::vector<RoomUserInfo> users;
        for (const Chair chair : ALL_CHAIRS)
            users.push_back(
                {.id = MY_ID - myChair + chair, .status = UserStatus::Sit, .tableId = TABLE, .chairId = chair});
        deliver(
            room_notice::LoggedIn{.userId = MY_ID, .room = {.id = 9, .gameId = 202, .tableCount = 10}, .users = users});
        client = std::make_unique<GameClient>(session);
    }

    void deliver(const RoomNotice& notice) { network.receiver(notice); }
    void snapshot(int scene, const std::string& body) { deliver(room_notice::Scene{scene, 0, ClientPacket{0, body}}); }
    void message(int opcode, const std::string& body) { deliver(room_notice::Game{ClientPacket{opcode, body}}); }

    // The local user stands up: the frame reports no chair for him from now on.
    void standUp() {
        RoomUserInfo info = session.GetMyself()->info();
        info.tableId = NO_SEAT;
        info.chairId = NO_SEAT;
        info.status = UserStatus::Free;
        deliver(room_notice::User{info});
    }

    // The game packets sent since the last call.
    std::vector<ClientPacket> sentPackets() {
        std::vector<ClientPacket> packets;
        for (RoomRequest& request : network.sent)
            if (auto* game = std::get_if<room_request::Game>(&request)) packets.push_back(game->packet);
        network.sent.clear();
        return packets;
    }

    Installed<GameLogic> rules{theGameLogic};
    TestRoomNetwork network;
    Alias<RoomNetwork> networkName{theRoomNetwork, network};
    RoomSession session{9};
    std::unique_ptr<GameClient> client;
};

}  // namespace qx::game
