// Dress-up items: head frames, card faces and table scenes.
#pragma once

namespace qx {

struct DressUpEntry;

namespace DressUpHelper {

const DressUpEntry* getDressUpInfo(int itemId);
inline bool isDressUpItem(int itemId) { return getDressUpInfo(itemId) != nullptr; }

// Equips a dress-up item that the user holds when its slot is empty.
void checkItem(int itemId);

}  // namespace DressUpHelper

}  // namespace qx
