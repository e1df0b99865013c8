/*
 * Calls one registration function for each feature, from the game's table and seats to the lobby's
 * mail and shop, and keeps no state of its own. A new feature needs both its header among the
 * includes and its call in the one function below.
 */
#include "app/Features.h"

#include "dravelune/GameApp.h"
#include "dravelune/views/TableFeature.h"
#include "dravelune/views/friend/FriendFeature.h"
#include "dravelune/views/seats/SeatsFeature.h"
#include "dravelune/views/task/QuestsFeature.h"
#include "hall/ui/contact/ContactFeature.h"
#include "hall/ui/gamebox/GameBoxFeature.h"
#include "hall/ui/hall/HallFeature.h"
#include "hall/ui/login/LoginFeature.h"
#include "hall/ui/mail/MailFeature.h"
#include "hall/ui/prize/PrizeFeature.h"
#include "hall/ui/rank/RankFeature.h"
#include "hall/ui/room/RoomsFeature.h"
#include "hall/ui/shop/RechargeFeature.h"
#include "hall/ui/task/TaskFeature.h"
#include "hall/ui/team/TeamFeature.h"
#include "hall/ui/usercentre/UserCentreFeature.h"

namespace qx {

// No result is looked at, so an exception from one call leaves the features after it unregistered.
void registerFeatures() {
    // In no particular order: a feature only says here what it offers.
    game::registerGameApp();
    game::registerTable();
    registerRooms();
    game::registerSeats();
    registerLobby();
    registerLogin();
    game::registerQuests();
    registerUserCentre();
    registerTaskCentre();
    registerRecharge();
    registerContact();
    registerGameBox();
    game::registerFriendRoom();
    registerMail();
    registerPrize();
    registerRank();
    registerTeam();
}

}  // namespace qx
