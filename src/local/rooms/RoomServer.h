// The local game rooms: a player logs in to a room of the world, sits down at a table that bots fill, gets ready and
// plays hands that the table's dealer runs; what he wins and pays goes to the ledger.
#pragma once

#include "host/room/RoomProtocol.h"
#include "local/dealer/Dealer.h"
#include "local/rooms/Matches.h"

#include <map>

namespace qx::local {

class RoomServer;

// How the tables of a room of the world play.
HouseRules houseRules(int roomId);

class RoomServer : public RoomNetwork, public Owner {
public:
    // Bots get ready this long after a hand, or after a player sat down.
    static constexpr double BOT_READY_SECONDS = 1.0;

    RoomServer();
    ~RoomServer() override;

    std::unique_ptr<RoomLink> connect(int roomId, Receiver receiver) override;

    class Table;
    class Link;

private:
    friend class Link;
    struct Room {
        HouseRules rules;
        GameRoomInfo info;
        std::vector<std::unique_ptr<Table>> tables;
        std::map<UserId, Link*> links;
    };

    Room* room(int roomId);
    Link* linkOf(UserId userId) const;
    void login(Link& link, const room_request::Login& request);
    void sitDown(Link& link);
    void standUp(Link& link);
    void leave(Link& link);
    void startHand(int roomId, Table& table);
    void readyBots(int roomId, Table& table);
    void onHandOver(int roomId, Table& table);
    void closeTable(Room& room, Table* table);
    // Tells every player of the room about a user.
    void publish(Room& room, const RoomUserInfo& info);
    // The user as the room sees him: at his table, or standing; with his match, in a match room.
    std::optional<RoomUserInfo> describe(const Room& room, UserId userId);
    Link* linkIn(int roomId, UserId userId);
    void handleMatch(Link& link, const RoomRequest& request);

    std::map<int, Room> _rooms;
    Matches _matches;
};

inline Singleton<RoomServer> theRoomServer;

}  // namespace qx::local
