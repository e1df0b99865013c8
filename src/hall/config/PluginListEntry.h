// One button of the plug-in lists (plugin/pluginlist.json).
#pragma once

#include <string>

namespace qx {

enum PluginType { PLUGIN_TYPE_TOP, PLUGIN_TYPE_BOTTOM, PLUGIN_TYPE_LEFT, PLUGIN_TYPE_RIGHT };

struct PluginListEntry {
    static constexpr int EVERY_SCENE = 2;

    std::string pluginName;
    int pluginPositionId = 0;
    int pluginScene = 0;
    bool store = false;                       // may be shown while the build is under app-store review
    bool onlyGame = false;                    // also shown on the room page in single-game mode
    PluginType pluginType = PLUGIN_TYPE_TOP;  // the list that it came from
};

}  // namespace qx
