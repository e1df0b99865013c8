// What the lobby session tells of the logged-in user, and the answers to the requests of the lobby's screens.
#include "SessionFixture.h"

#include "base/Text.h"
#include "local/Ledger.h"
#include "local/Mails.h"
#include "local/Mall.h"
#include "local/Quests.h"
#include "local/World.h"
#include "local/lobby/Contacts.h"

namespace qx {

namespace {

// The order of construction matters: the base starts the servers, then me is created in them, and
// then the constructor body logs that user in. A login that fails there is a fatal failure, and
// GoogleTest then does not run the test's body.
class LoggedInSessionTest : public SessionTest {
protected:
    LoggedInSessionTest() { loginAsGuest(me); }

    // Runs frames until the event has come once, and gives its arguments.
    template <class... Args>
    std::optional<std::tuple<std::decay_t<Args>...>> next(const Event<Args...>& event) {
        // The arguments are kept as decayed copies, since references would dangle once the handler
        // has returned.
        std::optional<std::tuple<std::decay_t<Args>...>> got;
        // The handler belongs to this local owner and leaves with it when the function returns, so
        // later events cannot write to got. Being declared after got, the owner is destroyed
        // first.
        Owner waiter;
        // An event that fired before this point is missed. Calling next() after sending a request
        // works because the answers come on later frames.
        thePlazaSession->RegisterScriptHandler(event, &waiter, [&](Args... args) {
            if (!got) got.emplace(args...);
        });
        // After five seconds without the event the failure is recorded and an empty optional is
        // returned. Compared with an expected tuple it is simply unequal, but a caller that
        // dereferences it must check it first.
        if (!until([&] { return got.has_value(); }, 5)) ADD_FAILURE() << "the event never came";
        return got;
    }

    const UserId me = newGuest();
};

}  // namespace

TEST_F(LoggedInSessionTest, aUserUpdateTellsWhichFieldsChanged) {
    std::vector<std::pair<bool, bool>> updates;  // wealth changed, nickname changed
    // The changed fields are asked for inside the handler, while the update is being told.
    thePlazaSession->RegisterScriptHandler(Plaza::EVENT_USER_UPDATE, this, [&] {
        updates.emplace_back(theMyself->IsFieldUpdate(USER_FIELD_WEALTH),
                             theMyself->IsFieldUpdate(USER_FIELD_NICKNAME));
    });
    const Money before = theMyself->GetWealth();
    // The ledger is changed on the server's side without any request from the client, so the new
    // balance can reach the client just by a push.
    ASSERT_TRUE(local::theLedger->add(me, local::Currency::Wealth, 500));
    EXPECT_EQ(theMyself->GetWealth(), before) << "changed inside the server's call";
    ASSERT_TRUE(until([&] { return !updates.empty(); }));
    EXPECT_EQ(updates, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(theMyself->GetWealth(), before + 500);

    // The profile is read after the 500 were added, so writing it back keeps that balance and
    // changes the nickname alone. That is why the second update must show the wealth as unchanged.
    UserProfile profile = *local::theLedger->user(me);
    profile.nickname = "试灯的晚风";
    ASSERT_TRUE(local::theLedger->updateUser(profile));
    ASSERT_TRUE(until([&] { return updates.size() == 2; }));
    EXPECT_EQ(updates.back(), std::pair(false, true));
    EXPECT_EQ(theMyself->GetNickname(), "试灯的晚风");
}

// One owner may register one event twice, and another owner the same event again; each handler goes with its owner.
TEST_F(LoggedInSessionTest, everyHandlerOfAnEventIsCalledUntilItsOwnerLeaves) {
    std::vector<std::string> calls;
    // This owner is on the heap so that it can be destroyed in the middle of the test, while the
    // other one lives on.
    auto relay = std::make_unique<Owner>();
    Owner screen;
    thePlazaSession->RegisterScriptHandler(Plaza::EVENT_CONTACT_USER_ADD_FRIEND, relay.get(),
                                           [&](AddFriendResult) { calls.push_back("relay"); });
    thePlazaSession->RegisterScriptHandler(Plaza::EVENT_CONTACT_USER_ADD_FRIEND, relay.get(),
                                           [&](AddFriendResult) { calls.push_back("result"); });
    thePlazaSession->RegisterScriptHandler(Plaza::EVENT_CONTACT_USER_ADD_FRIEND, &screen,
                                           [&](AddFriendResult) { calls.push_back("screen"); });
    const UserId friendToBe = newGuest();

    // The handlers ignore the result of the request. What counts is that an answer comes, so the
    // same request can be repeated below.
    thePlazaSession->SendAddFriend(friendToBe, "一起玩");
    ASSERT_TRUE(until([&] { return !calls.empty(); }));
    // Handlers are called in the order in which they were registered, across owners.
    EXPECT_EQ(calls, (std::vector<std::string>{"relay", "result", "screen"}));

    calls.clear();
    // Destroying the owner removes both of its handlers without an explicit call. If they stayed,
    // "relay" and "result" would be heard again.
    relay.reset();
    thePlazaSession->SendAddFriend(friendToBe, "一起玩");
    ASSERT_TRUE(until([&] { return !calls.empty(); }));
    EXPECT_EQ(calls, std::vector<std::string>{"screen"});

    // The explicit way to leave, for an owner that goes on living.
    thePlazaSession->UnregisterScriptHandler(&screen);
    calls.clear();
    thePlazaSession->SendAddFriend(friendToBe, "一起玩");
    // With no handler left nothing can signal the answer, so a fixed time is given for it to
    // arrive.
    wait(1);
    EXPECT_TRUE(calls.empty());
}

// The device's clock runs an hour behind the server's.
TEST_F(LoggedInSessionTest, theServerTimeFollowsTheServerClock) {
    // This moves the device's clock and leaves the server's alone. The gap is 3600 seconds, and
    // the next line checks that the session does not know of it yet.
    theClock->setNow(theClock->serverNow() - SECONDS_PER_HOUR);
    EXPECT_NE(thePlazaSession->GetServerTime(), theClock->serverNow());
    thePlazaSession->SendSysSync();
    const auto answer = next(Plaza::EVENT_SERVER_TIME);
    ASSERT_TRUE(answer);
    EXPECT_EQ(std::get<0>(*answer), theClock->serverNow());
    EXPECT_NEAR(thePlazaSession->GetServerTime(), theClock->serverNow(), 1);
    // The session must keep the difference between the clocks and add it to the running device
    // clock. Had it stored the answer itself, it would now be ten seconds behind.
    wait(10);
    EXPECT_NEAR(thePlazaSession->GetServerTime(), theClock->serverNow(), 1) << "the difference is kept";
}

// What was on its way when the session ended is dropped, and a session without a connection sends nothing.
TEST_F(LoggedInSessionTest, answersOfAnEndedSessionNeverArrive) {
    int answers = 0;
    thePlazaSession->RegisterScriptHandler(Plaza::EVENT_SERVER_TIME, this, [&](UnixTime) { ++answers; });
    // This request goes out while the connection stands, so its answer is pending when the logout
    // follows. The second request is made after the logout. Neither may reach the handler,
    // although it is still registered.
    thePlazaSession->SendSysSync();
    thePlazaController->logout();
    thePlazaSession->SendSysSync();
    wait(1);
    EXPECT_EQ(answers, 0);
    // The logout also empties the user object, so that nothing of the old account shows before the
    // next login.
    EXPECT_EQ(theMyself->GetId(), 0);
    EXPECT_EQ(theMyself->GetWealth(), 0);
    EXPECT_TRUE(theMyself->GetSessionKey().empty());
}

TEST_F(LoggedInSessionTest, theBankOpensWithItsOwnPasswordOnly) {
    thePlazaSession->SendCheckBankPassInit();
    EXPECT_EQ(next(Plaza::EVENT_CHECK_BANK_PASS_INIT), std::tuple(false));
    thePlazaSession->SendLoginBank("246810", BANK_VERIFY_TYPE_PWD);
    // A bank without a password answers with a code of its own, different from that for a wrong
    // password, so a screen can offer to set one.
    EXPECT_EQ(next(Plaza::EVENT_LOGIN_BANK), std::tuple(LOGIN_BANK_ERR_BANKPASS_UNINIT, Money{0}));

    // The password is stored transformed while the requests below carry the plain digits, so the
    // transformation happens on the way between them.
    local::theAccounts->setPassword(me, local::PasswordKind::Bank, transformPassword("246810"));
    thePlazaSession->SendLoginBank("135790", BANK_VERIFY_TYPE_PWD);
    EXPECT_EQ(next(Plaza::EVENT_LOGIN_BANK), std::tuple(LOGIN_BANK_ERR_PASSWORD_WRONG, Money{0}));

    const Money wealth = theMyself->GetWealth();
    // The deposit of 100 needs that much in hand.
    ASSERT_GT(wealth, 100);
    thePlazaSession->SendDepositWealth(100);
    EXPECT_EQ(next(Plaza::EVENT_DEPOSIT_WEALTH), std::tuple(DEPOSIT_WEALTH_ERR_SUCCESS));
    EXPECT_EQ(theMyself->GetWealth(), wealth - 100) << "the user update comes before the answer";
    thePlazaSession->SendLoginBank("246810", BANK_VERIFY_TYPE_PWD);
    // The second value is the balance in the bank, which now holds the 100. The refused logins
    // above gave 0 in its place.
    EXPECT_EQ(next(Plaza::EVENT_LOGIN_BANK), std::tuple(LOGIN_BANK_ERR_SUCCESS, Money{100}));

    thePlazaSession->SendWithdrawWealth("135790", 50, BANK_VERIFY_TYPE_PWD);
    EXPECT_NE(std::get<0>(*next(Plaza::EVENT_WITHDRAW_WEALTH)), WITHDRAW_WEALTH_ERR_SUCCESS);
    thePlazaSession->SendWithdrawWealth("246810", 50, BANK_VERIFY_TYPE_PWD);
    EXPECT_EQ(next(Plaza::EVENT_WITHDRAW_WEALTH), std::tuple(WITHDRAW_WEALTH_ERR_SUCCESS));
    // 100 went in and 50 came back, which leaves the wealth 50 below the start. Had the refused
    // withdrawal also paid out, it would be back at the full amount.
    EXPECT_EQ(theMyself->GetWealth(), wealth - 50);
}

// The first password is set once, kept only as a salted hash, and a second one does not replace it.
TEST_F(LoggedInSessionTest, theBanksFirstPasswordIsSetOnceAndKeptHashed) {
    thePlazaSession->SendSetBankPass("");
    // An empty password is refused with another code than an attempt to replace an existing one,
    // which follows below.
    EXPECT_EQ(next(Plaza::EVENT_MODIFY_BANK_PASS), std::tuple(MODIFY_BANK_PWD_ERR_FAILED));
    thePlazaSession->SendSetBankPass("135790");
    EXPECT_EQ(next(Plaza::EVENT_MODIFY_BANK_PASS), std::tuple(MODIFY_BANK_PWD_ERR_SUCCESS));
    thePlazaSession->SendSetBankPass("246810");
    EXPECT_EQ(next(Plaza::EVENT_MODIFY_BANK_PASS), std::tuple(MODIFY_BANK_PWD_ERR_INCORRECT));

    // The refused second password must not open the bank, and the first one must still do so.
    thePlazaSession->SendLoginBank("246810", BANK_VERIFY_TYPE_PWD);
    EXPECT_EQ(next(Plaza::EVENT_LOGIN_BANK), std::tuple(LOGIN_BANK_ERR_PASSWORD_WRONG, Money{0}));
    thePlazaSession->SendLoginBank("135790", BANK_VERIFY_TYPE_PWD);
    EXPECT_EQ(next(Plaza::EVENT_LOGIN_BANK), std::tuple(LOGIN_BANK_ERR_SUCCESS, Money{0}));
    // Neither the typed digits nor their transformed form may stand in either column. The query
    // looks at all rows, not just at those of this user.
    for (const std::string& kept : {std::string("135790"), transformPassword("135790")})
        EXPECT_EQ(local::theLedger->db().number("SELECT COUNT(*) FROM passwords WHERE hash = ? OR salt = ?", kept, kept),
                  0);
}

TEST_F(LoggedInSessionTest, aRoomQueryRefreshesTheRoomsAsked) {
    const auto& rooms = local::theWorld->catalog().rooms;
    ASSERT_FALSE(rooms.empty());
    const int roomId = rooms.begin()->first;
    // The text is changed on the server's room alone, so the client's copy can get it just from
    // the answer.
    local::theWorld->room(roomId)->displayField1 = "底分 500";
    // The unknown id -1 must neither spoil the answer for the valid room nor create an entry,
    // which the last line checks.
    thePlazaSession->SendQueryRoomsInfo({roomId, -1});
    ASSERT_TRUE(next(Plaza::EVENT_QUERY_ROOMS_INFO));
    EXPECT_EQ(theObjectMgr->GetRoom(roomId)->displayField1, "底分 500");
    EXPECT_EQ(theObjectMgr->GetRoom(-1), nullptr);
}

TEST_F(LoggedInSessionTest, contactsComeWithTheUserAndApplicationsWhenAskedFor) {
    std::vector<UserId> applicants;
    thePlazaSession->RegisterScriptHandler(
        Plaza::EVENT_CONTACT_USER_VERIFY, this,
        [&](const FriendApplication& application) { applicants.push_back(application.userId); });
    const UserId applicant = newGuest();
    // The application is made directly on the server, and the user hears of it at once without
    // having asked.
    ASSERT_EQ(local::contacts::apply(applicant, me, "加个好友"), ADD_FRIEND_ERR_VERIFING);
    ASSERT_TRUE(until([&] { return applicants.size() == 1; }));
    thePlazaSession->SendQueryContacts();
    ASSERT_TRUE(next(Plaza::EVENT_CONTACT_USER_UPDATE));
    // Asking for the contacts brings the same application a second time, because it has not been
    // answered. A screen that lists them has to expect repeats.
    ASSERT_TRUE(until([&] { return applicants.size() == 2; }));
    EXPECT_EQ(applicants, (std::vector<UserId>{applicant, applicant})) << "still waiting for an answer";

    thePlazaSession->SendAddFriendAnswer(applicant, CONTACT_VERIFY_R_AGREED);
    ASSERT_TRUE(until([&] { return theMyself->FindContact(applicant) != nullptr; }));
    // For somebody who is already a contact this request means removal, as the event awaited next
    // confirms.
    thePlazaSession->SendAddRemoveContactUser(applicant);
    ASSERT_TRUE(next(Plaza::EVENT_CONTACT_USER_REMOVE));
    // Waited for instead of read at once, so it does not matter whether the list changes before or
    // after the event.
    EXPECT_TRUE(until([&] { return theMyself->FindContact(applicant) == nullptr; }));
}

TEST_F(LoggedInSessionTest, aQuestKeepsItsIdentityWhileItsProgressMoves) {
    QuestMap quests = theMyself->GetQuests();
    ASSERT_FALSE(quests.empty());
    // The call returns the ids of the quests that the event moved. The change is made on the
    // server, and the client learns of it on a later frame.
    const auto moved = local::theQuests->count(me, local::quest_event::PLAY);
    ASSERT_FALSE(moved.empty());
    PlazaQuest* held = theMyself->findQuest(moved.front());
    // Read before any frame runs, so this is still the count from before the event.
    const int before = held->progress.eventCount;

    const auto update = next(Plaza::EVENT_QUEST_UPDATE_PROGRESS);
    ASSERT_TRUE(update);
    // The update is written into the existing object: a screen that holds a pointer to the quest
    // sees the new progress through it.
    EXPECT_EQ(std::get<0>(*update), held);
    EXPECT_FALSE(std::get<1>(*update));
    EXPECT_EQ(held->progress.eventCount, before + 1);
}

// A table that took the room's word moves its copy of the quest first; the lobby still tells the change.
TEST_F(LoggedInSessionTest, aQuestMovedAheadByTheTableIsStillToldWhenTheLobbyMovesIt) {
    const auto moved = local::theQuests->count(me, local::quest_event::PLAY);
    ASSERT_FALSE(moved.empty());
    PlazaQuest* held = theMyself->findQuest(moved.front());
    ASSERT_TRUE(held);
    // The client's copy is now equal to the server's. If the session told just those updates in
    // which it found a difference, this one would be swallowed and the screens would not be
    // refreshed.
    held->progress = local::theQuests->find(me, held->id)->progress;

    const auto update = next(Plaza::EVENT_QUEST_UPDATE_PROGRESS);
    ASSERT_TRUE(update);
    EXPECT_EQ(std::get<0>(*update), held);
}

TEST_F(LoggedInSessionTest, teamRequestsWithoutATeamAreRefused) {
    thePlazaSession->SendUserPlazaTeamQuit();
    // The exact code is left open; any refusal will do.
    EXPECT_NE(std::get<0>(*next(Plaza::EVENT_USER_PLAZA_TEAM_QUIT)), PLAZA_TEAM_OPE_RES_SUCCESS);
    thePlazaSession->SendUserPlazaTeamInfo("no-such-team");
    const auto info = next(Plaza::EVENT_USER_PLAZA_TEAM_INFO);
    ASSERT_TRUE(info);
    // An unknown team still gets an answer, with an empty team id, so a screen that waits for it
    // is not left hanging.
    EXPECT_TRUE(std::get<0>(*info).teamId.empty());
}

}  // namespace qx

namespace qx {

// The local servers open no private rooms: asking for one is answered, and the user holds none.
TEST_F(LoggedInSessionTest, privateRoomRequestsAreAnswered) {
    int boxEvents = 0;
    thePlazaSession->RegisterScriptHandler(Plaza::EVENT_UPDATE_GAMEBOXINFO, this,
                                           [&](const GameBoxInfo&, bool) { ++boxEvents; });
    // The game is taken from the catalogue, so the refusal is not due to an unknown game.
    const int gameId = local::theWorld->catalog().games.begin()->first;
    thePlazaController->tryCreateGameBox(gameId, 8, 100, "", 0, 0, 4, false, 0);
    // The answer to a refused creation names the game that was asked for, while the failed attempt
    // to join below gives 0 there.
    EXPECT_EQ(next(Plaza::EVENT_USER_CREATE_BOX), std::tuple(GAMEBOX_ERR_FAILED, 0, gameId));
    thePlazaController->tryEnterGameBox(123456);
    EXPECT_EQ(next(Plaza::EVENT_USER_JOIN_BOX), std::tuple(GAMEBOX_ERR_NUM_INCORRECT, 0, 0));
    thePlazaSession->SendUpdateBoxList();
    // The list is empty, so no event announces it, and the time has to run out before the count
    // can be trusted.
    wait(1);
    EXPECT_EQ(boxEvents, 0);
    EXPECT_TRUE(theMyself->GetGameboxInfoMap().empty());
}

}  // namespace qx

namespace qx {

TEST_F(LoggedInSessionTest, usersAreFoundByIdOrNickname) {
    const UserId other = newGuest();
    const std::string nickname = local::theLedger->user(other)->nickname;
    // The same user is looked for in both ways, and each search must find exactly that one.
    for (const auto& [text, type] :
         {std::pair{std::to_string(other), SEARCH_TEXT_TYPE_USER_ID}, {nickname, SEARCH_TEXT_TYPE_NICKNAME}}) {
        thePlazaSession->SendSearchUser(text, type);
        const auto found = next(Plaza::EVENT_USER_SEARCH_USER);
        ASSERT_TRUE(found);
        ASSERT_EQ(std::get<0>(*found).size(), 1u) << text;
        EXPECT_EQ(std::get<0>(*found)[0].userId, other);
        EXPECT_EQ(std::get<0>(*found)[0].name, nickname);
    }
    thePlazaSession->SendSearchUser("99999999", SEARCH_TEXT_TYPE_USER_ID);
    // A search without a hit is answered with an empty list and not with silence, which next()
    // would report as a failure.
    EXPECT_TRUE(std::get<0>(*next(Plaza::EVENT_USER_SEARCH_USER)).empty());
}

// The friend is logged in on a second session of the same server.
// A text goes onto a friend's board, which he hears of as a letter, and the sender hears that it was left.
TEST_F(LoggedInSessionTest, messagesAndInvitationsReachAFriendOnly) {
    const UserId friendId = newGuest();
    // Declared before its connection, so the session is still there when the connection's handle
    // is released.
    PlazaSession friendSession;
    const auto connection = local::theLobby->connect(friendSession);
    connection->login({.type = LOGIN_T_GUEST, .guestSerial = local::theAccounts->guestSerial(friendId)});
    std::vector<std::string> heard;
    // Counts of 0 are left out, so that just a real letter enters the list.
    friendSession.RegisterScriptHandler(Plaza::EVENT_UNREAD_LETTER_COUNT, this, [&](int unread, int) {
        if (unread > 0) heard.push_back(format("{} unread", unread));
    });
    friendSession.RegisterScriptHandler(Plaza::EVENT_CONTACT_USER_INVITE_PLAY, this,
                                        [&](UserId from, int roomId, int, const std::string&, int) {
                                            heard.push_back(format("{} room {}", from == me, roomId));
                                        });
    thePlazaSession->RegisterScriptHandler(
        Plaza::EVENT_USER_CONTACT_MESSAGE, this,
        [&](UserId to, const std::string& text) { heard.push_back(format("{} left {}", to == friendId, text)); });

    // The two are not friends yet, so neither the message nor the invitation may arrive, and the
    // sender may not be told that the text was left.
    thePlazaSession->SendContactMessage(friendId, "来一局？");
    thePlazaSession->SendInviteContactPlay(friendId, 1001, 3, "", 0);
    wait(1);
    EXPECT_TRUE(heard.empty()) << "strangers cannot write";

    // The friendship is made directly on the server, which skips the application and its answer.
    local::contacts::befriend(me, friendId);
    thePlazaSession->SendContactMessage(friendId, "来一局？");
    thePlazaSession->SendInviteContactPlay(friendId, 1001, 3, "", 0);
    ASSERT_TRUE(until([&] { return heard.size() == 3; }));
    // The three notices come through two sessions, and their order among each other is not what is
    // tested.
    std::ranges::sort(heard);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 unread", "true left 来一局？", "true room 1001"}));
    const auto board = local::mails::of(friendId, local::mails::BOARD);
    // Exactly one letter: the text sent while they were strangers was not stored silently either.
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board.front().sender, me);
}

TEST_F(LoggedInSessionTest, aBroadcastCostsOneBigHorn) {
    std::vector<std::string> broadcasts;
    thePlazaSession->RegisterScriptHandler(
        Plaza::EVENT_PLAZA_MESSAGE, this,
        [&](MsgType, unsigned, const std::string& text) { broadcasts.push_back(text); });
    thePlazaSession->SendSpeakOverAll("大家好");
    wait(1);
    EXPECT_TRUE(broadcasts.empty()) << "without a horn";

    constexpr int BIG_HORN = 2;
    ASSERT_TRUE(local::theLedger->addItem(me, BIG_HORN, 1));
    thePlazaSession->SendSpeakOverAll("大家好");
    ASSERT_TRUE(until([&] { return !broadcasts.empty(); }));
    // The sender hears the broadcast too, with the nickname and a full-width colon put before the
    // text.
    EXPECT_EQ(broadcasts, std::vector<std::string>{theMyself->GetNickname() + "：大家好"});
    // Using the last horn removes the item altogether; it does not stay with a count of 0.
    EXPECT_TRUE(until([&] { return theMyself->GetItemByID(BIG_HORN) == nullptr; }));
}

TEST_F(LoggedInSessionTest, aClientEventAdvancesTheQuestsThatCountIt) {
    thePlazaSession->SendQuestEventTriggeredByName("share");
    const auto advanced = next(Plaza::EVENT_QUEST_EVENT_TRIGGERED);
    ASSERT_TRUE(advanced);
    // The answer is the number of quests that moved. It depends on the quests offered, so the test
    // asks just for more than none.
    EXPECT_GT(std::get<0>(*advanced), 0);
    thePlazaSession->SendQuestEventTriggeredByName("no-such-event");
    // An unknown event name is answered with 0 and is not treated as an error.
    EXPECT_EQ(next(Plaza::EVENT_QUEST_EVENT_TRIGGERED), std::tuple(0));
}

}  // namespace qx

namespace qx {

TEST_F(LoggedInSessionTest, onlyLimitedMallItemsAnswerHowManyAreLeft) {
    constexpr int limitedId = 228;  // three a day
    ASSERT_TRUE(local::mall::purchasableTimes(me, limitedId));
    // Read from the server before the request, so the answer is compared with the true remainder
    // and not with the daily limit.
    const Money left = *local::mall::purchasableTimes(me, limitedId);

    thePlazaSession->SendQueryUserItemPurchasableTimes(me, 2, {limitedId, -5});
    const auto answer = next(Plaza::EVENT_MALL_QUERY_MALL_ITEM_INFO);
    ASSERT_TRUE(answer);
    const auto& times = std::get<0>(*answer);
    // The unknown id -5 is dropped from the answer and gets no entry of its own.
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(times[0].mallItemId, limitedId);
    EXPECT_EQ(times[0].userPurchasableTimes, left);
}

}  // namespace qx

namespace qx {

// Whether the server answers by a push or at once, the answers keep the order of the requests.
TEST_F(LoggedInSessionTest, answersComeInTheOrderOfTheRequests) {
    seen.clear();
    record(Plaza::EVENT_CONTACT_USER_UPDATE, "contacts");
    record(Plaza::EVENT_USER_QUERY_GAME_STAGE, "stage");
    record(Plaza::EVENT_USER_QUERY_GAME_PROFILE, "profile");
    record(Plaza::EVENT_LOGIN_BANK, "bank");
    record(Plaza::EVENT_QUERY_ROOMS_INFO, "rooms");
    // Five different kinds of request go out without waiting between them. If one that is answered
    // at once overtook one answered by a push, the joined names would show it.
    thePlazaSession->SendQueryContacts();
    thePlazaSession->SendQueryGameStageProgress(1, "");
    thePlazaController->sendQueryGameProfile(1, "", 0);
    // Without a bank password this login fails, but the refusal still has to wait for its turn.
    thePlazaSession->SendLoginBank("", BANK_VERIFY_TYPE_PWD);
    thePlazaSession->SendQueryRoomsInfo({});
    wait(1);
    EXPECT_EQ(text::join(seen, " "), "contacts stage profile bank rooms");
}

}  // namespace qx

namespace qx {

// Built on the plain fixture, because the handlers must be registered before the login in order to
// hear the first count.
TEST_F(SessionTest, theRewardsWaitingAreCountedAtLoginAndOnEachChange) {
    const UserId me = newGuest();
    std::vector<std::string> counts;
    thePlazaSession->RegisterScriptHandler(Plaza::EVENT_QUERY_QUEST_REWARD_COUNT, this,
                                           [&](UserId, int count) { counts.push_back(format("= {}", count)); });
    thePlazaSession->RegisterScriptHandler(Plaza::EVENT_QUEST_REWARD_COUNT_CHANGE, this,
                                           [&](UserId, int change) { counts.push_back(format("{:+}", change)); });
    loginAsGuest(me);
    // Some time passes after the login so that a second total, if one were sent, would be caught
    // by the check for a single entry.
    wait(0.5);
    ASSERT_EQ(counts.size(), 1u);
    // The first two characters, "= ", are skipped: "= 3" gives 3.
    const int before = std::stoi(counts[0].substr(2));

    const auto quests = local::theQuests->of(me);
    // A quest that is still open is needed, since completing it must add one waiting reward.
    const auto open = std::ranges::find_if(quests, [](const auto& entry) { return !entry.second.IsComplete(); });
    ASSERT_NE(open, quests.end());
    // The status and the full event count are set together on the server, which makes the quest
    // complete but not yet claimed.
    local::theQuests->setProgress(me, open->first, {QUEST_STATUS_SUCCESS, open->second.reqEventCount});
    ASSERT_TRUE(until([&] { return counts.size() == 2; }));
    EXPECT_EQ(counts[1], "+1");
    // Claiming takes the reward away again, so the change of -1 cancels the +1 from before.
    ASSERT_EQ(local::theQuests->claim(me, open->first), local::ClaimResult::Success);
    ASSERT_TRUE(until([&] { return counts.size() == 3; }));
    EXPECT_EQ(counts[2], "-1");
    EXPECT_GE(before, 0);
}

}  // namespace qx
