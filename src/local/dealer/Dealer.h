// Runs the hands of one table on the frame clock: shuffle race, deal, doubling, turns and settlement.
// It speaks the game's wire protocol, checks every request, and acts for bots and for players on auto-play.
#pragma once

#include "base/Random.h"
#include "local/dealer/Hand.h"
#include "local/dealer/Player.h"

#include <functional>
#include <optional>

namespace qx::local {

class Dealer : public Owner {
public:
    Dealer(const HouseRules& rules, const Seats& seats);

    bool isBusy() const { return _phase != Phase::Free; }
    const Hand* hand() const { return _hand ? &*_hand : nullptr; }

    // Needs four players, who stay until onHandOver.
    void startHand(DealWishes wishes = {});
    void receive(Chair chair, const ClientPacket& packet);
    // The table's settings and the snapshot, for a player who arrives or comes back.
    void sendScene(Chair chair);
    // A screen asks for the scene with no message when it arrives, and with the init message when it is rebuilt.
    void receiveFrameInit(Chair chair, const std::optional<ClientPacket>& packet);
    void setAutoPlay(Chair chair, bool on);
    // The dealer plays for a player whose connection dropped, and hands the cards back when his screen asks for the
    // table again; auto-play that he had chosen himself stays on.
    void playForAbsent(Chair chair);
    // Forgets what the chair's last player had asked for.
    void vacate(Chair chair);
    // A table that takes over a private room's set counts its hands on from those the room has played.
    void resumeAt(int handsPlayed) { _handsPlayed = handsPlayed; }

    void tell(Chair chair, const game::ServerMessage& message) const;
    void tellAll(const game::ServerMessage& message) const;

    // The hand is booked; the players have not yet heard its result.
    Callback<> onHandBooked;
    Callback<> onHandOver;
    Callback<void(Chair kicker, Chair kicked)> onKick;
    // At a private table: books each chair's change and win of the hand, and gives the room's record that the result
    // then carries; nothing when the round could not be booked.
    Callback<std::optional<game::BoxRecord>(const PerChair<Amount>& changes, const PerChair<bool>& won)> onBoxRound;
    // Runs the booking of a hand, every player's and the private room's round, as one change that is kept whole or
    // not at all; false when it was not kept. Without it, the booking runs as it is.
    Callback<bool(const std::function<bool()>& booking)> bookAtOnce;
    // The private room's record so far, for a player who arrives or comes back.
    game::BoxRecord boxRecord;

private:
    enum class Phase { Free, Shuffle, Dealing, Doubling, Playing };

    // What holds for one chair until the hand is over.
    struct Stake {
        bool autoPlay = false;
        bool autoPlayForAbsence = false;
        int autoTurns = 0;
        bool extraTimeUsed = false;
        bool muted = false;
        int counterTool = 0;
        int bidTool = 0;
        std::optional<game::DoubleChoice> choice;
        int doubling = 1;
        int bombs = 0;
        Amount contribution = 0;
        Amount startMoney = 0;
    };

    Player& player(Chair chair) const { return *_seats[chair]; }
    template <class F>
    auto perChair(F value) const {
        return PerChair<decltype(value(0))>{value(0), value(1), value(2), value(3)};
    }
    // The one thing that the table waits for; it replaces whatever was awaited before.
    void await(double seconds, void (Dealer::*step)());
    int secondsLeft() const;

    // Dealer.cpp: the turns and the settlement.
    void deal();
    void startPlay();
    void startTurn(double pause);
    void onTurnTimeOut();
    void playAutomatically();
    bool play(Chair chair, const CardList& cards);
    bool pass(Chair chair);
    void announceBomb(Chair chair, int multipleBefore);
    void announcePlace(Chair chair);
    PerChair<Amount> holdings() const;
    void settle();
    void handle(Chair chair, const game::request::OutCard& request);
    void handle(Chair chair, const game::request::Pass& request);
    void handle(Chair chair, const game::request::TuoGuan& request);

    // DealerStakes.cpp: what players pay for before and during a hand.
    void startShuffleRace();
    void botShuffles();
    void awardShuffle(Chair chair);
    std::optional<Chair> settleBids();
    void switchOnLastingCounters();
    void startDoubling();
    void chooseForBots();
    void finishDoubling();
    UseToolResult useCounter(Chair chair, int toolId);
    UseToolResult bid(Chair chair, int toolId);
    void handle(Chair chair, const game::request::XiPai& request);
    void handle(Chair chair, const game::request::DoubleTimes& request);
    void handle(Chair chair, const game::request::UseTool& request);

    // DealerSocial.cpp: what players do to each other, and how often they may.
    int allowed(Chair chair, Allowance allowance) const;
    int remaining(Chair chair, Allowance allowance) const;
    PerChair<game::AristocratState> aristocrats() const;
    void tellKicksLeft(Chair chair) const;
    KickPlayerResult judgeKick(Chair kicker, Chair target) const;
    void handle(Chair chair, const game::request::ShortMsg& request);
    void handle(Chair chair, const game::request::DianZan& request);
    void handle(Chair chair, const game::request::ForbidTalk& request);
    void handle(Chair chair, const game::request::KickPlayer& request);

    // DealerScene.cpp: the table as one player sees it.
    int sceneCode() const;
    game::TableTools tools() const;
    game::msg::AllUseTool equipmentAndFee() const;
    game::msg::FriendCards partnerCards(Chair chair) const;
    game::Snapshot snapshot(Chair chair) const;
    void tellMultiples(Chair chair, std::optional<Chair> raiser = {}) const;

    const HouseRules& _rules;
    const Seats& _seats;
    Random _random;
    Phase _phase = Phase::Free;
    Owner _awaited;
    double _deadline = 0;
    DealWishes _wishes;
    std::optional<Hand> _hand;
    PerChair<Stake> _stakes;
    PerChair<bool> _mayLike{};
    PerChair<Chair> _lastPartners{};
    PerChair<bool> _sceneSent{};  // since the chair's player sat down
    bool _shuffleWon = false;
    int _handsPlayed = 0;
};

}  // namespace qx::local
