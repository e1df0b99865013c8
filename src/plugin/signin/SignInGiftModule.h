// The gift table of a sign-in plug-in ("signinGifts.json"): a gift's name, and its icon, which may depend on the
// count through a list of ranges such as "[1,10)" or "(-∞,+∞)". Entries are keyed by gift type and item id.
// The same table serves the 28-day and the calendar-month sign-ins, each from its own resource folder.
#pragma once

#include "base/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qx {

struct CountRange {
    // Reads "[a,b)" and its kinds: "(" and ")" leave the bound out, any other bracket keeps it; "-∞" and "+∞" are
    // unbounded. Nothing for a text without a comma.
    static std::optional<CountRange> parse(std::string_view text);
    bool checkHit(std::int64_t count) const;

    double Left = 0;
    bool LeftIntervalOpen = false;
    bool LeftInfinite = false;
    double Right = 0;
    bool RightIntervalOpen = false;
    bool RightInfinite = false;
};

// One icon, or a list of icons by count.
struct GiftIcon {
    static GiftIcon fromJson(const Json& source);
    // The path for the count; empty when no range holds it.
    std::string pathFor(std::int64_t count) const;

    std::string path;
    std::vector<std::pair<CountRange, std::string>> ranges;
};

// One gift as the sign-in service sends it.
struct SignInGift {
    static SignInGift fromJson(const Json& source);

    int Type = 0;  // 0 is wealth
    std::int64_t ItemId = 0;
    std::int64_t Count = 0;
};

struct GiftEntry {
    int type = 0;
    std::int64_t id = 0;
    std::string name;
    GiftIcon showIcon;
    GiftIcon animIcon;
};

class SignInGiftModule {
public:
    static constexpr std::int64_t TYPE_FACTOR = 100000000;

    // The plug-in's resource folder gives the default icon "gifts/item_000.png" and holds "config/signinGifts.json".
    explicit SignInGiftModule(std::string resourceFolder) : _folder(std::move(resourceFolder)) {}

    // Empties the table and reads the file again; a missing file leaves it empty.
    void initModule();
    void initData() { _gifts.clear(); }
    void loadCongfig(const Json& source);
    const GiftEntry* getGiftData(int type, std::int64_t id) const;
    // "未知物品" with the type and id for a gift that the table lacks.
    std::string getGiftName(const SignInGift& gift) const;
    // The calendar's icon and the reward dialog's: the first range holding the count, else the default image.
    std::string getGiftShowImage(const SignInGift& gift) const;
    std::string getGiftAnimImage(const SignInGift& gift) const;
    static std::int64_t getGiftCount(const SignInGift& gift) { return gift.Count; }
    std::string defaultImage() const { return _folder + "gifts/item_000.png"; }

private:
    std::string imageOf(const GiftIcon* icon, std::int64_t count) const;

    std::string _folder;
    std::map<std::int64_t, GiftEntry> _gifts;
};

}  // namespace qx
