// The names under which plug-ins register their modules with theModules.
#pragma once

#include <string>
#include <string_view>

namespace qx {

class Node;

// "RealNameTask" and "RealNameTaskLayer" give "plugin.qxPluginRealNameTask.src.RealNameTaskLayer".
std::string pluginModuleName(std::string_view pluginName, std::string_view moduleName);

// Makes the screen that the plug-in has registered as a Route<> of that name. Null, with a warning, without one.
Node* requirePlugin(std::string_view pluginName, std::string_view moduleName);

}  // namespace qx
