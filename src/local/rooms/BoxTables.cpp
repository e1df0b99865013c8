// The tables of private rooms: one for each open room, where the player at the device sits at the chair that he
// holds, and bots stand for the friends who come by the code; its rounds are booked with the room, and a vote of
// every seat may dismiss it before the last.
#include "base/Log.h"
#include "base/Loop.h"
#include "base/Random.h"
#include "base/Text.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/World.h"
#include "local/lobby/Lobby.h"
#include "local/rooms/GameBoxes.h"
#include "local/rooms/RoomTable.h"

namespace qx::local {

using namespace room_notice;

namespace {

// The vote's seat digits: 0 for the one who asked, who is not asked himself.
constexpr auto VOTE_ASKED = static_cast<StandUpAnswerCode>(1);
constexpr auto VOTE_NOT_ASKED = static_cast<StandUpAnswerCode>(0);
// A room without a hosting time-out leaves the table's own turn time.
constexpr int NO_HOSTING = 0;

// Gives a copy of the profile, or nullopt when the id is none of the world's bots, as for a human
// player.
std::optional<UserProfile> botProfile(UserId userId) {
    const auto bot = std::ranges::find(theWorld->bots, userId, &UserProfile::id);
    return bot == theWorld->bots.end() ? std::nullopt : std::optional(*bot);
}

// A missing key and a value that is no number are treated alike: both give the fallback.
int optionValue(const BoxOptions& options, std::string_view key, int fallback) {
    const auto found = options.find(key);
    return found == options.end() ? fallback : text::toInt(found->second).value_or(fallback);
}

// Builds the whole record anew from the booked rounds and the room's counts, so it can be called
// at any time, for a table just opened as well as after each round.
game::BoxRecord recordOf(const GameBox& box) {
    game::BoxRecord record;
    for (const GameBoxes::RoundScore& score : theGameBoxes->roundsOf(box.code)) {
        // A row whose round exceeds the number of lists opens the next one. Round 1 exceeds 0 and
        // opens the first; the other rows of round 1 join it; round 2 exceeds 1 and opens the
        // second. This needs the rows in round order, numbered from 1 without gaps, as one row
        // adds at most one list.
        if (std::cmp_greater(score.round, record.userRoundScoreInfo.size())) record.userRoundScoreInfo.emplace_back();
        record.userRoundScoreInfo.back().push_back({.userId = score.userId,
                                                    .userName = playerName(score.userId),
                                                    .roundScore = score.score,
                                                    .bankerId = box.owner});
    }
    for (Chair chair : ALL_CHAIRS)
        if (box.chairs[chair] != 0)
            record.userAllRoundInfo.push_back({.userId = box.chairs[chair],
                                               .userGamingRoundInBoxMode = box.played,
                                               .userWinRoundInBoxMode = box.wins[chair]});
    return record;
}

// A room of the bots' in which the user held a chair, played to its last round and ended.
bool playedBox(UserId userId, int gameId, int rounds) {
    constexpr int STAKE = 4;
    // Three bots are used below without a check of their number; the caller must have made sure of
    // them.
    const UserProfile& owner = theWorld->bots[0];
    const GameBoxRequest request{
        .gameId = gameId, .boxRound = rounds, .baseScore = 0, .categoryId = GameBoxes::PRACTICE_CATEGORY};
    const GameBoxes::Answer made = theGameBoxes->create(owner.id, request);
    if (made.result != GAMEBOX_ERR_SUCCESS) return false;
    theGameBoxes->join(userId, made.code);
    theGameBoxes->join(theWorld->bots[1].id, made.code);
    theGameBoxes->join(theWorld->bots[2].id, made.code);
    for (int round = 0; round < rounds; ++round) {
        const Money won = theRandom->between(1, STAKE);
        const auto winner = static_cast<Chair>(theRandom->between(0, 3));
        PerChair<Money> changes{};
        PerChair<bool> winners{};
        // The winner takes what the three others lose, so each round sums to zero: with 2 drawn,
        // he gets 6 and each of the others -2.
        for (Chair chair : ALL_CHAIRS) changes[chair] = chair == winner ? 3 * won : -won;
        winners[winner] = true;
        theGameBoxes->bookRound(made.code, theClock->now(), changes, winners);
    }
    theGameBoxes->end(made.code);
    return true;
}

}  // namespace

// Searches the tables of all rooms. An open private room has no table until its player sits down,
// so null is an ordinary answer.
RoomServer::Table* RoomServer::boxTable(int code) {
    for (auto& [roomId, room] : _rooms)
        for (const auto& table : room.tables)
            if (table->boxCode == code) return table.get();
    return nullptr;
}

// A table without a box code is an ordinary one and never over by this rule. A private one is over
// when its room is gone, is closed, or has played all its rounds: with 8 rounds agreed, it is over
// at the eighth.
bool RoomServer::boxIsOver(const Table& table) const {
    if (table.boxCode == 0) return false;
    const GameBox* box = theGameBoxes->find(table.boxCode);
    return !box || !box->isOpen() || box->played >= box->rounds;
}

// The room's choices that the card game has: its base score, wild cards, shuffle race and hosting time-out.
HouseRules RoomServer::boxRules(const Room& room, int code) const {
    HouseRules rules = room.rules;
    // The code must belong to a room that can be found; the result is used without a check.
    const GameBox& box = *theGameBoxes->find(code);
    const BoxOptions options = parseBoxOptions(box.options);
    rules.practice = box.isPractice();
    // A practice room is created with a base score of 0, which would make every score nothing, so
    // 1 is played instead.
    rules.table.baseScore = box.isPractice() ? 1 : box.baseScore;
    rules.table.playMode = playModeOf(options, rules.table.playMode);
    // The tens of roomMode hold the play mode and the last digit is kept. With play mode 2, a
    // roomMode of 13 becomes 23.
    rules.options.roomMode = static_cast<int>(rules.table.playMode) * 10 + rules.options.roomMode % 10;
    rules.options.playWithXiPai = optionValue(options, "playShulffCard", 0) == 1;
    if (rules.options.playWithXiPai) {
        rules.options.xipaiTime = 5;
        rules.options.xipaiAnimationTime = 2;
    }
    // The hosting time replaces both turn times at once. A missing, unreadable or zero choice
    // leaves those of the table as they are.
    if (const int hosting = optionValue(options, "timeOutHosting", NO_HOSTING); hosting > 0)
        rules.table.outCardTime = rules.table.followCardTime = hosting;
    rules.fee = 0;  // the creator paid the room's fee, or it is free
    return rules;
}

// Opens the table for the room in which the user already holds a chair; the chair comes from the
// booking and not from the request. All refusals come before anything is built, so a refused
// request leaves no trace.
void RoomServer::sitAtBox(Link& link, Room& room, const UserProfile& profile) {
    const GameBox* box = theGameBoxes->heldBy(link.userId);
    const auto chair = box ? box->chairOf(link.userId) : std::nullopt;
    // The user must also have entered the very room his booking names; a chair held elsewhere
    // counts as no seat.
    if (!box || !chair || box->roomId != link.roomId) return link.tell(SitDownAnswer{SIT_DOWN_NO_SUCH_SEAT});
    // Asking again while at a table succeeds without opening a second one.
    if (link.table) return link.tell(SitDownAnswer{SIT_DOWN_SUCCESS});
    const bool owner = box->owner == link.userId;
    const Money wealth = theLedger->balance(link.userId, Currency::Wealth);
    // The creator and players of a practice room are exempt from the wealth limit.
    if (!owner && !box->isPractice() && wealth < GameBoxes::minimumWealth(box->roomId, box->baseScore, box->rounds))
        return link.tell(SitDownAnswer{SIT_DOWN_SCORE_TOO_LOW});
    // Takes the lowest free table number, so the numbers of closed tables are used again.
    int tableId = 0;
    while (room.table(tableId)) ++tableId;
    PerChair<UserProfile> present{};
    // Bots that joined before the table was opened are seated with it. Chairs that are empty or
    // held by a human keep a blank profile.
    for (Chair each : ALL_CHAIRS)
        if (const auto bot = botProfile(box->chairs[each])) present[each] = *bot;
    const int code = box->code;
    const HouseRules rules = boxRules(room, code);
    auto human = std::make_unique<HumanPlayer>(profile, rules, _matches);
    human->receiver = link.receiver;
    auto table = std::make_unique<Table>(rules, tableId, std::move(human), *chair, present);
    // The reference stays good when the pointer is moved into room.tables below, because the Table
    // itself stays where it is on the heap.
    Table& made = *table;
    made.boxCode = code;
    // The dealer gets the past rounds and their count before play starts, so a player who comes
    // back to a room with 3 rounds played goes on from there.
    made.dealer->boxRecord = recordOf(*box);
    made.dealer->resumeAt(box->played);
    made.dealer->onBoxRound = {&made, [this, &made](const PerChair<Amount>& changes, const PerChair<bool>& won) {
                                   return bookBoxRound(made, changes, won);
                               }};
    link.table = &made;
    wire(link.roomId, made);
    room.tables.push_back(std::move(table));
    // The seated players are published before the answer, so the news of who sits at the table is
    // sent ahead of the word that sitting down succeeded.
    for (const Player* each : made.seated()) publish(room, each->info);
    link.tell(SitDownAnswer{SIT_DOWN_SUCCESS});
    fillBox(link.roomId, made);
    readyBots(link.roomId, made);
}

// Once his table is on his screen, the creator of a room that has not played yet is told what he paid for it.
void RoomServer::tellBoxFee(Table& table) {
    const GameBox* box = theGameBoxes->find(table.boxCode);
    if (!box || table.feeTold || box->played > 0 || box->owner != table.human().info.id) return;
    // Set before the fee is worked out, so a room that cost nothing is settled as well and is not
    // looked at again.
    table.feeTold = true;
    if (const Money fee = GameBoxes::ownerFee(*box); fee > 0)
        table.human().send(
            Message{.type = MSG_TYPE_SYSTEM, .flags = unsigned(MSG_FLAG_SHOW_INFO), .text = format("已支付房费{}金蛋", fee)});
}

// Sets one timer for each empty chair. The timers do not reserve a chair: a bot takes whichever
// one the booking gives it when its time comes.
void RoomServer::fillBox(int roomId, Table& table) {
    const GameBox* box = theGameBoxes->find(table.boxCode);
    if (!box) return;
    int arrivals = 0;
    for (Chair chair : ALL_CHAIRS) {
        if (box->chairs[chair] != 0) continue;
        // The delays grow by one step each, so bots come one after another: with three empty
        // chairs, after one, two and three times BOX_ARRIVAL_SECONDS.
        theLoop->after(&table, BOX_ARRIVAL_SECONDS * ++arrivals, [this, roomId, &table] {
            // The room is looked up afresh, as it may have ended or begun to play while the timer
            // ran.
            const GameBox* now = theGameBoxes->find(table.boxCode);
            if (!now || !now->isOpen() || now->played > 0) return;
            // A friend of the world's who is at no other table and holds no chair of any open room.
            for (const UserProfile& bot : theWorld->bots) {
                // A bot is busy when it holds a chair in an open room, has a link of its own, or
                // already sits at this table.
                const bool busy =
                    theGameBoxes->heldBy(bot.id) || linkOf(bot.id) ||
                    std::ranges::any_of(table.seated(), [&](const Player* p) { return p->info.id == bot.id; });
                // A refused bot is passed over and the next one tried. When none can join, the
                // chair stays empty, as this timer does not run again.
                if (busy || theGameBoxes->join(bot.id, table.boxCode).result != GAMEBOX_ERR_SUCCESS) continue;
                if (const auto chair = theGameBoxes->find(table.boxCode)->chairOf(bot.id))
                    seatBoxBot(roomId, table, *chair, bot.id);
                // One timer brings one bot at most; the remaining chairs have timers of their own.
                return;
            }
        });
    }
}

void RoomServer::seatBoxBot(int roomId, Table& table, Chair chair, UserId botId) {
    const auto profile = botProfile(botId);
    // A chair already taken at the table is left alone, so seating for it twice does no harm to
    // the player there.
    if (!profile || table.seats[chair]) return;
    table.seatBot(chair, *profile);
    publish(*room(roomId), table.seats[chair]->info);
    readyBots(roomId, table);
}

// The dealer calls this through onBoxRound after a round. It gives the new record, or nullopt when
// the room did not accept the round.
std::optional<game::BoxRecord> RoomServer::bookBoxRound(Table& table, const PerChair<Amount>& changes,
                                                        const PerChair<bool>& won) {
    if (!theGameBoxes->bookRound(table.boxCode, table.handStarted, changes, won)) return std::nullopt;
    // Read after the booking, so the record contains the round just played.
    return recordOf(*theGameBoxes->find(table.boxCode));
}

// Asked for after the first round, or while a hand runs; before that the creator dismisses the room himself.
void RoomServer::callVote(int roomId, Table& table, Chair caller, const std::string& text) {
    const GameBox* box = theGameBoxes->find(table.boxCode);
    // A table holds one vote at a time; a second call is ignored while the first is open. The
    // caller gets no answer from here and has to look at table.vote.
    if (!box || !box->isOpen() || table.vote || !table.seats[caller]) return;
    if (box->played == 0 && !table.dealer->isBusy()) return;
    table.vote = std::make_unique<BoxVote>();
    BoxVote& vote = *table.vote;
    vote.callerId = table.seats[caller]->info.id;
    vote.text = text;
    PerChair<StandUpAnswerCode> digits{};
    for (Chair chair : ALL_CHAIRS) {
        // Neither the caller nor an empty chair is asked. With all four seated and chair 1
        // calling, the digits are 1, 0, 1, 1.
        vote.asked[chair] = chair != caller && table.seats[chair];
        digits[chair] = vote.asked[chair] ? VOTE_ASKED : VOTE_NOT_ASKED;
    }
    table.human().send(Vote{.callerId = vote.callerId, .text = text, .seconds = BOX_VOTE_SECONDS, .answers = digits});
    // The pause grows by one second for each bot asked, so their answers arrive one by one: after
    // BOT_VOTE_SECONDS, then one second later, then two.
    double pause = BOT_VOTE_SECONDS;
    for (Chair chair : ALL_CHAIRS)
        if (vote.asked[chair] && table.seats[chair]->isBot())
            theLoop->after(&vote.timers, pause++,
                           [this, roomId, &table, chair] { castVote(roomId, table, chair, _botsAgree); });
    // A seat that stays silent, or whose player has dropped, agrees when the time is up.
    theLoop->after(&vote.timers, BOX_VOTE_SECONDS, [this, roomId, &table] {
        // The vote is tested anew for every chair, because the last agreement closes it in the
        // middle of this loop.
        for (Chair chair : ALL_CHAIRS)
            if (table.vote && table.vote->asked[chair] && table.vote->answers[chair] == STAND_UP_PENDING)
                castVote(roomId, table, chair, true);
    });
}

// Takes the answers of bots, and the silent agreement at the end of the time. The first refusal
// closes the vote and the room goes on; the room is dismissed only once every asked seat has
// agreed.
void RoomServer::castVote(int roomId, Table& table, Chair voter, bool agree) {
    BoxVote* vote = table.vote.get();
    // Answers that come late, twice or from a seat that was not asked are dropped here without a
    // reply.
    if (!vote || !vote->asked[voter] || vote->answers[voter] != STAND_UP_PENDING || !table.seats[voter]) return;
    const UserId voterId = table.seats[voter]->info.id;
    if (!agree) {
        table.human().send(VoteResult{.answer = STAND_UP_REFUSED, .refuserId = voterId});
        return closeVote(roomId, table);
    }
    vote->answers[voter] = STAND_UP_AGREED;
    // The field refuserId carries the voter's id for an agreement too, so the answer has to be
    // read with it.
    table.human().send(VoteResult{.answer = STAND_UP_AGREED, .refuserId = voterId});
    // An asked seat that has not agreed yet keeps the vote open.
    for (Chair chair : ALL_CHAIRS)
        if (vote->asked[chair] && vote->answers[chair] != STAND_UP_AGREED) return;
    closeVote(roomId, table);
    dismissBox(roomId, table);
}

// Posted, since the vote's own timers may be what called.
void RoomServer::closeVote(int, Table& table) {
    theLoop->post(&table, [&table] { table.vote.reset(); });
    // Until the posted reset runs the vote still exists. With nobody asked any more, castVote
    // ignores further answers, and callVote starts no new vote as long as the old one is there.
    if (table.vote) table.vote->asked = {};
}

// The room ends with what it has played; a running hand plays on, and no other follows it.
void RoomServer::dismissBox(int, Table& table) {
    theGameBoxes->end(table.boxCode);
    table.human().send(Dismissed{});
}

// Keeps the game packets and the scene snapshots with their time since the recording started;
// every other kind of notice is dropped.
void HandRecording::take(const RoomNotice& notice) {
    const double at = theLoop->now() - started;
    if (const auto* game = std::get_if<Game>(&notice))
        file.packets.push_back({.at = at, .packet = game->packet});
    else if (const auto* scene = std::get_if<Scene>(&notice))
        file.packets.push_back({.at = at, .scene = scene->scene, .round = scene->round, .packet = scene->packet});
}

// Writes down who sits where and under which rules, then takes a snapshot of the table, so that a
// replay has a state to begin from.
void RoomServer::startRecording(int roomId, Table& table) {
    auto recording = std::make_unique<HandRecording>();
    recording->file.gameId = table.rules.gameId;
    recording->file.roomId = roomId;
    recording->file.chair = table.humanChair;
    recording->file.scoreType = room(roomId)->info.scoreType;
    recording->file.roomOptions = room(roomId)->info.options;
    // Only a private table gets the room's details. NO_SEAT stands for a creator who holds no
    // chair in it.
    if (const GameBox* box = theGameBoxes->find(table.boxCode))
        recording->file.box = GameBoxTableInfo{box->code, box->rounds, box->chairOf(box->owner).value_or(NO_SEAT)};
    for (const Player* seat : table.seated()) recording->file.players.push_back(seat->info);
    HumanPlayer& human = table.human();
    // Set before the scene is sent, or the snapshot would miss the recording. The human player
    // only points to it; the table takes ownership below.
    human.recording = recording.get();
    // The snapshot goes to the recording alone: the table on the screen has its own already.
    RoomNetwork::Receiver live = std::exchange(human.receiver, {});
    table.dealer->sendScene(table.humanChair);
    // The receiver has to be put back, as the player would get no further notices without it.
    human.receiver = std::move(live);
    // Moving the pointer leaves the recording at its address, so the one held by the human player
    // stays valid.
    table.recording = std::move(recording);
}

void RoomServer::keepRecording(Table& table) {
    if (!table.recording) return;
    // The player's pointer is cleared before the recording is released at the end of this method,
    // or he would write into freed memory.
    table.human().recording = nullptr;
    const auto recording = std::move(table.recording);
    const GameBox* box = theGameBoxes->find(table.boxCode);
    // The replay is filed under the number of rounds played, so the hand must be booked before
    // this call: once the third is booked, it is saved as round 3. With no round booked the
    // recording is discarded.
    if (box && box->played > 0) theGameBoxes->saveReplay(box->code, box->played, recording->file.write());
}

void RoomServer::exchangeSeat(int roomId, Table& table, int chairId) {
    const Chair from = table.humanChair;
    HumanPlayer& human = table.human();
    // The range is tested before the number is used as an index into seats.
    const bool free = chairId >= 0 && chairId < game::GameShare::GAME_PLAYER && !table.seats[chairId];
    // moveChair stands last in the chain, so the booking is touched only when the table itself
    // permits the move: the chair is free, no hand runs and the player is not ready yet.
    const bool allowed = table.boxCode != 0 && free && !table.dealer->isBusy() &&
                         human.info.status != UserStatus::Ready &&
                         theGameBoxes->moveChair(table.boxCode, from, static_cast<Chair>(chairId));
    if (!allowed)
        return human.send(SeatExchangeAnswer{.agreed = false, .answeringChair = chairId, .askingChair = from});
    const auto to = static_cast<Chair>(chairId);
    // Only the pointer changes its place, so the reference human stays valid in the lines below.
    table.seats[to] = std::exchange(table.seats[from], nullptr);
    table.dealer->vacate(from);
    // The table's chair and the one in the player's info have to change together, and before the
    // publish, which sends out that info.
    table.humanChair = to;
    human.info.chairId = to;
    publish(*room(roomId), human.info);
    // After the news of his new chair, so that the table redraws its seats around it. An empty chair has nobody to
    // answer for it.
    theLoop->post(&table, [&table, from] {
        table.human().send(SeatExchangeAnswer{.agreed = true, .answeringChair = NO_SEAT, .askingChair = from});
    });
}

void RoomServer::addBoxCommands() {
    // Reads a bot's index in the world's list. An index outside it fails the command with its own
    // message, while an unreadable argument is left for the caller to find through args.ok().
    const auto botOf = [](ControlArgs& args) -> std::optional<UserProfile> {
        const int index = args.integer();
        if (!args.ok()) return std::nullopt;
        if (index < 0 || std::cmp_greater_equal(index, theWorld->bots.size())) {
            args.fail("no such bot");
            return std::nullopt;
        }
        return theWorld->bots[static_cast<std::size_t>(index)];
    };
    // A room created by a bot, or by the user himself, who then pays as a creator does.
    const auto create = [botOf](ControlArgs& args, bool himself) {
        // The user's own form takes no bot index, so its arguments begin with the game.
        const auto bot = himself ? theLedger->user(args.user()) : botOf(args);
        const int gameId = args.integer();
        const int rounds = args.integer();
        const Money base = args.number();
        const int code = args.integer();
        if (!bot || !args.ok()) return args.fail("no such creator");
        // A base score of 0 makes a practice room. The options are the last argument and may be
        // absent.
        const GameBoxRequest request{.gameId = gameId,
                                     .boxRound = rounds,
                                     .baseScore = base,
                                     .options = args.done() ? std::string() : args.word(),
                                     .payRule = himself ? 1 : 0,
                                     .categoryId = base == 0 ? GameBoxes::PRACTICE_CATEGORY : 0};
        const GameBoxes::Answer made = theGameBoxes->create(bot->id, request, code);
        if (made.result != GAMEBOX_ERR_SUCCESS) return args.fail(format("refused with {}", int(made.result)));
        // The room exists all the same under the code it was given; the failure only reports that
        // the wished code was not to be had.
        if (made.code != code) args.fail(format("the code {} is taken; the room got {}", code, made.code));
    };
    theControl->add("box create", "BOT GAME ROUNDS BASE CODE [OPTIONS]",
                    {this, [create](ControlArgs& args) { create(args, false); }});
    theControl->add("box mine", "GAME ROUNDS BASE CODE [OPTIONS]",
                    {this, [create](ControlArgs& args) { create(args, true); }});
    theControl->add("box join", "BOT CODE", {this, [this, botOf](ControlArgs& args) {
                                                 const auto bot = botOf(args);
                                                 const int code = args.integer();
                                                 if (!bot || !args.ok()) return;
                                                 const GameBoxes::Answer joined = theGameBoxes->join(bot->id, code);
                                                 if (joined.result != GAMEBOX_ERR_SUCCESS)
                                                     return args.fail(format("refused with {}", int(joined.result)));
                                                 // There is a table only once the user sits. Before
                                                 // that the bot just holds its chair in the booking,
                                                 // and sitAtBox seats it when the table opens.
                                                 Table* table = boxTable(code);
                                                 const auto chair = theGameBoxes->find(code)->chairOf(bot->id);
                                                 if (table && chair) seatBoxBot(joined.roomId, *table, *chair, bot->id);
                                             }});
    // The bot, a friend of the user's, invites him into its room.
    theControl->add("box invite", "BOT CODE",
                    {this, [botOf](ControlArgs& args) {
                         const auto bot = botOf(args);
                         const int code = args.integer();
                         const GameBox* box = args.ok() ? theGameBoxes->find(code) : nullptr;
                         PlazaSession* session = args.ok() ? theLobby->sessionOf(args.user()) : nullptr;
                         if (!bot || !box || !session)
                             return args.fail("no such room, or the user is not in the lobby");
                         session->push(PlazaSession::EventType::EVENT_CONTACT_USER_INVITE_PLAY, bot->id, box->roomId, 0,
                                       std::string(), code);
                     }});
    // Rooms that the user played with three bots and that have ended, with scores drawn at random; the last made is
    // the latest.
    theControl->add("box history", "COUNT GAME ROUNDS",
                    {this, [](ControlArgs& args) {
                         const int count = args.integer();
                         const int gameId = args.integer();
                         const int rounds = args.integer();
                         const UserId userId = args.ok() ? args.user() : 0;
                         // playedBox takes the first three bots of the world, so a world with
                         // fewer is refused here.
                         if (!args.ok() || count < 1 || rounds < 1 || theWorld->bots.size() < 3)
                             return args.fail("no such rooms");
                         // Stops at the first refusal; the rooms made before it remain in the
                         // records.
                         for (int made = 0; made < count; ++made)
                             if (!playedBox(userId, gameId, rounds)) return args.fail("the room was refused");
                     }});
    theControl->add("box vote", "agree|refuse", {this, [this](ControlArgs& args) {
                                                     const int choice = args.choice({"agree", "refuse"});
                                                     // The bots' timers read this when they fire, so a
                                                     // change made after a vote was called still counts
                                                     // for those who have not answered yet.
                                                     if (args.ok()) _botsAgree = choice == 0;
                                                 }});
    theControl->add("box dismiss", "SEAT",
                    {this, [this](ControlArgs& args) {
                         const int seat = args.integer();
                         Link* link = args.ok() ? linkOf(args.user()) : nullptr;
                         if (!link || !link->table || link->table->boxCode == 0)
                             return args.fail("not at a private table");
                         Table& table = *link->table;
                         // Seats are counted from the user's own chair, around the table. With the
                         // user at chair 3, seat 1 is (3 + 1) % 4 = 0.
                         const Chair chair = (table.humanChair + seat) % game::GameShare::GAME_PLAYER;
                         // The range is tested first, so a chair worked out from a negative seat
                         // is never used as an index; seat 0 would be the user himself.
                         if (seat < 1 || seat > 3 || !table.seats[chair]) return args.fail("nobody sits there");
                         callVote(link->roomId, table, chair,
                                  text::fill("玩家%s申请解散包厢", table.seats[chair]->info.nickName));
                         if (!table.vote) args.fail("the room takes no vote now");
                     }});
}

}  // namespace qx::local
