// The local matches: each room's timetable, the sign-ups in the ledger, the reminders and the stages' notices.
#include "local/rooms/Matches.h"

#include "base/Loop.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/World.h"
#include "local/lobby/Lobby.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace qx::local {

using namespace room_notice;

namespace {

// The instance column holds the index that current() gives. The primary key allows one row for a
// user in an instance, so INSERT OR IGNORE changes no row on a second sign-up, and sign() and
// steerHeadCount() read that from the count of changed rows. A playing_since_ms below 0 marks an
// instance that still takes sign-ups.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS match_signups (room INTEGER, instance INTEGER, user INTEGER,
    PRIMARY KEY (room, instance, user)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS match_timetables (room INTEGER PRIMARY KEY, skipped INTEGER);
CREATE TABLE IF NOT EXISTS match_headcounts (room INTEGER PRIMARY KEY, instance INTEGER, playing_since_ms INTEGER);
)";

// A tick may come late or jump over a second, so advance() looks for a limit that was crossed and
// not for an exact value.
constexpr double TICK_SECONDS = 1;
// The reminder texts below name these times in words, 300 seconds as 5 minutes and 60 seconds as 1
// minute, so a number and its text must change together.
constexpr int SCROLLER_REMINDER_SECONDS = 300;
constexpr int PREPARE_REMINDER_SECONDS = 60;
// The place of a player whose match ended before he had played it through.
constexpr int NO_PLACE = 0;
// Instance numbers go round below the number that means none.
constexpr std::int64_t INSTANCE_NUMBERS = 60000;

constexpr std::string_view SCROLLER_REMINDER = "您报名的比赛将在5分钟后开始，请做好准备！";
constexpr std::string_view PREPARE_REMINDER = "您报名的比赛将在1分钟后开始！";
constexpr std::string_view MATCH_ENDED = "本场比赛已结束，感谢参与！";

}  // namespace

Matches::Matches(Tell tell, Republish republish, Present present)
    : _tell(std::move(tell)), _republish(std::move(republish)), _present(std::move(present)) {
    // The tables must exist before the loop below, since room() reads both the timetable and the
    // head-count row.
    theLedger->db().define(SCHEMA);
    theLoop->every(this, TICK_SECONDS, [this] { tick(); });
    theControl->add("match skip", "ROOM SECONDS", {this, [this](ControlArgs& args) { steer(args, false); }});
    theControl->add("match next", "ROOM", {this, [this](ControlArgs& args) { steer(args, true); }});
    // tick() walks only the rooms already in _rooms, so each match room of the catalog is made
    // here. Passing false fills the summaries without a notice to the lobby.
    for (const auto& [roomId, info] : theWorld->catalog().rooms)
        if (Room* match = room(roomId)) summarise(roomId, match->last, false);
}

// Moves the timetable on by the seconds given, or to the next opening of sign-ups.
void Matches::steer(ControlArgs& args, bool toNext) {
    // The arguments are read in the order they were typed; "match next" has no seconds, so none
    // are read for it. A bad argument and a room without a match both leave match null and end in
    // the same failure.
    const int roomId = args.integer();
    const int seconds = toNext ? 0 : args.integer();
    Room* match = args.ok() ? room(roomId) : nullptr;
    if (!match) return args.fail("not a match room");
    skip(roomId, toNext ? secondsToNext(*match) : seconds);
}

bool Matches::isMatchRoom(int roomId) const { return !theWorld->roomSource(roomId)["match"].isNull(); }

// Makes the match's state on first use and gives null for a room without a match. The pointer
// stays good when other rooms are added, because a std::map does not move its entries; the loop in
// tick() relies on that too.
Matches::Room* Matches::room(int roomId) {
    if (const auto found = _rooms.find(roomId); found != _rooms.end()) return &found->second;
    if (!isMatchRoom(roomId)) return nullptr;
    Room& made = _rooms[roomId];
    const std::string kind = theWorld->roomSource(roomId)["match"]["kind"].asString();
    // Any other text, or none, makes a timed match.
    made.kind = kind == "loop" ? Kind::Loop : kind == "headcount" ? Kind::HeadCount : Kind::Timed;
    made.skipped =
        static_cast<double>(theLedger->db().number("SELECT skipped FROM match_timetables WHERE room = ?", roomId));
    // Without a stored row the defaults stand: instance 1, taking sign-ups.
    if (const auto row =
            theLedger->db().first("SELECT instance, playing_since_ms FROM match_headcounts WHERE room = ?", roomId)) {
        made.headIndex = row->integer(0);
        made.playingSinceMs = row->int64(1);
    }
    // Must come after the stored values are in place. Had last kept its default index 0, the first
    // advance() would report the end of an instance that never ran.
    made.last = current(made);
    return &made;
}

// A timed match opens sign-ups SIGN_UP_SECONDS before the hour and plays from the hour for PLAY_SECONDS; a loop match
// only plays. A head-count match keeps no timetable.
Matches::Timetable Matches::timetable(Kind kind) {
    // With closed and signUp at 0 the play begins at phase 0, so a loop match is in its playing
    // stage for the whole 900 seconds of each period.
    if (kind == Kind::Loop) return {.period = PLAY_SECONDS};
    // 3600 - 600 - 900 leaves 2100 seconds closed. The offset is then 2700, which puts phase 2700,
    // where play begins, on the full hour.
    constexpr double CLOSED = TIMED_PERIOD - SIGN_UP_SECONDS - PLAY_SECONDS;
    return {.period = TIMED_PERIOD, .closed = CLOSED, .signUp = SIGN_UP_SECONDS, .offset = CLOSED + SIGN_UP_SECONDS};
}

// In seconds. The timetable, the head-count start and the bots' pauses are all measured on this
// one clock, so a skip moves them together.
double Matches::clockOf(const Room& match) const {
    return static_cast<double>(theClock->serverNowMs()) / 1000 + match.skipped;
}

Matches::Instance Matches::current(const Room& match) const {
    if (match.kind == Kind::HeadCount) return headCountInstance(match);
    const Timetable table = timetable(match.kind);
    const double now = clockOf(match) + table.offset;
    // For a timed match at clock 6800, 400 seconds before the hour, now is 9500, number is 2 and
    // phase is 2300. That lies between 2100 and 2700, so sign-ups are open with 400 seconds
    // remaining, in the instance with index 3.
    const auto number = static_cast<std::int64_t>(std::floor(now / table.period));
    const double phase = now - static_cast<double>(number) * table.period;
    const double playFrom = table.closed + table.signUp;
    // A phase exactly on a limit belongs to the later stage: at 2100 sign-ups are open, at 2700
    // the match plays.
    const MatchStage stage = phase < table.closed ? MATCH_STATUS_STAGE_NOTOPEN
                             : phase < playFrom   ? MATCH_STATUS_STAGE_ACCEPTSIGN
                                                  : MATCH_STATUS_STAGE_MATCHING;
    const double stageEnd = phase < table.closed ? table.closed : phase < playFrom ? playFrom : table.period;
    // The index runs from 1 to 60000 and then starts at 1 again. Rounding up keeps remaining at 1
    // or more until the stage is over.
    return {.index = static_cast<int>(number % INSTANCE_NUMBERS) + 1,
            .stage = stage,
            .remaining = static_cast<int>(std::ceil(stageEnd - phase)),
            .startsIn = playFrom - phase};
}

Matches::Instance Matches::headCountInstance(const Room& match) const {
    // How long the wait will last is not known, so this is a fixed figure and not a countdown;
    // advance() sends no reminders for this kind.
    if (match.playingSinceMs < 0)
        return {.index = match.headIndex,
                .stage = MATCH_STATUS_STAGE_ACCEPTSIGN,
                .remaining = HEAD_COUNT_WAIT_SECONDS,
                .startsIn = HEAD_COUNT_WAIT_SECONDS};
    // After 100 seconds of play, remaining is 800 and startsIn is -100. The floor at 0 covers the
    // time between the end of play and the tick that moves on to the next instance.
    const double played = clockOf(match) - static_cast<double>(match.playingSinceMs) / 1000;
    return {.index = match.headIndex,
            .stage = MATCH_STATUS_STAGE_MATCHING,
            .remaining = std::max(0, static_cast<int>(std::ceil(PLAY_SECONDS - played))),
            .startsIn = -played};
}

// Takes at most one step in a call: it ends the play, starts it, or signs up one bot. A bot that
// fills the last place therefore leaves the start to the next call.
bool Matches::steerHeadCount(int roomId, Room& match) {
    const double now = clockOf(match);
    if (match.playingSinceMs >= 0) {
        if (now - static_cast<double>(match.playingSinceMs) / 1000 < PLAY_SECONDS) return false;
        // Index 5 is followed by 6, and 60000 by 1, the same round that the timetable's numbers
        // make.
        match.headIndex = static_cast<int>(match.headIndex % INSTANCE_NUMBERS) + 1;
        match.playingSinceMs = -1;
        saveHeadCount(roomId, match);
        return true;
    }
    const RoomInfo* info = theWorld->room(roomId);
    // At least one sign-up is needed; with 0 an empty instance would start by itself, again and
    // again.
    const int required = std::max(1, info ? info->match.signValue : 0);
    // This count includes the bots.
    if (headCount(roomId, match.headIndex) >= required) {
        // The start is kept on the skipped clock, as clockOf() gives it, and the skip is stored as
        // well, so the difference still holds after a restart.
        match.playingSinceMs = static_cast<std::int64_t>(std::llround(now * 1000));
        saveHeadCount(roomId, match);
        return true;
    }
    // Bots come only while a person waits, and 2 seconds after the last sign-up, whether a bot's
    // or a person's, since sign() sets lastBotAt too.
    if (players(roomId, match.headIndex).empty() || now - match.lastBotAt < BOT_SIGN_UP_SECONDS) return false;
    // The insert changes nothing for a bot who is in already, so the first bot not yet signed up
    // gets the place.
    for (const UserProfile& bot : theWorld->bots)
        if (theLedger->db().run("INSERT OR IGNORE INTO match_signups VALUES (?, ?, ?)", roomId, match.headIndex,
                                bot.id) > 0) {
            match.lastBotAt = now;
            return true;
        }
    // All the bots are signed up and the number is still not reached, so the instance waits for
    // more people.
    return false;
}

// Whatever changes headIndex or playingSinceMs must call this afterwards, or a restart would take
// up the earlier instance.
void Matches::saveHeadCount(int roomId, const Room& match) {
    theLedger->db().run("INSERT OR REPLACE INTO match_headcounts VALUES (?, ?, ?)", roomId, match.headIndex,
                        match.playingSinceMs);
}

int Matches::secondsToNext(const Room& match) const {
    const Instance instance = current(match);
    // While a head-count match takes sign-ups there is nothing to wait for, so the answer is 0.
    if (match.kind == Kind::HeadCount) return instance.stage == MATCH_STATUS_STAGE_MATCHING ? instance.remaining : 0;
    if (instance.stage == MATCH_STATUS_STAGE_NOTOPEN) return instance.remaining;
    const Timetable table = timetable(match.kind);
    // Wins the phase back from startsIn. At phase 2300 of a timed match the result is 3600 - 2300
    // + 2100 = 3400 seconds, past this instance's play to the next one's sign-ups.
    const double phase = table.closed + table.signUp - instance.startsIn;
    return static_cast<int>(std::ceil(table.period - phase + table.closed));
}

bool Matches::isSigned(int roomId, int index, UserId userId) {
    return theLedger->db().number("SELECT count(*) FROM match_signups WHERE room = ? AND instance = ? AND user = ?",
                                  roomId, index, userId) > 0;
}

std::vector<UserId> Matches::players(int roomId, int index) {
    std::vector<UserId> users;
    for (const auto& row :
         theLedger->db().query("SELECT user FROM match_signups WHERE room = ? AND instance = ?", roomId, index))
        if (!theWorld->isBot(row.int64(0))) users.push_back(row.int64(0));
    return users;
}

// Counts the bots as well, unlike players(). The start of a head-count match and the numbers shown
// both go by this count.
int Matches::headCount(int roomId, int index) {
    return static_cast<int>(
        theLedger->db().number("SELECT count(*) FROM match_signups WHERE room = ? AND instance = ?", roomId, index));
}

// A room without a match gives an info with no instances. The count of those playing stays 0 until
// the play begins, though people have signed up.
MatchInfo Matches::info(int roomId) {
    Room* match = room(roomId);
    if (!match) return {};
    const Instance instance = current(*match);
    const int count = headCount(roomId, instance.index);
    return {.instances = {{.index = instance.index,
                           .stage = instance.stage,
                           .remainSeconds = instance.remaining,
                           .matcherCount = count,
                           .matchingUserCount = instance.stage == MATCH_STATUS_STAGE_MATCHING ? count : 0}}};
}

// Overwrites the instance, flags and score in whatever view of the user it is given, and leaves
// the view alone in a room without a match. One who has not signed up gets the invalid index, no
// flags and score 0.
void Matches::describe(int roomId, RoomUserInfo& user) {
    const Room* match = room(roomId);
    if (!match) return;
    const Instance instance = current(*match);
    const bool signedUp = isSigned(roomId, instance.index, user.id);
    user.matchInstIndex = signedUp ? instance.index : INVALID_MATCH_INST_INDEX;
    const bool plays = signedUp && instance.stage == MATCH_STATUS_STAGE_MATCHING;
    const MatchScores::Standing standing =
        signedUp ? _scores.standing(roomId, instance.index, user.id) : MatchScores::Standing{};
    // Finished goes before playing, since a player who is done stays signed up while the instance
    // still runs.
    user.matchFlags = standing.finished ? std::uint32_t{USER_MATCH_FLAG_FINISHED}
                      : plays           ? std::uint32_t{USER_MATCH_FLAG_MATCHER}
                                        : 0;
    user.score = standing.score;
}

std::optional<int> Matches::playing(int roomId, UserId userId) {
    const Room* match = room(roomId);
    if (!match) return std::nullopt;
    const Instance instance = current(*match);
    if (instance.stage != MATCH_STATUS_STAGE_MATCHING || !isSigned(roomId, instance.index, userId)) return std::nullopt;
    return instance.index;
}

// Unlike playing(), this does not ask for the stage, only for the sign-up and that he has not
// finished.
std::optional<int> Matches::entered(int roomId, UserId userId) {
    const Room* match = room(roomId);
    if (!match) return std::nullopt;
    const int index = current(*match).index;
    if (!isSigned(roomId, index, userId) || _scores.standing(roomId, index, userId).finished) return std::nullopt;
    return index;
}

void Matches::handOver(int roomId, int index, UserId userId, int place) {
    const int hands = MatchScores::handsToPlay(roomId);
    // A match with no end of its own gives 0 hands and never ends here; its instance ends by the
    // clock.
    if (hands == 0 || _scores.standing(roomId, index, userId).hands < hands) return;
    // The end of the instance has told him that it ended without a place.
    Room* match = room(roomId);
    if (!match || current(*match).index != index) return;
    // Finishing gives nothing the second time, so the notice goes out once for each player and
    // instance.
    const auto told = _scores.finish(roomId, index, userId, place);
    if (!told) return;
    _tell(roomId, userId, MatchEnded{.place = place, .text = *told});
    _republish(roomId, userId);
    // A head-count instance is over once its people have finished, and the next one takes sign-ups.
    if (match->kind != Kind::HeadCount) return;
    const auto people = players(roomId, index);
    // Only people are asked, since players() leaves out the bots; waiting for the bots could hold
    // the instance open.
    if (!std::ranges::all_of(people, [&](UserId each) { return _scores.standing(roomId, index, each).finished; }))
        return;
    match->headIndex = static_cast<int>(match->headIndex % INSTANCE_NUMBERS) + 1;
    match->playingSinceMs = -1;
    saveHeadCount(roomId, *match);
    // match->last still holds the old index, so advance() sees the change at once and announces
    // the end and the new instance without waiting for a tick. Those who finished get no second
    // end notice there.
    advance(roomId, *match);
}

SignMatchResult Matches::sign(int roomId, UserId userId) {
    Room* match = room(roomId);
    if (!match) return SIGN_MATCH_ERR_NO_INSTANCE;
    const Instance instance = current(*match);
    if (instance.stage == MATCH_STATUS_STAGE_NOTOPEN) return SIGN_MATCH_ERR_PREPARE;
    // A loop match is always playing, so refusing sign-ups during play would shut it to everybody.
    if (instance.stage == MATCH_STATUS_STAGE_MATCHING && match->kind != Kind::Loop) return SIGN_MATCH_ERR_MATCHING;
    // No changed row means that he was signed up already.
    if (theLedger->db().run("INSERT OR IGNORE INTO match_signups VALUES (?, ?, ?)", roomId, instance.index, userId) ==
        0)
        return SIGN_MATCH_ERR_FAILED;
    // Gives other people the full pause to sign up before the first bot does.
    match->lastBotAt = clockOf(*match);
    // His own entry goes out before the new counts. Both come after the insert, because they read
    // the sign-ups from the ledger again.
    _republish(roomId, userId);
    publish(roomId, instance);
    return SIGN_MATCH_ERR_SUCCESS;
}

QuitMatchResult Matches::quit(int roomId, UserId userId) {
    Room* match = room(roomId);
    if (!match) return QUIT_MATCH_ERR_FAILED;
    const Instance instance = current(*match);
    // Asked before the stage, so one who never signed up hears of a failure and not of a running
    // match.
    if (!isSigned(roomId, instance.index, userId)) return QUIT_MATCH_ERR_FAILED;
    // A loop match, which one joins while it plays, may be left while it plays too.
    if (instance.stage == MATCH_STATUS_STAGE_MATCHING && match->kind != Kind::Loop) return QUIT_MATCH_ERR_MATCHING;
    // The row must be gone before the notices below, which read it to tell his instance and the
    // count.
    theLedger->db().run("DELETE FROM match_signups WHERE room = ? AND instance = ? AND user = ?", roomId,
                        instance.index, userId);
    // The bots of a head-count match wait only with a person.
    if (match->kind == Kind::HeadCount && players(roomId, instance.index).empty())
        theLedger->db().run("DELETE FROM match_signups WHERE room = ? AND instance = ?", roomId, instance.index);
    _republish(roomId, userId);
    publish(roomId, instance);
    return QUIT_MATCH_ERR_SUCCESS;
}

std::vector<int> Matches::signedRooms(UserId userId) {
    std::vector<int> rooms;
    // Rows of earlier instances are still in the table, so a room counts only when the row's
    // instance is the current one.
    for (const auto& row : theLedger->db().query("SELECT room, instance FROM match_signups WHERE user = ?", userId)) {
        const int roomId = static_cast<int>(row.int64(0));
        const Room* match = room(roomId);
        if (match && current(*match).index == row.int64(1)) rooms.push_back(roomId);
    }
    return rooms;
}

void Matches::skip(int roomId, int seconds) {
    Room* match = room(roomId);
    if (!match) return;
    match->skipped += seconds;
    theLedger->db().run("INSERT OR REPLACE INTO match_timetables VALUES (?, ?)", roomId,
                        static_cast<std::int64_t>(match->skipped));
    // Works at once, without waiting for a tick. A jump over several stages is one change to
    // advance(): it compares only where the match was with where it is now, and what lies between
    // is not announced.
    advance(roomId, *match);
    // The players' counts follow the new timetable.
    publish(roomId, match->last);
}

void Matches::tick() {
    for (auto& [roomId, match] : _rooms) advance(roomId, match);
}

void Matches::advance(int roomId, Room& match) {
    // Must run before current(), which reads the index and start time that it may change.
    const bool counted = match.kind == Kind::HeadCount && steerHeadCount(roomId, match);
    const Instance before = match.last;
    const Instance now = current(match);
    // Stored before any notice goes out, so that a further call would not report the same change
    // again.
    match.last = now;
    if (now.index != before.index) {
        // The instance before has ended.
        publish(roomId, {.index = before.index, .stage = MATCH_STATUS_STAGE_ENDING});
        for (const UserId userId : players(roomId, before.index)) {
            // Those who finished have been told their places.
            if (!_scores.standing(roomId, before.index, userId).finished)
                _tell(roomId, userId, MatchEnded{.place = NO_PLACE, .text = std::string(MATCH_ENDED)});
            // The match has moved on by now, so this describes him against the new instance, which
            // clears his old index and flags unless he is signed up there.
            _republish(roomId, userId);
        }
        publish(roomId, now);
        return;
    }
    if (now.stage != before.stage) {
        // The players' flags first, so that a player who sees the match start knows that he plays in it.
        for (const UserId userId : players(roomId, now.index)) _republish(roomId, userId);
        publish(roomId, now);
        return;
    }
    // Only a bot's sign-up gets this far; a start or an end has changed the stage or the index and
    // was told above.
    if (counted) publish(roomId, now);
    if (now.stage != MATCH_STATUS_STAGE_ACCEPTSIGN || match.kind == Kind::HeadCount) return;
    // True once, when the time crosses the limit: from 301 to 299 passes 300, from 300 to 299 does
    // not. A skip from 400 to 50 passes both limits and sends both reminders.
    const auto passes = [&](int second) { return before.remaining > second && now.remaining <= second; };
    if (passes(SCROLLER_REMINDER_SECONDS)) remind(roomId, now.index, MSG_FLAG_SHOW_SCROLLER, SCROLLER_REMINDER);
    if (passes(PREPARE_REMINDER_SECONDS)) remind(roomId, now.index, MSG_FLAG_SHOW_INFO, PREPARE_REMINDER);
}

void Matches::remind(int roomId, int index, MsgFlag flag, std::string_view text) {
    for (const UserId userId : players(roomId, index))
        _tell(roomId, userId, Message{.type = MSG_TYPE_MATCH, .flags = unsigned(flag), .text = std::string(text)});
}

void Matches::publish(int roomId, const Instance& instance) {
    const int count = headCount(roomId, instance.index);
    const MatchStatus status{{.index = instance.index,
                              .stage = instance.stage,
                              .remainSeconds = instance.remaining,
                              .matcherCount = count,
                              .matchingUserCount = instance.stage == MATCH_STATUS_STAGE_MATCHING ? count : 0}};
    // Goes to everyone present in the room, signed up or not, while reminders go only to those
    // signed up.
    for (const UserId userId : _present(roomId)) _tell(roomId, userId, status);
    summarise(roomId, instance, true);
}

void Matches::summarise(int roomId, const Instance& instance, bool tell) {
    RoomInfo* info = theWorld->room(roomId);
    const Room* match = room(roomId);
    // An ended instance is followed at once by the next one, which the summary tells of.
    if (!info || !match || instance.stage == MATCH_STATUS_STAGE_ENDING) return;
    MatchSummary& summary = info->match;
    const auto before = std::tuple(summary.stage, summary.matcherCount, summary.validTime, summary.invalidTime);
    summary.stage = instance.stage;
    summary.matcherCount = headCount(roomId, instance.index);
    if (match->kind == Kind::Timed) {
        // The server's clock without the skip, plus the time still to go, is the real moment of
        // the start. With 1000 seconds skipped, at 6000.4 the start is 199.6 away, which gives
        // 6200. During play startsIn is negative and gives the same moment. Rounding keeps the
        // value steady from one call to the next.
        summary.validTime = std::llround(static_cast<double>(theClock->serverNowMs()) / 1000 + instance.startsIn);
        summary.invalidTime = summary.validTime + PLAY_SECONDS;
    }
    const auto after = std::tuple(summary.stage, summary.matcherCount, summary.validTime, summary.invalidTime);
    // The lobby hears only of a change in one of the four values compared.
    if (tell && after != before) theLobby->roomChanged(roomId);
}

}  // namespace qx::local
