// The program killed at random moments while it plays hands and pays for packages, at a room's table and in the loop
// match by turns: every start after a kill gets the same guest back into the lobby, the ledger is whole, and each
// hand, each match prize and each payment is counted once, all or nothing.
// DRAVELUNE_KILLS sets the number of kills (a handful by default; tests/abuse/kill-restart runs a hundred).
#include "abuse/Abuse.h"

#include "base/Random.h"
#include "engine/ui/Widget.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/PayEventMgr.h"
#include "hall/core/PopUpMgr.h"
#include "hall/core/QxClientLogic.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/lobby/Lobby.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

namespace qx {

namespace {

using namespace std::chrono_literals;
using local::Currency;
using local::theLedger;

constexpr int VC_60 = 30601;  // 60 VC
constexpr Money VC_PER_ORDER = 60;
constexpr Money START_WEALTH = 20000;  // within the room's limits
constexpr Money LEAST_WEALTH = 5000;   // well above what the room asks of a player
// The loop match pays 500 for each won hand, and 1500, a ticket and a diamond for each third win in a row.
constexpr int LOOP_MATCH = 1303;
constexpr Money WIN_PRIZE = 500;
constexpr Money STREAK_PRIZE = 1500;
constexpr int MATCH_ROUND_SECONDS = 900;
constexpr int SIGN_UP_PATIENCE = 15;
constexpr int DEFAULT_KILLS = 3;
// A start, a login and some hands and payments take about this long in a sanitized build.
constexpr double LONGEST_LIFE = 15;

enum Exit { PASSED = 0, FAILED = 1 };

// Runs the body in a child process; its status.
template <class Body>
pid_t spawn(Body body) {
    std::cout.flush();
    const pid_t child = ::fork();
    if (child != 0) return child;
    int status = PASSED;
    try {
        body();
    } catch (const std::exception& failure) {
        std::cerr << "  " << failure.what() << "\n";
        status = FAILED;
    }
    std::_Exit(status);
}

int statusOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void check(bool condition, const std::string& what) {
    if (!condition) throw DriveFailure(what);
}

const RechargeItem& vcPackage() {
    for (const RechargeItem& item : theConfigMgr->getVCJson())
        if (item.id == VC_60) return item;
    throw DriveFailure("no 60 VC package");
}

// The first life: a guest with money for many hands and no VC.
void setUp(const Path& folder) {
    Driver app(abuse::in(folder));
    abuse::logInKeptGuest(app);
    app.server(format("wealth {}", START_WEALTH));
    app.server("gold 0");
    theLedger->setBalance(theMyself->GetId(), Currency::AwardTicket, 0);
    theLedger->setBalance(theMyself->GetId(), Currency::Diamond, 0);
    app.wait(1);
}

// At a table, or in the loop match, pays for a package and plays a hand, again and again until it is killed. Each
// round of the loop match ends after a while and sends him back to the lobby; then he signs up for the next.
void live(const Path& folder, bool inMatch) {
    Driver app(abuse::in(folder));
    abuse::logInAgain(app);
    app.set("switches.popup_open", "false");
    // Without the newcomer's badge, no invitation to a nickname and a face of his own waits in the lobby's way.
    local::theControl->run("item 23017 0");
    thePayEventMgr->loadIAPPlugins();
    // Every life starts on the same virtual clock, where an earlier life may have signed up for a round that it lived
    // to see; he comes back in a later round, one that he has not signed up for.
    const auto signedUp = [] {
        const auto rooms = local::theLobby->signedRoomsOf(theMyself->GetId());
        return std::ranges::find(rooms, LOOP_MATCH) != rooms.end();
    };
    for (bool skip = inMatch; skip; skip = signedUp())
        local::theControl->run(format("match skip {} {}", LOOP_MATCH, MATCH_ROUND_SECONDS));
    const auto inGame = [] { return Driver::find("GameScene") != nullptr; };
    // Such as the sign-up's success, or the end of a match round, as a player closes them.
    const auto closeMessages = [] {
        while (auto* box = static_cast<MessageBoxLayer*>(Driver::find("MessageBoxLayer"))) box->close(MSGBOX_RESULT_OK);
    };
    bool signUpShut = false;
    const auto sitDown = [&] {
        // The quick start picks a room for his balance, which the match prizes may have raised above a room's limit.
        if (!inMatch)
            return app.run("url rodive://goto_game?gameid=202\n"
                           "until GameScene 10\n");
        // A player signed up for the match round that plays goes back to its table by himself.
        app.until([&] { return inGame() || Driver::find("HallMajorLayer"); }, "the lobby or the match", 15);
        // The lobby's pop-ups, such as the tip to bind a mobile number, close with the back key.
        for (int back = 0; back < 10 && !inGame() && thePopUpMgr->getCurrentPopItem(); ++back) {
            app.back();
            app.wait(1);
        }
        if (!inGame())
            app.run("tap panel_3/btn_game\n"
                    "until match_list\n"
                    "tap \"循环积分赛\"\n"
                    "until MatchInfoLayer 15\n");
        // The button waits for the match room's connection. Where it stays shut, he only pays in this life.
        const auto signable = [] {
            const auto* sign = static_cast<Widget*>(Driver::find("MatchInfoLayer/sign_btn"));
            return sign && sign->isEnabled();
        };
        for (int second = 0; second < SIGN_UP_PATIENCE && !inGame() && !signable(); ++second) app.wait(1);
        if (inGame()) return;
        if (!signable()) {
            signUpShut = true;
            return app.back();
        }
        app.run("tap MatchInfoLayer/sign_btn\n"
                "until GameScene 20\n");
        app.wait(1);
    };
    for (;;) try {
            closeMessages();
            if (!inGame() && !signUpShut) sitDown();
            check(thePUtil->rechargePay(vcPackage()), "the payment does not start");
            app.tap("sheet_confirm_btn");
            app.wait(1);
            closeMessages();
            // Many hands may leave him too poor for a room; then he only pays. A match asks for no money, and the end
            // of its round may have sent him to the lobby meanwhile. Its tables take a while to seat their players.
            if (inGame() && (inMatch || theMyself->GetWealth() >= LEAST_WEALTH)) {
                local::theControl->run("table ready");
                // No hand is dealt once the round has ended, which a message tells.
                app.until([&] { return Driver::find("sort_btn") || !inGame() || Driver::find("MessageBoxLayer"); },
                          "the deal", 60);
                app.until([&] { return !Driver::find("sort_btn") || !inGame(); }, "the hand's end", 600);
            }
        } catch (const DriveFailure&) {
            std::cerr << Driver::tree() << "\n";
            throw;
        }
}

struct Figures {
    std::int64_t rounds = 0;
    std::int64_t orders = 0;
};

// The next life, up to the lobby, and what the ledger holds: whole, and with each hand and order counted once.
Figures restartAndAudit(const Path& folder) {
    Driver app(abuse::in(folder));
    check(!QxClientLogic::savedGuestSerial().empty(), "the device has forgotten its guest");
    abuse::logInAgain(app);
    const UserId user = theMyself->GetId();
    local::Database& db = theLedger->db();
    check(db.first("PRAGMA integrity_check")->text(0) == "ok", "the ledger's file is damaged");

    // A match hand moves the match score, not the wealth, and counts in the round that dealt it however late it ends.
    const Money scores =
        db.number("SELECT coalesce(sum(score), 0) FROM rounds WHERE user = ? AND room != ?", user, LOOP_MATCH);
    const auto played =
        db.first("SELECT count(*), coalesce(sum(outcome = ?), 0) FROM rounds WHERE user = ? AND room = ?",
                 static_cast<int>(local::RoundOutcome::Win), user, LOOP_MATCH);
    const Money booked =
        db.number("SELECT coalesce(sum(hands), 0) FROM match_scores WHERE user = ? AND room = ?", user, LOOP_MATCH);
    check(booked == played->int64(0), format("the match score books {} hands of {}", booked, played->int64(0)));
    // The prizes: a ticket and a diamond with each streak's, and the rest a whole number of won hands'. A big win
    // at a table pays a ticket too, so only the diamonds count the streaks.
    const Money streaks = theLedger->balance(user, Currency::Diamond);
    const Money wealth = theLedger->balance(user, Currency::Wealth);
    const Money wonPrizes = wealth - START_WEALTH - scores - streaks * STREAK_PRIZE;
    const Money wins = wonPrizes / WIN_PRIZE;
    check(theLedger->balance(user, Currency::AwardTicket) >= streaks && wonPrizes % WIN_PRIZE == 0 &&
              wins >= 3 * streaks && wins <= std::min(booked, played->int64(1)),
          format("wealth {} is not the start {} with the hands' {} and the prizes of at most {} won match hands, "
                 "{} tickets and {} diamonds",
                 wealth, START_WEALTH, scores, std::min(booked, played->int64(1)),
                 theLedger->balance(user, Currency::AwardTicket), streaks));
    for (const auto& row : db.query("SELECT game, outcome, count(*), sum(score) FROM rounds WHERE user = ? "
                                    "GROUP BY game, outcome",
                                    user)) {
        const auto total = db.first("SELECT count, score FROM round_totals WHERE user = ? AND game = ? AND outcome = ?",
                                    user, row.int64(0), row.int64(1));
        check(total && total->int64(0) == row.int64(2) && total->int64(1) == row.int64(3),
              "the round totals disagree with the rounds");
    }

    const auto delivered = db.number("SELECT count(*) FROM orders WHERE user = ? AND status = 3", user);
    const auto once = db.number("SELECT count(*) FROM done WHERE key IN "
                                "(SELECT 'order:' || number FROM orders WHERE user = ?)",
                                user);
    check(once == delivered, format("{} orders delivered, {} marked as done", delivered, once));
    const Money gold = theLedger->balance(user, Currency::Gold);
    check(gold == delivered * VC_PER_ORDER, format("{} VC for {} orders", gold, delivered));
    check(theMyself->GetGold() == gold && theMyself->GetWealth() == wealth, "the lobby shows other balances");
    return {db.number("SELECT count(*) FROM rounds WHERE user = ?", user), delivered};
}

int kills() {
    const char* wanted = std::getenv("DRAVELUNE_KILLS");
    return wanted ? std::max(1, std::atoi(wanted)) : DEFAULT_KILLS;
}

}  // namespace

TEST(KillRestartTest, everyRestartAfterAKillFindsTheLedgerWholeAndEachHandAndPaymentCountedOnce) {
    TempFolder folder, notes;
    const Path figuresFile = notes.path() / "figures";
    ASSERT_EQ(statusOf(spawn([&] { setUp(folder.path()); })), PASSED) << "the first life";
    Random random(std::random_device{}());
    Figures last;
    int killedWhilePlaying = 0;
    for (int kill = 1; kill <= kills(); ++kill) {
        const pid_t life = spawn([&] { live(folder.path(), kill % 2 == 1); });
        std::this_thread::sleep_for(std::chrono::duration<double>(random.real(0.05, LONGEST_LIFE)));
        int status = 0;
        const bool stillAlive = ::waitpid(life, &status, WNOHANG) == 0;
        if (stillAlive) {
            ::kill(life, SIGKILL);
            ::waitpid(life, &status, 0);
        }
        status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        ASSERT_TRUE(stillAlive || status == PASSED) << "life " << kill << " ended by itself with " << status;
        killedWhilePlaying += stillAlive;

        const pid_t audit = spawn([&] {
            const Figures found = restartAndAudit(folder.path());
            writeFile(figuresFile, format("{} {}", found.rounds, found.orders));
        });
        ASSERT_EQ(statusOf(audit), PASSED) << "the restart after kill " << kill;
        Figures found;
        std::istringstream(readFile(figuresFile).value_or("")) >> found.rounds >> found.orders;
        EXPECT_GE(found.rounds, last.rounds) << "hands were lost at kill " << kill;
        EXPECT_GE(found.orders, last.orders) << "orders were lost at kill " << kill;
        last = found;
    }
    std::cout << format("{} kills, {} while it ran: {} hands and {} orders stand\n", kills(), killedWhilePlaying,
                        last.rounds, last.orders);
    EXPECT_GT(killedWhilePlaying, 0);
}

}  // namespace qx
