// A host object that raises typed events. Its constants live in its nested EventType.
#pragma once

#include "base/Event.h"

namespace qx {

class EventSource : public Owner {
public:
    // An owner may have several handlers for one event.
    template <class... Args, class F>
    void RegisterScriptHandler(const Event<Args...>& event, const Owner* owner, F handler) {
        _events.add(event, owner, std::move(handler));
    }
    void UnregisterScriptHandler(const EventKey& event, const Owner* owner) { _events.off(event, owner); }
    void UnregisterScriptHandler(const Owner* owner) { _events.off(owner); }

    // Calls the handlers at once; false when there is none.
    template <class... Args>
    bool raise(const Event<Args...>& event, std::type_identity_t<Args>... args) {
        return _events.send(event, args...);
    }

private:
    EventBus _events;
};

}  // namespace qx
