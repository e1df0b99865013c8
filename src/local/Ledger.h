// The one record of who owns what, behind all the local servers and used only on the frame loop. Each operation is
// a transaction, and transact() joins several into one. A feature keeps its own tables through db().
#pragma once

#include "base/Event.h"
#include "host/Items.h"
#include "host/UserRecords.h"
#include "local/Database.h"

#include <functional>
#include <set>

namespace qx::local {

enum class Currency { Wealth, Gold, HappyBean, AwardTicket, Diamond, Charm, ActiveScore, Bank, Lottery };

enum class RoundOutcome { Win, Lose, Draw, Flee, Break };

struct GameRecord {
    int gameId = 0;
    int roomId = 0;
    RoundOutcome outcome = RoundOutcome::Draw;
    Money score = 0;
    UnixTime time = 0;  // filled in by the ledger, unless a round played elsewhere brings its own
};

class Ledger : public Owner {
public:
    // Sent once for each user that a transaction touched, as soon as it is committed.
    static constexpr Event<UserId> EVENT_USER_CHANGED{};
    static constexpr Money MAX_BALANCE = 999'999'999'999;
    // Of play, on the frame clock; and at each clean exit.
    static constexpr double BACKUP_INTERVAL = 3600;

    // Keeps its backups in the folder "backups" beside the file.
    explicit Ledger(const Path& file);
    ~Ledger();

    // What the start did about a damaged file, for the player to be told.
    const std::optional<Recovery>& recovery() const { return _db.recovery(); }
    // What else the start found, for the player to be told: the file was not there and nothing was to be restored,
    // or commits were lost with the write-ahead log, or the file holds fewer users than its newest backup (which no
    // backup then replaces, unless he agrees).
    bool madeAnew() const { return _db.madeAnew(); }
    std::int64_t lostCommits() const { return _db.lostCommits(); }
    const std::optional<SmallerThanBackup>& smallerThanBackup() const { return _db.smallerThanBackup(); }

    EventBus& events() { return _events; }
    Database& db() { return _db; }

    // All or nothing: undone when the body returns false or a statement fails. Transactions may nest.
    bool transact(const std::function<bool()>& body);
    // As transact(), and the commit has reached the disk when it returns: for payments, exchanges and bank moves,
    // which the player is told of as done.
    bool transactDurably(const std::function<bool()>& body);
    // Announces a change made through db().
    void touch(UserId userId);
    // True only the first time for a key, such as "order:17". Inside a transaction, it pays nothing twice.
    bool once(std::string_view key);

    // A user with no way to log in and nothing to own; theAccounts makes whole ones. An id of 0 takes the next one.
    UserId addUser(const UserProfile& profile);
    std::optional<UserProfile> user(UserId userId);
    // Writes everything but the balances. False when the account name or the nickname is another user's.
    bool updateUser(const UserProfile& profile);

    Money balance(UserId userId, Currency currency);
    // False, and nothing changes, for an unknown user or a balance that would fall below zero. Only charm may.
    bool add(UserId userId, Currency currency, Money change);
    bool setBalance(UserId userId, Currency currency, Money amount);
    // Items, currencies, VIP points and prize-wheel chances alike.
    bool give(UserId userId, const GivePackage& package, Money times = 1);

    // Only what is held now: used-up and expired items are left out.
    std::map<int, OwnedItem> items(UserId userId);
    std::optional<OwnedItem> item(UserId userId, int itemId);
    // Adds pieces, or time for a kind that runs for a time. False for an unknown kind.
    bool addItem(UserId userId, int itemId, int count);
    // Uses up pieces; a running item serves without being used up. False when too few are held.
    bool useItem(UserId userId, int itemId, int count = 1);
    void setItem(UserId userId, const OwnedItem& item);

    std::map<int, EquipSlot> equipSlots(UserId userId);
    // Item 0 empties the slot.
    void equip(UserId userId, int equipSlotId, int itemId);

    // Nothing for a user who never earned a point. A period that has run out reads as frozen.
    std::optional<AristocratInfo> aristocrat(UserId userId);
    // Raises the level as far as the points reach, and renews the period.
    bool addAristocratPoints(UserId userId, Money points);
    void setAristocrat(UserId userId, const AristocratInfo& info);

    void recordRound(UserId userId, const GameRecord& record);
    // Oldest first.
    std::vector<GameRecord> rounds(UserId userId, UnixTime since);
    // The totals, by game.
    std::map<int, UserGameInfo> games(UserId userId);

private:
    bool giveOne(UserId userId, const GiveItem& entry, Money times);
    void announce();

    Database _db;
    EventBus _events;
    int _depth = 0;
    bool _durable = false;  // the transaction under way must reach the disk
    std::set<UserId> _touched;
};

inline Singleton<Ledger> theLedger;

// What the player is told of a recovery: what was restored, and from when.
std::string describeRecovery(const Recovery& recovery);
// Of saved changes that could not be read.
std::string describeLostCommits(std::int64_t commits);
// Of a file that holds fewer users than its backup: whether its backups may now be replaced.
std::string describeSmallerThanBackup(const SmallerThanBackup& smaller);

}  // namespace qx::local
