/*
 * Puts the mail button with its dot into the lobby and fills the message, trumpet and plaza
 * message routes with the layers they open. The button opens the mail box through its route, and
 * works out its dot again after a click and on each unread count event. registerMail ties both
 * sides together, so it has to run before the routes or the button's module are used.
 */
#include "hall/ui/mail/MailFeature.h"

#include "base/Clock.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/broadcast/PlazaMessageLayer.h"
#include "hall/ui/broadcast/TrumpetLayer.h"
#include "hall/ui/mail/MessageLayer.h"

namespace qx {

namespace {

constexpr const char* BOTTOM_DOT = "plugin/ui/bottom_tip_ui.csb";

}  // namespace

MessageBtnLayer::MessageBtnLayer() : ShortcutBtnLayer(BOTTOM_DOT, "plugin/qxPluginMessage/res/message_btn.png", true) {}

bool MessageBtnLayer::isShowBtn() { return theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_MESSAGE); }

bool MessageBtnLayer::dotLit() {
    // The stored date matches only if it was written with the same "%x" format, as
    // MessageLayer::onEnter does. Opened today with mailCount 0 leaves the dot dark; a mailCount
    // of 2, or no opening today, lights it.
    const bool openedToday = theConfigMgr->_lastMessageClickDate == formatTime(theClock->now(), "%x");
    return !(openedToday && QxClientLogic::messages().mailCount == 0);
}

void MessageBtnLayer::onBtnClicked() {
    ROUTE_MESSAGE.open();
    showDot(dotLit());
    announceClick();
}

void MessageBtnLayer::registEvent() {
    listen(HallEventType::EVENT_UNREAD_LETTER_COUNT, [this] {
        if (theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_MESSAGE)) showDot(dotLit());
    });
}

void MessageBtnLayer::onEnter() { showDot(QxClientLogic::messages().mailCount != 0); }

void MessageBtnLayer::showDot(bool lit) { setShown("tip_flag_img", lit); }

void registerMail() {
    ROUTE_MESSAGE.fill<MessageLayer>();
    ROUTE_TRUMPET.fill<TrumpetLayer>();
    ROUTE_PLAZA_MESSAGE.fill<PlazaMessageLayer>();
    theModules->add<Route<>::Factory>(pluginModuleName("Message", "MessageBtnLayer"),
                                      [] { return static_cast<Node*>(create<MessageBtnLayer>()); });
}

}  // namespace qx
