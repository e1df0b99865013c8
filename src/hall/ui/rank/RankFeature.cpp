/*
 * Fills ROUTE_RANK_LIST with RankListLayer, the screen that route opens.
 */
#include "hall/ui/rank/RankFeature.h"

#include "hall/routes/SocialRoutes.h"
#include "hall/ui/rank/RankListLayer.h"

namespace qx {

void registerRank() { ROUTE_RANK_LIST.fill<RankListLayer>(); }

}  // namespace qx
