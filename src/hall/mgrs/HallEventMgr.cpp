#include "hall/mgrs/HallEventMgr.h"

#include "base/Log.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/relays/HostRelay.h"
#include "hall/core/PopUpMgr.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/RoomRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxEvents.h"
#include "host/PlazaController.h"

#include <bitset>

namespace qx {

using namespace HallEventType;

namespace {

// The host takes a mask as text, highest bit first.
template <std::size_t SIZE>
std::bitset<SIZE> bitsBetween(int first, int last) {
    std::bitset<SIZE> bits;
    for (int bit = first; bit <= last; ++bit) bits.set(bit);
    return bits;
}

}  // namespace

EventBus& hallEventBus() { return theHallEventMgr->_bus; }

HallEventMgr::HallEventMgr() = default;
HallEventMgr::~HallEventMgr() = default;

void HallEventMgr::init() {
    if (theConfigMgr->GetUInt32Config(CONFIG_UINT32_LOGIN_WITH_MSAPI) > 0)
        theAppDelegateBase->setVerifyThirdLoginInScript(true);
    registPlazaHandler();
    registUIEvent();
}

void HallEventMgr::registPlazaHandler() {
    theAppDelegateBase->RegisterScriptHandler(AppDelegateBase::EventType::AppWillClose, &_hostListener,
                                              [this] { onClose(); });
    registBankHandlers();
    for (const auto regist : {registLoginHandlers, registUserHandlers, registSceneHandlers, registRoomHandlers,
                              registMessageHandlers, registQuestHandlers, registContactHandlers, registTeamHandlers})
        regist(&_hostListener);
}

void HallEventMgr::registUIEvent() {
    _hostListener.listen(MessageBoxLayerEnter, [this] { sendUiHandler(EVENT_MESSAGE_BOX_ENTER); });
    _hostListener.listen(MessageBoxLayerClosed, [this] { sendUiHandler(EVENT_MESSAGE_BOX_CLOSED); });
}

void HallEventMgr::onClose() {
    _hostListener.renew();
    theQxClientLogic->stopPlazaSysMsgTimer();
}

void HallEventMgr::trace(const EventKey& event) {
    log::debug("HallEventMgr.sendUiHandler ui messange eventid is {}",
               *event.name ? event.name : std::to_string(event.id));
}

void HallEventMgr::PopUpEvent() { thePopUpMgr->startPopUpEventMajor(); }

void HallEventMgr::removePopUpHandler(std::string_view event) { thePopUpMgr->removePopUpEventAndNext(event); }

void HallEventMgr::cleanAllPopUpHandler() { thePopUpMgr->cleanMajorPopUpEvents(); }

void HallEventMgr::tryRequestGameStageInfo() {
    const auto mask = bitsBetween<GAME_STAGE_ATTR_END>(GAME_STAGE_ATTR_ID, GAME_STAGE_ATTR_END - 1);
    thePUtil->sendRequestGameStateInfo(theConfigMgr->GetGameId(), mask.to_string());
}

void HallEventMgr::queryGameProfile(UserId userId, std::optional<int> gameId) {
    auto mask = bitsBetween<USER_GAME_ATTR_END>(USER_GAME_ATTR_SCORE, USER_GAME_ATTR_BREAKROUND);
    mask.set(USER_GAME_ATTR_GAME_EXT_DATA_V2);
    thePlazaController->sendQueryGameProfile(gameId.value_or(theConfigMgr->GetGameId()), mask.to_string(), userId);
}

void HallEventMgr::onAddRechargeLayer() { theQxClientLogic->processAppUrl("rodive://goto_recharge?showLayer=wealth"); }

void HallEventMgr::onRoomPassword(bool previousWrong, MatchRoomDaemon* matchRoomDaemon) {
    ROUTE_ROOM_PASSWORD.open(previousWrong, matchRoomDaemon);
}

}  // namespace qx
