/*
 * Turns one quest reward into the path of its picture: an item goes through its prototype, the
 * other listed types through a fixed table, and whatever neither covers gets the default image, so
 * the path is never empty.
 */
#include "hall/ui/task/QuestRewardImage.h"

#include "base/Text.h"
#include "engine/FileUtils.h"
#include "host/ObjectMgr.h"

namespace qx {

namespace {

constexpr const char* DEFAULT_IMAGE = "images/Package3/default.png";

struct FixedImage {
    GiveItemType type;
    const char* image;
};

constexpr FixedImage FIXED_IMAGES[] = {
    {GIVE_ITEM_TYPE_DIAMOND, "images/Task3/diamond.png"},
    {GIVE_ITEM_TYPE_WEALTH, "images/Task3/wealth.png"},
    {GIVE_ITEM_TYPE_AWDTICKET, "images/Task3/ticket.png"},
    {GIVE_ITEM_TYPE_ACTIVE_SCORE, "images/Task3/star_big.png"},
    {GIVE_ITEM_TYPE_LOTTERIES, "lottery/lucky_bag_img.png"},
    {GIVE_ITEM_TYPE_ARISTOCRAT_POINT, "images/Task3/aristocrat_point.png"},
};

// An unknown item and an absent picture both end at the default. An imageId of 7 gives
// items/img/007.png, while 1234 keeps its four digits.
std::string itemImage(int itemId) {
    const ItemPrototype* item = theObjectMgr->FindItemPrototype(itemId);
    if (!item) return DEFAULT_IMAGE;
    std::string image = format("items/img/{:03}.png", item->imageId);
    return theFileUtils->isFileExist(image) ? image : DEFAULT_IMAGE;
}

}  // namespace

std::string questRewardImage(const QuestRewardItem& reward) {
    if (reward.giftType == GIVE_ITEM_TYPE_ITEM) return itemImage(reward.giftId);
    for (const FixedImage& fixed : FIXED_IMAGES)
        if (fixed.type == reward.giftType) return fixed.image;
    return DEFAULT_IMAGE;
}

}  // namespace qx
