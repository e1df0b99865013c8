/*
 * Demangles the node's runtime type name and trims it to the bare class.
 */
#include "engine/ClassName.h"

#include "engine/Node.h"

#include <cxxabi.h>

namespace qx {

std::string className(const Node* node) {
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, nullptr), std::free);
    std::string_view name = full ? full.get() : typeid(*node).name();
    // Cut before the colon search, which template arguments such as qx::Row would mislead.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace qx
