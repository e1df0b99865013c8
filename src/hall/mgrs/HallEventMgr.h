// The lobby's event bus. The host's events reach it through the relays of hall/controller/relays/, which keep
// theHallDataMgr in step with them and pass them on as lobby events.
#pragma once

#include "base/Callback.h"
#include "base/Singleton.h"
#include "hall/config/PopItem.h"
#include "hall/mgrs/HallEventType.h"

namespace qx {

class MatchRoomDaemon;

// What the pop-up queues, a floor above, do for the three calls below; they install it.
struct PopUpHooks {
    Callback<> startMajor;
    Callback<void(std::string_view event)> removeAndNext;
    Callback<> cleanMajor;
};

// The bank as this login knows it.
struct BankRecord {
    Money BankWealth = 0;
    std::string bankPassword;  // what opened the bank this session, which its withdrawals carry; in memory only
    bool BankLoginError = false;
};

class HallEventMgr : public Owner {
public:
    HallEventMgr();
    ~HallEventMgr();

    static BankRecord& bank();

    // One handler per owner and event; owner->listen(event, handler) is the short form. Handlers end with their owner.
    template <class... Args, class F>
    void registerUiHandler(const HallEvent<Args...>& event, const Owner* owner, F handler) {
        _bus.on(event, owner, std::move(handler));
    }
    // Tells whether anyone listened.
    template <class... Args>
    bool sendUiHandler(const HallEvent<Args...>& event, std::type_identity_t<Args>... args) {
        trace(event);
        const bool heard = _bus.send(event, args...);
        if (!heard) traceUnheard();
        return heard;
    }
    void removeUiHandler(const Owner* owner) { _bus.off(owner); }
    void removeUiHandler(const Owner* owner, const EventKey& event) { _bus.off(event, owner); }
    void removeUIAllMess() { _bus.clear(); }

    // Starts the major pop-up queue.
    void PopUpEvent();
    // A dialog that a pop-up rule may have opened reports the rule's event when it closes: a rule with a command row
    // by its PopEvent, one that the data alone makes (a page, a plug-in's dialog) by its name.
    void removePopUpHandler(PopEvent event) { removePopUpHandler(popEventName(event)); }
    void removePopUpHandler(std::string_view event);
    void cleanAllPopUpHandler();
    void setPopUpHooks(PopUpHooks hooks) { _popUps = std::move(hooks); }

    // Asks for the user's progress in the stages of the app's own game.
    void tryRequestGameStageInfo();
    // User 0 is the user himself, and an absent game the app's own. Answered by EVENT_USER_QUERY_GAME_PROFILE.
    void queryGameProfile(UserId userId = 0, std::optional<int> gameId = {});
    // Logs in to the bank only to learn its balance.
    void checkBankPreview();
    void registBankHandlers(const Owner* listener);
    void onRoomPassword(bool previousWrong, MatchRoomDaemon* matchRoomDaemon = nullptr);

private:
    friend EventBus& hallEventBus();

    static void trace(const EventKey& event);
    static void traceUnheard();
    void onLoginBank(LoginBankResult result, Money balance);

    EventBus _bus;
    PopUpHooks _popUps;
    bool _onlyGetBankInfo = false;
};

inline Singleton<HallEventMgr> theHallEventMgr;

}  // namespace qx
