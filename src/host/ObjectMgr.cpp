#include "host/ObjectMgr.h"

#include "base/Lookup.h"
#include "base/Settings.h"

namespace qx {

namespace {

// Records are updated in place, because screens hold them by Weak handles; those that are gone are dropped.
template <class Record, class Keep>
void merge(std::map<int, Record>& held, std::map<int, Record>& arrived, Keep keep) {
    std::erase_if(held, [&](const auto& entry) { return !arrived.contains(entry.first); });
    for (auto& [id, record] : arrived) {
        Record& target = held[id];
        keep(target, record);
        target = std::move(record);  // an Owner's assignment keeps the target's identity
    }
}

}  // namespace

GameInfo* ObjectMgr::GetGame(int gameId) { return findIn(_catalog.games, gameId); }

RoomInfo* ObjectMgr::GetRoom(int roomId) { return findIn(_catalog.rooms, roomId); }

const CategoryInfo* ObjectMgr::GetCategory(int categoryId) const { return findIn(_catalog.categories, categoryId); }

const ItemPrototype* ObjectMgr::FindItemPrototype(int itemId) const { return findIn(_catalog.items, itemId); }

void ObjectMgr::load(Catalog catalog) {
    merge(_catalog.rooms, catalog.rooms, [](const RoomInfo& held, RoomInfo& arrived) {
        if (arrived.password.empty()) arrived.password = held.password;
    });
    merge(_catalog.games, catalog.games, [](const GameInfo&, GameInfo&) {});
    _catalog.categories = std::move(catalog.categories);
    _catalog.items = std::move(catalog.items);
    _catalog.tree = std::move(catalog.tree);

    _root = std::make_unique<GameTreeNode>(_catalog.tree);
    for (auto& [id, game] : _catalog.games) game.node = _root->find(GTI_GAME, id);
}

void ObjectMgr::updateRoom(const RoomInfo& room) {
    RoomInfo& held = _catalog.rooms[room.id];
    std::string password = held.password.empty() ? room.password : held.password;
    held = room;
    held.password = std::move(password);
}

RoomInfo* ScriptMgr::GetRoomInfoPtr(const GameTreeNode* node) const {
    if (!node) return nullptr;
    if (node->GetType() == GTI_ROOM) return theObjectMgr->GetRoom(node->GetData());
    if (node->GetType() != GTI_STATION || !node->HasOption(GT_NODE_OPT_FLAG_FAST_START)) return nullptr;
    for (const GameTreeNode* child : node->children())
        if (child->GetType() == GTI_ROOM) return theObjectMgr->GetRoom(child->GetData());
    return nullptr;
}

GameInfo* ScriptMgr::GetGameInfoPtr(const GameTreeNode* node) const {
    return node && node->GetType() == GTI_GAME ? theObjectMgr->GetGame(node->GetData()) : nullptr;
}

const CategoryInfo* ScriptMgr::GetCategoryInfoPtr(const GameTreeNode* node) const {
    return node && node->GetType() == GTI_CATEGORY ? theObjectMgr->GetCategory(node->GetData()) : nullptr;
}

std::string ScriptMgr::GetVersion() const { return theSettings->string("app.script_version"); }

}  // namespace qx
