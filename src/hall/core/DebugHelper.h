// Writes game-tree nodes to the log, one line each.
#pragma once

#include <string_view>
#include <vector>

namespace qx {

class GameTreeNode;

namespace DebugHelper {

void printTreeNodeList(const std::vector<GameTreeNode*>& nodes, std::string_view label = {});
void printTreeNodeInfo(const GameTreeNode& node);

}  // namespace DebugHelper

}  // namespace qx
