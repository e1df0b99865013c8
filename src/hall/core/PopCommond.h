// The pop-up command rows: for the rules of config/popup.json that need more than a link, whether the rule applies in
// this login and whether its dialog is due now.
#pragma once

#include "hall/config/PopItem.h"

#include <functional>
#include <string_view>

namespace qx {

class Node;

namespace PopCommond {

struct Row {
    PopEvent event;
    bool (*checkActive)(const PopItem& item);
    // The dialog shown, or null when the row skips the rule.
    Node* (*popUp)(const PopItem& item);
};

const Row& findRow(PopEvent event);

// A rule without a row: its link, else its module. The dialog shown, or null.
Node* popUpBase(const PopItem& item);
// Makes the module's dialog and shows it; null when there is no such module.
Node* popUpWithSrc(std::string_view modulePath);
// Shows the dialog as one that opened by itself.
Node* popUpWithLayer(Node* dialog, int zOrder = 0);
// Runs the link and gives the dialog or scene that it opened, if any.
Node* runUrlForDialog(std::string_view url);
// The same for any action: the newest topmost child of the running scene, or the scene that replaces it.
Node* openedBy(const std::function<void()>& action);

}  // namespace PopCommond

}  // namespace qx
