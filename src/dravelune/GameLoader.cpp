/*
 * Loads in two layers: createNode turns down an absent, empty or unknown path before loading, and
 * createAni starts the animation on what createNode returns.
 */
#include "dravelune/GameLoader.h"

#include "base/Log.h"

namespace qx::game {

Layout* createNode(std::optional<std::string_view> path) {
    if (!path || path->empty()) {
        log::warn("qx.createNode failed path:{}", path.value_or(""));
        return nullptr;
    }
    if (!layoutExists(*path)) {
        log::warn("qx.createNode failed! the path:{}", *path);
        return nullptr;
    }
    Layout* node = loadLayout(*path);
    log::debug("qx.createNode success! the path:{} node addr:{}", *path, static_cast<const void*>(node));
    return node;
}

Layout* createAni(std::optional<std::string_view> path) {
    Layout* node = createNode(path);
    // A bad path is logged twice, by createNode and again here.
    if (!node || !node->hasAnimation()) {
        log::warn("qx.createAni failed! the Path:{}", path.value_or(""));
        return nullptr;
    }
    node->play();
    return node;
}

}  // namespace qx::game
