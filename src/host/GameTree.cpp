/*
 * Turns the nested data of a tree into linked nodes, which own their children and point back to
 * their parent, and searches them.
 */
#include "host/GameTree.h"

namespace qx {

GameTreeNode::GameTreeNode(TreeNodeData data, GameTreeNode* parent) : _data(std::move(data)), _parent(parent) {
    // Each child is allocated on its own, so the parent pointers that its children hold stay valid
    // while this vector grows.
    for (TreeNodeData& child : _data.children)
        _children.push_back(std::make_unique<GameTreeNode>(std::move(child), this));
    // The elements were moved from and are only husks by now; the nodes carry the tree.
    _data.children.clear();
}

GameTreeNode* GameTreeNode::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)].get();
}

std::vector<GameTreeNode*> GameTreeNode::children() const {
    std::vector<GameTreeNode*> nodes;
    nodes.reserve(_children.size());
    for (const auto& child : _children) nodes.push_back(child.get());
    return nodes;
}

GameTreeNode* GameTreeNode::find(GTIType type, int data) {
    if (GetType() == type && GetData() == data) return this;
    for (const auto& child : _children)
        if (GameTreeNode* found = child->find(type, data)) return found;
    return nullptr;
}

}  // namespace qx
