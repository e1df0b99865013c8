// Reads the records of the web services' answers into those of the lobby's data store.
#pragma once

#include "hall/config/HallRecords.h"

namespace qx {

class Json;

RecommendedUser decodeRecommendedUser(const Json& record);
GameBoxRoundLog decodeRoundLog(const Json& record);
AchievementRecord decodeAchievement(const Json& record);
SubAchievementRecord decodeSubAchievement(const Json& record);
AchievementBoxRecord decodeAchievementBox(const Json& record);

}  // namespace qx
