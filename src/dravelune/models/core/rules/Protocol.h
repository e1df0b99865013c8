// Messages to bytes and back, in both directions. Decoding gives nothing for an unknown sub-opcode, a body that is
// short or overlong, or a chair, card, count or seating that cannot be; what it gives is safe to use.
#pragma once

#include "dravelune/models/core/rules/Messages.h"

#include <string_view>

namespace qx::game::protocol {

struct Encoded {
    int opcode = 0;
    std::string body;
};

Encoded encode(const ClientMessage& message);
Encoded encode(const ServerMessage& message);
// The scene is one of GameShare's GAME_SCENE_ codes.
std::string encode(const Snapshot& snapshot, int scene);

std::optional<ClientMessage> decodeClientMessage(int opcode, std::string_view body);
// The table's rule decides whether the start of a hand carries the partner's cards.
std::optional<ServerMessage> decodeServerMessage(int opcode, std::string_view body, bool canSeeFriendCard);
std::optional<Snapshot> decodeSnapshot(std::string_view body, int scene);

}  // namespace qx::game::protocol
