// Where each group of web services adds its endpoints. A path that none of them serves answers "not found".
#pragma once

#include "local/web/Services.h"

namespace qx::local::web {

void addAccountServices(Router& router);
void addLobbyServices(Router& router);
void addFormServices(Router& router);
void addQuestServices(Router& router);
void addAchievementServices(Router& router);
void addFaceServices(Router& router);
void addMallServices(Router& router);
void addOrderServices(Router& router);
void addRechargeLimitServices(Router& router);
void addPushServices(Router& router);
void addMailServices(Router& router);
void addPartnerServices(Router& router);
void addFriendServices(Router& router);
void addSignInServices(Router& router);
void addPrizeServices(Router& router);
void addInvitationServices(Router& router);
void addRedPacketServices(Router& router);
void addRankServices(Router& router);
void addLongSignInServices(Router& router);
void addGameBoxServices(Router& router);
void addLotteryServices(Router& router);
// The month sign-in's lottery shares the wheels' paths: the wheels' services hand it the ids that are not theirs.
MicroAnswer monthLotteryDraw(MicroCall& call);
MicroAnswer monthLotteryRecords(MicroCall& call);
void addMonthCardServices(Router& router);
void addWebPages(Router& router);

// All of the above.
void addAllServices(Router& router);

}  // namespace qx::local::web
