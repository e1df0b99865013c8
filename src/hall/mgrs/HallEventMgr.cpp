/*
 * Holds the bus on which lobby events are registered and sent, and gives other code a few calls
 * beside it. Pop-up calls are passed on to the hooks installed with setPopUpHooks(), and the two
 * queries go to the host with a mask of the attributes wanted.
 */
#include "hall/mgrs/HallEventMgr.h"

#include "base/Log.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/routes/RoomRoutes.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"

#include <bitset>

namespace qx {

using namespace HallEventType;

namespace {

// The host takes a mask as text, highest bit first.
template <std::size_t SIZE>
std::bitset<SIZE> bitsBetween(int first, int last) {
    // Both ends are included, and last must be below SIZE because set() throws beyond it. With
    // SIZE 5, bits 1 to 3 give the text "01110".
    std::bitset<SIZE> bits;
    for (int bit = first; bit <= last; ++bit) bits.set(bit);
    return bits;
}

}  // namespace

// Gives listeners the same bus that sendUiHandler() sends on, hence the friend declaration.
EventBus& hallEventBus() { return theHallEventMgr->_bus; }

HallEventMgr::HallEventMgr() = default;
HallEventMgr::~HallEventMgr() = default;

// The record lives in the per-login store, so the balance and the password are gone after the next
// clean().
BankRecord& HallEventMgr::bank() { return theHallDataMgr->perLogin<BankRecord>(); }

void HallEventMgr::trace(const EventKey& event) {
    // An event without a name is logged by its number.
    log::debug("HallEventMgr.sendUiHandler ui messange eventid is {}",
               *event.name ? event.name : std::to_string(event.id));
}

void HallEventMgr::traceUnheard() { log::debug("HallEventMgr.sendUiHandler ui messange eventid is not register"); }

void HallEventMgr::PopUpEvent() { _popUps.startMajor(); }

void HallEventMgr::removePopUpHandler(std::string_view event) { _popUps.removeAndNext(event); }

void HallEventMgr::cleanAllPopUpHandler() { _popUps.cleanMajor(); }

void HallEventMgr::tryRequestGameStageInfo() {
    // The end constant is the size of the mask, so the last attribute is one below it.
    const auto mask = bitsBetween<GAME_STAGE_ATTR_END>(GAME_STAGE_ATTR_ID, GAME_STAGE_ATTR_END - 1);
    thePlazaSession->SendQueryGameStageProgress(theConfigMgr->GetGameId(), mask.to_string());
}

void HallEventMgr::queryGameProfile(UserId userId, std::optional<int> gameId) {
    auto mask = bitsBetween<USER_GAME_ATTR_END>(USER_GAME_ATTR_SCORE, USER_GAME_ATTR_BREAKROUND);
    // This attribute is asked for in addition to the range above.
    mask.set(USER_GAME_ATTR_GAME_EXT_DATA_V2);
    thePlazaController->sendQueryGameProfile(gameId.value_or(theConfigMgr->GetGameId()), mask.to_string(), userId);
}

void HallEventMgr::onRoomPassword(bool previousWrong, MatchRoomDaemon* matchRoomDaemon) {
    ROUTE_ROOM_PASSWORD.open(previousWrong, matchRoomDaemon);
}

}  // namespace qx
