// The state that screens, managers, plug-ins and the card game share, none of it stored. Each feature's state is a
// record of its own, declared beside the manager that owns it and kept here by perLogin/perUser/perRun, so that a
// new feature adds its record and touches nothing here. It also runs the lobby's tick, which drives theTimerCenter
// and what managers add, such as the payment results.
#pragma once

#include "base/Callback.h"
#include "base/Json.h"
#include "base/Owner.h"
#include "base/Singleton.h"
#include "hall/config/HallRecords.h"

#include <set>
#include <typeindex>

namespace qx {

class HallDataMgr : public Owner {
public:
    static constexpr double TICK_INTERVAL = 1.0 / 30;

    HallDataMgr();
    ~HallDataMgr();

    // Both run at every login, in this order.
    void clean();
    void relogin();

    // A feature's own record, made on first use: for the length of a login, until another user logs in, or for the
    // whole run. A feature declares its record beside its manager; ask again rather than keeping it.
    template <class T>
    T& perLogin() {
        return record<T>(_loginRecords);
    }
    template <class T>
    T& perUser() {
        return record<T>(_userRecords);
    }
    template <class T>
    T& perRun() {
        return record<T>(_runRecords);
    }

    // Runs first in clean(), for what a manager above must end before a login's state goes.
    void onClean(Callback<> handler) { _onClean.push_back(std::move(handler)); }
    // Runs at each tick, before the timers, in the order added. The tick comes on its beat while a timer runs or a
    // handler is busy; otherwise with the frames that other work brings, its dt the time since the last tick.
    void onTick(Callback<void(double dt)> handler, Callback<bool()> busy) {
        _onTick.push_back(std::move(handler));
        _busy.push_back(std::move(busy));
    }

    // Whether the user labels (kept per user, read by GameClientLibUtil::getUserLabels) are this user's.
    bool isUserLableCacheValidate();
    std::int64_t getRunningMs() const { return _runningMS; }

private:
    using Records = std::map<std::type_index, std::shared_ptr<void>>;

    template <class T>
    static T& record(Records& records) {
        auto& record = records[typeid(T)];
        if (!record) record = std::make_shared<T>();
        return *static_cast<T*>(record.get());
    }
    void tick(double dt);
    bool isBusy() const;
    // Asked by the loop before it waits: without work, the ticks stop until a frame comes for something else.
    bool asksForTicks();

    std::vector<Callback<>> _onClean;
    std::vector<Callback<void(double)>> _onTick;
    std::vector<Callback<bool()>> _busy;
    Records _loginRecords;
    Records _userRecords;
    Records _runRecords;
    std::optional<UserId> _uid;  // whose records _userRecords holds
    std::int64_t _runningMS = 0;
    bool _ticking = false;  // whether the ticks have kept their beat since the last one
};

inline Singleton<HallDataMgr> theHallDataMgr;

}  // namespace qx
