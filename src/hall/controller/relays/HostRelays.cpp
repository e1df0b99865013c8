#include "hall/config/ConfigMgr.h"
#include "hall/controller/UrlCommand.h"
#include "hall/controller/relays/HostRelay.h"
#include "hall/core/QxClientLogic.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxEvents.h"

namespace qx {

using namespace HallEventType;

HostRelays::HostRelays() {
    theQxClientLogic->setUrlCommands(&UrlCommand::run);
    if (theConfigMgr->GetUInt32Config(CONFIG_UINT32_LOGIN_WITH_MSAPI) > 0)
        theAppDelegateBase->setVerifyThirdLoginInScript(true);
    theAppDelegateBase->RegisterScriptHandler(AppDelegateBase::EventType::AppWillClose, &_listener,
                                              [this] { onClose(); });
    theHallEventMgr->registBankHandlers(&_listener);
    for (const auto regist : {registLoginHandlers, registUserHandlers, registSceneHandlers, registRoomHandlers,
                              registMessageHandlers, registQuestHandlers, registContactHandlers, registTeamHandlers})
        regist(&_listener);
    _listener.listen(MessageBoxLayerEnter, [] { theHallEventMgr->sendUiHandler(EVENT_MESSAGE_BOX_ENTER); });
    _listener.listen(MessageBoxLayerClosed, [] { theHallEventMgr->sendUiHandler(EVENT_MESSAGE_BOX_CLOSED); });
}

void HostRelays::onClose() {
    _listener.renew();
    theQxClientLogic->stopPlazaSysMsgTimer();
}

}  // namespace qx
