/*
 * Makes the VIP button and the VIP panel creatable by module name and hands the plugin's JSON file
 * to the configuration.
 */
#include "engine/Route.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "plugin/qxPluginAristocrat/AristocratBtnLayer.h"
#include "plugin/qxPluginAristocrat/AristocratLayer.h"

namespace qx {

void registerAristocrat() {
    constexpr const char* PLUGIN = "Aristocrat";
    // The cast gives the lambda the return type Node* in place of the concrete layer's pointer.
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "AristocratBtnLayer"),
                                      [] { return static_cast<Node*>(create<AristocratBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "AristocratLayer"),
                                      [] { return static_cast<Node*>(create<AristocratLayer>()); });
    ConfigMgr::addPluginFile("plugin/qxPluginAristocrat/res/plugin.json");
}

}  // namespace qx
