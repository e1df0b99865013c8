/*
 * Reads a JSON gift table into a map and answers name and icon lookups from it. initModule clears
 * the map and fills it through loadCongfig, where GiftIcon and CountRange turn each icon entry
 * into a plain path or a list of count ranges. A lookup finds its entry by type and id, and
 * imageOf then picks the icon for the count. A gift that the table lacks still gets a fallback
 * name and the default image.
 */
#include "plugin/signin/SignInGiftModule.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"

namespace qx {

namespace {

constexpr std::string_view MINUS_INFINITY = "-∞";
constexpr std::string_view PLUS_INFINITY = "+∞";

}  // namespace

std::optional<CountRange> CountRange::parse(std::string_view text) {
    const std::size_t comma = text.find(',');
    // A comma at either end is refused too, so each half holds at least its bracket and front,
    // back and substr stay within the text.
    if (comma == std::string_view::npos || comma == 0 || comma + 1 >= text.size()) return std::nullopt;
    const std::string_view left = text.substr(0, comma);
    const std::string_view right = text.substr(comma + 1);
    CountRange range;
    range.LeftIntervalOpen = left.front() == '(';
    range.RightIntervalOpen = right.back() == ')';
    const std::string lower(text::trim(left.substr(1)));
    const std::string upper(text::trim(right.substr(0, right.size() - 1)));
    range.LeftInfinite = lower == MINUS_INFINITY;
    range.RightInfinite = upper == PLUS_INFINITY;
    // A bound that does not read as a number counts as 0. "[1,10)" gives Left 1 closed and Right
    // 10 open, so counts 1 to 9 hit and 10 does not.
    if (!range.LeftInfinite) range.Left = text::toDouble(lower).value_or(0);
    if (!range.RightInfinite) range.Right = text::toDouble(upper).value_or(0);
    return range;
}

bool CountRange::checkHit(std::int64_t count) const {
    const auto value = static_cast<double>(count);
    const bool aboveLower = LeftInfinite || (LeftIntervalOpen ? value > Left : value >= Left);
    const bool belowUpper = RightInfinite || (RightIntervalOpen ? value < Right : value <= Right);
    return aboveLower && belowUpper;
}

GiftIcon GiftIcon::fromJson(const Json& source) {
    GiftIcon icon;
    if (!source.isArray()) {
        icon.path = source.asString();
        return icon;
    }
    // An entry whose range does not parse is dropped. The others keep the file's order, which
    // decides between overlapping ranges.
    for (const Json& entry : source.items())
        if (const auto range = CountRange::parse(entry["Range"].asString()))
            icon.ranges.emplace_back(*range, entry["Path"].asString());
    return icon;
}

std::string GiftIcon::pathFor(std::int64_t count) const {
    if (ranges.empty()) return path;
    for (const auto& [range, found] : ranges)
        if (range.checkHit(count)) return found;
    return {};
}

SignInGift SignInGift::fromJson(const Json& source) {
    return {source["Type"].asInt(), source["ItemId"].asInt64(), source["Count"].asInt64()};
}

void SignInGiftModule::initModule() {
    // loadCongfig only adds and replaces, so without this step entries of an earlier load would
    // stay.
    initData();
    loadCongfig(GameClientLibUtil::readJsonToTable(_folder + "config/signinGifts.json"));
}

// A later entry with the same key replaces the earlier one.
void SignInGiftModule::loadCongfig(const Json& source) {
    for (const Json& entry : source["Gifts"].items()) {
        GiftEntry gift{entry["GiftType"].asInt(), entry["GiftId"].asInt64(), entry["Name"].asString(),
                       GiftIcon::fromJson(entry["ShowIcon"]), GiftIcon::fromJson(entry["AnimIcon"])};
        // Type 2 with id 15 has the key 200000015. Ids must stay below TYPE_FACTOR, or two types
        // could share a key.
        _gifts[gift.type * TYPE_FACTOR + gift.id] = std::move(gift);
    }
}

const GiftEntry* SignInGiftModule::getGiftData(int type, std::int64_t id) const {
    const auto found = _gifts.find(type * TYPE_FACTOR + id);
    return found == _gifts.end() ? nullptr : &found->second;
}

std::string SignInGiftModule::getGiftName(const SignInGift& gift) const {
    if (const GiftEntry* entry = getGiftData(gift.Type, gift.ItemId)) return entry->name;
    return format("未知物品{}.{}", gift.Type, gift.ItemId);
}

// A null icon and a path left empty, as when no range holds the count, end alike in the default
// image.
std::string SignInGiftModule::imageOf(const GiftIcon* icon, std::int64_t count) const {
    const std::string path = icon ? icon->pathFor(count) : std::string();
    return path.empty() ? defaultImage() : path;
}

std::string SignInGiftModule::getGiftShowImage(const SignInGift& gift) const {
    const GiftEntry* entry = getGiftData(gift.Type, gift.ItemId);
    return imageOf(entry ? &entry->showIcon : nullptr, gift.Count);
}

std::string SignInGiftModule::getGiftAnimImage(const SignInGift& gift) const {
    const GiftEntry* entry = getGiftData(gift.Type, gift.ItemId);
    return imageOf(entry ? &entry->animIcon : nullptr, gift.Count);
}

}  // namespace qx
