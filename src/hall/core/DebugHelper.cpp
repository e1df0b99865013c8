/*
 * Logs what a game-tree node stands for, found by asking the script manager for its game, category
 * and room record in turn. The list version frames the same output with a start and an end line.
 */
#include "hall/core/DebugHelper.h"

#include "base/Log.h"
#include "hall/core/QxClientLogic.h"
#include "host/ObjectMgr.h"

namespace qx::DebugHelper {

// The pointers are dereferenced unchecked, so the list must hold no null.
void printTreeNodeList(const std::vector<GameTreeNode*>& nodes, std::string_view label) {
    log::info("----start {} treeNodes:----", label);
    for (const GameTreeNode* node : nodes) printTreeNodeInfo(*node);
    log::info("----end {}----", label);
}

void printTreeNodeInfo(const GameTreeNode& node) {
    UrlParameters properties = QxClientLogic::treeNodeScheme(node.GetExtendProperties());
    // The station type is tested first, then the first record found decides. A node that matches
    // none of them logs nothing.
    if (node.GetType() == GTI_STATION) {
        log::info("station node");
    } else if (const GameInfo* game = theScriptMgr->GetGameInfoPtr(&node)) {
        log::info("GameId:{} property: {}", game->GetId(), properties["PlayMethod"]);
    } else if (const CategoryInfo* category = theScriptMgr->GetCategoryInfoPtr(&node)) {
        log::info("CategoryId:{} ({}) property: {}", category->GetID(), category->GetName(),
                  node.GetExtendProperties());
    } else if (const RoomInfo* room = theScriptMgr->GetRoomInfoPtr(&node)) {
        log::info("RoomId:{} Sort:{} Score: {} ~ {} property: {} {}", room->GetId(), node.GetSort(),
                  room->GetMinScore(), room->GetMaxScore(), properties["PlayMethod"], properties["RoomType"]);
    }
}

}  // namespace qx::DebugHelper
