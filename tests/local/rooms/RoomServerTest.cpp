// The local room server as a room session meets it: locked rooms, chosen seats among the regulars, and the tables
// that bots fill.
#include "local/rooms/RoomServer.h"
#include "host/LoginData.h"
#include "host/SessionFixture.h"
#include "host/room/RoomProtocol.h"
#include "local/Control.h"
#include "local/Quests.h"
#include "local/World.h"
#include "local/rooms/GameBoxes.h"
#include "local/rooms/MatchScores.h"

#include <gtest/gtest.h>

#include <set>

namespace qx {
namespace {

using namespace room_notice;

constexpr int SELF_SEATED_ROOM = 1201;
constexpr int LOCKED_ROOM = 1202;
constexpr int MATCHED_ROOM = 1011;
constexpr int TIMED_MATCH = 1301;
constexpr int HEADCOUNT_MATCH = 1302;
constexpr int LOOP_MATCH = 1303;
constexpr int BOX_ROOM = 2302;

class RoomServerTest : public SessionTest {
protected:
    RoomServerTest() : userId(newGuest()) { local::theLedger->add(userId, local::Currency::Wealth, 20000); }

    // Connects to the room and logs in; the answers arrive in heard.
    void enter(int roomId, std::string roomPassword = {}) {
        heard.clear();
        link = theRoomNetwork->connect(roomId, {this, [this](const RoomNotice& notice) { heard.push_back(notice); }});
        ASSERT_TRUE(until([&] { return has<Connected>(); }));
        link->send(room_request::Login{
            .account = {.type = LOGIN_T_GUEST, .guestSerial = local::theAccounts->guestSerial(userId)},
            .roomPassword = std::move(roomPassword)});
        ASSERT_TRUE(until([&] { return has<LoggedIn>() || has<LoginRefused>(); }));
    }
    template <class T>
    bool has() const {
        return std::ranges::any_of(heard, [](const RoomNotice& n) { return std::holds_alternative<T>(n); });
    }
    template <class T>
    const T& last() const {
        const auto found = std::ranges::find_if(heard.rbegin(), heard.rend(),
                                                [](const RoomNotice& n) { return std::holds_alternative<T>(n); });
        return std::get<T>(*found);
    }
    SitDownResult sitDown(int tableId, int chairId) {
        std::erase_if(heard, [](const RoomNotice& n) { return std::holds_alternative<SitDownAnswer>(n); });
        link->send(room_request::SitDown{tableId, chairId});
        EXPECT_TRUE(until([&] { return has<SitDownAnswer>(); }));
        return has<SitDownAnswer>() ? last<SitDownAnswer>().result : SitDownResult{};
    }
    // The users at the table, by chair, as the room last told of them.
    std::map<int, RoomUserInfo> seated(int tableId) const {
        std::map<UserId, RoomUserInfo> users;
        for (const RoomNotice& notice : heard) {
            if (const auto* in = std::get_if<LoggedIn>(&notice))
                for (const RoomUserInfo& user : in->users) users[user.id] = user;
            if (const auto* one = std::get_if<User>(&notice)) users[one->info.id] = one->info;
        }
        std::map<int, RoomUserInfo> chairs;
        for (const auto& [id, user] : users)
            if (user.tableId == tableId && user.chairId != NO_SEAT) chairs[user.chairId] = user;
        return chairs;
    }

    UserId userId;
    std::unique_ptr<RoomLink> link;
    std::vector<RoomNotice> heard;
};

TEST_F(RoomServerTest, LockedRoomAsksForItsPasswordAndRefusesAWrongOne) {
    const std::pair<std::string, std::optional<LoginResult>> cases[]{
        {"", LOGIN_ERR_NEED_ROOMPASS},
        {transformPassword("654321"), LOGIN_ERR_ROOMPASS_WRONG},
        {"123456", LOGIN_ERR_ROOMPASS_WRONG},  // the typed text itself is never what the client sends
        {transformPassword("123456"), std::nullopt},
    };
    for (const auto& [password, refusal] : cases) {
        enter(LOCKED_ROOM, password);
        if (refusal) {
            ASSERT_TRUE(has<LoginRefused>()) << password;
            EXPECT_EQ(last<LoginRefused>().code, *refusal) << password;
        } else {
            EXPECT_TRUE(has<LoggedIn>());
        }
    }
}

TEST_F(RoomServerTest, SelfSeatedRoomShowsItsRegularsAndSeatsThePlayerWhereHeChooses) {
    enter(SELF_SEATED_ROOM);
    ASSERT_TRUE(has<LoggedIn>());
    EXPECT_EQ(seated(0).size(), 4u);  // the first table is full and in play
    EXPECT_EQ(seated(0).at(0).status, UserStatus::Play);
    const auto before = seated(1);
    ASSERT_EQ(before.size(), 2u);

    EXPECT_EQ(sitDown(0, 2), SIT_DOWN_SEAT_TAKEN);
    EXPECT_EQ(sitDown(1, 1), SIT_DOWN_SEAT_TAKEN);
    EXPECT_EQ(sitDown(50, 0), SIT_DOWN_NO_SUCH_SEAT);
    EXPECT_EQ(sitDown(1, 4), SIT_DOWN_NO_SUCH_SEAT);
    EXPECT_EQ(sitDown(1, 2), SIT_DOWN_SUCCESS);

    const auto after = seated(1);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after.at(2).id, userId);
    // The regulars stay in their chairs, and the two bots that join are not seated elsewhere.
    for (const auto& [chair, regular] : before) EXPECT_EQ(after.at(chair).id, regular.id);
    for (int table = 0; table < 12; ++table)
        if (table != 1)
            for (const auto& [chair, user] : seated(table)) {
                EXPECT_NE(user.id, after.at(0).id);
                EXPECT_NE(user.id, after.at(3).id);
            }
}

TEST_F(RoomServerTest, LeavingATableGivesItsChairsBackToItsRegulars) {
    enter(SELF_SEATED_ROOM);
    const auto regulars = seated(3);
    ASSERT_EQ(sitDown(3, 0), SIT_DOWN_SUCCESS);
    link->send(room_request::StandUp{});
    ASSERT_TRUE(until([&] { return has<StandUpAnswer>(); }));
    ASSERT_TRUE(last<StandUpAnswer>().succeeded);
    const auto after = seated(3);
    ASSERT_EQ(after.size(), regulars.size());
    for (const auto& [chair, regular] : regulars) EXPECT_EQ(after.at(chair).id, regular.id);

    // The chair is free again.
    EXPECT_EQ(sitDown(3, 0), SIT_DOWN_SUCCESS);
}

// The play-time quests count the seconds that he sat at the table, however its hands went.
TEST_F(RoomServerTest, SecondsAtATableCountTowardThePlayTimeQuests) {
    constexpr int FIVE_MINUTES = 961;
    constexpr int FIFTEEN_MINUTES = 962;
    enter(SELF_SEATED_ROOM);
    ASSERT_EQ(sitDown(3, 0), SIT_DOWN_SUCCESS);
    const double seated = theLoop->now();
    wait(100);
    link->send(room_request::StandUp{});
    ASSERT_TRUE(until([&] { return has<StandUpAnswer>(); }));
    const int seconds = static_cast<int>(theLoop->now() - seated);
    EXPECT_NEAR(local::theQuests->find(userId, FIVE_MINUTES)->GetEventCount(), seconds, 1);
    EXPECT_NEAR(local::theQuests->find(userId, FIFTEEN_MINUTES)->GetEventCount(), seconds, 1);

    // Standing, he earns nothing more.
    wait(10);
    EXPECT_NEAR(local::theQuests->find(userId, FIVE_MINUTES)->GetEventCount(), seconds, 1);
}

TEST_F(RoomServerTest, MatchedRoomSeatsThePlayerAtAFreshTableWithoutRegulars) {
    enter(MATCHED_ROOM);
    ASSERT_TRUE(has<LoggedIn>());
    EXPECT_EQ(last<LoggedIn>().users.size(), 1u);
    // The room chooses: a chosen seat is no more than a wish.
    EXPECT_EQ(sitDown(7, 3), SIT_DOWN_SUCCESS);
    const auto table = seated(0);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table.at(0).id, userId);
}

// The table screen reads a departure from its own table as a reason to look for another one: moved to a new table,
// the player hears first that he has left, and only then that the bots of his old table went with it.
TEST_F(RoomServerTest, APlayerMovedToANewTableHearsHisOwnLeavingBeforeTheOldTablesBots) {
    enter(MATCHED_ROOM);
    ASSERT_EQ(sitDown(NO_SEAT, NO_SEAT), SIT_DOWN_SUCCESS);
    heard.clear();
    link->send(room_request::MatchTable{});
    ASSERT_TRUE(until([&] { return has<MatchTableAnswer>(); }));
    std::vector<UserId> leaving;
    int newTable = NO_SEAT;
    for (const RoomNotice& notice : heard) {
        const auto* one = std::get_if<User>(&notice);
        if (one && one->info.tableId == NO_SEAT) leaving.push_back(one->info.id);
        if (one && one->info.id == userId) newTable = one->info.tableId;
    }
    ASSERT_EQ(leaving.size(), 4u);
    EXPECT_EQ(leaving.front(), userId);
    EXPECT_NE(newTable, NO_SEAT);
}

// Bots bring to a table what the ledger holds for them, and none of them wears the player's own face there; each
// change of table meets three bots of the world not met at the tables before.
TEST_F(RoomServerTest, ChangingTableMeetsOtherBotsWhoKeepTheirMoneyAndNotThePlayersFace) {
    const auto& bots = local::theWorld->bots;
    for (const UserProfile& bot : bots) local::theLedger->setBalance(bot.id, local::Currency::Wealth, 77777);
    UserProfile me = *local::theLedger->user(userId);
    me.faceId = bots[1].faceId;
    ASSERT_TRUE(local::theLedger->updateUser(me));
    enter(MATCHED_ROOM);
    ASSERT_EQ(sitDown(NO_SEAT, NO_SEAT), SIT_DOWN_SUCCESS);

    std::set<UserId> met;
    bool sharedMyFace = false;
    int table = 0;
    for (int change = 0; change < 3; ++change) {
        const auto chairs = seated(table);
        ASSERT_EQ(chairs.size(), 4u);
        for (const auto& [chair, user] : chairs) {
            if (user.id == userId) continue;
            EXPECT_TRUE(met.insert(user.id).second) << "met before: " << user.nickName;
            EXPECT_NE(user.faceId, me.faceId) << user.nickName;
            EXPECT_EQ(user.wealth, 77777) << user.nickName;
            sharedMyFace |= std::ranges::find(bots, user.id, &UserProfile::id)->faceId == me.faceId;
        }
        heard.clear();
        link->send(room_request::MatchTable{});
        ASSERT_TRUE(until([&] { return has<MatchTableAnswer>(); }));
        for (const RoomNotice& notice : heard)
            if (const auto* one = std::get_if<User>(&notice); one && one->info.id == userId) table = one->info.tableId;
    }
    EXPECT_TRUE(sharedMyFace) << "no bot met has the player's face in the world";
}

TEST_F(RoomServerTest, AHandPlayedForADroppedPlayerIsBookedOnceUnderItsGameAndRoom) {
    enter(MATCHED_ROOM);
    ASSERT_EQ(sitDown(NO_SEAT, NO_SEAT), SIT_DOWN_SUCCESS);
    link->send(room_request::GetReady{});
    ASSERT_TRUE(until([&] { return has<Game>(); }));
    const Money before = local::theLedger->balance(userId, local::Currency::Wealth);
    int changes = 0;
    local::theLedger->events().on(local::Ledger::EVENT_USER_CHANGED, this, [&](UserId id) { changes += id == userId; });
    link.reset();  // the dealer plays on for him

    ASSERT_TRUE(until([&] { return !local::theLedger->rounds(userId, 0).empty(); }, 1200));
    const auto rounds = local::theLedger->rounds(userId, 0);
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].gameId, 202);
    EXPECT_EQ(rounds[0].roomId, MATCHED_ROOM);
    EXPECT_EQ(rounds[0].score, local::theLedger->balance(userId, local::Currency::Wealth) - before);
    EXPECT_EQ(changes, 1);
}

// The table hears from the room of each quest that a hand moved, once each and as the ledger now holds it.
TEST_F(RoomServerTest, AHandTellsTheTableOfTheQuestsItMoved) {
    enter(MATCHED_ROOM);
    ASSERT_EQ(sitDown(NO_SEAT, NO_SEAT), SIT_DOWN_SUCCESS);
    link->send(room_request::GetReady{});
    ASSERT_TRUE(until([&] { return has<QuestMoved>(); }, 1200));
    std::set<int> told;
    for (const RoomNotice& notice : heard) {
        const auto* moved = std::get_if<QuestMoved>(&notice);
        if (!moved) continue;
        EXPECT_TRUE(told.insert(moved->questId).second) << moved->questId;
        const auto quest = local::theQuests->find(userId, moved->questId);
        ASSERT_TRUE(quest) << moved->questId;
        EXPECT_EQ(moved->status, quest->progress.status);
        EXPECT_EQ(moved->counts, std::vector<int>{quest->progress.eventCount});
    }
    EXPECT_TRUE(told.contains(961)) << "the five minutes at the table";
}

// A loss larger than what he holds takes all of it, and his record says what it took.
TEST_F(RoomServerTest, AHandLostForMoreThanThePlayerHoldsIsRecordedAsWhatItTook) {
    enter(MATCHED_ROOM);
    ASSERT_EQ(sitDown(NO_SEAT, NO_SEAT), SIT_DOWN_SUCCESS);
    link->send(room_request::GetReady{});
    ASSERT_TRUE(until([&] { return has<Game>(); }));
    local::theLedger->setBalance(userId, local::Currency::Wealth, 1);
    link.reset();

    ASSERT_TRUE(until([&] { return !local::theLedger->rounds(userId, 0).empty(); }, 1200));
    const auto rounds = local::theLedger->rounds(userId, 0);
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].score, local::theLedger->balance(userId, local::Currency::Wealth) - 1);
    EXPECT_GE(rounds[0].score, -1);
}

TEST_F(RoomServerTest, TheControlPushesTheRoomsOwnNotices) {
    enter(MATCHED_ROOM);
    local::theControl->currentUser = userId;
    ASSERT_FALSE(local::theControl->run("room message match scroller 比赛即将开始"));
    ASSERT_TRUE(until([&] { return has<Message>(); }));
    EXPECT_EQ(last<Message>().type, MSG_TYPE_MATCH);
    EXPECT_EQ(last<Message>().flags, unsigned(MSG_FLAG_SHOW_SCROLLER));
    EXPECT_EQ(last<Message>().text, "比赛即将开始");
    EXPECT_TRUE(local::theControl->run("room message loud info 喂")) << "no such kind";
    ASSERT_FALSE(local::theControl->run("room elsewhere"));
    EXPECT_TRUE(until([&] { return has<LoginElsewhere>(); }));
}

// A head-count match starts once bots have filled it, plays for match score and pays its place's prize once.
TEST_F(RoomServerTest, AHeadCountMatchStartsWhenFullAndPaysOnlyItsPrize) {
    enter(HEADCOUNT_MATCH);
    const Money wealth = local::theLedger->balance(userId, local::Currency::Wealth);
    link->send(room_request::SignMatch{});
    ASSERT_TRUE(until([&] { return has<SignMatchAnswer>(); }));
    ASSERT_EQ(last<SignMatchAnswer>().result, SIGN_MATCH_ERR_SUCCESS);
    ASSERT_TRUE(until(
        [&] { return has<MatchStatus>() && last<MatchStatus>().instance.stage == MATCH_STATUS_STAGE_MATCHING; }, 30));
    const MatchInstanceInfo started = last<MatchStatus>().instance;
    EXPECT_EQ(started.matcherCount, 4);

    link->send(room_request::MatchTable{});
    ASSERT_TRUE(until([&] { return has<MatchTableAnswer>(); }));
    link->send(room_request::GetReady{});
    ASSERT_TRUE(until([&] { return has<MatchEnded>(); }, 1200));  // his turns time out and are played for him
    const MatchEnded ended = last<MatchEnded>();
    const Money prizes[] = {3000, 1000, 200, 200};
    ASSERT_GE(ended.place, 1);
    ASSERT_LE(ended.place, 4);
    EXPECT_TRUE(ended.text.find(format("第{}名", ended.place)) != std::string::npos) << ended.text;
    EXPECT_EQ(local::theLedger->balance(userId, local::Currency::Wealth), wealth + prizes[ended.place - 1]);
    const auto rounds = local::theLedger->rounds(userId, 0);
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].roomId, HEADCOUNT_MATCH);
    local::MatchScores scores;
    EXPECT_EQ(scores.standing(HEADCOUNT_MATCH, started.index, userId).score, rounds[0].score);
    EXPECT_FALSE(scores.finish(HEADCOUNT_MATCH, started.index, userId, 1)) << "paid twice";
    constexpr int PLAY_A_MATCH_QUEST = 952;
    EXPECT_EQ(local::theQuests->find(userId, PLAY_A_MATCH_QUEST)->progress.eventCount, 1);

    // The next instance takes sign-ups, and has none yet.
    ASSERT_TRUE(until([&] { return last<MatchStatus>().instance.index != started.index; }));
    EXPECT_EQ(last<MatchStatus>().instance.stage, MATCH_STATUS_STAGE_ACCEPTSIGN);
    EXPECT_EQ(last<MatchStatus>().instance.matcherCount, 0);
}

// A timed match ends for the player after its three hands at his table, at his place there; he may sit down in the
// last minute before it begins.
TEST_F(RoomServerTest, ATimedMatchEndsAfterItsHandsAtThePlayersPlace) {
    constexpr int EARLY_SECONDS = 30;
    ASSERT_FALSE(local::theControl->run("match next 1301"));
    enter(TIMED_MATCH);
    link->send(room_request::SignMatch{});
    ASSERT_TRUE(until([&] { return has<SignMatchAnswer>(); }));
    ASSERT_FALSE(local::theControl->run(format("match skip 1301 {}", local::Matches::SIGN_UP_SECONDS - EARLY_SECONDS)));
    link->send(room_request::MatchTable{});
    ASSERT_TRUE(until([&] { return has<MatchTableAnswer>(); }));
    ASSERT_FALSE(local::theControl->run(format("match skip 1301 {}", EARLY_SECONDS)));
    ASSERT_TRUE(
        until([&] { return has<MatchStatus>() && last<MatchStatus>().instance.stage == MATCH_STATUS_STAGE_MATCHING; }));
    const int index = last<MatchStatus>().instance.index;
    const Money wealth = local::theLedger->balance(userId, local::Currency::Wealth);
    int frames = 0;
    ASSERT_TRUE(until(
        [&] {
            if (++frames % 100 == 0) link->send(room_request::GetReady{});  // each hand of the three
            return has<MatchEnded>();
        },
        local::Matches::PLAY_SECONDS));
    const auto rounds = local::theLedger->rounds(userId, 0);
    ASSERT_EQ(rounds.size(), 3u);
    const Money score = rounds[0].score + rounds[1].score + rounds[2].score;
    local::MatchScores scores;
    EXPECT_EQ(scores.standing(TIMED_MATCH, index, userId).score, score);
    const Money prizes[] = {5000, 2000, 800, 800};
    const int place = last<MatchEnded>().place;
    ASSERT_GE(place, 1);
    ASSERT_LE(place, 4);
    EXPECT_EQ(local::theLedger->balance(userId, local::Currency::Wealth), wealth + prizes[place - 1]);
    EXPECT_TRUE(scores.standing(TIMED_MATCH, index, userId).finished);
    // His place is his rank among the scores of his table, as the room told them.
    int tableId = NO_SEAT;
    for (const RoomNotice& notice : heard)
        if (const auto* one = std::get_if<User>(&notice); one && one->info.id == userId) tableId = one->info.tableId;
    const auto players = seated(tableId);
    ASSERT_EQ(players.size(), 4u);
    const auto ahead = std::ranges::count_if(players, [&](const auto& seat) { return seat.second.score > score; });
    EXPECT_EQ(place, 1 + ahead);
}

// A player whose match ends before he has played it through gets no place and no prize.
TEST_F(RoomServerTest, AMatchThatEndsBeforeThePlayerFinishesGivesHimNoPlace) {
    ASSERT_FALSE(local::theControl->run("match next 1301"));
    enter(TIMED_MATCH);
    link->send(room_request::SignMatch{});
    ASSERT_TRUE(until([&] { return has<SignMatchAnswer>(); }));
    const Money wealth = local::theLedger->balance(userId, local::Currency::Wealth);
    ASSERT_FALSE(local::theControl->run(format("match skip 1301 {}", local::Matches::SIGN_UP_SECONDS)));
    ASSERT_FALSE(local::theControl->run(format("match skip 1301 {}", local::Matches::PLAY_SECONDS)));
    ASSERT_TRUE(until([&] { return has<MatchEnded>(); }));
    EXPECT_EQ(last<MatchEnded>().place, 0);
    EXPECT_EQ(last<MatchEnded>().text, "本场比赛已结束，感谢参与！");
    EXPECT_EQ(local::theLedger->balance(userId, local::Currency::Wealth), wealth);
}

// A loop match is joined and left while it plays; a head-count match that plays is not left.
TEST_F(RoomServerTest, OnlyALoopMatchIsLeftWhileItPlays) {
    const std::pair<int, QuitMatchResult> cases[] = {{LOOP_MATCH, QUIT_MATCH_ERR_SUCCESS},
                                                     {HEADCOUNT_MATCH, QUIT_MATCH_ERR_MATCHING}};
    for (const auto& [roomId, quit] : cases) {
        enter(roomId);
        link->send(room_request::SignMatch{});
        const auto playing = [&] {
            return has<MatchStatus>() && last<MatchStatus>().instance.stage == MATCH_STATUS_STAGE_MATCHING;
        };
        ASSERT_TRUE(until(playing, 30)) << roomId;
        link->send(room_request::QuitMatch{});
        ASSERT_TRUE(until([&] { return has<QuitMatchAnswer>(); }));
        EXPECT_EQ(last<QuitMatchAnswer>().result, quit) << roomId;
    }
}

// The player at a loop match's table, as the room tells of him: in the match while its round lasts, and out of it
// after. The hand that he was dealt in the round counts in it, score, record and quests alike, however late it ends;
// after the round no hand is dealt to him until he has signed up for the next one.
TEST_F(RoomServerTest, ALoopMatchHandCountsInTheRoundThatDealtIt) {
    constexpr int PLAY_THREE_QUEST = 920;
    const auto toldOfHim = [&] {
        std::vector<RoomUserInfo> told;
        for (const RoomNotice& notice : heard)
            if (const auto* one = std::get_if<User>(&notice); one && one->info.id == userId) told.push_back(one->info);
        return told;
    };
    enter(LOOP_MATCH);
    link->send(room_request::SignMatch{});
    ASSERT_TRUE(until([&] { return has<SignMatchAnswer>() && has<MatchStatus>(); }));
    ASSERT_EQ(last<SignMatchAnswer>().result, SIGN_MATCH_ERR_SUCCESS);
    const int round = last<MatchStatus>().instance.index;
    link->send(room_request::MatchTable{});
    ASSERT_TRUE(until([&] { return has<MatchTableAnswer>(); }));
    link->send(room_request::GetReady{});
    ASSERT_TRUE(until([&] { return has<Game>(); }));
    wait(5);
    for (const RoomUserInfo& him : toldOfHim()) {
        EXPECT_EQ(him.matchInstIndex, round) << "his table told of him outside the match";
        EXPECT_TRUE(him.matchFlags & USER_MATCH_FLAG_MATCHER);
    }

    heard.clear();
    ASSERT_FALSE(local::theControl->run(format("match skip {} {}", LOOP_MATCH, local::Matches::PLAY_SECONDS)));
    ASSERT_TRUE(until([&] { return has<MatchEnded>(); }));
    ASSERT_TRUE(until([&] { return !local::theLedger->rounds(userId, 0).empty(); }, 1200));
    const auto rounds = local::theLedger->rounds(userId, 0);
    ASSERT_EQ(rounds.size(), 1u);
    local::MatchScores scores;
    EXPECT_EQ(scores.standing(LOOP_MATCH, round, userId).hands, 1);
    EXPECT_EQ(scores.standing(LOOP_MATCH, round, userId).score, rounds[0].score);
    EXPECT_EQ(local::theQuests->find(userId, PLAY_THREE_QUEST)->progress.eventCount, 1);
    ASSERT_FALSE(toldOfHim().empty());
    EXPECT_EQ(toldOfHim().back().matchInstIndex, INVALID_MATCH_INST_INDEX);
    EXPECT_EQ(toldOfHim().back().matchFlags, 0u);

    heard.clear();
    link->send(room_request::GetReady{});
    wait(10);
    EXPECT_FALSE(has<Game>()) << "a hand dealt outside the match";
    link->send(room_request::SignMatch{});
    ASSERT_TRUE(until([&] { return has<SignMatchAnswer>(); }));
    ASSERT_EQ(last<SignMatchAnswer>().result, SIGN_MATCH_ERR_SUCCESS);
    EXPECT_EQ(toldOfHim().back().matchInstIndex, round + 1);
    link->send(room_request::GetReady{});
    EXPECT_TRUE(until([&] { return has<Game>(); }));
}

// A hand at a private table moves his wealth, his record and the room's round together: where the room's round cannot
// be written, the hand leaves the ledger and the room as they were, and the next hand is the room's first round.
TEST_F(RoomServerTest, AHandAtAPrivateTableIsBookedWholeOrNotAtAll) {
    const int code = local::theGameBoxes
                         ->create(userId, {.gameId = 230,
                                           .boxRound = 4,
                                           .baseScore = 200,
                                           .options = "mainCardMode=0,playShulffCard=0,timeOutHosting=0",
                                           .payRule = 1})
                         .code;
    ASSERT_NE(code, 0);
    for (std::size_t bot = 0; bot < 3; ++bot) local::theGameBoxes->join(local::theWorld->bots.at(bot).id, code);
    local::Database& db = local::theLedger->db();
    db.define("CREATE TEMP TRIGGER full_disk BEFORE INSERT ON game_box_rounds "
              "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    const Money wealth = local::theLedger->balance(userId, local::Currency::Wealth);
    enter(BOX_ROOM);
    ASSERT_EQ(sitDown(NO_SEAT, NO_SEAT), SIT_DOWN_SUCCESS);
    link->send(room_request::GetReady{});
    // His turns time out and are played for him.
    ASSERT_TRUE(until([&] { return logged.text.find("game_box_rounds") != std::string::npos; }, 1200));
    wait(1);
    EXPECT_FALSE(logged.takeErrors().empty());
    EXPECT_EQ(local::theLedger->balance(userId, local::Currency::Wealth), wealth);
    EXPECT_TRUE(local::theLedger->rounds(userId, 0).empty());
    EXPECT_EQ(local::theGameBoxes->find(code)->played, 0);
    EXPECT_EQ(local::theGameBoxes->find(code)->totals, (game::PerChair<Money>{}));
    EXPECT_EQ(db.number("SELECT played FROM game_boxes WHERE code = ?", code), 0);

    db.define("DROP TRIGGER full_disk");
    link->send(room_request::GetReady{});
    ASSERT_TRUE(until([&] { return !local::theLedger->rounds(userId, 0).empty(); }, 1200));
    const auto rounds = local::theLedger->rounds(userId, 0);
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].score, local::theLedger->balance(userId, local::Currency::Wealth) - wealth);
    const auto booked = local::theGameBoxes->roundsOf(code);
    ASSERT_EQ(booked.size(), 4u);
    EXPECT_EQ(booked[0].round, 1);
    EXPECT_EQ(booked[0].userId, userId);
    EXPECT_EQ(booked[0].score, rounds[0].score);
    EXPECT_EQ(local::theGameBoxes->find(code)->played, 1);
    EXPECT_EQ(local::theGameBoxes->find(code)->totals[0], rounds[0].score);
}

// Bots wait in a head-count match only while a person has signed up.
TEST_F(RoomServerTest, BotsLeaveAHeadCountMatchThatThePersonQuits) {
    enter(HEADCOUNT_MATCH);
    link->send(room_request::SignMatch{});
    ASSERT_TRUE(until([&] { return has<MatchStatus>() && last<MatchStatus>().instance.matcherCount == 2; }, 30));
    link->send(room_request::QuitMatch{});
    ASSERT_TRUE(until([&] { return has<QuitMatchAnswer>(); }));
    EXPECT_EQ(last<QuitMatchAnswer>().result, QUIT_MATCH_ERR_SUCCESS);
    wait(10);
    EXPECT_EQ(last<MatchStatus>().instance.matcherCount, 0);
    EXPECT_EQ(last<MatchStatus>().instance.stage, MATCH_STATUS_STAGE_ACCEPTSIGN);
}

}  // namespace
}  // namespace qx
