// The packages that the lobby sells for money or for VC. Every list under recharge/ uses the same record and fills
// the fields that it needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

class Json;

inline constexpr int VC_PER_YUAN = 10;
inline constexpr int SCORE_PER_VC = 1000;  // wealth or happy beans
inline constexpr const char* DEFAULT_INAPP_SPM = "default.mall.shop";

// One line of a package's contents: either a picture and a name, or an item id.
struct PackageContent {
    std::int64_t count = 0;
    std::string image;
    std::string name;
    std::optional<int> itemId;
};

// The app channels for which an entry of a data file is meant.
struct ChannelList {
    bool isGiven = false;
    bool isAll = false;
    std::vector<std::string> names;

    static ChannelList fromJson(const Json& json);
    // A name matches when the app channel contains it.
    bool matches(std::string_view appChannel) const;
};

struct RechargeItem {
    int id = 0;
    std::string name;
    double price = 0;  // yuan
    std::string image;
    std::optional<int> vc;  // the VC price; absent for a package paid with money
    std::optional<int> vcCount;
    int extraCount2 = 0;  // bonus VC
    ChannelList channels;
    bool hot = false;
    std::string inapp_spm = DEFAULT_INAPP_SPM;
    std::optional<double> original_price;
    std::optional<double> discount;  // per cent

    // Discount packs
    int sortId = 0;
    std::string img;
    int title_type = 1;
    std::vector<PackageContent> item;
    bool recommend = true;

    // Limited offers
    std::optional<int> newRechargeId;  // the money package paid when VC is short
    std::string title_img;
    std::vector<PackageContent> reward;

    // Packages offered to a bankrupt player
    std::string bntIcon;

    static RechargeItem fromJson(const Json& json);

    bool isPayable() const { return id > 0 && !name.empty() && price > 0; }
    // The VC that a VC package gives, and the VC that an offer costs.
    int vcAmount() const;
    int vcCost() const;
    // The wealth or happy beans that the price is worth.
    std::int64_t baseScore() const { return std::int64_t{vcCost()} * SCORE_PER_VC; }
};

using RechargeList = std::vector<RechargeItem>;

// Cheapest first; packages of one price keep their order.
RechargeList sortedByPrice(RechargeList packages);

// Paying the package relativeId through Alipay orders newId instead, which brings extra rewards.
struct PayGiveExEntry {
    int relativeId = 0;
    int newId = 0;
    std::vector<PackageContent> exRewards;

    static PayGiveExEntry fromJson(const Json& json);
};

// The shop's first-buy bonus of one package.
struct MallBonusEntry {
    struct Gift {
        int type = 0;  // a give-item type
        std::int64_t count = 0;
        std::optional<int> itemId;
    };
    std::vector<Gift> givepkg;
    int leftTimes = 0;

    static MallBonusEntry fromMallItem(const Json& mallItem);
    // The bonus in the given currency as per cent of the package's worth; nothing once the bonus is used up.
    std::optional<double> percentOf(const RechargeItem& package, int giveItemType) const;
};

}  // namespace qx
