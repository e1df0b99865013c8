// What the local servers offer, read from res/local/world.json: tree, games, rooms, items, mall, quests, bots and
// the accounts that exist from the start.
#pragma once

#include "base/Json.h"
#include "host/ObjectMgr.h"
#include "host/PlazaQuest.h"
#include "host/UserRecords.h"

#include <algorithm>

namespace qx::local {

struct MallOffer {
    int id = 0;
    std::string name;
    Money wealthPrice = 0;  // 0: not sold for it
    Money goldPrice = 0;
    Money dailyLimit = 0;     // 0: none
    int vipLevel = 0;         // the VIP level, not frozen, that a buyer needs; 0: anyone
    Money lifetimeLimit = 0;  // 0: none; a once-only pack has 1
    int rechargeId = 0;       // the recharge whose first purchase this pack is, asked about by the purchase-count check
    GivePackage package;
    GivePackage firstBuy;  // given beside the package with the user's first purchase of this offer
};

// An account with a name and password that the world has from its start, for trying the login by name.
struct SeededAccount {
    std::string name;
    std::string password;
    std::string nickname;
};

struct QuestRule {
    PlazaQuest quest;
    std::string event;
    bool daily = false;
    bool weekly = false;            // begins anew each Monday
    int vipLevel = 0;               // needed to claim it
    bool paysOnCompletion = false;  // rewarded as it completes, with no claim
    bool acceptFirst = false;       // listed only once the user has accepted it
};

class World {
public:
    explicit World(Json source);
    static Json shipped();

    // The whole file, for a feature's own section.
    const Json& source() const { return _source; }
    // Every entry has the form [type, amount] or [type, id, count], with the type as in "wealth" or "item".
    GivePackage readPackage(const Json& entries) const;

    const Catalog& catalog() const { return _catalog; }
    // What the lobby reports of a room; its server keeps the match summary current. Null when unknown.
    RoomInfo* room(int roomId);
    // The room's entry of the file, with its "passwordDigest", "table" and "match" members.
    const Json& roomSource(int roomId) const;
    const ItemPrototype* item(int itemId) const;
    const MallOffer* offer(int mallItemId) const;
    const std::map<int, MallOffer>& offers() const { return _offers; }

    std::vector<QuestRule> quests;
    std::vector<UserProfile> bots;
    std::vector<SeededAccount> accounts;
    bool isBot(UserId userId) const { return std::ranges::find(bots, userId, &UserProfile::id) != bots.end(); }
    std::vector<PlazaSysMsg> sysMsgs;
    GivePackage startingGift;
    int faceCount = 1;
    int aristocratScheme = 0;
    UnixTime aristocratPeriod = 0;
    std::vector<Money> aristocratLevelPoints;
    std::vector<GivePackage> aristocratLevelGifts;  // given on reaching each level, the first level's first
    Money aristocratPointsPerYuan = 0;              // of a recharge

private:
    TreeNodeData readNode(const Json& node, int& lastId);
    void readItems();
    void readQuests();
    void readBots();
    void readAccounts();

    Json _source;
    Catalog _catalog;
    std::map<int, MallOffer> _offers;
};

inline Singleton<World> theWorld;

}  // namespace qx::local
