// A function with an owner, written {this, [this](bool ok) { ... }}. Calling it after the owner is gone, or when
// it is empty, does nothing. The function may take only the first of the arguments, or none.
#pragma once

#include "base/Owner.h"

#include <tuple>
#include <type_traits>

namespace qx {

namespace detail {

template <class F, class Tuple, std::size_t... I>
decltype(auto) callWithFirst(F& function, Tuple& args, std::index_sequence<I...>) {
    if constexpr (std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>) {
        return function(std::forward<std::tuple_element_t<I, Tuple>>(std::get<I>(args))...);
    } else {
        static_assert(sizeof...(I) > 0, "the handler's parameters do not match the arguments that it is given");
        if constexpr (sizeof...(I) > 0)
            return callWithFirst(function, args, std::make_index_sequence<sizeof...(I) - 1>{});
    }
}

template <class F, class... Args>
decltype(auto) callWithPrefix(F& function, Args&&... args) {
    if constexpr (requires { function(std::forward<Args>(args)...); }) {
        return function(std::forward<Args>(args)...);
    } else if constexpr (requires { function(); }) {
        return function();
    } else {
        std::tuple<Args&&...> all{std::forward<Args>(args)...};
        return callWithFirst(function, all, std::index_sequence_for<Args...>{});
    }
}

struct CallbackBody {
    virtual ~CallbackBody() = default;
};

// The part of a callback that does not depend on its signature.
class CallbackHandle {
public:
    CallbackHandle() = default;
    CallbackHandle(const Owner* owner, CallbackBody* body);

    // Whether a call would reach a function.
    explicit operator bool() const { return !_life.expired(); }

protected:
    Lifeline _life;
    std::shared_ptr<CallbackBody> _body;
};

}  // namespace detail

template <class Signature = void()>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> : public detail::CallbackHandle {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
    Callback(const Owner* owner, F function) : CallbackHandle(owner, new Holder<F>(std::move(function))) {}

    R operator()(Args... args) const {
        if (!*this) return R();
        const auto body = _body;  // the function may replace or destroy this callback
        return static_cast<Body&>(*body).call(std::forward<Args>(args)...);
    }

private:
    friend class EventBus;
    explicit Callback(const CallbackHandle& handle) : CallbackHandle(handle) {}

    struct Body : detail::CallbackBody {
        virtual R call(Args... args) = 0;
    };
    template <class F>
    struct Holder final : Body {
        explicit Holder(F&& held) : function(std::move(held)) {}
        R call(Args... args) override {
            return static_cast<R>(detail::callWithPrefix(function, std::forward<Args>(args)...));
        }
        F function;
    };
};

}  // namespace qx
