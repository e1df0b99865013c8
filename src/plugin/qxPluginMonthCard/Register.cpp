#include "engine/Route.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "plugin/qxPluginMonthCard/MonthCardBtnLayer.h"
#include "plugin/qxPluginMonthCard/MonthCardLayer.h"

namespace qx {

void registerMonthCard() {
    constexpr const char* PLUGIN = "MonthCard";
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "MonthCardBtnLayer"),
                                      [] { return static_cast<Node*>(create<MonthCardBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "MonthCardLayer"),
                                      [] { return static_cast<Node*>(create<MonthCardLayer>()); });
    ConfigMgr::addPluginFile("plugin/qxPluginMonthCard/res/plugin.json");
}

}  // namespace qx
