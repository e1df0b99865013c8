// The local game rooms: a player logs in to a room of the world, sits down at a table that bots fill, gets ready and
// plays hands that the table's dealer runs; what he wins and pays goes to the ledger.
#pragma once

#include "host/UserRecords.h"
#include "host/room/RoomProtocol.h"
#include "local/dealer/Dealer.h"
#include "local/rooms/Matches.h"

#include <map>
#include <variant>

namespace qx::local {

class RoomServer;

// How the tables of a room of the world play.
HouseRules houseRules(int roomId);

class RoomServer : public RoomNetwork, public Owner {
public:
    // Bots get ready this long after a hand, or after a player sat down.
    static constexpr double BOT_READY_SECONDS = 1.0;
    // At a private table, the friends whom the bots stand for come one by one, this long apart.
    static constexpr double BOX_ARRIVAL_SECONDS = 3.0;
    // How long a vote to dismiss a private room waits for the seats that have not answered; they then agree.
    static constexpr int BOX_VOTE_SECONDS = 30;
    // How long a bot takes to answer that vote.
    static constexpr double BOT_VOTE_SECONDS = 2.0;

    RoomServer();
    ~RoomServer() override;

    std::unique_ptr<RoomLink> connect(int roomId, Receiver receiver) override;

    class Table;
    class Link;

private:
    friend class Link;
    // Bots that sit at the tables of a room where players choose their seats, waiting for a fourth.
    using Regulars = std::map<int, PerChair<std::optional<RoomUserInfo>>>;
    struct Room {
        HouseRules rules;
        GameRoomInfo info;
        std::string password;  // as the client sends it; empty for an open room
        Regulars regulars;
        std::vector<std::unique_ptr<Table>> tables;
        std::map<UserId, Link*> links;

        Table* table(int tableId) const;
        bool isTaken(int tableId, Chair chair) const;
        // The first free chair, at a table other than the avoided one.
        std::optional<std::pair<int, Chair>> freeSeat(std::optional<int> avoided = {}) const;
        // The regulars and the players of the tables, as the room's users.
        std::vector<RoomUserInfo> users() const;
    };

    Room* room(int roomId);
    Link* linkOf(UserId userId) const;
    void login(Link& link, const room_request::Login& request);
    void sitDown(Link& link, int tableId, int chairId);
    void standUp(Link& link);
    void leave(Link& link);
    void startHand(int roomId, Table& table);
    void readyBots(int roomId, Table& table);
    void onHandOver(int roomId, Table& table);
    void closeTable(Room& room, Table* table);
    // TableCommands.cpp.
    void addTableCommands();
    void kick(int roomId, Table& table, Chair kicked);
    std::optional<UserProfile> newcomerFor(const Room& here, const Table& table, UserId avoided) const;
    void throwProp(Link& link, const room_request::ThrowProp& request);
    // Stands the local player up from his table, which closes it.
    void leaveTable(Room& room, Link& link);
    // The bots of a new table: the regulars who sit there, and others for the empty chairs.
    void seatRegulars(Room& room);
    static std::variant<SitDownResult, std::pair<int, Chair>> chosenSeat(const Room& room, int tableId, int chairId,
                                                                         std::optional<int> avoided = {});
    PerChair<UserProfile> botsFor(const Room& room, int tableId, Chair humanChair) const;
    static void seatTeamPartner(UserId userId, Chair humanChair, PerChair<UserProfile>& bots);
    // Tells every player of the room about a user.
    void publish(Room& room, const RoomUserInfo& info);
    // The user as the room sees him: at his table, or standing; with his match, in a match room.
    std::optional<RoomUserInfo> describe(const Room& room, UserId userId);
    // A user in the room at no table, from the ledger.
    std::optional<RoomUserInfo> standing(const Room& room, UserId userId);
    Link* linkIn(int roomId, UserId userId);
    void handleMatch(Link& link, const RoomRequest& request);

    // BoxTables.cpp: the tables of private rooms.
    void addBoxCommands();
    void sitAtBox(Link& link, Room& room, const UserProfile& profile);
    HouseRules boxRules(const Room& room, int code) const;
    void wire(int roomId, Table& table);
    // The bots who hold chairs sit down, and the free chairs fill one by one.
    void fillBox(int roomId, Table& table);
    void tellBoxFee(Table& table);
    void seatBoxBot(int roomId, Table& table, Chair chair, UserId botId);
    std::optional<game::BoxRecord> bookBoxRound(Table& table, const PerChair<Amount>& changes,
                                                const PerChair<bool>& won);
    bool boxIsOver(const Table& table) const;
    void callVote(int roomId, Table& table, Chair caller, const std::string& text);
    void castVote(int roomId, Table& table, Chair voter, bool agree);
    void closeVote(int roomId, Table& table);
    void dismissBox(int roomId, Table& table);
    Table* boxTable(int code);
    // The hand about to be dealt at a private table is recorded from its snapshot, and kept as the round's replay.
    void startRecording(int roomId, Table& table);
    void keepRecording(Table& table);
    // The player at the device moves to a free chair of his private table before its first round.
    void exchangeSeat(int roomId, Table& table, int chairId);
    // What the bots answer to the next votes; true agrees.
    bool _botsAgree = true;

    std::map<int, Room> _rooms;
    Matches _matches;
};

inline Singleton<RoomServer> theRoomServer;

}  // namespace qx::local
