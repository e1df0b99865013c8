/*
 * Binds the friends screens to their routes and the lobby buttons to their names, so callers can
 * open a screen without knowing its class.
 */
#include "hall/ui/contact/ContactFeature.h"

#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/SocialRoutes.h"
#include "hall/ui/contact/ContactButtons.h"
#include "hall/ui/contact/ContactLayer.h"
#include "hall/ui/contact/DailyShareLayer.h"
#include "hall/ui/contact/FirstRecommendLayer.h"
#include "hall/ui/contact/InvateCodeLayer.h"
#include "hall/ui/contact/UserCardLayer.h"

namespace qx {

// Has to run before any of these routes is opened or a button is looked up by its name.
void registerContact() {
    ROUTE_CONTACT.fill<ContactLayer>();
    ROUTE_USER_CARD.fill<UserCardLayer>();
    ROUTE_FIRST_RECOMMEND.fill<FirstRecommendLayer>();
    registerShortcutButton<ContactBtnLayer>("Contact");
    registerShortcutButton<NewContactBtnLayer>("NewContact");
    registerShortcutButton<DailyShareBtnLayer>("DailyShare");
    registerShortcutButton<RecommendBtnLayer>("Recommend");
    ROUTE_DAILY_SHARE.fill<DailyShareLayer>();
    ROUTE_INVITE_CODE.fill<InvateCodeLayer>();
}

}  // namespace qx
