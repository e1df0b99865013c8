// The prize counter of the activity service: prizes bought with award tickets from a stock, prizes that users own
// and have still to claim, and the shipping record of every prize handed out. A purchase or a claim is one
// transaction of the ledger with the tickets it costs, the stock it takes and the record it leaves.
#pragma once

#include "base/Clock.h"
#include "base/Owner.h"
#include "base/Singleton.h"
#include "host/Items.h"

#include <optional>
#include <string>
#include <vector>

namespace qx::local {

// As the client counts them: a goods prize needs an address, the rest are paid or credited at once.
enum class PrizeKind { Goods = 0, Wealth = 1, PhoneFare = 5, Diamond = 6 };

struct PrizeTemplate {
    int id = 0;
    std::string name;
    PrizeKind kind = PrizeKind::Goods;
    Money price = 0;           // award tickets
    std::optional<int> stock;  // absent: no limit
    bool allowed = true;       // false: shown, not for sale now
    std::string detail;
    GivePackage gives;              // what a virtual prize pays
    std::optional<int> item;        // paid in pieces of this item in place of award tickets
    std::optional<int> dailyLimit;  // exchanges of it that a user may make in a day of the server clock
};

struct OwnedPrize {
    std::int64_t id = 0;
    int instanceId = 0;  // the client's key into its prize pictures
    std::string name;
    int count = 1;
    PrizeKind kind = PrizeKind::Goods;
    std::optional<UnixTime> expires;
    std::string detail;
};

struct ShipRecord {
    std::string name;
    UnixTime created = 0;
    bool shipped = false;
};

struct Receiver {
    std::string address;
    std::string name;
    std::string phone;

    bool complete() const { return !address.empty() && !name.empty() && !phone.empty(); }
};

enum class PrizeResult {
    Done,
    Unknown,
    NotForSale,
    SoldOut,
    TooFewTickets,
    TooFewPieces,
    DailyLimit,
    NeedsMobile,
    NeedsAddress,
    Expired,
    Failed
};

template <class T>
struct PrizePage {
    std::vector<T> entries;
    int total = 0;
};

class Prizes : public Owner {
public:
    // Owned prizes are numbered from here on, apart from the templates' ids.
    static constexpr std::int64_t FIRST_OWNED_ID = 10001;

    Prizes();

    const std::vector<PrizeTemplate>& templates() const { return _templates; }
    const PrizeTemplate* findTemplate(int templateId) const;
    // What is left, after what every user has bought; absent for a prize without a limit.
    std::optional<int> stockLeft(const PrizeTemplate& prize);

    // Pages are counted from 1. The award tickets' catalogue; the prizes paid in an item are apart.
    PrizePage<PrizeTemplate> catalogue(int page, int pageSize) const;
    PrizePage<PrizeTemplate> itemCatalogue(int page, int pageSize) const;
    bool dailyLimitReached(UserId userId, const PrizeTemplate& prize);
    PrizePage<OwnedPrize> owned(UserId userId, int page, int pageSize);
    PrizePage<ShipRecord> shipLog(UserId userId, int page, int pageSize);
    std::optional<OwnedPrize> findOwned(UserId userId, std::int64_t prizeId);

    PrizeResult buy(UserId userId, int templateId, const Receiver& receiver);
    // Hands over an owned prize; goods go to the receiver, who must then be given whole.
    PrizeResult claim(UserId userId, std::int64_t prizeId, const Receiver& receiver);

    // A prize of res/local/prizes.json's "instances", owned from now on.
    std::int64_t give(UserId userId, int instanceId, std::optional<UnixTime> expires);

    // What the player is told of a refusal.
    static std::string refusalText(PrizeResult result);

private:
    bool needsMobile(UserId userId, PrizeKind kind);
    void record(UserId userId, const std::string& name, PrizeKind kind, const Receiver& receiver);
    void addCommands();

    std::vector<PrizeTemplate> _templates;
    std::vector<OwnedPrize> _instances;
};

inline Singleton<Prizes> thePrizes;

}  // namespace qx::local
