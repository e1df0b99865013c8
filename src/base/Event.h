// Typed events and the bus that carries them: inline constexpr Event<bool, const Answer&> EVENT_DONE{17};
// An event is its constant, not its number, so two constants with one number never reach each other's handlers.
#pragma once

#include "base/Callback.h"

#include <unordered_map>
#include <vector>

namespace qx {

struct EventKey {
    constexpr EventKey() = default;
    constexpr EventKey(int number) : id(number) {}
    constexpr EventKey(const char* text) : name(text) {}
    EventKey(const EventKey&) = delete;
    EventKey& operator=(const EventKey&) = delete;

    int id = 0;
    const char* name = "";
};

template <class... Args>
struct Event : EventKey {
    using EventKey::EventKey;
};

class EventBus {
public:
    // One handler per owner and event: a repeat is ignored.
    template <class... Args, class F>
    void on(const Event<Args...>& event, const Owner* owner, F handler) {
        if (!has(event, owner)) add(event, owner, std::move(handler));
    }

    // Adds a handler even if the owner has one already.
    template <class... Args, class F>
    void add(const Event<Args...>& event, const Owner* owner, F handler) {
        append(event, owner, Callback<void(Args...)>(owner, std::move(handler)));
    }

    // Calls the handlers in the order of registration and tells whether there were any. Handlers added meanwhile
    // wait for the next event; those removed meanwhile are skipped. A handler may destroy the bus.
    template <class... Args>
    bool send(const Event<Args...>& event, std::type_identity_t<Args>... args) {
        const auto slots = snapshot(event);
        for (const auto& slot : slots)
            if (const auto listener = slot.lock()) Callback<void(Args...)>(listener->handler)(args...);
        return !slots.empty();
    }

    bool has(const EventKey& event, const Owner* owner) const;

    void off(const EventKey& event, const Owner* owner);
    void off(const EventKey& event);
    void off(const Owner* owner);
    void clear() { _listeners.clear(); }

private:
    struct Listener {
        const Owner* owner;
        detail::CallbackHandle handler;
    };

    void append(const EventKey& event, const Owner* owner, const detail::CallbackHandle& handler);
    std::vector<std::weak_ptr<Listener>> snapshot(const EventKey& event) const;

    std::unordered_map<const EventKey*, std::vector<std::shared_ptr<Listener>>> _listeners;
};

}  // namespace qx
