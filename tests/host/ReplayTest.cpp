// A recorded hand: its file read back as written, damaged and foreign files refused, and its playing to a room
// session on its recorded times, paused, at double speed, with nothing sent anywhere.
#include "base/Overloaded.h"
#include "host/room/ReplayFile.h"
#include "host/room/ReplayPlayer.h"
#include "support/BaseTest.h"

#include <limits>

namespace qx {
namespace {

// A small valid recording that the tests below change in one place at a time. Chair 1 is the
// recording's own seat, so the player with id 1000001 is the one whom the replay logs in. Two
// packets share time 0, and the second of them is the snapshot.
ReplayFile sample() {
    ReplayFile file{.gameId = 225, .roomId = 2252, .chair = 1, .scoreType = ScoreType::WEALTH, .roomOptions = 6};
    file.box = GameBoxTableInfo{555555, 1, 0};
    file.players = {{.id = 7, .nickName = "牌桌 老张", .faceId = 3, .wealth = 900, .score = 900, .chairId = 0},
                    {.id = 1000001, .nickName = "游客1000001", .wealth = 10000, .score = 10000, .chairId = 1}};
    // The length is given because the body starts with a zero byte: without it the string would
    // end there and come out empty. The six bytes are 0, 1 and the four letters.
    file.packets = {{.at = 0, .packet = {101, std::string("\0\1head", 6)}},
                    {.at = 0, .scene = 0, .round = 0, .packet = {0, "snapshot"}},
                    {.at = 1.5, .packet = {102, ""}},
                    {.at = 4, .packet = {103, "last"}}};
    return file;
}

TEST(ReplayFileTest, ReadsBackWhatWasWritten) {
    const auto read = ReplayFile::read(sample().write());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->gameId, 225);
    EXPECT_EQ(read->roomId, 2252);
    EXPECT_EQ(read->chair, 1);
    EXPECT_EQ(read->scoreType, ScoreType::WEALTH);
    EXPECT_EQ(read->roomOptions, 6U);
    ASSERT_TRUE(read->box);
    EXPECT_EQ(read->box->code, 555555);
    ASSERT_EQ(read->players.size(), 2U);
    EXPECT_EQ(read->players[0].nickName, "牌桌 老张");
    EXPECT_EQ(read->players[1].wealth, 10000);
    ASSERT_EQ(read->packets.size(), 4U);
    EXPECT_EQ(read->packets[0].packet.body, std::string("\0\1head", 6));
    EXPECT_EQ(read->packets[1].scene, 0);
    // A packet with an empty body must stay in its place, or the later ones would move up by one.
    EXPECT_EQ(read->packets[2].packet.body, "");
    EXPECT_DOUBLE_EQ(read->packets[3].at, 4);
    // The length is the time of the last packet, here 4 seconds.
    EXPECT_DOUBLE_EQ(read->length(), 4);
}

TEST(ReplayFileTest, RefusesDamagedAndForeignFiles) {
    const std::string good = sample().write();
    std::string flipped = good;
    // One bit in the middle changes while the size stays the same, so the size alone cannot give
    // the damage away.
    flipped[good.size() / 2] ^= 1;
    ReplayFile noSnapshot = sample();
    // Index 1 is the packet with a scene, the snapshot that a replay starts from.
    noSnapshot.packets.erase(noSnapshot.packets.begin() + 1);
    ReplayFile backwards = sample();
    // The packet before it is at 1.5, so a time of 1 runs backwards.
    backwards.packets[3].at = 1;
    ReplayFile badChair = sample();
    badChair.chair = 4;
    // Whole files, digest and all, whose numbers no table could hold.
    const auto seatWith = [](auto change) {
        // Each call starts from a new sample and changes one seat, so a case differs from a good
        // file in that single value.
        ReplayFile file = sample();
        change(file.players[1]);
        return file.write();
    };
    ReplayFile badOwner = sample();
    badOwner.box->ownerChair = -1;
    ReplayFile badScoreType = sample();
    badScoreType.scoreType = static_cast<ScoreType>(9);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 10)},
        {"a byte changed", flipped},
        {"another format", "PK\3\4 some archive"},
        {"no snapshot to start from", noSnapshot.write()},
        {"packets out of order", backwards.write()},
        {"a chair that no table has", badChair.write()},
        {"the smallest wealth there is", seatWith([](RoomUserInfo& seat) { seat.wealth = std::numeric_limits<Money>::min(); })},
        {"the largest score there is", seatWith([](RoomUserInfo& seat) { seat.score = std::numeric_limits<Money>::max(); })},
        {"a seat at chair 7", seatWith([](RoomUserInfo& seat) { seat.chairId = 7; })},
        {"an unknown gender", seatWith([](RoomUserInfo& seat) { seat.gender = static_cast<GenderType>(-3); })},
        {"a room owner at no chair", badOwner.write()},
        {"an unknown currency", badScoreType.write()},
    };
    for (const auto& [what, text] : cases) EXPECT_FALSE(ReplayFile::read(text)) << what;
}

// The player comes before the link in the class, so the link is destroyed first and never outlives
// the player it came from.
class ReplayPlayerTest : public BaseTest {
protected:
    ReplayPlayer player{sample()};
    std::unique_ptr<RoomLink> link;
    std::vector<std::string> heard;

    void connect() {
        link = player.connect(2252, {this, [this](const RoomNotice& notice) {
                                         std::visit(Overloaded{
                                                        [&](const room_notice::LoggedIn& it) {
                                                            heard.push_back(format("login {}", it.userId));
                                                        },
                                                        [&](const room_notice::Scene&) { heard.push_back("scene"); },
                                                        [&](const room_notice::Game& it) {
                                                            heard.push_back(std::to_string(it.packet.subOpcode));
                                                        },
                                                        [&](const room_notice::StandUpAnswer& it) {
                                                            heard.push_back(it.succeeded ? "stood" : "kept");
                                                        },
                                                        [&](const auto&) { heard.push_back("other"); },
                                                    },
                                                    notice);
                                     }});
        // Whatever the connecting itself brings is let through and dropped, so heard holds just
        // the answers to a test's own requests.
        wait(0.1);
        heard.clear();
    }
};

TEST_F(ReplayPlayerTest, PlaysOnItsTimesFromTheSnapshotRequestAndSendsNothing) {
    connect();
    link->send(room_request::Login{});
    link->send(room_request::Game{{42, "played"}});
    wait(0.1);
    // The played packet gets no answer, and the packets at time 0 have not come either: the
    // recording waits for the request below.
    EXPECT_EQ(heard, (std::vector<std::string>{"login 1000001"}));
    link->send(room_request::FrameInit{});
    wait(0.1);
    // The recording's clock starts with this request, and both packets at time 0 come in file
    // order. The snapshot arrives as a scene notice, not as a game packet.
    EXPECT_EQ(heard, (std::vector<std::string>{"login 1000001", "101", "scene"}));
    // The position is now about 1.6, past the packet at 1.5 and well before the one at 4.
    wait(1.5);
    EXPECT_EQ(heard.back(), "102");
    link->send(room_request::StandUp{});
    wait(0.1);
    EXPECT_EQ(heard.back(), "stood");
    EXPECT_FALSE(player.isFinished());
    // 1.6 + 0.1 + 3 gives about 4.7, past the last packet at 4.
    wait(3);
    EXPECT_EQ(heard.back(), "103");
    EXPECT_TRUE(player.isFinished());
}

TEST_F(ReplayPlayerTest, APauseHoldsThePacketsAndDoubleSpeedHalvesTheWait) {
    connect();
    link->send(room_request::FrameInit{});
    // By 0.5 just the two packets of time 0 have been heard.
    wait(0.5);
    player.setPaused(true);
    wait(10);
    EXPECT_EQ(heard.size(), 2U) << "nothing while paused";
    EXPECT_NEAR(player.position(), 0.5, 0.05);
    player.setPaused(false);
    player.setSpeed(ReplayPlayer::FAST);
    // From 0.5 the next packet is 1 second away, which takes 0.5 at double speed. After 0.6 the
    // position is about 1.7.
    wait(0.6);
    EXPECT_EQ(heard.size(), 3U) << "the packet at 1.5 s comes 0.5 s later at double speed";
    // Another 1.2 at double speed adds 2.4, which makes about 4.1 and passes the last packet at 4.
    wait(1.2);
    EXPECT_EQ(heard.size(), 4U);
    EXPECT_TRUE(player.isFinished());
}

}  // namespace
}  // namespace qx
