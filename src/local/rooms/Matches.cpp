// The local matches: the instance of each match room, its stages by the loop's clock, sign-ups and reminders.
#include "local/rooms/Matches.h"

#include "base/Loop.h"
#include "local/Control.h"
#include "local/World.h"

#include <algorithm>
#include <cmath>

namespace qx::local {

using namespace room_notice;

namespace {

constexpr double TICK_SECONDS = 1;
constexpr int SCROLLER_REMINDER_SECONDS = 300;
constexpr int PREPARE_REMINDER_SECONDS = 60;
constexpr int FIRST_PLACE = 1;

constexpr std::string_view SCROLLER_REMINDER = "您报名的比赛将在5分钟后开始，请做好准备！";
constexpr std::string_view PREPARE_REMINDER = "您报名的比赛将在1分钟后开始！";
constexpr std::string_view MATCH_ENDED = "本场比赛已结束，感谢参与！";

}  // namespace

Matches::Matches(Tell tell, Republish republish, Present present)
    : _tell(std::move(tell)), _republish(std::move(republish)), _present(std::move(present)) {
    theLoop->every(this, TICK_SECONDS, [this] { tick(); });
    theControl->add("match skip", "ROOM SECONDS", {this, [this](ControlArgs& args) {
                                                       const int roomId = args.integer();
                                                       const int seconds = args.integer();
                                                       if (!room(roomId)) return args.fail("not a match room");
                                                       skip(roomId, seconds);
                                                   }});
}

bool Matches::isMatchRoom(int roomId) const { return !theWorld->roomSource(roomId)["match"].isNull(); }

Matches::Room* Matches::room(int roomId) {
    if (const auto found = _rooms.find(roomId); found != _rooms.end()) return &found->second;
    if (!isMatchRoom(roomId)) return nullptr;
    Room& made = _rooms[roomId];
    made.loop = theWorld->roomSource(roomId)["match"]["kind"].asString() == "loop";
    open(made, 1);
    return &made;
}

void Matches::open(Room& room, int index) {
    room.instance = {.index = index,
                     .stage = room.loop ? MATCH_STATUS_STAGE_MATCHING : MATCH_STATUS_STAGE_ACCEPTSIGN,
                     .stageEnd = theLoop->now() + (room.loop ? PLAY_SECONDS : SIGN_UP_SECONDS)};
}

MatchInstanceInfo Matches::instanceInfo(const Room& room) const {
    const Instance& instance = room.instance;
    const int remaining = std::max(0, static_cast<int>(std::ceil(instance.stageEnd - theLoop->now())));
    const int signedUp = static_cast<int>(instance.signedUp.size());
    return {.index = instance.index,
            .stage = instance.stage,
            .remainSeconds = remaining,
            .matcherCount = signedUp,
            .matchingUserCount = instance.stage == MATCH_STATUS_STAGE_MATCHING ? signedUp : 0};
}

MatchInfo Matches::info(int roomId) {
    Room* match = room(roomId);
    if (!match) return {};
    return {.instances = {instanceInfo(*match)}};
}

void Matches::describe(int roomId, RoomUserInfo& user) {
    const Room* match = room(roomId);
    if (!match) return;
    const Instance& instance = match->instance;
    const bool signedUp = instance.signedUp.contains(user.id);
    user.matchInstIndex = signedUp ? instance.index : INVALID_MATCH_INST_INDEX;
    user.matchFlags = 0;
    if (signedUp && instance.stage == MATCH_STATUS_STAGE_MATCHING) user.matchFlags |= USER_MATCH_FLAG_MATCHER;
    if (instance.finished.contains(user.id)) user.matchFlags |= USER_MATCH_FLAG_FINISHED;
}

SignMatchResult Matches::sign(int roomId, UserId userId) {
    Room* match = room(roomId);
    if (!match) return SIGN_MATCH_ERR_NO_INSTANCE;
    Instance& instance = match->instance;
    const bool accepts = instance.stage == MATCH_STATUS_STAGE_ACCEPTSIGN ||
                         (match->loop && instance.stage == MATCH_STATUS_STAGE_MATCHING);
    if (!accepts) return instance.stage == MATCH_STATUS_STAGE_MATCHING ? SIGN_MATCH_ERR_MATCHING : SIGN_MATCH_ERR_ENDED;
    if (!instance.signedUp.insert(userId).second) return SIGN_MATCH_ERR_FAILED;
    _republish(roomId, userId);
    publish(roomId, *match);
    return SIGN_MATCH_ERR_SUCCESS;
}

QuitMatchResult Matches::quit(int roomId, UserId userId) {
    Room* match = room(roomId);
    if (!match || !match->instance.signedUp.contains(userId)) return QUIT_MATCH_ERR_FAILED;
    if (match->instance.stage == MATCH_STATUS_STAGE_MATCHING) return QUIT_MATCH_ERR_MATCHING;
    match->instance.signedUp.erase(userId);
    _republish(roomId, userId);
    publish(roomId, *match);
    return QUIT_MATCH_ERR_SUCCESS;
}

std::vector<int> Matches::signedRooms(UserId userId) const {
    std::vector<int> rooms;
    for (const auto& [roomId, match] : _rooms)
        if (match.instance.signedUp.contains(userId) && match.instance.stage != MATCH_STATUS_STAGE_ENDING)
            rooms.push_back(roomId);
    return rooms;
}

void Matches::skip(int roomId, int seconds) {
    Room* match = room(roomId);
    if (!match) return;
    match->instance.stageEnd -= seconds;
    advance(roomId, *match, theLoop->now());
    publish(roomId, *match);
}

void Matches::tick() {
    const double now = theLoop->now();
    for (auto& [roomId, match] : _rooms) advance(roomId, match, now);
}

void Matches::advance(int roomId, Room& match, double now) {
    Instance& instance = match.instance;
    const int remaining = static_cast<int>(std::ceil(instance.stageEnd - now));
    if (instance.stage == MATCH_STATUS_STAGE_ACCEPTSIGN) {
        remind(roomId, match, SCROLLER_REMINDER_SECONDS, remaining);
        remind(roomId, match, PREPARE_REMINDER_SECONDS, remaining);
    }
    _lastRemaining[roomId] = remaining;
    if (remaining > 0) return;

    if (instance.stage == MATCH_STATUS_STAGE_ACCEPTSIGN) {
        instance.stage = MATCH_STATUS_STAGE_MATCHING;
        instance.stageEnd = now + PLAY_SECONDS;
    } else {
        instance.stage = MATCH_STATUS_STAGE_ENDING;
        instance.finished = instance.signedUp;
        for (const UserId userId : instance.signedUp)
            _tell(roomId, userId, MatchEnded{.place = FIRST_PLACE, .text = std::string(MATCH_ENDED)});
    }
    const std::set<UserId> players = instance.signedUp;
    publish(roomId, match);
    for (const UserId userId : players) _republish(roomId, userId);
    if (instance.stage != MATCH_STATUS_STAGE_ENDING) return;
    // The players are free to sign up for the next instance.
    open(match, instance.index + 1);
    publish(roomId, match);
    for (const UserId userId : players) _republish(roomId, userId);
}

// Once, as the count passes the reminder's second.
void Matches::remind(int roomId, const Room& match, int before, int remaining) {
    const auto last = _lastRemaining.find(roomId);
    if (last == _lastRemaining.end() || last->second <= before || remaining > before) return;
    const bool prepare = before == PREPARE_REMINDER_SECONDS;
    const Message message{.type = MSG_TYPE_MATCH,
                          .flags = prepare ? unsigned(MSG_FLAG_SHOW_INFO) : unsigned(MSG_FLAG_SHOW_SCROLLER),
                          .text = std::string(prepare ? PREPARE_REMINDER : SCROLLER_REMINDER)};
    for (const UserId userId : match.instance.signedUp) _tell(roomId, userId, message);
}

void Matches::publish(int roomId, const Room& match) {
    const MatchStatus status{instanceInfo(match)};
    for (const UserId userId : _present(roomId)) _tell(roomId, userId, status);
}

}  // namespace qx::local
