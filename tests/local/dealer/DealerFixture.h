// A dealer at a table of test players on a virtual clock, with no room and no screen: what each player hears is
// decoded as a game screen would decode it.
#pragma once

#include "base/Clock.h"
#include "base/Loop.h"
#include "base/Random.h"
#include "dravelune/models/core/rules/Protocol.h"
#include "local/dealer/Dealer.h"

#include <gtest/gtest.h>

namespace qx::local {

// TestPlayer stamps and decodes what the dealer sends it and keeps its own purse, while DealerTest
// puts such players around a real Dealer. A test calls seat, starts a hand on the dealer, moves
// virtual time with playOut or runFor, and reads the outcome through heardBy. Nothing timed
// happens unless theLoop is advanced.
class TestPlayer : public Player {
public:
    TestPlayer(bool bot, Amount wealth) : _bot(bot) { setWealth(wealth); }

    void setWealth(Amount wealth) { info.wealth = info.score = wealth; }

    bool isBot() const override { return _bot; }
    void send(const RoomNotice& notice) override {
        // A scene is no game packet: it takes its place in sequence but is not counted in packets.
        if (std::holds_alternative<room_notice::Scene>(notice)) sequence.push_back({theLoop->now(), SNAPSHOT});
        const auto* game = std::get_if<room_notice::Game>(&notice);
        if (!game) return;
        ++packets;
        sequence.push_back({theLoop->now(), game->packet.subOpcode});
        auto message = game::protocol::decodeServerMessage(game->packet.subOpcode, game->packet.body, seesPartner);
        // A packet that does not decode is missing here, though packets and sequence have it.
        if (message) heard.push_back({theLoop->now(), std::move(*message)});
    }
    bool pay(int itemId, Amount price, Amount floor) override {
        // An owned item is used up before any wealth is spent; then neither the floor nor paid
        // matters.
        if (items[itemId] > 0) return --items[itemId], true;
        // With wealth 1000 and price 300, a floor of 700 passes and 701 refuses, changing nothing.
        if (info.wealth - price < floor) return false;
        setWealth(info.wealth - price);
        paid += price;
        return true;
    }
    int itemCount(int itemId) const override { return items.contains(itemId) ? items.at(itemId) : 0; }
    void reward(Amount wealth) override { setWealth(info.wealth + wealth); }
    void addCharm(int charm) override { info.charm += charm; }
    bool book(const HandEntry& entry) override {
        // The fee comes on top of the signed change: 1000 with change -200 and fee 10 leaves 790.
        setWealth(info.wealth + entry.change - entry.fee);
        booked.push_back(entry);
        return true;
    }

    struct Heard {
        double time;
        game::ServerMessage message;
    };
    // What arrived, by sub-opcode, with the snapshot as SNAPSHOT.
    static constexpr int SNAPSHOT = -1;
    std::vector<std::pair<double, int>> sequence;
    bool seesPartner = false;
    int packets = 0;  // every packet, decodable or not
    std::vector<Heard> heard;
    std::vector<HandEntry> booked;
    std::map<int, int> items;
    Amount paid = 0;

private:
    bool _bot;
};

// Chair 0 is a person unless told otherwise; the rest are bots.
class DealerTest : public testing::Test {
protected:
    explicit DealerTest(std::uint64_t seed = 7) : random(theRandom, seed) {}

    void seat(const HouseRules& rules, bool botAtZero = false, Amount wealth = 1'000'000) {
        players.clear();
        for (const Chair chair : ALL_CHAIRS) {
            players.push_back(std::make_unique<TestPlayer>(chair != 0 || botAtZero, wealth));
            players.back()->seesPartner = rules.table.canSeeFriendCard;
            seats[chair] = players.back().get();
        }
        dealer.emplace(rules, seats);
        // Each seat call builds a new Dealer, so the callback has to be set again.
        dealer->onHandOver = {&handsOwner, [this] { ++handsOver; }};
    }

    // Virtual time runs until the hand is over, or gives up after a very long hand.
    bool playOut(double step = 0.1) {
        // handsOver keeps counting across hands, so the end is seen as a difference; a hand
        // already over before the call does not count.
        const int before = handsOver;
        for (double waited = 0; handsOver == before; waited += step) {
            if (waited > MAX_HAND_TIME) return false;
            theLoop->advance(step);
        }
        return true;
    }
    void runFor(double seconds, double step = 0.1) {
        // Only whole steps are run: 0.25 seconds at a step of 0.1 advances three times, to 0.3.
        for (double waited = 0; waited < seconds; waited += step) theLoop->advance(step);
    }

    void send(Chair chair, const game::ClientMessage& message) {
        auto [opcode, body] = game::protocol::encode(message);
        dealer->receive(chair, ClientPacket{opcode, std::move(body)});
    }

    TestPlayer& at(Chair chair) { return *players[chair]; }

    template <class T>
    std::vector<T> heardBy(Chair chair) const {
        std::vector<T> found;
        for (const auto& [time, message] : players[chair]->heard)
            if (const T* one = std::get_if<T>(&message)) found.push_back(*one);
        return found;
    }

    static constexpr double MAX_HAND_TIME = 3600;

    // Order matters: members are destroyed from the last to the first, so the dealer goes before
    // the players that seats points to, and before the loop.
    Installed<Loop> loop{theLoop};
    Installed<Clock> clock{theClock, UnixTime{1'800'000'000}};
    Installed<Random> random;
    std::vector<std::unique_ptr<TestPlayer>> players;
    Seats seats{};
    std::optional<Dealer> dealer;
    Owner handsOwner;
    int handsOver = 0;
};

}  // namespace qx::local
