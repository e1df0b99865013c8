// Feeds one game client a run of snapshots, dealer's messages and player's commands cut from the fuzzer's bytes, and
// checks after each that the state is still one that the views can index.
#include "base/Basics.h"
#include "dravelune/models/core/GameClient.h"
#include "game/Snapshots.h"
#include "game/TestRoomNetwork.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace qx::game {
namespace {

using namespace GameShare;

// Indexed by kind % 4, so kinds 0 to 3 give each scene once and kinds 4 to 7 give them again. A
// scene added here needs a new divisor in step().
constexpr int SCENES[] = {GAME_SCENE_FREE, GAME_SCENE_PLAYING, GAME_SCENE_XIPAI, GAME_SCENE_DOUBLE_TIMES};
// One kind byte and two length bytes. The seed writer below lays out its steps the same way, so
// the two have to change together.
constexpr std::size_t STEP_HEAD = 3;
// Snapshots, then the dealer's sub-opcodes from the first on (some unassigned), then the player's commands.
constexpr int KINDS = 56;

// Aborts instead of using assert, so the checks also hold in a build with NDEBUG, and the fuzzer
// records the input as a crash.
void check(bool condition) {
    if (!condition) std::abort();
}

bool isChairOrNone(Chair chair) { return isChair(chair) || chair == INVALID_CHAIR_ID; }

void checkState(const GameClient& client) {
    check(isChairOrNone(client.GetCurChairId()));
    check(isChairOrNone(client.GetTurnWinChairId()));
    check(isChairOrNone(client.GetFriendChairId()));
    check(client.GetBaiDaCard() >= 0 && client.GetBaiDaCard() <= Card::VALUE_K);
    for (const Chair chair : ALL_CHAIRS) {
        check(client.GetUserHandCards(chair).size() <= HAND_COUNT);
        check(std::ranges::all_of(client.GetUserHandCards(chair), Card::isValid));
        check(client.GetUserHandCardsCount(chair) >= 0 && client.GetUserHandCardsCount(chair) <= HAND_COUNT);
        check(client.GetUserRank(chair) >= 0 && client.GetUserRank(chair) <= USER_RANK_SATAES_TAIL);
        // The two seat mappings have to be undone exactly by their inverses for each chair,
        // whatever permutation a snapshot brought. Two chairs sharing one view would fail here.
        check(client.viewToChair(client.chairToView(chair)) == chair);
        check(client.viewToChairReal(client.chairToViewReal(chair)) == chair);
    }
    check(client.GetWinBombTimes() >= 0 && client.GetLoseBombTimes() >= 0);
}

// What a view would do with the events: read every argument.
void listen(GameClient& client, const Owner* owner) {
    // The handlers hold the client by reference, so they must not be called once it is gone.
    client.registerGameEventHandler(GameClient::GAME_EVENT_OUT_CARD, owner,
                                    [&client](Chair chair, CardType, const CardList& cards) {
                                        check(isChair(chair) && cards.size() <= HAND_COUNT);
                                        check(isView(client.chairToView(chair)));
                                    });
    // Just the second chair, the one that passed, is turned into a view, so it must be a real
    // chair. The first is not checked.
    client.registerGameEventHandler(GameClient::GAME_EVENT_PASS, owner,
                                    [&client](Chair, Chair passed) { check(isView(client.chairToView(passed))); });
    client.registerGameEventHandler(GameClient::GAME_EVENT_GAME_END, owner,
                                    [](const msg::GameEnd& end) { check(end.dianzanOddCount && end.maxWinScore); });
}

// One step: a kind byte, a 16-bit length, and that many bytes of body.
void step(GameClient& client, TestRoomNetwork& network, int kind, std::string_view body) {
    if (kind < 8) {
        // The body is copied into a string, as the view points into the fuzzer's buffer.
        network.receiver(room_notice::Scene{SCENES[kind % 4], 0, ClientPacket{0, std::string(body)}});
    } else if (kind < 48) {
        // Kind 8 is SUB_S_GAME_START itself and kind 47 is the opcode 39 above it.
        network.receiver(room_notice::Game{ClientPacket{SUB_S_GAME_START + kind - 8, std::string(body)}});
    } else {
        // Each byte of the body becomes one card, valid or not, so the rules also meet cards that
        // no deck holds. The play is then worked out by the client's own rules, as it would be for
        // cards picked by the player.
        const CardList cards(body.begin(), body.end());
        const Play play = client.GetGameLogic().GetCardType(cards);
        (void)client.CanOutCard(play, cards);
        client.SendOutCard(play, cards);
        client.SendPass();
        // The cast keeps the chair within 0 to 255, where a plain char could be negative. An empty
        // body names chair 0.
        client.SendKickPlayer(body.empty() ? 0 : static_cast<std::uint8_t>(body[0]));
    }
    // The network outlives the input, so without this its list of sent requests would grow from
    // run to run.
    network.sent.clear();
}

// Members are built in the order of their declaration: the basics, the rules and the network stand
// before the session is made. The local user is 102, which is 100 + chair, so he sits on chair 2.
struct World {
    World() {
        session.Connect();
        std::vector<RoomUserInfo> users;
        for (const Chair chair : ALL_CHAIRS)
            users.push_back({.id = 100 + chair, .status = UserStatus::Sit, .tableId = 0, .chairId = chair});
        network.receiver(room_notice::LoggedIn{.userId = 102, .room = {.id = 1, .tableCount = 1}, .users = users});
    }

    Basics basics{
        {.dataFolder = "/tmp/dravelune-fuzz", .virtualStart = virtualStartTime(), .consoleLevel = LogLevel::Error}};
    Installed<GameLogic> rules{theGameLogic};
    TestRoomNetwork network;
    Alias<RoomNetwork> networkName{theRoomNetwork, network};
    RoomSession session{1};
};

}  // namespace
}  // namespace qx::game

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qx::game;
    // Built once, on the first input, and shared by those that follow. The client is new for each
    // input, but what a step changes in the session carries over to the next.
    static World world;
    // Declared before the client, so it is destroyed after it and outlives the handlers'
    // registration.
    qx::Owner owner;
    GameClient client(world.session);
    listen(client, &owner);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Fewer than three bytes at the end are ignored. The condition also keeps the subtraction for
    // the length below from wrapping under zero.
    for (std::size_t at = 0; at + STEP_HEAD <= bytes.size();) {
        // Without the cast a byte above 127 could give a negative remainder. Byte 200 gives kind
        // 32, the dealer's opcode 24 above SUB_S_GAME_START.
        const int kind = static_cast<std::uint8_t>(bytes[at]) % KINDS;
        const std::size_t stated = static_cast<std::uint8_t>(bytes[at + 1]) | static_cast<std::uint8_t>(bytes[at + 2])
                                                                                  << 8;
        // A stated length beyond the input is cut to what is left. With the five bytes 08 05 00 41
        // 42 the step states 5 and gets a body of 2.
        const std::size_t length = std::min(stated, bytes.size() - at - STEP_HEAD);
        step(client, world.network, kind, bytes.substr(at + STEP_HEAD, length));
        checkState(client);
        at += STEP_HEAD + length;
    }
    return 0;
}

// With FUZZ_SEEDS set to a folder, writes a few well-formed runs there to start the corpus from.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace qx::game;
    const char* folder = std::getenv("FUZZ_SEEDS");
    if (!folder) return 0;
    // Writes the head that the loop above reads, so the length has to fit in 16 bits, low byte
    // first.
    const auto stepOf = [](int kind, const std::string& body) {
        return Bytes().u8(kind).u16(static_cast<int>(body.size())).raw(body).str();
    };
    const std::string playing = tableRules(3).raw(playingBody({0x13, 0x14, 0x13, 0x2C}, true));
    // A run from the free table to a first play, one that joins a hand in play, and one that
    // starts at the doubling. Kind 9 carries an outCard body, which relies on that opcode being
    // one above SUB_S_GAME_START.
    const std::string runs[] = {
        stepOf(0, tableRules()) + stepOf(8 + SUB_S_SCENE_HEAD - SUB_S_GAME_START, sceneHead()) +
            stepOf(8, gameStart({0x11, 0x22, 0x5F})) + stepOf(9, outCard(1, 0, CARD_TYPE_SINGLE, 14, {0x11})),
        stepOf(1, playing) + stepOf(9, outCard(3, 2, CARD_TYPE_PAIRS, 3, {0x13, 0x13})) +
            stepOf(8 + SUB_S_PASS - SUB_S_GAME_START, Bytes().u16(0).u16(3).u16(65535).boolean(true)) +
            stepOf(48, std::string("\x14\x2C")),
        stepOf(3, tableRules().raw(Bytes().u16(4).u32(0).u32(0).u16(0).u16(0)).raw(playingBody({0x13}, false))),
    };
    // Writes seed0 to seed2 and replaces files of those names. The folder has to exist already.
    for (std::size_t i = 0; i < std::size(runs); ++i)
        std::ofstream(std::string(folder) + "/seed" + std::to_string(i), std::ios::binary) << runs[i];
    return 0;
}
