/*
 * Turns the service's JSON into plain records, looks prizes up in the configuration, and packs an
 * address into one string and back. The lookups return pointers into the vectors held by the
 * configuration, or null, so callers must test them and not keep them past a change of those
 * vectors.
 */
#include "hall/ui/prize/PrizeRecords.h"

#include "hall/config/ConfigMgr.h"

#include <algorithm>

namespace qx {

namespace {

constexpr char SEPARATOR = '/';
constexpr char ESCAPE = '\\';
constexpr int ADDRESSEE_FIELDS = 6;

// A number without an enumerator is kept as it is, so every switch on the type needs a path for
// it.
PrizeType typeOf(const Json& value) { return static_cast<PrizeType>(value.asInt()); }

}  // namespace

TicketPrize TicketPrize::fromJson(const Json& entry) {
    return {.prize_id = entry["prize_id"].asInt(),
            .prize_name = entry["prize_name"].asString(),
            .prize_type = typeOf(entry["prize_type"]),
            .exchange_price = entry["exchange_price"].asInt64(),
            .allow_draw = entry["allow_draw"].asInt() != 0,
            .prize_stock_qty = entry["prize_stock_qty"].asInt64()};
}

PrizeInstance PrizeInstance::fromJson(const Json& entry) {
    PrizeInstance prize{.prize_inst_id = entry["prize_inst_id"].asInt(),
                        .prize_name = entry["prize_name"].asString(),
                        .prize_num = entry["prize_num"].asInt(),
                        .prize_type = typeOf(entry["prize_type"])};
    // A missing id stays distinct from an id of 0, and makePrize opens no detail without one.
    if (entry.has("prize_id")) prize.prize_id = entry["prize_id"].asInt();
    return prize;
}

ShipLogEntry ShipLogEntry::fromJson(const Json& entry) {
    return {.prize_name = entry["prize_name"].asString(),
            .create_time = entry["create_time"].asString(),
            .ship_status = entry["ship_status"].asInt()};
}

ShortAmount awardPriceOf(std::int64_t price) {
    constexpr std::size_t KEPT_CHARACTERS = 4;
    ShortAmount shown = GameClientLibUtil::wealthConvertion(price);
    // Text without a point is never cut, whatever its length. With one, "12.34" becomes "12.3",
    // and "123.45" becomes "123." and then "123".
    if (shown.text.find('.') == std::string::npos) return shown;
    if (shown.text.size() > KEPT_CHARACTERS) shown.text.resize(KEPT_CHARACTERS);
    if (shown.text.ends_with('.')) shown.text.pop_back();
    return shown;
}

int pagesFor(std::int64_t totalCount, int pageSize) {
    if (totalCount <= 0 || pageSize <= 0) return 0;
    // Rounds up: 40 entries in pages of 20 give 59 / 20 = 2, and 41 give 60 / 20 = 3.
    return static_cast<int>((totalCount + pageSize - 1) / pageSize);
}

const AwardEntry* shownAward(const std::vector<AwardEntry>& awards, int prizeId, bool beansShown) {
    const auto found = std::ranges::find_if(
        awards, [&](const AwardEntry& award) { return award.id == prizeId && (!award.isHappyBean || beansShown); });
    // The disable flag is tested after the search, so a disabled first match hides the prize even
    // if a later entry has the same id.
    return found == awards.end() || found->disable ? nullptr : &*found;
}

// Ignores the disable flag and the bean switch, unlike shownAward.
const AwardEntry* awardOf(int prizeId) {
    const auto& awards = theConfigMgr->getAwardJson();
    const auto found = std::ranges::find(awards, prizeId, &AwardEntry::id);
    return found == awards.end() ? nullptr : &*found;
}

const PrizeEntry* prizeOf(int prizeInstId) {
    const auto& prizes = theConfigMgr->getPrizeJson();
    const auto found = std::ranges::find(prizes, prizeInstId, &PrizeEntry::prizeId);
    return found == prizes.end() ? nullptr : &*found;
}

std::string Addressee::encode() const {
    std::string text;
    // decode reads the fields by position, so this order must match the members of Addressee.
    for (const std::string* field : {&address, &name, &phone, &province, &city, &district}) {
        if (field != &address) text += SEPARATOR;
        for (const char c : *field) {
            if (c == SEPARATOR || c == ESCAPE) text += ESCAPE;
            text += c;
        }
    }
    return text;
}

Addressee Addressee::decode(std::string_view text) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash counts as an escape only before "/" or another backslash; elsewhere, and at
        // the end of the text, it is kept as a character.
        const bool escaped = c == ESCAPE && i + 1 < text.size() && (text[i + 1] == SEPARATOR || text[i + 1] == ESCAPE);
        if (escaped)
            fields.back() += text[++i];
        else if (c == SEPARATOR)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    // Pads short text with empty fields, so that the six reads below stay in range; fields beyond
    // the sixth are ignored.
    fields.resize(std::max<std::size_t>(fields.size(), ADDRESSEE_FIELDS));
    return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

}  // namespace qx
