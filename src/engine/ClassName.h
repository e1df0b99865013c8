// The short name of a node's class, as the log and the tools show it.
#pragma once

#include <string>

namespace qx {

class Node;

// "LoginScene" for a qx::LoginScene, "ListView" for a qx::ListView<Row>.
std::string className(const Node* node);

}  // namespace qx
