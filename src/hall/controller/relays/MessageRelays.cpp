// Broadcasts, system messages, the count of unread mail, and red packets.
#include "hall/config/ConfigMgr.h"
#include "hall/controller/relays/HostRelay.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/SocialRoutes.h"
#include "host/Config.h"
#include "host/GameAppRuntime.h"
#include "host/ObjectMgr.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace HallEventType;

namespace {

void onPlazaSysMessage() {
    for (const PlazaSysMsg& message : theObjectMgr->GetPlazaSysMsgs())
        if (!message.validTimeRange.IsAfterRange(theClock->now()))
            QxClientLogic::messages().plazaSysMessage.push_back(
                {message.content, message.repeatTimes, message.validTimeRange});
    theQxClientLogic->startPlazaSysMsgTimer();
}

void setMailCount(int count) {
    QxClientLogic::messages().mailCount = count;
    theHallEventMgr->sendUiHandler(EVENT_UNREAD_LETTER_COUNT);
}

void onNewLetter() { setMailCount(QxClientLogic::messages().mailCount + 1); }

void onUnreadLetterCount(int letters, int mails) {
    if (theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_MESSAGE)) setMailCount(letters + mails);
}

void onReceiveNewRedPacket(std::int64_t packetId, const std::string& senderName) {
    const RedPacketNotice notice{std::to_string(packetId), senderName};
    const char* bannerSwitch =
        theGameAppRuntime->IsStarted() ? "RedPacket.RedPacketPushInGame" : "RedPacket.RedPacketPushInPlaza";
    if (theConfigMgr->getUserPluginCfg().GetBoolDefault(bannerSwitch, true)) ROUTE_RED_PACKET_TIPS.open(notice);
    theHallEventMgr->sendUiHandler(EVENT_RECEIVE_NEW_RED_PACKET, notice);
}

}  // namespace

void registMessageHandlers(const Owner* listener) {
    using Plaza = PlazaSession::EventType;
    const HostRelay plaza(*thePlazaSession, listener);
    plaza.relay(Plaza::EVENT_PLAZA_MESSAGE, EVENT_PLAZA_MESSAGE);
    plaza.relay(Plaza::EVENT_USER_EMOJI_CHAT, EVENT_USER_EMOJI_CHAT);
    plaza.on(Plaza::EVENT_PLAZA_SYS_MSGS, onPlazaSysMessage);
    plaza.on(Plaza::EVENT_NEW_LETTER, onNewLetter);
    plaza.on(Plaza::EVENT_UNREAD_LETTER_COUNT, onUnreadLetterCount);
    plaza.on(Plaza::EVENT_RED_PACKET_RECEIVE_NEW_PACKET, onReceiveNewRedPacket);
}

}  // namespace qx
