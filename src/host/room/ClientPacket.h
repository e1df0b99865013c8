// One message between a game and its dealer: a sub-opcode and a body that only those two read.
#pragma once

#include <cstdint>
#include <vector>

namespace qx {

struct ClientPacket {
    std::uint16_t subOpcode = 0;
    std::vector<std::uint8_t> body;

    int GetSubOpcode() const { return subOpcode; }
};

}  // namespace qx
