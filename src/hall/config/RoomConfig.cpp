/*
 * Loads each room's attributes into a map at construction and answers lookups from it. An unknown
 * room gives a null record, no table list and no player number.
 */
#include "hall/config/RoomConfig.h"

#include "base/Json.h"
#include "base/Text.h"
#include "hall/config/GameClientLibFiles.h"

namespace qx {

void RoomConfig::loadConfig() {
    const Json file = GameClientLibFiles::readJsonToTable("hallConfig/room.json");
    for (const auto& [key, room] : file["roomMap"].members()) {
        // A key that is no integer is skipped; of two keys with one number, the later wins.
        if (const auto id = text::toInt(key))
            _roomMap[*id] = {room["showTable"].asInt(), room["tablePlayerNum"].toInt()};
    }
}

const RoomAttr* RoomConfig::getRoomAttrById(int roomId) const {
    const auto found = _roomMap.find(roomId);
    return found == _roomMap.end() ? nullptr : &found->second;
}

bool RoomConfig::shouldShowTable(int roomId) const {
    const RoomAttr* room = getRoomAttrById(roomId);
    return room && room->showTable > 0;
}

std::optional<int> RoomConfig::getTablePlayerNum(int roomId) const {
    const RoomAttr* room = getRoomAttrById(roomId);
    return room ? room->tablePlayerNum : std::nullopt;
}

}  // namespace qx
