/*
 * Reads the level rows from the data file into a table with a fixed place for each level, and
 * answers lookups by level number. Both lookups accept any number, so a caller at the top level
 * may ask about the next one without a check of its own.
 */
#include "plugin/qxPluginAristocrat/AristocratCfg.h"

#include "base/Json.h"
#include "hall/config/GameClientLibFiles.h"

#include <algorithm>

namespace qx::AristocratCfg {

namespace {

constexpr const char* DATA_FILE = "plugin/qxPluginAristocrat/res/config/aristocrat.json";

std::vector<AristocratGiftItem> giftsOf(const Json& list) {
    return list.map([](const Json& item) {
        return AristocratGiftItem{item["itemType"].asInt(), item["itemId"].asInt(), item["itemCnt"].asInt64()};
    });
}

AristocratLevelRow rowOf(const Json& source) {
    const Json& gift = source["preferentialGift"];
    return {.lvGift = giftsOf(source["lvGift"]),
            .prerogative = source["prerogative"].asString(),
            .prerogativeShow = source["prerogativeShow"].map([](const Json& entry) {
                return AristocratPrerogative{entry["title"].asString(), entry["imgPath"].asString(),
                                             entry["instruction"].asString()};
            }),
            .preferentialGift = {.mallId = static_cast<std::uint32_t>(gift["mallId"].asInt64()),
                                 .mallId_new = gift["mallId_new"].asInt(),
                                 .vcPrice = gift["vcPrice"].asInt64(),
                                 .gifts = giftsOf(gift["gifts"])}};
}

// Row i holds level i + 1; a level that the file lacks gets an empty row.
std::vector<AristocratLevelRow> readRows() {
    std::vector<AristocratLevelRow> rows(MAX_LEVEL);
    const Json data = GameClientLibFiles::readJsonToTable(DATA_FILE);
    for (const Json& source : data["levels"].items()) {
        const int lv = source["lv"].asInt();
        // A level outside the ladder is dropped here, before it could index past the table. If the
        // file lists a level twice, the later entry stands.
        if (lv >= 1 && lv <= MAX_LEVEL) rows[static_cast<std::size_t>(lv - 1)] = rowOf(source);
    }
    return rows;
}

}  // namespace

std::int64_t levelPoints(int level) {
    if (level <= 0) return 0;
    // Level 3 reads index 2, which is 1000 points; level 12 is first brought down to 10 and gives
    // 100000.
    return lvPt[static_cast<std::size_t>(std::min(level, MAX_LEVEL) - 1)];
}

const AristocratLevelRow& level(int level) {
    // Both objects are static because the function returns a reference, which has to stay valid
    // after the call.
    static const AristocratLevelRow EMPTY;
    // Fixed data of the package, read once a run.
    static const std::vector<AristocratLevelRow> ROWS = readRows();
    if (level < 1 || level > MAX_LEVEL) return EMPTY;
    return ROWS[static_cast<std::size_t>(level - 1)];
}

}  // namespace qx::AristocratCfg
