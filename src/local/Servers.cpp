/*
 * Brings up the local servers by constructing one struct whose members each fill a global
 * singleton. Their constructors already use one another through those singletons, so the order of
 * the members is the start-up order.
 */
#include "local/Servers.h"

#include "local/Accounts.h"
#include "local/Achievements.h"
#include "local/Control.h"
#include "local/Invitations.h"
#include "local/Ledger.h"
#include "local/Lotteries.h"
#include "local/Mails.h"
#include "local/MonthCards.h"
#include "local/Orders.h"
#include "local/People.h"
#include "local/Prizes.h"
#include "local/Quests.h"
#include "local/Ranks.h"
#include "local/RechargeLimits.h"
#include "local/RedPackets.h"
#include "local/SignIns.h"
#include "local/World.h"
#include "local/dealer/FixedDeal.h"
#include "local/lobby/Lobby.h"
#include "local/rooms/GameBoxes.h"
#include "local/rooms/RoomServer.h"
#include "local/web/WebServer.h"

namespace qx::local {

// C++ initialises members in the order declared here, so a server must stand below those its
// constructor uses. SignIns and RedPackets, for example, add commands to the control and define
// tables in the ledger, and SignIns reads its packages through the world.
struct Servers::Members {
    Installed<Control> control{theControl};
    Installed<World> world{theWorld, World::shipped()};
    Installed<Ledger> ledger{theLedger, thePaths->data / "server" / "ledger.db"};
    Installed<Accounts> accounts{theAccounts};
    Installed<Quests> quests{theQuests};
    Installed<Mails> mails{theMails};
    Installed<Achievements> achievements{theAchievements};
    Installed<People> people{thePeople, People::shipped()};
    Installed<SignIns> signIns{theSignIns};
    Installed<MonthCards> monthCards{theMonthCards};
    Installed<Orders> orders{theOrders};
    Installed<RechargeLimits> rechargeLimits{theRechargeLimits};
    Installed<Prizes> prizes{thePrizes};
    Installed<Invitations> invitations{theInvitations};
    Installed<RedPackets> redPackets{theRedPackets};
    Installed<Ranks> ranks{theRanks};
    Installed<Lotteries> lotteries{theLotteries};
    // An alias refers to a server made above it, here the orders, and so must follow it.
    Alias<PaymentProvider> payments{thePaymentProvider, *orders};
    Installed<GameBoxes> boxes{theGameBoxes};
    Installed<Lobby> lobby{theLobby};
    Installed<WebServer> web{theWebServer};
    Installed<FixedDeals> deals{theFixedDeals};
    Installed<RoomServer> rooms{theRoomServer};
    Alias<RoomNetwork> roomNetwork{theRoomNetwork, *rooms};
};

Servers::Servers() : _members(std::make_unique<Members>()) {}

// Defaulted here because unique_ptr can delete Members only where the type is complete.
Servers::~Servers() = default;

void Servers::serveClient() { _members->web->serveClient(); }

}  // namespace qx::local
