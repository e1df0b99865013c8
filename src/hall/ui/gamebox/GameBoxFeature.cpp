/*
 * Connects the private-room routes and rule-page factories to their classes, so that callers can
 * open a dialog through its route without including its header. It has to run before one of these
 * routes or rule pages is used.
 */
#include "hall/ui/gamebox/GameBoxFeature.h"

#include "hall/routes/GameBoxRoutes.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/gamebox/ContactInviteLayer.h"
#include "hall/ui/gamebox/GameBoxListLayer.h"
#include "hall/ui/gamebox/GameBoxMiniHallLayer.h"
#include "hall/ui/gamebox/GameBoxRecord.h"
#include "hall/ui/gamebox/GameBoxRuleLayer225.h"
#include "hall/ui/gamebox/GameBoxRuleLayer230.h"
#include "hall/ui/gamebox/HallGameBoxLayer.h"

namespace qx {

void registerGameBox() {
    ROUTE_HALL_GAME_BOX.fill<HallGameBoxLayer>();
    ROUTE_GAME_BOX_MINI_HALL.fill<GameBoxMiniHallLayer>();
    ROUTE_GAME_BOX_LIST.fill<GameBoxListLayer>();
    ROUTE_GAME_BOX_RECORD.fill([](int page) -> Node* { return GameBoxRecord::createWithData(page); });
    // The contact, game and room id are set before the dialog is handed back, because its buttons
    // act on those ids.
    ROUTE_CONTACT_INVITE.fill([](const Contact& contact, const std::string& gameName, int boxId) -> Node* {
        auto* dialog = create<ContactInviteLayer>();
        dialog->setGameBoxContactInfo(contact, gameName, boxId);
        return dialog;
    });
    // What is stored is a factory, so a rule page is built when it is called, not here.
    theModules->add<GameBoxRuleLayer::Factory>(GameBoxRuleLayer::newModuleName(230),
                                               [] { return qx::create<GameBoxRuleLayer230>(); });
    theModules->add<GameBoxRuleLayer::Factory>(GameBoxRuleLayer::moduleName(225),
                                               [] { return qx::create<GameBoxRuleLayer225>(); });
}

}  // namespace qx
