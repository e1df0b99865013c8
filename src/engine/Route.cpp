#include "engine/Route.h"

#include "base/Log.h"
#include "engine/Director.h"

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

Node* detail::showScreen(Node* screen, int zOrder) {
    if (!screen || !screen->isAlive()) return nullptr;
    if (auto* scene = dynamic_cast<Scene*>(screen)) {
        if (scene != theDirector->nextScene()) theDirector->replaceScene(scene);
    } else if (!screen->parent()) {
        theDirector->runningScene()->addChild(screen, zOrder != 0 ? zOrder : screen->zOrder());
    }
    return screen->isAlive() ? screen : nullptr;
}

}  // namespace qx
