// The local matches: each room's timetable, the sign-ups in the ledger, the reminders and the stages' notices.
#include "local/rooms/Matches.h"

#include "base/Loop.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/World.h"

#include <cmath>

namespace qx::local {

using namespace room_notice;

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS match_signups (room INTEGER, instance INTEGER, user INTEGER,
    PRIMARY KEY (room, instance, user)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS match_timetables (room INTEGER PRIMARY KEY, skipped INTEGER);
)";

constexpr double TICK_SECONDS = 1;
constexpr int SCROLLER_REMINDER_SECONDS = 300;
constexpr int PREPARE_REMINDER_SECONDS = 60;
constexpr int FIRST_PLACE = 1;
// Instance numbers go round below the number that means none.
constexpr std::int64_t INSTANCE_NUMBERS = 60000;

constexpr std::string_view SCROLLER_REMINDER = "您报名的比赛将在5分钟后开始，请做好准备！";
constexpr std::string_view PREPARE_REMINDER = "您报名的比赛将在1分钟后开始！";
constexpr std::string_view MATCH_ENDED = "本场比赛已结束，感谢参与！";

}  // namespace

Matches::Matches(Tell tell, Republish republish, Present present)
    : _tell(std::move(tell)), _republish(std::move(republish)), _present(std::move(present)) {
    theLedger->db().define(SCHEMA);
    theLoop->every(this, TICK_SECONDS, [this] { tick(); });
    theControl->add("match skip", "ROOM SECONDS", {this, [this](ControlArgs& args) { steer(args, false); }});
    theControl->add("match next", "ROOM", {this, [this](ControlArgs& args) { steer(args, true); }});
}

// Moves the timetable on by the seconds given, or to the next instance's beginning.
void Matches::steer(ControlArgs& args, bool toNext) {
    const int roomId = args.integer();
    const int seconds = toNext ? 0 : args.integer();
    Room* match = args.ok() ? room(roomId) : nullptr;
    if (!match) return args.fail("not a match room");
    skip(roomId, toNext ? secondsToNext(*match) : seconds);
}

bool Matches::isMatchRoom(int roomId) const { return !theWorld->roomSource(roomId)["match"].isNull(); }

Matches::Room* Matches::room(int roomId) {
    if (const auto found = _rooms.find(roomId); found != _rooms.end()) return &found->second;
    if (!isMatchRoom(roomId)) return nullptr;
    Room& made = _rooms[roomId];
    made.loop = theWorld->roomSource(roomId)["match"]["kind"].asString() == "loop";
    made.skipped =
        static_cast<double>(theLedger->db().number("SELECT skipped FROM match_timetables WHERE room = ?", roomId));
    made.last = current(made);
    return &made;
}

// A timed match signs up for SIGN_UP_SECONDS and then plays for PLAY_SECONDS; a loop match only plays.
Matches::Instance Matches::current(const Room& match) const {
    const double now = static_cast<double>(theClock->serverNowMs()) / 1000 + match.skipped;
    const double period = match.loop ? PLAY_SECONDS : SIGN_UP_SECONDS + PLAY_SECONDS;
    const auto number = static_cast<std::int64_t>(std::floor(now / period));
    const double phase = now - static_cast<double>(number) * period;
    const bool signingUp = !match.loop && phase < SIGN_UP_SECONDS;
    const double stageEnd = signingUp ? SIGN_UP_SECONDS : period;
    return {.index = static_cast<int>(number % INSTANCE_NUMBERS) + 1,
            .stage = signingUp ? MATCH_STATUS_STAGE_ACCEPTSIGN : MATCH_STATUS_STAGE_MATCHING,
            .remaining = static_cast<int>(std::ceil(stageEnd - phase))};
}

int Matches::secondsToNext(const Room& match) const {
    const Instance instance = current(match);
    return instance.remaining + (instance.stage == MATCH_STATUS_STAGE_ACCEPTSIGN && !match.loop ? PLAY_SECONDS : 0);
}

bool Matches::isSigned(int roomId, int index, UserId userId) {
    return theLedger->db().number("SELECT count(*) FROM match_signups WHERE room = ? AND instance = ? AND user = ?",
                                  roomId, index, userId) > 0;
}

std::vector<UserId> Matches::players(int roomId, int index) {
    std::vector<UserId> users;
    for (const auto& row :
         theLedger->db().query("SELECT user FROM match_signups WHERE room = ? AND instance = ?", roomId, index))
        users.push_back(row.int64(0));
    return users;
}

MatchInfo Matches::info(int roomId) {
    Room* match = room(roomId);
    if (!match) return {};
    const Instance instance = current(*match);
    const int count = static_cast<int>(players(roomId, instance.index).size());
    return {.instances = {{.index = instance.index,
                           .stage = instance.stage,
                           .remainSeconds = instance.remaining,
                           .matcherCount = count,
                           .matchingUserCount = instance.stage == MATCH_STATUS_STAGE_MATCHING ? count : 0}}};
}

void Matches::describe(int roomId, RoomUserInfo& user) {
    const Room* match = room(roomId);
    if (!match) return;
    const Instance instance = current(*match);
    const bool signedUp = isSigned(roomId, instance.index, user.id);
    user.matchInstIndex = signedUp ? instance.index : INVALID_MATCH_INST_INDEX;
    const bool plays = signedUp && instance.stage == MATCH_STATUS_STAGE_MATCHING;
    user.matchFlags = plays ? std::uint32_t{USER_MATCH_FLAG_MATCHER} : 0;
}

SignMatchResult Matches::sign(int roomId, UserId userId) {
    Room* match = room(roomId);
    if (!match) return SIGN_MATCH_ERR_NO_INSTANCE;
    const Instance instance = current(*match);
    if (instance.stage == MATCH_STATUS_STAGE_MATCHING && !match->loop) return SIGN_MATCH_ERR_MATCHING;
    if (theLedger->db().run("INSERT OR IGNORE INTO match_signups VALUES (?, ?, ?)", roomId, instance.index, userId) ==
        0)
        return SIGN_MATCH_ERR_FAILED;
    _republish(roomId, userId);
    publish(roomId, instance);
    return SIGN_MATCH_ERR_SUCCESS;
}

QuitMatchResult Matches::quit(int roomId, UserId userId) {
    Room* match = room(roomId);
    if (!match) return QUIT_MATCH_ERR_FAILED;
    const Instance instance = current(*match);
    if (!isSigned(roomId, instance.index, userId)) return QUIT_MATCH_ERR_FAILED;
    if (instance.stage == MATCH_STATUS_STAGE_MATCHING) return QUIT_MATCH_ERR_MATCHING;
    theLedger->db().run("DELETE FROM match_signups WHERE room = ? AND instance = ? AND user = ?", roomId,
                        instance.index, userId);
    _republish(roomId, userId);
    publish(roomId, instance);
    return QUIT_MATCH_ERR_SUCCESS;
}

std::vector<int> Matches::signedRooms(UserId userId) {
    std::vector<int> rooms;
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
    advance(roomId, *match);
    // The players' counts follow the new timetable.
    publish(roomId, match->last);
}

void Matches::tick() {
    for (auto& [roomId, match] : _rooms) advance(roomId, match);
}

void Matches::advance(int roomId, Room& match) {
    const Instance before = match.last;
    const Instance now = current(match);
    match.last = now;
    if (now.index != before.index) {
        // The instance before has ended.
        publish(roomId, {.index = before.index, .stage = MATCH_STATUS_STAGE_ENDING});
        for (const UserId userId : players(roomId, before.index)) {
            _tell(roomId, userId, MatchEnded{.place = FIRST_PLACE, .text = std::string(MATCH_ENDED)});
            _republish(roomId, userId);
        }
        publish(roomId, now);
        return;
    }
    if (now.stage != before.stage) {
        publish(roomId, now);
        for (const UserId userId : players(roomId, now.index)) _republish(roomId, userId);
        return;
    }
    if (now.stage != MATCH_STATUS_STAGE_ACCEPTSIGN) return;
    const auto passes = [&](int second) { return before.remaining > second && now.remaining <= second; };
    if (passes(SCROLLER_REMINDER_SECONDS)) remind(roomId, now.index, MSG_FLAG_SHOW_SCROLLER, SCROLLER_REMINDER);
    if (passes(PREPARE_REMINDER_SECONDS)) remind(roomId, now.index, MSG_FLAG_SHOW_INFO, PREPARE_REMINDER);
}

void Matches::remind(int roomId, int index, MsgFlag flag, std::string_view text) {
    for (const UserId userId : players(roomId, index))
        _tell(roomId, userId, Message{.type = MSG_TYPE_MATCH, .flags = unsigned(flag), .text = std::string(text)});
}

void Matches::publish(int roomId, const Instance& instance) {
    const int count = static_cast<int>(players(roomId, instance.index).size());
    const MatchStatus status{{.index = instance.index,
                              .stage = instance.stage,
                              .remainSeconds = instance.remaining,
                              .matcherCount = count,
                              .matchingUserCount = instance.stage == MATCH_STATUS_STAGE_MATCHING ? count : 0}};
    for (const UserId userId : _present(roomId)) _tell(roomId, userId, status);
}

}  // namespace qx::local
