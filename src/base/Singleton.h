// A well-known name for an object that something else owns. The header of a class declares
// "inline Singleton<Foo> theFoo;" and its owner holds "Installed<Foo> foo{theFoo, constructorArguments...};".
#pragma once

#include <cassert>
#include <memory>
#include <utility>

namespace qx {

template <class T>
class Singleton {
public:
    T* get() const { return _instance; }
    T* operator->() const {
        assert(_instance && "the singleton is not installed");
        return _instance;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _instance != nullptr; }

private:
    template <class, class>
    friend class Installed;
    template <class>
    friend class Alias;
    T* _instance = nullptr;
};

// Gives an existing object a name for as long as the alias lives.
template <class T>
class Alias {
public:
    Alias(Singleton<T>& name, T& object) : _name(name) { name._instance = &object; }
    Alias(const Alias&) = delete;
    ~Alias() { _name._instance = nullptr; }

private:
    Singleton<T>& _name;
};

// Makes the object and names it. The name is valid from the end of the constructor to the end of the destructor.
// Made, a class derived from T, is what is made where the name stands for an interface.
template <class T, class Made = T>
class Installed {
public:
    template <class... Args>
    explicit Installed(Singleton<T>& name, Args&&... args)
        : _name(name), _object(std::make_unique<Made>(std::forward<Args>(args)...)) {
        assert(!name && "the singleton is installed twice");
        name._instance = _object.get();
    }
    Installed(const Installed&) = delete;
    ~Installed() {
        _object.reset();
        _name._instance = nullptr;
    }

    T* operator->() const { return _object.get(); }
    T& operator*() const { return *_object; }

private:
    Singleton<T>& _name;
    std::unique_ptr<T> _object;
};

}  // namespace qx
