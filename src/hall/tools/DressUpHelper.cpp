/*
 * Looks items up in the configured dress-up table and requests the equipping of one that the user
 * holds while its slot is empty.
 */
#include "hall/tools/DressUpHelper.h"

#include "hall/config/ConfigMgr.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaSession.h"

namespace qx::DressUpHelper {

const DressUpEntry* getDressUpInfo(int itemId) {
    const auto& entries = theConfigMgr->getDressUpJson();
    const auto found = entries.find(itemId);
    return found == entries.end() ? nullptr : &found->second;
}

void checkItem(int itemId) {
    const ItemPrototype* prototype = theObjectMgr->FindItemPrototype(itemId);
    // An item with no positive equipSlotId has no slot to go into.
    if (!prototype || prototype->equipSlotId <= 0 || !isDressUpItem(itemId)) return;
    const EquipSlot* slot = theMyself->FindEquipSlot(prototype->equipSlotId);
    // A missing slot record counts as empty, so only an occupied slot stops the request.
    if (slot && slot->itemId > 0) return;
    const OwnedItem* item = theMyself->GetItemByID(itemId);
    if (item && item->isHeldAt(theClock->now())) thePlazaSession->SendEquipSlotEquip(prototype->equipSlotId, itemId);
}

}  // namespace qx::DressUpHelper
