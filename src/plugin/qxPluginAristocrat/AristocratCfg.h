// The VIP ladder's fixed tables: the scheme, mall instance and trial quest it works with, the points of each level,
// and per level its gift on reaching it, its privileges and the discounted gift it may buy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx {

struct AristocratGiftItem {
    int itemType = 0;
    int itemId = 0;
    std::int64_t itemCnt = 0;
};

struct AristocratPrerogative {
    std::string title;
    std::string imgPath;  // under ResPath + "Layer/prerogativeIcon/"
    std::string instruction;
};

struct AristocratPreferentialGift {
    std::uint32_t mallId = 0;  // on the lobby server's road
    int mallId_new = 0;        // in the mall instance, on the micro-service road
    std::int64_t vcPrice = 0;
    std::vector<AristocratGiftItem> gifts;
};

struct AristocratLevelRow {
    std::vector<AristocratGiftItem> lvGift;
    std::string prerogative;
    std::vector<AristocratPrerogative> prerogativeShow;
    AristocratPreferentialGift preferentialGift;
};

namespace AristocratCfg {

inline constexpr int schemeId = 2;
inline constexpr int mallInst = 31004;
inline constexpr int trailQuestId = 100472;
inline constexpr int MAX_LEVEL = 10;
inline constexpr const char* ResPath = "plugin/qxPluginAristocrat/res/images/Aristocrat/";
inline constexpr std::array<std::int64_t, MAX_LEVEL> lvPt{150,   500,   1000,  2000,  5000,
                                                          10000, 20000, 30000, 50000, 100000};

// The points at which a level is reached; 0 for level 0 and below, the top level's beyond it.
std::int64_t levelPoints(int level);
// The row of a level from 1 to 10, read once from the plug-in's data file; an empty row for any other.
const AristocratLevelRow& level(int level);

}  // namespace AristocratCfg

}  // namespace qx
