// Item kinds, the items that a user holds, and packages of things to give.
#pragma once

#include "base/Clock.h"
#include "host/Codes.h"

#include <string>
#include <vector>

namespace qx {

struct ItemPrototype {
    int itemId = 0;
    std::string name;
    std::string intro;
    int imageId = 0;
    int equipSlotId = 0;  // 0: cannot be worn
    bool onBag = true;
    std::string scheme;
    Money price = 0;  // in wealth; 0: not sold for it
    Money vcPrice = 0;
    int mallId = 0;
    int sort = 0;
    bool onsale = false;
    bool hotFlag = false;
    UnixTime duration = 0;  // above 0: each piece adds this much time instead of being counted
};

struct OwnedItem {
    int itemId = 0;
    int count = 0;             // 0 for an item that only runs for a time
    UnixTime timeExpired = 0;  // 0: never

    bool isHeldAt(UnixTime now) const { return timeExpired == 0 ? count > 0 : timeExpired > now; }
    bool operator==(const OwnedItem&) const = default;
};

struct EquipSlot {
    int equipSlotId = 0;
    int itemId = 0;
};

// With param2 above 0, param1 is the id of the thing and param2 its count; otherwise param1 is the amount.
struct GiveItem {
    GiveItemType giveItemType = GIVE_ITEM_TYPE_WEALTH;
    Money param1 = 0;
    Money param2 = 0;
    std::string name;
};

struct GivePackage {
    std::vector<GiveItem> giveItems;
};

}  // namespace qx
