// A game client on a room session whose server is the test: it hands the client packets and reads what it sends.
#pragma once

#include "dravelune/models/core/GameClient.h"
#include "support/BaseTest.h"

#include <deque>

namespace qx::game {

// Bytes written field by field, as the game's packets lay them out: little-endian integers, one byte a boolean.
class Bytes {
public:
    Bytes& u8(int value) { return put(value, 1); }
    Bytes& u16(int value) { return put(value, 2); }
    Bytes& u32(std::int64_t value) { return put(value, 4); }
    Bytes& s32(std::int64_t value) { return put(value, 4); }
    Bytes& boolean(bool value) { return put(value, 1); }
    Bytes& cards(std::initializer_list<int> list) {
        u16(static_cast<int>(list.size()));
        for (const int card : list) u8(card);
        return *this;
    }
    template <class F>
    Bytes& times4(F field) {
        for (Chair chair : ALL_CHAIRS) field(*this, chair);
        return *this;
    }
    Bytes& raw(std::string_view more) {
        _bytes += more;
        return *this;
    }
    Bytes& raw(const Bytes& more) { return raw(more.str()); }

    const std::string& str() const { return _bytes; }
    operator std::string() const { return _bytes; }

private:
    Bytes& put(std::int64_t value, int width) {
        for (int i = 0; i < width; ++i) _bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return *this;
    }
    std::string _bytes;
};

class TestRoomNetwork : public RoomNetwork {
public:
    class Link : public RoomLink {
    public:
        explicit Link(std::deque<RoomRequest>& sent) : _sent(sent) {}
        void send(RoomRequest request) override { _sent.push_back(std::move(request)); }

    private:
        std::deque<RoomRequest>& _sent;
    };

    std::unique_ptr<RoomLink> connect(int, Receiver to) override {
        receiver = std::move(to);
        return std::make_unique<Link>(sent);
    }

    Receiver receiver;
    std::deque<RoomRequest> sent;
};

class ClientTest : public BaseTest {
protected:
    static constexpr UserId MY_ID = 1001;
    static constexpr int TABLE = 3;

    explicit ClientTest(Chair myChair = 2) {
        session.Connect();
        std::vector<RoomUserInfo> users;
        for (const Chair chair : ALL_CHAIRS)
            users.push_back({.id = MY_ID - myChair + chair, .status = UserStatus::Sit, .tableId = TABLE, .chairId = chair});
        deliver(room_notice::LoggedIn{.userId = MY_ID, .room = {.id = 9, .gameId = 202, .tableCount = 10},
                                      .users = users});
        client = std::make_unique<GameClient>(session);
    }

    void deliver(const RoomNotice& notice) { network.receiver(notice); }
    void snapshot(int scene, const std::string& body) {
        deliver(room_notice::Scene{scene, 0, ClientPacket{0, body}});
    }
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

// The snapshot's first nine fields, which every scene has.
inline Bytes tableRules(int playModeFromZero = 0, bool canSeeFriendCard = false) {
    return Bytes()
        .u32(200)           // base score
        .u16(15)            // ready time
        .u16(20)            // lead time
        .boolean(canSeeFriendCard)
        .u8(playModeFromZero)
        .boolean(false)     // friend room
        .u32(0)             // empty room's life
        .u16(12)            // follow time
        .times4([](Bytes& b, Chair) { b.s32(0); });
}

}  // namespace qx::game
