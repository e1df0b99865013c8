// The players of the local rooms, the tables they sit at and their connections. Only the room server and its
// commands see them.
#pragma once

#include "base/Clock.h"
#include "base/Loop.h"
#include "host/room/ReplayFile.h"
#include "local/Achievements.h"
#include "local/Ledger.h"
#include "local/Quests.h"
#include "local/World.h"
#include "local/lobby/Lobby.h"
#include "local/rooms/RoomServer.h"

namespace qx::local {

Currency currencyOf(ScoreType type);
RoomUserInfo userInfo(const UserProfile& profile, Money balance);
// A person's rounds of the room's game, as the ledger keeps them.
void addRounds(RoomUserInfo& info, int gameId);
// What a bot brings to a table of the room: what the ledger holds for it, or, once that has run below the room's
// floor, the room's stake for a bot, which the ledger then holds.
Money botWealth(const HouseRules& rules, UserId botId);
// The room's stake for a bot.
Money botWealth(const HouseRules& rules);
// The hands of the game that the user played for money since the start of the server's day; match hands count for
// their match alone.
game::msg::TodayRoundInfo todayOf(UserId userId, int gameId);

// A bot that the world names. Its money is the ledger's, so that it brings to the next table what it won or lost at
// this one; in a match it plays for its score, which lasts as long as the table.
class BotPlayer : public Player {
public:
    BotPlayer(const UserProfile& profile, Money wealth, bool inMatch) : _inMatch(inMatch) {
        info = userInfo(profile, wealth);
        if (inMatch) info.score = 0;
    }
    bool isBot() const override { return true; }
    bool pay(int, Amount price, Amount floor) override {
        if (info.wealth - price < floor) return false;
        info.wealth -= price;
        keep();
        return true;
    }
    void reward(Amount wealth) override {
        info.wealth += wealth;
        keep();
    }
    void addCharm(int charm) override { info.charm += charm; }
    bool book(const HandEntry& entry) override {
        if (_inMatch) {
            info.score += entry.change - entry.fee;
            return true;
        }
        info.wealth = std::max<Money>(0, info.wealth + entry.change - entry.fee);
        info.score = info.wealth;
        keep();
        return true;
    }

private:
    void keep() {
        if (!_inMatch) theLedger->setBalance(info.id, Currency::Wealth, info.wealth);
    }

    bool _inMatch;
};

// What the player at a private table receives during one hand: the snapshot before its deal and every game packet.
struct HandRecording {
    ReplayFile file;
    double started = theLoop->now();

    void take(const RoomNotice& notice);
};

// The player at the device: what he owns is the ledger's. In a match he plays for the match's score, which the
// ledger keeps too, and only while he plays in its running instance.
class HumanPlayer : public Player {
public:
    HumanPlayer(const UserProfile& profile, const HouseRules& rules, Matches& matches)
        : _currency(currencyOf(rules.scoreType)), _roomId(rules.roomId), _gameId(rules.gameId),
          _inMatch(rules.scoreType == ScoreType::MATCH), _practice(rules.practice), _matches(matches) {
        if (_inMatch) matchIndex = matches.playing(_roomId, profile.id);
        info = userInfo(profile, theLedger->balance(profile.id, _currency));
        addRounds(info, _gameId);
        refresh();
    }
    // Seconds at the table count toward the play-time quests, as the table's quest panel counts them.
    std::vector<int> creditPlayTime() {
        const auto seconds = static_cast<int>(theLoop->now() - _countedSince);
        if (seconds <= 0 || !theQuests) return {};
        _countedSince += seconds;
        return theQuests->count(info.id, quest_event::PLAY_SECONDS, seconds);
    }
    bool isBot() const override { return false; }
    void send(const RoomNotice& notice) override {
        if (recording) recording->take(notice);
        if (receiver) receiver(notice);
    }
    Vip vip() const override {
        const auto record = theLedger->aristocrat(info.id);
        return record ? Vip{record->level, !record->isFrozen} : Vip{};
    }
    int itemCount(int itemId) const override {
        const auto item = theLedger->item(info.id, itemId);
        return item ? std::max(item->count, 1) : 0;
    }
    bool pay(int itemId, Amount price, Amount floor) override {
        if (theLedger->useItem(info.id, itemId)) return true;
        if (info.wealth - price < floor || !theLedger->add(info.id, _currency, -price)) return false;
        refresh();
        return true;
    }
    void reward(Amount wealth) override {
        theLedger->add(info.id, _currency, wealth);
        refresh();
    }
    void addCharm(int charm) override { theLedger->add(info.id, Currency::Charm, charm); }
    // One transaction, so that the lobby tells the user's new balance and record once.
    bool book(const HandEntry& entry) override {
        std::string prizeText;
        std::vector<int> moved;
        const auto counting = [&](std::string_view event, int times = 1) {
            std::ranges::copy(theQuests->count(info.id, event, times), std::back_inserter(moved));
        };
        const bool kept = theLedger->transact([&] {
            // A loss takes no more than he holds, and the record says what was taken.
            const Money change = _inMatch ? entry.change - entry.fee
                                          : std::max(entry.change - entry.fee, -theLedger->balance(info.id, _currency));
            if (!_inMatch && !_practice) theLedger->add(info.id, _currency, change);
            // The result shows these as his, so they are: a big win's award tickets.
            if (entry.tickets > 0) theLedger->add(info.id, Currency::AwardTicket, entry.tickets);
            if (matchIndex) prizeText = _matches.scores().book(_roomId, *matchIndex, info.id, change, entry.won);
            theLedger->recordRound(info.id, {.gameId = _gameId,
                                             .roomId = _roomId,
                                             .outcome = entry.won ? RoundOutcome::Win : RoundOutcome::Lose,
                                             .score = change});
            counting(quest_event::PLAY);
            counting(quest_event::playIn(_gameId));
            if (entry.won) counting(quest_event::WIN);
            if (theLobby->friendTeams.teamOf(info.id) != 0) {
                counting(quest_event::TEAM_PLAY);
                if (entry.won) counting(quest_event::TEAM_WIN);
            }
            counting(quest_event::BOMB, entry.bombs);
            if (theAchievements) theAchievements->reach(info.id);
            std::ranges::copy(creditPlayTime(), std::back_inserter(moved));
            return true;
        });
        refresh();
        if (!kept) return false;
        prizeNotice = std::move(prizeText);
        tellQuests(moved);
        return true;
    }
    // The table hears at once of each quest that the hand moved, as the lobby does.
    void tellQuests(std::vector<int> moved) {
        std::ranges::sort(moved);
        const auto [first, last] = std::ranges::unique(moved);
        moved.erase(first, last);
        for (const int questId : moved)
            if (const auto quest = theQuests->find(info.id, questId))
                send(room_notice::QuestMoved{.questId = questId,
                                                .status = quest->progress.status,
                                                .eventFlag = 1,
                                                .counts = {quest->progress.eventCount}});
    }
    // Told once the hand's result is, so that it rises over the result at the table; the lobby's scroller is not seen
    // there.
    void tellPrize() {
        if (!prizeNotice.empty())
            send(room_notice::Message{.type = MSG_TYPE_SYSTEM,
                                      .flags = unsigned(MSG_FLAG_SHOW_INFO),
                                      .text = std::exchange(prizeNotice, {})});
    }
    void refresh() {
        info.wealth = theLedger->balance(info.id, _currency);
        info.ticket = theLedger->balance(info.id, Currency::AwardTicket);
        info.score = info.wealth;
        if (_inMatch) info.score = matchIndex ? _matches.scores().standing(_roomId, *matchIndex, info.id).score : 0;
    }
    // The hands of this game since the start of the server's day, this one included.
    game::msg::TodayRoundInfo today() const override { return todayOf(info.id, _gameId); }

    RoomNetwork::Receiver receiver;
    HandRecording* recording = nullptr;  // the table's, while it records a hand
    std::optional<int> matchIndex;       // the match instance that his hand counts for, from its deal
    std::string prizeNotice;             // what the hand's match prize was, until it is told

private:
    Currency _currency;
    int _roomId;
    int _gameId;
    bool _inMatch;
    bool _practice;
    Matches& _matches;
    double _countedSince = theLoop->now();
};

// A vote to dismiss a private room before its last round.
struct BoxVote {
    UserId callerId = 0;
    std::string text;
    PerChair<StandUpAnswerCode> answers{};  // PENDING for the caller, who is not asked
    PerChair<bool> asked{};
    Owner timers;  // the bots' answers and the deadline end with the vote
};

// One table: the player at the device and three bots, with its dealer. A chair whose profile has no id stays empty.
class RoomServer::Table : public Owner {
public:
    Table(const HouseRules& rules, int id, std::unique_ptr<HumanPlayer> human, Chair humanChair,
          const PerChair<UserProfile>& bots)
        : rules(rules), id(id), humanChair(humanChair) {
        human->info.tableId = id;
        human->info.chairId = humanChair;
        human->info.status = UserStatus::Sit;
        seats[humanChair] = human.get();
        _human = std::move(human);
        for (Chair chair : ALL_CHAIRS)
            if (chair != humanChair && bots[chair].id != 0) seatBot(chair, bots[chair]);
        dealer = std::make_unique<Dealer>(this->rules, seats);
    }

    HumanPlayer& human() const { return *_human; }
    // A chair may stay empty for a while after its bot was kicked.
    bool allReady() const {
        return std::ranges::all_of(seats, [](const Player* p) { return p && p->info.status == UserStatus::Ready; });
    }
    // The bot leaves the chair, which stays empty until a bot is seated there again.
    void removeBot(Chair chair) {
        seats[chair] = nullptr;
        _bots[chair].reset();
    }
    void seatBot(Chair chair, const UserProfile& profile) {
        const bool inMatch = rules.scoreType == ScoreType::MATCH;
        _bots[chair] = std::make_unique<BotPlayer>(profile, inMatch ? botWealth(rules) : botWealth(rules, profile.id),
                                                   inMatch);
        seats[chair] = _bots[chair].get();
        // The player's own face is his alone at his table: a bot that has it wears the next one.
        RoomUserInfo& bot = seats[chair]->info;
        if (_human && bot.faceId == _human->info.faceId && theWorld->faceCount > 1)
            bot.faceId = bot.faceId % theWorld->faceCount + 1;
        seats[chair]->info.tableId = id;
        seats[chair]->info.chairId = chair;
        seats[chair]->info.status = UserStatus::Sit;
    }
    // Those who sit at the table now.
    std::vector<Player*> seated() const {
        std::vector<Player*> players;
        for (Player* seat : seats)
            if (seat) players.push_back(seat);
        return players;
    }

    HouseRules rules;
    int id;
    Chair humanChair;
    Seats seats{};
    std::unique_ptr<Dealer> dealer;
    int boxCode = 0;  // of the private room that the table plays
    bool feeTold = false;
    UnixTime handStarted = 0;
    std::unique_ptr<BoxVote> vote;
    std::unique_ptr<HandRecording> recording;

private:
    std::unique_ptr<HumanPlayer> _human;
    PerChair<std::unique_ptr<BotPlayer>> _bots;
};

// One connection of a room session.
class RoomServer::Link : public RoomLink, public Owner {
public:
    Link(RoomServer& server, int roomId, Receiver receiver)
        : roomId(roomId), receiver(std::move(receiver)), _server(server) {}
    ~Link() override { _server.leave(*this); }

    void send(RoomRequest request) override {
        theLoop->post(this, [this, request = std::move(request)] { handle(request); });
    }
    // Never inside a call of the session.
    void tell(RoomNotice notice) {
        theLoop->post(this, [this, notice = std::move(notice)] {
            if (receiver) receiver(notice);
        });
    }

    int roomId;
    Receiver receiver;
    UserId userId = 0;
    Table* table = nullptr;

private:
    void handle(const RoomRequest& request);

    RoomServer& _server;
};

}  // namespace qx::local
