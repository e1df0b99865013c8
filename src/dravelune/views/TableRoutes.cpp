/*
 * Replaces a named pop-up on the running GameScene. The open one is removed before make runs, so
 * it is gone even if make returns nothing or a dead layer.
 */
#include "dravelune/views/TableRoutes.h"

#include "dravelune/views/GameScene.h"
#include "engine/Director.h"

namespace qx::game {

Node* showOnTable(const char* layerName, int zOrder, const std::function<Node*()>& make) {
    auto* table = dynamic_cast<GameScene*>(theDirector->runningScene());
    if (!table) return nullptr;
    if (Node* open = table->childByName(layerName)) open->removeFromParent();
    Node* layer = make();
    if (!layer || !layer->isAlive()) return nullptr;
    layer->setName(layerName);
    table->addChild(layer, zOrder);
    return layer;
}

}  // namespace qx::game
