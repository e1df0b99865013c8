// One message between a game and its dealer: a sub-opcode and a body that only those two read.
#pragma once

#include <string>

namespace qx {

struct ClientPacket {
    int subOpcode = 0;
    std::string body;

    int GetSubOpcode() const { return subOpcode; }
};

}  // namespace qx
