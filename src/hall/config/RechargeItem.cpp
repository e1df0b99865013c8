/*
 * Decodes recharge packages, extra rewards and first-purchase style gifts from JSON, and works out
 * amounts and bonus percentages from them. Optional numbers stay empty when absent, so that a
 * later step can fall back to the price. Channel lists are decoded with the package but tested
 * separately against the app's channel.
 */
#include "hall/config/RechargeItem.h"

#include "base/Json.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>

namespace qx {

namespace {

PackageContent decodeContent(const Json& json) {
    return {.count = json["count"].asInt64(),
            .image = json["image"].asString(json["img"].asString()),
            .name = json["name"].asString(),
            .itemId = json["itemId"].toInt()};
}

MallBonusEntry::Gift decodeGift(const Json& json) {
    const int type = json["give_item_type"].asInt();
    // The meaning of the first parameter depends on the second. With 30 and 2 the gift is 2 of
    // item 30; with 500 and 0 it is a count of 500 without an item id.
    if (const auto count = json["give_item_param2"].asInt64(); count > 0) {
        return {type, count, json["give_item_param1"].toInt()};
    }
    return {type, json["give_item_param1"].asInt64(), {}};
}

// Rounding matters because decimal prices are inexact as doubles: 0.29 * 100 comes out just below
// 29, and a plain cast would give 28.
int yuanToVc(double yuan) { return static_cast<int>(std::lround(yuan * VC_PER_YUAN)); }

}  // namespace

ChannelList ChannelList::fromJson(const Json& json) {
    // Whether a list was given at all is kept apart from its names, so an empty list can be told
    // from an absent one.
    return {.isGiven = !json.isNull(), .isAll = json.asString() == "all", .names = json.map([](const Json& name) {
                return name.asString();
            })};
}

bool ChannelList::matches(std::string_view appChannel) const {
    // A name matches when it is part of the app's channel, case included. With neither "all" nor
    // any names nothing matches, and isGiven is not consulted here.
    return isAll || std::ranges::any_of(names, [&](const auto& name) { return text::contains(appChannel, name); });
}

RechargeItem RechargeItem::fromJson(const Json& json) {
    // The mall id takes precedence over the plain id. The initialisers must stay in the order in
    // which the struct declares its members, as C++ requires.
    return {.id = json["mallId"].asInt(json["id"].asInt()),
            .name = json["name"].asString(),
            .price = json["price"].asDouble(),
            .image = json["image"].asString(),
            .vc = json["vc"].toInt(),
            .vcCount = json["vcCount"].toInt(),
            .extraCount2 = json["extraCount2"].asInt(),
            .channels = ChannelList::fromJson(json["channels"]),
            .hot = json["hot"].asBool(),
            .inapp_spm = json["inapp_spm"].asString(DEFAULT_INAPP_SPM),
            .original_price = json["original_price"].toDouble(),
            .discount = json["discount"].toDouble(),
            .sortId = json["sortId"].asInt(),
            .img = json["img"].asString(),
            .title_type = json["title_type"].asInt(1),
            .item = json["item"].map(decodeContent),
            .recommend = json["recommend"].asBool(true),
            .newRechargeId = json["newRechargeId"].toInt(),
            .title_img = json["title_img"].asString(),
            .reward = json["reward"].map(decodeContent),
            .bntIcon = json["bntIcon"].asString()};
}

// A given count is used even when it is 0; only an absent one is worked out from the price.
int RechargeItem::vcAmount() const { return vcCount.value_or(yuanToVc(price)); }

int RechargeItem::vcCost() const { return vc.value_or(yuanToVc(price)); }

RechargeList sortedByPrice(RechargeList packages) {
    // The stable sort keeps packages of equal price in the order they came in.
    std::ranges::stable_sort(packages, {}, &RechargeItem::price);
    return packages;
}

PayGiveExEntry PayGiveExEntry::fromJson(const Json& json) {
    return {json["relativeId"].asInt(), json["newId"].asInt(), json["exRewards"].map(decodeContent)};
}

MallBonusEntry MallBonusEntry::fromMallItem(const Json& mallItem) {
    return {mallItem["givepkg_info_vo"]["givepkg_items"].map(decodeGift), mallItem["discountable_times"].asInt()};
}

std::optional<double> MallBonusEntry::percentOf(const RechargeItem& package, int giveItemType) const {
    const auto gift = std::ranges::find(givepkg, giveItemType, &Gift::type);
    // No purchases left, no gift of this type or a base score of 0 or less gives nothing; the last
    // test also keeps the division from a zero divisor.
    if (leftTimes <= 0 || gift == givepkg.end() || package.baseScore() <= 0) return {};
    // A gift of 500 on a base score of 2000 is 25 percent. The first gift of the type is the one
    // that counts.
    return 100.0 * static_cast<double>(gift->count) / static_cast<double>(package.baseScore());
}

}  // namespace qx
