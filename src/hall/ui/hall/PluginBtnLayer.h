// What a plug-in's button module offers its hosts: a node made without arguments that says, right after it is made,
// whether it wants to be placed. Hosts may make one and drop it unplaced, so a module listens only while it is entered.
#pragma once

#include "engine/Node.h"

#include <string_view>

namespace qx {

class PluginBtnLayer {
public:
    virtual ~PluginBtnLayer() = default;

    virtual bool isShowBtn() = 0;
    // Asked by the bottom bar's overflow strip only, after isShowBtn.
    virtual bool isValidate() { return true; }
};

// The button of the named plug-in: its "Ex" variant first, then the plain one; null when neither is registered.
// Orphans are freed at the end of the frame, so a caller may drop it.
Node* createPluginButton(std::string_view pluginName);
// The same node's contract; null for a node that does not keep it.
PluginBtnLayer* pluginContract(Node* button);
// Made and asked: the button when it wants to be placed in that scene, else null.
Node* createShownPluginButton(std::string_view pluginName, int entryScene, int hostScene);

}  // namespace qx
