// The logged-in user's record.
#include "host/Myself.h"

#include "base/Lookup.h"

namespace qx {

const OwnedItem* Myself::GetItemByID(int itemId) const {
    const OwnedItem* item = findIn(_user.items, itemId);
    return item && item->isHeldAt(theClock->serverNow()) ? item : nullptr;
}

const EquipSlot* Myself::FindEquipSlot(int equipSlotId) const { return findIn(_user.equipSlots, equipSlotId); }

bool Myself::IsItemEquiped(int itemId, int equipSlotId) const {
    const EquipSlot* slot = FindEquipSlot(equipSlotId);
    return itemId > 0 && slot && slot->itemId == itemId;
}

const AristocratInfo* Myself::GetAristocratInfoById(int schemeId) const { return findIn(_user.aristocrat, schemeId); }

const UserGameInfo* Myself::FindUserGameInfo(int gameId) const { return findIn(_user.games, gameId); }

const UserGameStageInfo* Myself::FindUserGameStageInfo(int gameId) const { return findIn(_stages, gameId); }

const Contact* Myself::FindContact(UserId userId) const { return findIn(_user.contacts, userId); }

const GameBoxInfo* Myself::FindGameBoxInfo(int boxCode) const { return findIn(_gameBoxes, boxCode); }

QuestMap Myself::GetQuests() {
    QuestMap quests;
    for (auto& [questId, quest] : _user.quests) quests.emplace(questId, &quest);
    return quests;
}

PlazaQuest* Myself::findQuest(int questId) { return findIn(_user.quests, questId); }

}  // namespace qx
