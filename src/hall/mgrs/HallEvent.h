// An event of the lobby bus. Any owner hears one with listen(event, handler); theHallEventMgr->sendUiHandler sends it.
// A plug-in declares its own: inline constexpr HallEvent<> EVENT_SIGNED_IN{"signed_in"};
#pragma once

#include "base/Event.h"

namespace qx {

EventBus& hallEventBus();

template <class... Args>
struct HallEvent : Event<Args...> {
    using Event<Args...>::Event;
    static EventBus& bus() { return hallEventBus(); }
};

}  // namespace qx
