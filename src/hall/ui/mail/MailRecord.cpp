/*
 * Decodes one mail of the service's JSON into a MailRecord and turns its parts into what the mail
 * screens show: times, time left and reward entries. fromJson is the way in, and the other
 * functions work on the decoded values without touching JSON. They keep no state, so they can be
 * called in any order.
 */
#include "hall/ui/mail/MailRecord.h"

#include "base/Json.h"
#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/HallConstants.h"
#include "hall/config/Helpers.h"

#include <cmath>

namespace qx {

namespace {

// Counts a started unit in full: 3601 seconds in hours give (3601 + 3599) / 3600 = 2, and 3600
// seconds give 1.
std::int64_t roundedUp(std::int64_t seconds, std::int64_t unit) { return (seconds + unit - 1) / unit; }

MailAttachmentRecord attachmentOf(const Json& json) {
    MailAttachmentRecord attachment{.type = json["type"].asInt(), .acquired = json["acquired"].asBool()};
    attachment.itemId = json["item_present"]["item_id"].asInt();
    attachment.itemCount = json["item_present"]["item_count"].asInt64();
    attachment.items = json["giftpkg"]["items"].map([](const Json& item) {
        return MailGiftItem{item["give_item_type"].asInt(), item["give_item_param1"].asInt(),
                            item["give_item_name"].asString(), item["give_item_count"].asInt64()};
    });
    return attachment;
}

}  // namespace

MailRecord MailRecord::fromJson(const Json& json) {
    MailRecord mail{.mailId = json["mail_id"].asString(),
                    .mailType = json["mail_type"].asInt(),
                    .mailTitle = json["mail_title"].asString(),
                    .mailBody = json["mail_body"].asString(),
                    .createTime = json["create_time"].asString(),
                    .expireTime = json["expire_time"].asString(),
                    .readed = json["readed"].toBool()};
    // An attachment that is null or otherwise not an object leaves the optional empty, which
    // looksRead takes as nothing left to receive.
    if (json["attachment"].isObject()) mail.attachment = attachmentOf(json["attachment"]);
    return mail;
}

std::string mailTimeText(const std::string& serverTime) {
    return formatTime(formatTimeString2Stamp(serverTime, HallConstants::TIMEZONE_MAPI), "%m/%d  %H:%M");
}

std::string mailLifeText(std::int64_t secondsLeft) {
    // Exactly one day still counts in hours, so the day text starts at 2: 86401 seconds round up
    // to 2 days, while 86400 seconds read as 24 hours and a single second as 1 hour.
    if (secondsLeft > SECONDS_PER_DAY)
        return text::replaceAll(ClientString::STRING_MAIL_DEL_TIME1, "$d$",
                                std::to_string(roundedUp(secondsLeft, SECONDS_PER_DAY)));
    return text::replaceAll(ClientString::STRING_MAIL_DEL_TIME2, "$h$",
                            std::to_string(roundedUp(secondsLeft, SECONDS_PER_HOUR)));
}

RewardList mailRewards(const MailAttachmentRecord& attachment) {
    RewardList rewards;
    if (attachment.type == MailAttachmentRecord::ITEM) {
        const RewardIcon icon = GameClientLibUtil::getRewardIconPathAndName(GIVE_ITEM_TYPE_ITEM, attachment.itemId);
        GameClientLibUtil::rewardConfig(rewards, attachment.itemCount, icon.img, icon.name);
    } else if (attachment.type == MailAttachmentRecord::PACKAGE) {
        for (const MailGiftItem& item : attachment.items) {
            const RewardIcon icon =
                GameClientLibUtil::getRewardIconPathAndName(item.giveItemType, item.giveItemParam1, item.giveItemName);
            GameClientLibUtil::rewardConfig(rewards, item.giveItemCount, icon.img, icon.name);
        }
    }
    return rewards;
}

}  // namespace qx
