// The control commands of the ledger and the lobby server. They act on the user who logged in last.
#include "base/Text.h"
#include "local/Accounts.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/Orders.h"
#include "local/People.h"
#include "local/Quests.h"
#include "local/RedPackets.h"
#include "local/World.h"
#include "local/lobby/Connection.h"
#include "local/lobby/Contacts.h"
#include "local/lobby/Lobby.h"

namespace qx::local {

namespace {

using Events = PlazaSession::EventType;

// Each name becomes a command of its own that sets the balance to the given amount rather than
// adding to it.
constexpr std::pair<const char*, Currency> BALANCES[] = {
    {"wealth", Currency::Wealth},        {"gold", Currency::Gold},        {"beans", Currency::HappyBean},
    {"tickets", Currency::AwardTicket},  {"diamonds", Currency::Diamond}, {"charm", Currency::Charm},
    {"activity", Currency::ActiveScore}, {"bank", Currency::Bank},        {"lottery", Currency::Lottery}};

// Marks the command as failed but does not leave the caller. What must not run after a failure
// needs its own check of args.ok(), unless atomically can undo it.
void require(ControlArgs& args, bool condition, const char* reason) {
    if (!condition) args.fail(reason);
}

// Bots are named by their place in the world file, from 0.
UserId readBot(ControlArgs& args) {
    const auto place = args.number();
    // Tested before the index is used, since the place comes straight from the command line. On
    // failure the id is 0, which names no bot, so callers check args.ok() before they use it where
    // that matters.
    require(args, place >= 0 && place < std::ssize(theWorld->bots), "no such bot");
    return args.ok() ? theWorld->bots[place].id : 0;
}

// Gives null after any earlier failure too, not just for a missing connection, so a caller that
// tests the pointer also covers arguments that were read wrongly.
Connection* connectionOf(ControlArgs& args) {
    Connection* connection = theLobby->connectionOf(args.user());
    require(args, connection, "the user is not connected");
    return args.ok() ? connection : nullptr;
}

void setItem(ControlArgs& args) {
    // Braces evaluate from left to right, so the words are read as id, count and then the optional
    // seconds. With 60 as third word the item's time is 60 seconds after the server's now; without
    // one it is 0.
    const OwnedItem item{args.integer(), args.integer(), args.done() ? 0 : theClock->serverNow() + args.number()};
    require(args, theWorld->item(item.itemId), "no such item");
    theLedger->setItem(args.user(), item);
}

void setVip(ControlArgs& args) {
    const int level = args.integer();
    // Holds the points of level 1 at index 0. With five entries the levels 0 to 5 are accepted,
    // and level 0 takes 0 points.
    const auto& points = theWorld->aristocratLevelPoints;
    if (level < 0 || level > std::ssize(points)) return args.fail("no such level");
    Money point = level > 0 ? points[level - 1] : 0;
    bool frozen = false;
    // The optional words may come in either order. Points below the level's own are refused: if
    // level 2 needs 500, then 800 is taken and 300 fails the command.
    while (args.ok() && !args.done()) {
        const std::string word = args.word();
        if (word == "frozen") {
            frozen = true;
        } else if (const auto given = text::toInt64(word); given && *given >= point) {
            point = *given;
        } else {
            args.fail("neither frozen nor the level's points");
        }
    }
    if (!args.ok()) return;
    theLedger->setAristocrat(args.user(), {point, level, frozen, theClock->serverNow() + theWorld->aristocratPeriod});
}

void setQuest(ControlArgs& args) {
    const auto quest = theQuests->find(args.user(), args.integer());
    if (!quest) return args.fail("no such quest");
    // Capped at what the quest requires: for a quest of 10 events, 15 is stored as 10 with
    // QUEST_STATUS_SUCCESS, while 4 is stored as 4 with QUEST_STATUS_ACCEPT.
    const int count = std::min(args.integer(), quest->reqEventCount);
    theQuests->setProgress(args.user(), quest->id,
                           {count == quest->reqEventCount ? QUEST_STATUS_SUCCESS : QUEST_STATUS_ACCEPT, count});
}

void addRounds(ControlArgs& args) {
    // The position of the word is cast to the enum, so this list has to keep the order of
    // RoundOutcome.
    const auto outcome = static_cast<RoundOutcome>(args.choice({"won", "lost", "drawn", "fled", "broken"}));
    const int count = args.integer();
    const int gameId = args.integer();
    // Built once, before the loop, because reading a word uses it up; every round then carries the
    // same score.
    const GameRecord record{.gameId = gameId, .outcome = outcome, .score = args.done() ? 0 : args.number()};
    for (int round = 0; round < count; ++round) theLedger->recordRound(args.user(), record);
}

// Works on a copy of the profile, which reaches the ledger only through updateUser. The edit reads
// its words itself, so a bad word shows up after it has run, and atomically then takes the stored
// change back.
void editUser(ControlArgs& args, const std::function<void(UserProfile&)>& edit) {
    UserProfile user = theLedger->user(args.user()).value_or(UserProfile{});
    edit(user);
    require(args, theLedger->updateUser(user), "the change was refused");
}

void addAccount(ControlArgs& args) {
    const std::string name = args.word();
    // Name and password are read in separate statements because the order in which a call's
    // arguments are evaluated is not fixed.
    const std::string password = transformPassword(args.word());
    // The user is created before the name is tried. If the name is taken, the failure rolls the
    // transaction back, and no nameless user remains.
    require(args, theAccounts->upgrade(theAccounts->createUser(UT_NORMAL), name, password), "the name is taken");
}

// As the service upgrades a guest by itself: the device's account list then carries the name and its password.
void upgradeGuest(ControlArgs& args) {
    const UserId userId = args.user();
    const std::string name = args.word();
    // The device's password is kept and just gains a name.
    require(args, theAccounts->upgrade(userId, name, transformPassword(theAccounts->devicePassword(userId))),
            "not a guest, or the name is taken");
}

void setClock(ControlArgs& args) {
    const int clock = args.choice({"server", "device", "both"});
    const std::int64_t ahead = args.number();
    // The choices count from 0, so the server's clock moves for "server" and "both", and the
    // device's clock for "device" and "both".
    if (clock != 1) theClock->setServerNow(theClock->serverNow() + ahead);
    if (clock != 0) theClock->setNow(theClock->now() + ahead);
    // Tells the session the time even when just the device's clock moved. The touch then has a new
    // snapshot sent, as what runs out by time may have changed with the clock.
    if (PlazaSession* session = theLobby->sessionOf(theControl->currentUser)) {
        session->push(Events::EVENT_SERVER_TIME, theClock->serverNow());
        theLedger->touch(theControl->currentUser);
    }
}

void openRoom(ControlArgs& args) {
    RoomInfo* room = theWorld->room(args.integer());
    const bool opened = args.choice({"no", "yes"}) == 1;
    // Both words are read before this check. The room belongs to the world, not to the ledger, so
    // a change made before a failure would not be undone.
    if (!room || !args.ok()) return args.fail("no such room");
    room->opened = opened;
    theLobby->roomChanged(room->id);
}

// Holds a plain function pointer, which is what lets the tables be constexpr; a lambda in them
// therefore cannot capture anything.
struct PlainCommand {
    const char* name;
    const char* usage;
    void (*run)(ControlArgs&);
};

// These run through atomically, so a function here may change the ledger first and fail
// afterwards.
constexpr PlainCommand LEDGER_COMMANDS[] = {
    {"item", "ID COUNT [SECONDS_LEFT]", setItem},
    {"vip", "LEVEL [frozen] [POINTS]", setVip},
    {"quest", "ID COUNT", setQuest},
    {"rounds", "won|lost|drawn|fled|broken COUNT GAME [SCORE]", addRounds},
    {"account", "NAME PASSWORD", addAccount},
    {"upgrade", "NAME", upgradeGuest},
    {"nickname", "TEXT", [](ControlArgs& args) { editUser(args, [&](auto& user) { user.nickname = args.rest(); }); }},
    {"mobile", "NUMBER", [](ControlArgs& args) { editUser(args, [&](auto& user) { user.mobile = args.word(); }); }},
    {"registered", "DAYS_AGO",
     [](ControlArgs& args) {
         editUser(args,
                  [&](auto& user) { user.registerTime = theClock->serverNow() - args.integer() * SECONDS_PER_DAY; });
     }},
    {"age", "unknown|minor|adult",
     [](ControlArgs& args) {
         // The words follow the order of GuardianType, as the position is cast.
         editUser(args, [&](auto& user) {
             user.guardianType = static_cast<GuardianType>(args.choice({"unknown", "minor", "adult"}));
         });
     }},
    {"locked", "yes|no",
     [](ControlArgs& args) {
         // The list given to choice starts with "no", so 1 means yes, although the usage text
         // names yes first.
         theAccounts->setLocked(args.user(), args.choice({"no", "yes"}) == 1);
     }},
    {"friend", "BOT", [](ControlArgs& args) { contacts::befriend(args.user(), readBot(args)); }},
    // The bot ends the friendship, as a friend may at any time.
    {"unfriend", "BOT",
     [](ControlArgs& args) {
         // The check of args.ok() comes first in the condition, so remove is not called with the 0
         // of a failed readBot.
         const UserId bot = readBot(args);
         require(args, args.ok() && contacts::remove(args.user(), bot), "not a friend");
     }},
    // How the bot answers the applications that reach it from now on, and how it answers the user's that waits.
    {"bot-answers", "BOT agree|refuse|wait",
     [](ControlArgs& args) {
         const UserId bot = readBot(args);
         // In the order of BotAnswer: agree is 0, refuse 1 and wait 2.
         const auto answer = static_cast<contacts::BotAnswer>(args.choice({"agree", "refuse", "wait"}));
         if (args.ok()) contacts::setBotAnswer(bot, answer);
     }},
    {"bot-answer", "BOT agree|refuse",
     [](ControlArgs& args) {
         const UserId bot = readBot(args);
         const bool agreed = args.choice({"refuse", "agree"}) == 1;
         require(args, args.ok() && !contacts::areFriends(bot, args.user()), "already friends");
         // The bot is the one who answers and the user is the applicant. An application lies
         // stored with a bot only if it was set to wait when the user applied, since otherwise
         // apply settles it at once.
         if (args.ok()) contacts::answer(bot, args.user(), agreed ? CONTACT_VERIFY_R_AGREED : CONTACT_VERIFY_R_REFUSED);
     }},
    {"presence", "BOT online|away MINUTES|game ROOM",
     [](ControlArgs& args) {
         const UserId bot = readBot(args);
         const int state = args.choice({"online", "away", "game"});
         // Both "online" and "game" count as online; "game" also names the room, which
         // contacts::of turns into a location.
         Presence presence{.online = state != 1};
         // Minutes become seconds before the server's now: 5 puts the logout 300 seconds back.
         if (state == 1) presence.logoutTime = theClock->serverNow() - args.number() * 60;
         if (state == 2) presence.roomId = args.integer();
         if (args.ok()) thePeople->setPresence(bot, presence);
     }},
    {"board", "BOT TEXT",
     [](ControlArgs& args) {
         const UserId bot = readBot(args);
         require(args, args.ok() && contacts::areFriends(bot, args.user()), "not a friend");
         // The bot writes and the user receives, so the text lands on the user's board.
         if (args.ok()) contacts::leaveOnBoard(bot, args.user(), args.rest());
     }},
    {"expire", "session|access|oauth|refresh",
     [](ControlArgs& args) {
         // The position becomes the TokenKind, so the words have to stay in that enum's order.
         const auto kind = static_cast<TokenKind>(args.choice({"session", "access", "oauth", "refresh"}));
         theAccounts->expireTokens(args.user(), kind);
     }},
};

// These are added without atomically: a failure undoes nothing that was already done, so checks
// belong before the change.
constexpr PlainCommand LOBBY_COMMANDS[] = {
    {"clock", "server|device|both SECONDS_AHEAD", setClock},
    {"room-open", "ROOM yes|no", openRoom},
    {"pay scan", "",
     [](ControlArgs& args) {
         if (!theOrders->payNewestOpen(args.user())) args.fail("no open order");
     }},
    {"lobby reachable", "yes|no",
     [](ControlArgs& args) {
         // Sets just the flag that Lobby::connect reads; the command itself hangs up no open
         // connection.
         theLobby->reachable = args.choice({"no", "yes"}) == 1;
     }},
    {"lobby refuse", "LOGIN_RESULT",
     [](ControlArgs& args) { theLobby->nextRefusal = static_cast<LoginResult>(args.integer()); }},
    {"lobby validate", "REASON",
     [](ControlArgs& args) { theLobby->nextValidation = static_cast<ValidateReason>(args.integer()); }},
    {"lobby confirm", "yes|no",
     [](ControlArgs& args) {
         const bool confirmed = args.choice({"no", "yes"}) == 1;
         require(args, theLobby->validating, "no login waits for a validation");
         // Guarded once more because require lets the function go on, and validating is null when
         // no login waits.
         if (args.ok()) theLobby->validating->validate(confirmed);
     }},
    {"lobby drop", "[elsewhere]",
     [](ControlArgs& args) {
         // Without a word this is false. A wrong word fails the command, and connectionOf then
         // gives null, so nothing is hung up.
         const bool elsewhere = !args.done() && args.choice({"elsewhere"}) == 0;
         if (Connection* connection = connectionOf(args)) connection->hangUp(elsewhere);
     }},
};

// Like PlainCommand, but the function also receives the session of the user the command acts for,
// so it runs only while he is connected.
struct Push {
    const char* name;
    const char* usage;
    void (*run)(ControlArgs&, PlazaSession&);
};

// Some entries put an event straight into the session, while others go through the lobby or the
// contacts, which send the events themselves and keep their state in step. Even the broadcast to
// everyone needs the command's user to be connected.
constexpr Push PUSHES[] = {
    {"broadcast", "TEXT", [](ControlArgs& args, PlazaSession&) { theLobby->broadcast(MSG_TYPE_SYSTEM, args.rest()); }},
    {"notice", "TEXT", [](ControlArgs& args, PlazaSession& to) { to.receiveSysMsgs({{args.rest()}}); }},
    {"letter", "", [](ControlArgs&, PlazaSession& to) { to.push(Events::EVENT_NEW_LETTER); }},
    {"unread", "COUNT",
     [](ControlArgs& args, PlazaSession& to) { to.push(Events::EVENT_UNREAD_LETTER_COUNT, args.integer(), 0); }},
    {"real-name", "optional|forced",
     [](ControlArgs& args, PlazaSession& to) {
         to.push(Events::EVENT_REAL_AUTH_NAME, args.choice({"optional", "forced"}) == 1);
     }},
    {"red-packet", "ID SENDER",
     [](ControlArgs& args, PlazaSession& to) {
         // The id is read before rest() takes whatever is left of the line as the sender, so a
         // sender may contain spaces.
         const auto packetId = args.number();
         const std::string sender = args.rest();
         // A packet that no "red-packet" line set up is the usual one.
         if (theRedPackets)
             theRedPackets->offer({.id = packetId,
                                   .sender = sender,
                                   .total = RedPackets::DEFAULT_TOTAL,
                                   .shares = RedPackets::DEFAULT_SHARES,
                                   .expires = theClock->serverNow() + RedPackets::DEFAULT_LIFE});
         // Pushed after the offer, so the packet already exists when the session hears of it.
         to.push(Events::EVENT_RED_PACKET_RECEIVE_NEW_PACKET, packetId, sender);
     }},
    {"emoji", "BOT EMOJI",
     [](ControlArgs& args, PlazaSession& to) {
         // Read in a statement of its own, since inside the call below the emoji might be read
         // first.
         const UserId bot = readBot(args);
         to.push(Events::EVENT_USER_EMOJI_CHAT, bot, args.integer());
     }},
    {"application", "BOT [TEXT]",
     [](ControlArgs& args, PlazaSession&) {
         const UserId bot = readBot(args);
         // Here the bot is the applicant, so the application goes through the usual limits and,
         // for a user who is no bot, waits for his answer.
         if (args.ok()) contacts::apply(bot, args.user(), args.rest());
     }},
    {"contact-message", "BOT TEXT",
     [](ControlArgs& args, PlazaSession& to) {
         const UserId bot = readBot(args);
         to.push(Events::EVENT_USER_CONTACT_MESSAGE, bot, args.rest());
     }},
    {"play-invite", "BOT ROOM CODE",
     [](ControlArgs& args, PlazaSession& to) {
         const UserId bot = readBot(args);
         const int roomId = args.integer();
         // The table is sent as 0. Only one word is still read inside the call, so the order of
         // evaluation does not matter.
         to.push(Events::EVENT_CONTACT_USER_INVITE_PLAY, bot, roomId, 0, "", args.integer());
     }},
    {"team-invite", "BOT",
     [](ControlArgs& args, PlazaSession&) { theLobby->teams.invite(readBot(args), args.user()); }},
    {"team-room", "ROOM",
     [](ControlArgs& args, PlazaSession& to) { to.push(Events::EVENT_USER_PLAZA_TEAM_GO_TO_ROOM, args.integer()); }},
    {"team-dismiss", "",
     [](ControlArgs& args, PlazaSession& to) {
         // The server's team is left first, so whatever the user asks for after the event meets a
         // server that already has him out.
         theLobby->teams.quit(args.user());
         to.push(Events::EVENT_USER_PLAZA_TEAM_DISMISS);
     }},
    {"team-kick", "",
     [](ControlArgs& args, PlazaSession& to) {
         // The same order as for a dismissal. The user then gets two events, the second naming
         // himself as the member who quit.
         theLobby->teams.quit(args.user());
         to.push(Events::EVENT_USER_PLAZA_TEAM_KICKOUT);
         to.push(Events::EVENT_USER_PLAZA_TEAM_MEMBER_QUIT, args.user());
     }},
    // The friend team's events come from the team itself, so that what the user answers is what the server knows.
    {"friend-team", "", [](ControlArgs& args, PlazaSession&) { theLobby->friendTeams.report(args.user()); }},
    {"friend-team-invite", "BOT",
     [](ControlArgs& args, PlazaSession&) {
         const UserId bot = readBot(args);
         // The bot is the sender here, so the invitation waits for the user's answer.
         if (args.ok()) theLobby->friendTeams.invite(bot, args.user());
     }},
    {"friend-team-member", "joins|leaves BOT",
     [](ControlArgs& args, PlazaSession&) {
         // A bot that joins is invited by the user and accepts within the same call. Nothing
         // happens if it is in a team already or the user's team is full. One that leaves goes out
         // of whatever team it is in.
         const bool joins = args.choice({"joins", "leaves"}) == 0;
         const UserId bot = readBot(args);
         if (!args.ok()) return;
         if (joins)
             theLobby->friendTeams.invite(args.user(), bot);
         else
             theLobby->friendTeams.exit(bot);
     }},
    {"friend-team-end", "", [](ControlArgs& args, PlazaSession&) { theLobby->friendTeams.exit(args.user()); }},
};

// A command that fails leaves the ledger as it was.
Control::Command atomically(const Owner* owner, std::function<void(ControlArgs&)> run) {
    // False makes transact roll back. Since done() is required too, a surplus word undoes the
    // command: "gold 5 6" sets the balance to 5 and then takes it back.
    return {owner, [run = std::move(run)](ControlArgs& args) {
                theLedger->transact([&] {
                    run(args);
                    return args.ok() && args.done();
                });
            }};
}

}  // namespace

// Registers the balances and LEDGER_COMMANDS with a rollback, and the lobby commands and pushes
// without one. The owner is passed along with each command.
void addLobbyCommands(const Owner* owner) {
    for (const auto& [name, currency] : BALANCES)
        theControl->add(name, "AMOUNT", atomically(owner, [currency = currency](ControlArgs& args) {
                            // A value that the ledger refuses comes back as false and fails the
                            // command.
                            require(args, theLedger->setBalance(args.user(), currency, args.number()), "out of range");
                        }));
    for (const auto& command : LEDGER_COMMANDS)
        theControl->add(command.name, command.usage, atomically(owner, command.run));
    for (const auto& command : LOBBY_COMMANDS) theControl->add(command.name, command.usage, {owner, command.run});
    // The closures keep a reference to the entry, which stays valid because PUSHES has static
    // storage; a local table would leave it dangling.
    for (const Push& push : PUSHES)
        theControl->add(std::string("push ") + push.name, push.usage,
                        {owner, [&push](ControlArgs& args) {
                             // A user who is not connected fails the command here, before the push
                             // reads any of its words.
                             if (Connection* connection = connectionOf(args)) push.run(args, connection->session());
                         }});
}

}  // namespace qx::local
