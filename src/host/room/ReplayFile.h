// One recorded hand of a private room: the seats as the hand began and every game packet that one seat's table
// received, each at its time from the start. It is text, closed by a digest, so that a damaged or foreign file is
// refused before anything of it is played. docs/replays.md describes the format.
#pragma once

#include "host/room/ClientPacket.h"
#include "host/room/GameRoom.h"

#include <optional>
#include <vector>

namespace qx {

struct ReplayFile {
    static constexpr std::string_view MAGIC = "DRAVELUNE-REPLAY";
    static constexpr int VERSION = 1;
    static constexpr std::size_t MOST_PACKETS = 20000;

    struct Packet {
        double at = 0;             // seconds from the start of the recording
        std::optional<int> scene;  // set for a snapshot of the table, with the hands played before it
        int round = 0;
        ClientPacket packet;
    };

    int gameId = 0;
    int roomId = 0;
    int chair = 0;  // the seat whose table received the packets
    ScoreType scoreType{};
    std::uint32_t roomOptions = 0;
    std::optional<GameBoxTableInfo> box;  // of a private room
    std::vector<RoomUserInfo> players;
    std::vector<Packet> packets;

    // Seconds from the start to the last packet.
    double length() const { return packets.empty() ? 0 : packets.back().at; }

    std::string write() const;
    // Empty for a file that is not a whole replay of this version.
    static std::optional<ReplayFile> read(std::string_view text);
};

}  // namespace qx
