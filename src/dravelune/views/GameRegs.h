// Which event of each of its four sources goes to which handler of the table state, row by row.
// A row binds a typed event to a handler, so a handler that does not take the event's arguments does not compile.
#pragma once

#include "base/Event.h"

#include <array>
#include <functional>
#include <vector>

namespace qx::game {

class GameData;

// The sources, in the order they are attached.
enum class RegGroup { RoomSession, GameFrame, GameClient, Hall };
inline constexpr std::array ALL_REG_GROUPS{RegGroup::RoomSession, RegGroup::GameFrame, RegGroup::GameClient,
                                           RegGroup::Hall};

// One row: the event, and how the table state's handler is put on it at the source.
struct GameReg {
    const EventKey* event = nullptr;
    std::function<void(GameData&)> attach;
};

struct GameRegs {
    static std::vector<GameReg> RegRoomSession();
    static std::vector<GameReg> RegGameFrame();
    static std::vector<GameReg> RegGameClient();
    static std::vector<GameReg> RegHall();

    static std::vector<GameReg> rows(RegGroup group);
    // Takes the group's handler of the table state off the event.
    static void detach(RegGroup group, GameData& data, const EventKey& event);
};

}  // namespace qx::game
