/*
 * Stands in for the room server by answering from a recorded file. Requests and notices both pass
 * through the loop, so the receiver is not called from inside send or connect. The first FrameInit
 * starts the clock; from then on deliverDue sends what is due and schedule waits for the next
 * packet, until none is left. Playing time is a stored position plus the loop time since it was
 * stored, scaled by the speed.
 */
#include "host/room/ReplayPlayer.h"

#include "base/Loop.h"
#include "base/Overloaded.h"

namespace qx {

using namespace room_notice;

class ReplayPlayer::Link : public RoomLink, public Owner {
public:
    explicit Link(ReplayPlayer& player) : _player(player) {}

    void send(RoomRequest request) override {
        theLoop->post(this, [this, request = std::move(request)] { handle(request); });
    }

private:
    // Requests other than these three get no answer.
    void handle(const RoomRequest& request) {
        std::visit(Overloaded{
                       [&](const room_request::Login&) { _player.tell(loggedIn()); },
                       [&](const room_request::FrameInit&) { _player.begin(); },
                       [&](const room_request::StandUp&) { _player.tell(StandUpAnswer{true}); },
                       [](const auto&) {},
                   },
                   request);
    }

    LoggedIn loggedIn() const {
        const ReplayFile& file = _player._file;
        LoggedIn notice{.room = {.id = file.roomId,
                                 .gameId = file.gameId,
                                 .scoreType = file.scoreType,
                                 .options = file.roomOptions,
                                 .tableCount = 1,
                                 .box = file.box},
                        .serverTime = theClock->now()};
        for (RoomUserInfo seat : file.players) {
            seat.status = UserStatus::Play;
            // The login announces a single table, so every seat is put at table 0.
            seat.tableId = 0;
            // The viewer logs in as the player whose chair was recorded.
            if (seat.chairId == file.chair) notice.userId = seat.id;
            notice.users.push_back(std::move(seat));
        }
        return notice;
    }

    ReplayPlayer& _player;
};

std::unique_ptr<RoomLink> ReplayPlayer::connect(int, Receiver receiver) {
    _receiver = std::move(receiver);
    auto link = std::make_unique<Link>(*this);
    tell(Connected{});
    return link;
}

void ReplayPlayer::tell(RoomNotice notice) {
    theLoop->post(this, [this, notice = std::move(notice)] {
        if (_receiver) _receiver(notice);
    });
}

double ReplayPlayer::position() const {
    if (!_begun || _paused) return _position;
    // From position 4, three seconds at double speed give 10.
    return _position + (theLoop->now() - _readAt) * _speed;
}

// A table that asks again, as after a rebuild, goes on from where it is.
void ReplayPlayer::begin() {
    if (_begun) return;
    _begun = true;
    _readAt = theLoop->now();
    deliverDue();
}

void ReplayPlayer::setPaused(bool paused) {
    if (paused == _paused) return;
    // Must come before the pause flag or the read time changes, because position() uses both.
    _position = position();
    _readAt = theLoop->now();
    _paused = paused;
    schedule();
}

void ReplayPlayer::setSpeed(double speed) {
    // The wait is divided by the speed, so zero and below are ignored.
    if (speed <= 0 || speed == _speed) return;
    // Time so far is settled at the old speed; otherwise 10 seconds played at speed 1 would jump
    // to 20 on switching to 2.
    _position = position();
    _readAt = theLoop->now();
    _speed = speed;
    schedule();
}

void ReplayPlayer::schedule() {
    _timer.renew();
    if (!_begun || _paused || isFinished()) return;
    // A packet at 12 seconds, seen from position 10 at speed 2, is 1 second away; one already due
    // waits 0.
    const double wait = std::max(0.0, (_file.packets[_next].at - position()) / _speed);
    theLoop->after(&_timer, wait, [this] { deliverDue(); });
}

void ReplayPlayer::deliverDue() {
    const double now = position();
    while (!isFinished() && _file.packets[_next].at <= now) {
        const ReplayFile::Packet& packet = _file.packets[_next++];
        if (packet.scene)
            tell(Scene{.scene = *packet.scene, .round = packet.round, .packet = packet.packet});
        else
            tell(Game{packet.packet});
    }
    if (isFinished()) {
        // Posted after the last packets' notices, so that it is heard behind them. Later calls to
        // schedule return early, so it is posted once.
        theLoop->post(this, [this] { onFinished(); });
        return;
    }
    schedule();
}

}  // namespace qx
