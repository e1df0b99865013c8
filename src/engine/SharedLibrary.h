#pragma once

#include <string>

namespace qx {

// A shared library opened by name while the program runs, so that the libraries it brings along are loaded only when
// they are needed. Each function is looked up into a typed pointer; the library is complete when it opened and every
// function asked for was found. It is closed when this object goes, so one that must stay is made once and kept.
class SharedLibrary {
public:
    enum class Binding { now, lazy };

    explicit SharedLibrary(const char* file, Binding binding = Binding::now);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Sets `function` to the library's function `name`, or to null where it has none.
    template <class Function>
    void find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(symbol(name));
        if (!function) _complete = false;
    }

    bool opened() const { return _handle != nullptr; }
    bool complete() const { return _complete; }
    // Why the library did not open, or the first function that was not found.
    const std::string& error() const { return _error; }

private:
    void* symbol(const char* name);

    void* _handle;
    bool _complete;
    std::string _error;
};

}  // namespace qx
