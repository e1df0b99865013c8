/*
 * Turns the table's events into a state in _status, and that state into the visible buttons. Most
 * handlers change _status first and then call updateLayer, which reads it together with _isShow
 * and _covered; the other order would draw the old state. The same events open the vote and record
 * panels or leave the table through the game data's destory. The flag kept in theGameCache decides
 * whether a dismissal opens the record panel from here.
 */
#include "dravelune/views/friend/FriendReadyLayer.h"

#include "base/Text.h"
#include "dravelune/models/GameCore.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/models/GameCache.h"
#include "hall/config/QxAppHelper.h"
#include "host/AppDelegateBase.h"
#include "host/GameAppRuntime.h"
#include "host/PlazaController.h"

namespace qx::game {

namespace {

constexpr std::pair<std::string_view, const char*> URL_CHANNELS[] = {
    {"release", "qx"}, {"Vivo", "vi"}, {"Oppo", "op"}, {"HuaWei", "hw"}, {"XiaoMi", "xm"}, {"MeiZu", "mz"}};
constexpr const char* DEFAULT_URL_CHANNEL = "qx";

GameData* table() { return theGameData.get(); }

}  // namespace

// The comparison is exact, including case: "Vivo" gives "vi", while "vivo" matches nothing and
// gets the default "qx".
std::string FriendReadyLayer::getUrlChannel(std::string_view appChannel) {
    for (const auto& [channel, code] : URL_CHANNELS)
        if (channel == appChannel) return code;
    return DEFAULT_URL_CHANNEL;
}

std::string FriendReadyLayer::copyText(int code, int rounds, std::string_view appChannel) {
    const std::string words =
        text::fill(theGameConfigMgr->text("FRIENDROOM_COPYCONTEXT"), std::to_string(code), rounds);
    return words + text::fill(theGameConfigMgr->text("FRIENDROOM_URL"), code, getUrlChannel(appChannel));
}

void FriendReadyLayer::onMemberAsigned() {
    // Comes before updateLayer, which reads the status.
    _status.init();
    updateLayer();
}

void FriendReadyLayer::onLinkBtnCallBack() {
    onClick("btn_invite", [] { ROUTE_INVITE_FRIEND_LAYER.open(); });
    onClick("btn_code", [this] { onClickEventCode(); });
    onClick("btn_ready", [this] {
        playGameEffect(GameSoundMgr::Effect::CLICK);
        // The tap only sends the request; without a client it does nothing but play the sound.
        if (GameClient* client = _status.client()) client->SendGetReady();
    });
    onClick("btn_start", [this] { onClickEvetStart(); });
}

void FriendReadyLayer::registEvent() {
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] { onFrameInit(); });
    // The ready button goes when the table confirms the player's readiness, not on the tap.
    addEvent(GameEvents::EVENT_USER_READY, this, [this](ViewSeat view) {
        // Other seats' readiness does not touch this bar.
        if (view != MY_VIEW) return;
        _status.setReadyState();
        updateLayer();
    });
    addEvent(GameEvents::GAME_EVENT_GAME_START, this, [this] {
        _status.setPlayState();
        // Set from the start of a hand until its result closes; meanwhile onEventShowDismiss opens
        // no record panel.
        theGameCache->setGameBoxDismmShowResult(true);
        updateLayer();
    });
    addEvent(GameEvents::EVENT_RESULT_CLOSE, this, [this] {
        _status.setFreeState();
        theGameCache->setGameBoxDismmShowResult(false);
        // With a free seat, updateLayer would bring the invite and code buttons back beside the
        // start button.
        if (!_isShow) updateLayer();
    });
    addEvent(GameEvents::EVENT_USER_LEFT, this, [this](ViewSeat, GameUser*) { updateLayer(); });
    addEvent(GameEvents::EVENT_USER_COME, this, [this](ViewSeat) { updateLayer(); });
    addEvent(GameEvents::EVENT_RESULT_NOTENOUFH, this, [this](bool flag) { onResultNotEnough(flag); });
    addEvent(GameEvents::E_REQ_SHOWDISMISS, this, [this] { onEventShowDismiss(); });
    // An open vote panel takes later requests itself.
    addEvent(GameEvents::E_STAND_UP_REQ, this, [](const StandUpRequest& request) {
        Node* scene = theDirector->runningScene();
        if (!scene || !scene->childByName(ROUTE_FRIEND_DISMISS_LAYER.layerName))
            ROUTE_FRIEND_DISMISS_LAYER.open(request);
    });
    addEvent(GameEvents::E_EXIT_GAME, this, [] {
        if (table()) table()->destory();
    });
    // The client and the session are fetched afresh, since the kept ones may no longer be current.
    // A client without a table means there is nothing to return to, so the visit ends.
    addEvent(GameEvents::EVENT_REINIT, this, [this] {
        _status.setClent(theGameCore->getClient());
        _status.setRoomSession(theGameAppRuntime->GetRoomSession());
        const GameClient* client = _status.client();
        if ((!client || !client->GetTable()) && table()) table()->destory();
    });
}

void FriendReadyLayer::updateLayer() {
    // Inviting makes sense only between hands and while a seat is free.
    const bool open = !_status.has(GameStatus::kStatePlaying) && !GameCache::isSitFull();
    setShown("btn_invite", open);
    setShown("btn_code", open);
    setShown("btn_start", _isShow);
    // _covered is tested here as well, so that a player coming or leaving does not bring the
    // button back under the record panel.
    setShown("btn_ready", _status.has(GameStatus::kStateReady) && !_covered);
}

void FriendReadyLayer::giveWayTo(Node* panel) {
    _covered = true;
    setShown("btn_ready", false);
    panel->whenExits({this, [this] {
                          _covered = false;
                          // The status is read again, as it may have changed while the panel was
                          // open. A player found short of wealth still gets no ready button.
                          setShown("btn_ready", _status.has(GameStatus::kStateReady) && !_isShow);
                      }});
}

void FriendReadyLayer::onFrameInit() {
    const GameClient* client = _status.client();
    const GameUser* me = table() ? table()->getMyself() : nullptr;
    if (client && client->GetGameScene() == GameShare::GAME_SCENE_FREE) {
        // An unknown player counts as not ready.
        if (me && me->InReady())
            _status.setReadyState();
        else
            _status.setFreeState();
    } else {
        // Also reached without a client, which hides the invite and code buttons until a later
        // event changes the state.
        _status.setPlayState();
    }
    updateLayer();
}

// Once the table has found the player's wealth short, the start button stays for the panel's life.
void FriendReadyLayer::onResultNotEnough(bool flag) {
    // A false flag is ignored and does not undo an earlier true one.
    if (!flag) return;
    _isShow = true;
    setShown("btn_invite", false);
    setShown("btn_code", false);
    setShown("btn_ready", false);
    setShown("btn_start", true);
}

void FriendReadyLayer::onClickEventCode() {
    if (!GameCache::isFriendRoom() || !table()) return;
    const int code = thePlazaController->getBoxId();
    theAppDelegateBase->copyToClipboard(copyText(code, table()->getBoxRound(), theQxAppHelper->getAppChannel()));
    postEvent(GameEvents::EVENT_SHOW_TIP, theGameConfigMgr->text("FRIENDROOM_COPYTIP"));
}

void FriendReadyLayer::onClickEvetStart() {
    playGameEffect(GameSoundMgr::Effect::CLICK);
    // A player removed for too little wealth is offered a recharge and the table is kept; the
    // early return holds back the exit below.
    if (table() && table()->getkickResult() == KICKED_OUT_TABLE_LESSTHANROOMMINSCORE) {
        postEvent(GameEvents::EVENT_RECHARGE, std::optional<bool>(true));
        return;
    }
    if (table()) table()->destory();
}

// A dismissal after a round, between hands, shows the room's results; one before any round just ends the visit.
void FriendReadyLayer::onEventShowDismiss() {
    GameData* data = table();
    if (!data) return;
    // Three cases. In the first hand the state is playing and the cache flag is set, so nothing
    // opens here. After a round whose result was closed the flag is clear, and the record panel
    // opens unless the room is complete. With round 0 and no hand running, the code falls through
    // to the exit.
    if (data->getCurRound() > 0 || _status.has(GameStatus::kStatePlaying)) {
        if (!GameCache::isFriendComplete() && !theGameCache->isGameBoxDismmShowResult())
            ROUTE_FRIEND_ACH_LAYER.open("dismiss");
        return;
    }
    data->destory();
}

}  // namespace qx::game
