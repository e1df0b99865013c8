#include "base/Event.h"

#include <algorithm>

namespace qx {

bool EventBus::has(const EventKey& event, const Owner* owner) const {
    const auto found = _listeners.find(&event);
    return found != _listeners.end() && std::ranges::any_of(found->second, [owner](const auto& listener) {
               return listener->owner == owner && listener->handler;
           });
}

void EventBus::off(const EventKey& event, const Owner* owner) {
    if (const auto found = _listeners.find(&event); found != _listeners.end())
        std::erase_if(found->second, [owner](const auto& listener) { return listener->owner == owner; });
}

void EventBus::off(const EventKey& event) { _listeners.erase(&event); }

void EventBus::off(const Owner* owner) {
    for (const auto& entry : _listeners) off(*entry.first, owner);
}

void EventBus::append(const EventKey& event, const Owner* owner, const detail::CallbackHandle& handler) {
    auto& listeners = _listeners[&event];
    std::erase_if(listeners, [](const auto& listener) { return !listener->handler; });
    listeners.push_back(std::make_shared<Listener>(Listener{owner, handler}));
}

std::vector<std::weak_ptr<EventBus::Listener>> EventBus::snapshot(const EventKey& event) const {
    std::vector<std::weak_ptr<Listener>> live;
    if (const auto found = _listeners.find(&event); found != _listeners.end())
        for (const auto& listener : found->second)
            if (listener->handler) live.push_back(listener);
    return live;
}

}  // namespace qx
