// Per-room attributes of hallConfig/room.json, read once.
#pragma once

#include "base/Singleton.h"

#include <map>
#include <optional>

namespace qx {

struct RoomAttr {
    int showTable = 0;  // above 0: the room opens the table list instead of seating the user at once
    std::optional<int> tablePlayerNum;
};

class RoomConfig {
public:
    RoomConfig() { loadConfig(); }

    const RoomAttr* getRoomAttrById(int roomId) const;
    bool shouldShowTable(int roomId) const;
    std::optional<int> getTablePlayerNum(int roomId) const;

private:
    void loadConfig();

    std::map<int, RoomAttr> _roomMap;
};

inline Singleton<RoomConfig> theRoomConfig;

}  // namespace qx
