// What the table's first frame needs that no window does, readied while the player's room is entered and the table
// waits for its server: the game's sheets, the table's layouts read, and their pictures decoding off the frame loop,
// held until the table has been built from them.
#pragma once

#include "base/Loop.h"
#include "base/Owner.h"
#include "engine/Picture.h"

#include <vector>

namespace qx::game {

class TableAhead {
public:
    TableAhead();

private:
    void readyNext();

    TimerId _readying = TimerId::None;
    std::size_t _next = 0;
    std::vector<Picture> _held;
    Owner _owner;
};

}  // namespace qx::game
