// The prize service's entries as the prize screens read them, the rule that says which prizes of the catalogue the
// player may see, and the remembered shipping address in the form that the user's settings keep.
#pragma once

#include "base/Json.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace qx {

// 0 goods, 1 wealth, 5 phone fare, 6 diamonds; any other value goes the road of phone fare.
enum class PrizeType { Goods = 0, Wealth = 1, PhoneFare = 5, Diamond = 6 };

inline constexpr const char* PHONE_FARE_ICON = "prize/telephone_fare.png";

struct TicketPrize {
    int prize_id = 0;
    std::string prize_name;
    PrizeType prize_type = PrizeType::Goods;
    std::int64_t exchange_price = 0;
    bool allow_draw = false;
    std::int64_t prize_stock_qty = 0;

    static TicketPrize fromJson(const Json& entry);
    bool canExchange() const { return allow_draw && prize_stock_qty > 0; }
};

struct PrizeInstance {
    std::optional<int> prize_id;
    int prize_inst_id = 0;
    std::string prize_name;
    int prize_num = 0;
    PrizeType prize_type = PrizeType::Goods;

    static PrizeInstance fromJson(const Json& entry);
};

struct ShipLogEntry {
    static constexpr int SHIPPED = 2;

    std::string prize_name;
    std::string create_time;
    int ship_status = 0;

    static ShipLogEntry fromJson(const Json& entry);
    bool shipped() const { return ship_status == SHIPPED; }
};

// A prize's price on the counter: the short amount cut to four characters, a point left at its end dropped, so that
// its decimals keep their zeros ("4.20", "8.00" with 万); below 10000 the price as it is.
ShortAmount awardPriceOf(std::int64_t price);

// Pages of the given size that hold so many entries: 45 in pages of 20 are 3.
int pagesFor(std::int64_t totalCount, int pageSize);

// The first entry of the award configuration with the prize's id that the bean switch lets pass decides; a prize
// that the configuration lacks is never shown.
const AwardEntry* shownAward(const std::vector<AwardEntry>& awards, int prizeId, bool beansShown);
const AwardEntry* awardOf(int prizeId);
const PrizeEntry* prizeOf(int prizeInstId);

// The shipping address of goods, as the form fills it and the user's settings keep it.
struct Addressee {
    std::string address;
    std::string name;
    std::string phone;
    std::string province;
    std::string city;
    std::string district;

    // The six fields joined by "/", a "/" or "\" inside a field escaped with "\".
    std::string encode() const;
    // Reads what encode() writes, and what earlier versions wrote, which escaped nothing.
    static Addressee decode(std::string_view text);
    // As the service takes it: province, city, district and street, with nothing between them.
    std::string joined() const { return province + city + district + address; }

    bool operator==(const Addressee&) const = default;
};

}  // namespace qx
