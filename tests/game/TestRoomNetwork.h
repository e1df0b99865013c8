// A room server played by the test: it hands the session notices and keeps what the session sends.
#pragma once

#include "host/room/RoomSession.h"

#include <deque>

namespace qx {

class TestRoomNetwork : public RoomNetwork {
public:
    class Link : public RoomLink {
    public:
        explicit Link(std::deque<RoomRequest>& sent) : _sent(sent) {}
        void send(RoomRequest request) override { _sent.push_back(std::move(request)); }

    private:
        std::deque<RoomRequest>& _sent;
    };

    std::unique_ptr<RoomLink> connect(int, Receiver to) override {
        receiver = std::move(to);
        return std::make_unique<Link>(sent);
    }

    Receiver receiver;
    std::deque<RoomRequest> sent;
};

}  // namespace qx
