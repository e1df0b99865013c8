// How the lobby listens to the host. Each topic has a file of handlers and one function that registers them, and
// HostRelays registers them all in its own name.
#pragma once

#include "hall/mgrs/HallEventMgr.h"

namespace qx {

// Registers with one host object in one owner's name.
template <class Source>
class HostRelay {
public:
    HostRelay(Source& source, const Owner* listener) : _source(source), _listener(listener) {}

    template <class... Args, class F>
    void on(const Event<Args...>& event, F handler) const {
        _source.RegisterScriptHandler(event, _listener, std::move(handler));
    }
    // Passes on as many of the host's arguments as the lobby event carries.
    template <class... Args, class... Passed>
    void relay(const Event<Args...>& event, const HallEvent<Passed...>& lobbyEvent) const {
        on(event, [&lobbyEvent](Passed... args) { theHallEventMgr->sendUiHandler(lobbyEvent, args...); });
    }

private:
    Source& _source;
    const Owner* _listener;
};

// The one listener of the host, for the whole run; it stops listening when the app is closing.
class HostRelays : public Owner {
public:
    HostRelays();

private:
    void onClose();

    Owner _listener;  // owns every registration with the host
};

inline Singleton<HostRelays> theHostRelays;

void registLoginHandlers(const Owner* listener);
void registUserHandlers(const Owner* listener);
void registSceneHandlers(const Owner* listener);
void registRoomHandlers(const Owner* listener);
void registMessageHandlers(const Owner* listener);
void registQuestHandlers(const Owner* listener);
void registContactHandlers(const Owner* listener);
void registTeamHandlers(const Owner* listener);

}  // namespace qx
