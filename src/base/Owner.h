// Who a callback belongs to. Whatever is registered in an owner's name is dropped once the owner is gone,
// and a Weak handle to it reads as null.
#pragma once

#include <cassert>
#include <memory>
#include <utility>

namespace qx {

// Tells whether an owner still exists.
using Lifeline = std::weak_ptr<const void>;

class Owner {
public:
    Owner();
    // A copy is a new owner: callbacks and handles stay with the original.
    Owner(const Owner&) : Owner() {}
    Owner& operator=(const Owner&) { return *this; }

    Lifeline lifeline() const { return _life; }
    bool isAlive() const { return _life != nullptr; }

    // Drops every callback and handle given out so far. Suits an Owner member that stands for one attempt.
    void renew();

    // For events that know their bus through a static bus().
    template <class E, class F>
    void listen(const E& event, F&& handler) {
        E::bus().on(event, this, std::forward<F>(handler));
    }
    template <class E>
    void unlisten(const E& event) {
        E::bus().off(event, this);
    }

protected:
    // For objects that end before they are destroyed.
    void expire() { _life.reset(); }

private:
    std::shared_ptr<const void> _life;
};

// A pointer to an Owner that becomes null when it is gone. T may be incomplete where the handle is only held.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : _target(target), _life(target ? target->lifeline() : Lifeline{}) {}

    T* get() const { return _life.expired() ? nullptr : _target; }
    operator T*() const { return get(); }
    T* operator->() const {
        assert(get());
        return get();
    }
    void reset() { *this = nullptr; }

private:
    T* _target = nullptr;
    Lifeline _life;
};

}  // namespace qx
