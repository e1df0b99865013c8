// Plays a recorded hand to a room session as its server would: the login with the seats as the hand began, then,
// once the table asks for its snapshot, every packet at its recorded time. Nothing that the session sends leaves
// the device; leaving the table is granted at once.
#pragma once

#include "host/room/ReplayFile.h"
#include "host/room/RoomProtocol.h"

namespace qx {

class ReplayPlayer : public RoomNetwork, public Owner {
public:
    static constexpr double FAST = 2;

    explicit ReplayPlayer(ReplayFile file) : _file(std::move(file)) {}

    std::unique_ptr<RoomLink> connect(int roomId, Receiver receiver) override;

    const ReplayFile& file() const { return _file; }
    bool isPaused() const { return _paused; }
    void setPaused(bool paused);
    double speed() const { return _speed; }
    void setSpeed(double speed);
    // Seconds of the recording played so far.
    double position() const;
    bool isFinished() const { return _next >= _file.packets.size(); }

    // Heard after the last packet.
    Callback<> onFinished;

private:
    class Link;

    void begin();
    void schedule();
    void deliverDue();
    void tell(RoomNotice notice);

    ReplayFile _file;
    Receiver _receiver;
    Owner _timer;
    bool _begun = false;
    bool _paused = false;
    double _speed = 1;
    std::size_t _next = 0;
    double _position = 0;  // of the recording, when the clock below was read
    double _readAt = 0;    // the loop's time then
};

}  // namespace qx
