// The records that theConfigMgr decodes from the lobby's packaged data files.
#pragma once

#include "hall/config/RechargeItem.h"

#include <map>

namespace qx {

struct AwardEntry {
    int id = 0;
    std::string imagePath;
    bool hot = false;
    bool isHappyBean = false;
    bool disable = false;
};

struct PrizeEntry {
    int prizeId = 0;
    std::string img;
    std::string name;
};

struct ExtraActivity {
    std::string imgPath;
    std::string url;
};

struct PropGuideEntry {
    int propType = 0;
    std::vector<int> propId;
    std::string propUniqueId;
    std::string propInstruction;
    std::string scheme;  // an app URL
};

// The band of currency that a kind of room suits.
struct RoomRecommendRule {
    std::int64_t minRequest = 0;
    std::int64_t maxRequest = 0;                   // 0 or less: no upper bound
    std::optional<std::int64_t> targetConvertNum;  // happy beans to aim for when wealth is converted
    std::optional<std::int64_t> baseScore;         // what a hand is played for, as a team page shows it
    std::optional<std::int64_t> minScore;          // the least game score of a team's members
};

// By game id, then by the play method, "+" and the room type.
using RoomRecommendTable = std::map<int, std::map<std::string, RoomRecommendRule>>;

struct DressUpEntry {
    int classid = 0;
    std::string csb;     // animation of a head frame or a scene
    std::string plist;   // sheet of a card face
    std::string normal;  // picture of a card face
};

struct HonoraryTitleLevel {
    int level = 0;
    std::int64_t minScore = 0;  // both included
    std::int64_t maxScore = 0;
    std::string name;
    std::string icon;
    std::string star;  // may be empty
};

struct LoginReward {
    std::int64_t count = 0;
    std::string name;
    std::string icon;
};

}  // namespace qx
