/*
 * Wraps dlopen, dlsym and dlclose, and keeps the text of the first failure, since dlerror()
 * forgets it once read.
 */
#include "engine/SharedLibrary.h"

#include <dlfcn.h>

namespace qx {

namespace {

std::string lastError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}

}  // namespace

SharedLibrary::SharedLibrary(const char* file, Binding binding)
    : _handle(dlopen(file, (binding == Binding::now ? RTLD_NOW : RTLD_LAZY) | RTLD_LOCAL)), _complete(_handle) {
    if (!_handle) _error = lastError();
}

SharedLibrary::~SharedLibrary() {
    if (_handle) dlclose(_handle);
}

void* SharedLibrary::symbol(const char* name) {
    if (!_handle) return nullptr;
    // Drops any older message, so that lastError() tells of this lookup.
    dlerror();
    void* found = dlsym(_handle, name);
    if (!found && _error.empty()) _error = lastError();
    return found;
}

}  // namespace qx
