// Decides whether a node of the game tree is hidden: by its black-channel text until the user's labels have
// arrived, and by its hide rule, if it has one, from then on.
#pragma once

#include <string_view>

namespace qx {

class GameTreeNode;

namespace GameTreeHideHelper {

// ignoreHide shows every game; it has no effect on other nodes.
bool isGameTreeNodeHide(std::string_view blackChannel, std::string_view appChannel, const GameTreeNode* node,
                        bool ignoreHide);

}  // namespace GameTreeHideHelper

}  // namespace qx
