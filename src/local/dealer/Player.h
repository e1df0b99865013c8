// Someone in a room, as tables and dealers deal with him: a user with a ledger account, or a bot.
#pragma once

#include "dravelune/models/core/rules/Messages.h"
#include "host/room/RoomProtocol.h"
#include "local/dealer/HouseRules.h"

namespace qx::local {

// What may be done only so often in a day.
enum class Allowance { FreeShuffle, Like, Mute, Kick };

// One player's share of a finished hand.
struct HandEntry {
    Amount change = 0;  // score and contribution together
    Amount fee = 0;
    int tickets = 0;
    bool won = false;
    int place = 0;
    int bombs = 0;
};

struct Vip {
    int level = 0;
    bool active = false;

    // The level whose privileges he has now.
    int effective() const { return active ? level : 0; }
};

class Player : public Owner {
public:
    virtual ~Player() = default;

    virtual bool isBot() const = 0;
    virtual void send(const RoomNotice&) {}
    // Tells the room that info has changed.
    void publish() { onChange(*this); }

    virtual Vip vip() const { return {}; }
    virtual std::vector<game::SlotToolInfo> equipment() const { return {}; }
    // A timed item counts as one while it lasts.
    virtual int itemCount(int) const { return 0; }
    virtual game::msg::TodayRoundInfo today() const { return {}; }
    virtual int usedToday(Allowance) const { return 0; }
    virtual void useAllowance(Allowance) {}

    // Takes one of the item when it is held, else the price, provided that this leaves the floor.
    virtual bool pay(int itemId, Amount price, Amount floor) = 0;
    bool canPay(int itemId, Amount price, Amount floor) const {
        return itemCount(itemId) > 0 || info.wealth - price >= floor;
    }
    virtual void reward(Amount wealth) = 0;
    virtual void addCharm(int charm) = 0;
    // False when it could not be kept.
    virtual bool book(const HandEntry& entry) = 0;

    RoomUserInfo info;
    Callback<void(Player&)> onChange;
};

using Seats = PerChair<Player*>;

}  // namespace qx::local
