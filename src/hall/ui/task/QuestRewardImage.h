// The picture that a quest row and the liveness boxes show for one reward.
#pragma once

#include "hall/mgrs/PlazaQuestMgr.h"

namespace qx {

std::string questRewardImage(const QuestRewardItem& reward);

}  // namespace qx
