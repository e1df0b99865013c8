/*
 * Reads the table list's settings from a JSON file and answers which base score a table shows.
 */
#include "hall/ui/room/TableConfig.h"

#include "base/Json.h"
#include "hall/common/GameClientLibUtil.h"

namespace qx {

TableConfig TableConfig::load() {
    const Json file = GameClientLibUtil::readJsonToTable("hallConfig/table.json");
    TableConfig config;
    for (const Json& range : file["Config"].items())
        config.ranges.push_back({range["beginID"].asInt(), range["endID"].asInt(), range["Times"].asString()});
    const auto& search = file["search"].items();
    // Entries beyond the fourth are ignored, and missing ones leave their jump empty.
    for (std::size_t k = 0; k < search.size() && k < config.jumps.size(); ++k)
        config.jumps[k] = search[k]["tableID"].toInt();
    return config;
}

// Both ends of a range count. With 0 to 9 and 5 to 20, table 7 takes the second range's score and
// table 30 has none.
std::optional<std::string> TableConfig::baseScore(int tableId) const {
    std::optional<std::string> found;
    for (const Range& range : ranges)
        if (range.first <= tableId && tableId <= range.last) found = range.times;
    return found;
}

}  // namespace qx
