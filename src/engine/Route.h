// How one feature opens another's screen without including it, and how data files name modules.
//     inline constexpr Route<ShopTab> ROUTE_SHOP{"RechargeLayer"};      // declared where callers can see it
//     ROUTE_SHOP.fill<RechargeLayer>();                                 // in the feature's register function
//     ROUTE_SHOP.open(ShopTab::Wealth);                                 // null, with a warning, while unfilled
#pragma once

#include "base/Singleton.h"
#include "engine/Node.h"

#include <functional>
#include <map>
#include <set>
#include <typeinfo>

namespace qx {

namespace detail {
// A factory that answers a node makes a screen; the registry notes each one made.
template <class Factory>
struct ScreenFactory : std::false_type {};
template <class... Args>
struct ScreenFactory<std::function<Node*(Args...)>> : std::true_type {};
}  // namespace detail

// Factories by name. A factory's type is a std::function alias that both sides know.
class ModuleRegistry {
public:
    template <class Factory>
    void add(std::string_view name, std::type_identity_t<Factory> factory) {
        constexpr bool screen = detail::ScreenFactory<Factory>::value;
        if constexpr (screen) factory = noting(std::string(name), std::move(factory));
        store(name, typeid(Factory), std::make_shared<Factory>(std::move(factory)), screen);
    }
    // Null when there is no module of that name and kind.
    template <class Factory>
    const Factory* find(std::string_view name) const {
        return static_cast<const Factory*>(lookUp(name, typeid(Factory)));
    }
    bool exists(std::string_view name) const { return _entries.contains(name); }
    void clear() {
        _entries.clear();
        _made.clear();
    }

    // The names of the modules that make screens, and of those that have made one since the start: what the screen
    // test and the gallery compare.
    std::set<std::string, std::less<>> screens() const;
    const std::set<std::string, std::less<>>& made() const { return _made; }

private:
    struct Entry {
        const std::type_info* kind;
        std::shared_ptr<void> factory;
        bool screen;
    };

    template <class... Args>
    std::function<Node*(Args...)> noting(std::string name, std::function<Node*(Args...)> make) {
        return [this, name = std::move(name), make = std::move(make)](Args... args) {
            _made.insert(name);
            return make(std::forward<Args>(args)...);
        };
    }
    void store(std::string_view name, const std::type_info& kind, std::shared_ptr<void> factory, bool screen);
    const void* lookUp(std::string_view name, const std::type_info& kind) const;

    std::multimap<std::string, Entry, std::less<>> _entries;
    std::set<std::string, std::less<>> _made;
};

inline Singleton<ModuleRegistry> theModules;

namespace detail {
Node* reportUnfilled(const char* route);
// Null for a screen that closed itself while it was created.
Node* showScreen(Node* screen, int zOrder);
}  // namespace detail

template <class... Args>
struct Route {
    using Factory = std::function<Node*(Args...)>;

    // The factory makes the screen; it may also place it, or answer null.
    void fill(Factory factory) const { theModules->add<Factory>(name, std::move(factory)); }
    template <class Screen>
    void fill() const {
        fill([](Args... args) -> Node* { return qx::create<Screen>(std::forward<Args>(args)...); });
    }
    bool isFilled() const { return theModules->find<Factory>(name) != nullptr; }

    // Makes the screen for the caller to place.
    Node* create(Args... args) const {
        const Factory* factory = theModules->find<Factory>(name);
        return factory ? (*factory)(std::forward<Args>(args)...) : detail::reportUnfilled(name);
    }
    // Makes the screen and shows it: a scene replaces the running one, anything else is added to it.
    Node* open(Args... args) const { return detail::showScreen(create(std::forward<Args>(args)...), zOrder); }

    const char* name;
    int zOrder = 0;
};

}  // namespace qx
