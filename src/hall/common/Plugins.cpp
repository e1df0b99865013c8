/*
 * Creates plug-in screens by a name built from two parts.
 */
#include "hall/common/Plugins.h"

#include "base/Text.h"
#include "engine/Route.h"

namespace qx {

std::string pluginModuleName(std::string_view pluginName, std::string_view moduleName) {
    return format("plugin.qxPlugin{}.src.{}", pluginName, moduleName);
}

Node* requirePlugin(std::string_view pluginName, std::string_view moduleName) {
    // Kept in a local because the route is given only a pointer to the characters, which must
    // outlive create().
    const std::string name = pluginModuleName(pluginName, moduleName);
    return Route<>{name.c_str()}.create();
}

}  // namespace qx
