// What the lobby server has told of its world: the game tree, games, rooms, item kinds and system messages.
#pragma once

#include "base/Singleton.h"
#include "host/GameTree.h"
#include "host/Items.h"
#include "host/TimeRange.h"

#include <map>

namespace qx {

struct PlazaSysMsg {
    std::string content;
    int repeatTimes = 1;
    TimeRange validTimeRange;
};

struct Catalog {
    TreeNodeData tree;
    std::map<int, CategoryInfo> categories;
    std::map<int, GameInfo> games;
    std::map<int, RoomInfo> rooms;
    std::map<int, ItemPrototype> items;
};

// Lookups give null for an unknown id.
class ObjectMgr {
public:
    // Null before the first login.
    GameTreeNode* GetGameTreeRoot() const { return _root.get(); }
    GameInfo* GetGame(int gameId);
    RoomInfo* GetRoom(int roomId);
    const CategoryInfo* GetCategory(int categoryId) const;
    const ItemPrototype* FindItemPrototype(int itemId) const;
    const std::map<int, ItemPrototype>& GetItemPrototypeMap() const { return _catalog.items; }
    const std::vector<PlazaSysMsg>& GetPlazaSysMsgs() const { return _sysMsgs; }

    void load(Catalog catalog);
    // Keeps the record's identity, and the password typed for it.
    void updateRoom(const RoomInfo& room);
    void setPlazaSysMsgs(std::vector<PlazaSysMsg> messages) { _sysMsgs = std::move(messages); }

private:
    Catalog _catalog;
    std::unique_ptr<GameTreeNode> _root;
    std::vector<PlazaSysMsg> _sysMsgs;
};

inline Singleton<ObjectMgr> theObjectMgr;

// The record behind a tree node; null for no node or one of another type.
class ScriptMgr {
public:
    // A fast-start station stands for its first room.
    RoomInfo* GetRoomInfoPtr(const GameTreeNode* node) const;
    GameInfo* GetGameInfoPtr(const GameTreeNode* node) const;
    const CategoryInfo* GetCategoryInfoPtr(const GameTreeNode* node) const;
    std::string GetVersion() const;
};

inline Singleton<ScriptMgr> theScriptMgr;

}  // namespace qx
