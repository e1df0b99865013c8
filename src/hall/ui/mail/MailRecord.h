// One mail as the mail service lists it, decoded at the edge; the mail box and the mail detail share it.
#pragma once

#include "base/Clock.h"
#include "hall/common/Rewards.h"

#include <optional>
#include <string>
#include <vector>

namespace qx {

class Json;

struct MailGiftItem {
    int giveItemType = 0;
    int giveItemParam1 = 0;  // the item, for an item
    std::string giveItemName;
    std::int64_t giveItemCount = 0;
};

struct MailAttachmentRecord {
    static constexpr int ITEM = 1;
    static constexpr int PACKAGE = 2;

    int type = 0;
    bool acquired = false;
    int itemId = 0;  // of a single item
    std::int64_t itemCount = 0;
    std::vector<MailGiftItem> items;  // of a package
};

struct MailRecord {
    std::string mailId;  // a number or a text, as the service gives it
    int mailType = 0;
    std::string mailTitle;
    std::string mailBody;
    std::string createTime;  // wall-clock texts of the service's zone
    std::string expireTime;
    std::optional<bool> readed;
    std::optional<MailAttachmentRecord> attachment;

    static MailRecord fromJson(const Json& json);

    bool isRead() const { return readed.value_or(false); }
    // Read, with nothing left to receive.
    bool looksRead() const { return isRead() && (!attachment || attachment->acquired); }
};

// "%m/%d  %H:%M" of a service's time, in the device's time.
std::string mailTimeText(const std::string& serverTime);
// What the mail box says of the time left before the mail goes.
std::string mailLifeText(std::int64_t secondsLeft);
// The rewards of an attachment, one entry a thing, in order.
RewardList mailRewards(const MailAttachmentRecord& attachment);

}  // namespace qx
