/*
 * Keeps a gift table read from JSON and gives the name and images of a gift by its type, id and
 * count. load reads the file and hands it to loadFrom, which rebuilds the whole map. The image
 * lookups choose one of an entry's two icons and leave the rest to imageOf, which asks GiftIcon
 * for a path and GiftIcon in turn asks its CountRange list.
 */
#include "plugin/signin/SignInGiftTable.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"

namespace qx {

namespace {

constexpr std::string_view MINUS_INFINITY = "-∞";
constexpr std::string_view PLUS_INFINITY = "+∞";

}  // namespace

std::optional<CountRange> CountRange::parse(std::string_view text) {
    const std::size_t comma = text.find(',');
    // The npos test comes first because npos + 1 wraps to 0 and would pass the last test.
    if (comma == std::string_view::npos || comma == 0 || comma + 1 >= text.size()) return std::nullopt;
    const std::string_view left = text.substr(0, comma);
    const std::string_view right = text.substr(comma + 1);
    CountRange range;
    range.LeftIntervalOpen = left.front() == '(';
    range.RightIntervalOpen = right.back() == ')';
    // The bracket is cut off before trimming, so "( 5, 20]" yields "5" and "20": 5 misses, 6 and
    // 20 hit.
    const std::string lower(text::trim(left.substr(1)));
    const std::string upper(text::trim(right.substr(0, right.size() - 1)));
    range.LeftInfinite = lower == MINUS_INFINITY;
    range.RightInfinite = upper == PLUS_INFINITY;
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
    // Only one of path and ranges is filled, and pathFor relies on this: with no ranges it returns
    // path whatever the count.
    if (!source.isArray()) {
        icon.path = source.asString();
        return icon;
    }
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

void SignInGiftTable::load() { loadFrom(GameClientLibUtil::readJsonToTable(_folder + "config/signinGifts.json")); }

void SignInGiftTable::loadFrom(const Json& source) {
    // Cleared here, so a direct call also replaces the table instead of merging into it.
    _gifts.clear();
    for (const Json& entry : source["Gifts"].items()) {
        GiftEntry gift{entry["GiftType"].asInt(), entry["GiftId"].asInt64(), entry["Name"].asString(),
                       GiftIcon::fromJson(entry["ShowIcon"]), GiftIcon::fromJson(entry["AnimIcon"])};
        // A repeated type and id overwrites the earlier entry. The key is computed in 64 bits, as
        // TYPE_FACTOR is an int64.
        _gifts[gift.type * TYPE_FACTOR + gift.id] = std::move(gift);
    }
}

const GiftEntry* SignInGiftTable::getGiftData(int type, std::int64_t id) const {
    const auto found = _gifts.find(type * TYPE_FACTOR + id);
    return found == _gifts.end() ? nullptr : &found->second;
}

std::string SignInGiftTable::nameOf(int type, std::int64_t id) const {
    if (const GiftEntry* gift = getGiftData(type, id)) return gift->name;
    return format("未知物品{}.{}", type, id);
}

std::string SignInGiftTable::imageOf(const GiftIcon* icon, std::int64_t count) const {
    const std::string path = icon ? icon->pathFor(count) : std::string();
    return path.empty() ? defaultImage() : path;
}

// An unknown gift passes a null icon, which imageOf turns into the default image.
std::string SignInGiftTable::showImageOf(int type, std::int64_t id, std::int64_t count) const {
    const GiftEntry* gift = getGiftData(type, id);
    return imageOf(gift ? &gift->showIcon : nullptr, count);
}

std::string SignInGiftTable::animImageOf(int type, std::int64_t id, std::int64_t count) const {
    const GiftEntry* gift = getGiftData(type, id);
    return imageOf(gift ? &gift->animIcon : nullptr, count);
}

}  // namespace qx
