#include "engine/Route.h"

#include "base/Log.h"
#include "engine/Director.h"

#include <algorithm>

namespace qx {

void ModuleRegistry::store(std::string_view name, const std::type_info& kind, std::shared_ptr<void> factory,
                           bool screen) {
    for (auto [entry, end] = _entries.equal_range(name); entry != end; ++entry) {
        if (*entry->second.kind != kind) continue;
        entry->second.factory = std::move(factory);
        return;
    }
    _entries.emplace(name, Entry{&kind, std::move(factory), screen});
}

std::set<std::string, std::less<>> ModuleRegistry::screens() const {
    std::set<std::string, std::less<>> names;
    for (const auto& [name, entry] : _entries)
        if (entry.screen) names.insert(name);
    return names;
}

const void* ModuleRegistry::lookUp(std::string_view name, const std::type_info& kind) const {
    for (auto [entry, end] = _entries.equal_range(name); entry != end; ++entry)
        if (*entry->second.kind == kind) return entry->second.factory.get();
    return nullptr;
}

Node* detail::reportUnfilled(const char* route) {
    log::warn("No screen is registered for {}", route);
    return nullptr;
}

namespace {

// Screens stand below this order; the busy overlay and the message boxes above it stay over whatever opens.
constexpr int SCREENS_BELOW = 1000;

// A screen opened from a dialog goes over it, or the dialog would take the taps meant for what it opened: the order
// of the topmost shown screen that takes touches, when that is above the wanted one.
int orderOver(const Scene& scene, int wanted) {
    int order = wanted;
    for (const Node* layer : scene.children())
        if (layer->isShown() && layer->isTouchEnabled() && layer->zOrder() < SCREENS_BELOW)
            order = std::max(order, layer->zOrder());
    return order;
}

}  // namespace

Node* detail::showScreen(Node* screen, int zOrder) {
    if (!screen || !screen->isAlive()) return nullptr;
    if (auto* scene = dynamic_cast<Scene*>(screen)) {
        if (scene != theDirector->nextScene()) theDirector->replaceScene(scene);
    } else if (!screen->parent()) {
        Scene* scene = theDirector->runningScene();
        const int wanted = zOrder != 0 ? zOrder : screen->zOrder();
        scene->addChild(screen, wanted < SCREENS_BELOW ? orderOver(*scene, wanted) : wanted);
    }
    return screen->isAlive() ? screen : nullptr;
}

}  // namespace qx
