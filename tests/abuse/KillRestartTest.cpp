// The program killed at random moments while it plays hands and pays for packages: every start after a kill gets the
// same guest back into the lobby, the ledger is whole, and each hand and each payment is counted once, all or nothing.
// DRAVELUNE_KILLS sets the number of kills (a handful by default; tests/abuse/kill-restart runs a hundred).
#include "abuse/Abuse.h"

#include "base/Random.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/PayEventMgr.h"
#include "host/Myself.h"
#include "local/Ledger.h"
#include "local/Control.h"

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
constexpr Money LEAST_WEALTH = 5000;  // well above what the room asks of a player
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
    app.wait(1);
}

// At a table, pays for a package and plays a hand, again and again until it is killed.
void live(const Path& folder) {
    Driver app(abuse::in(folder));
    abuse::logInAgain(app);
    app.set("switches.popup_open", "false");
    thePayEventMgr->loadIAPPlugins();
    app.run("url rodive://goto_room?roomid=1011\n"
            "until GameScene 10\n");
    for (;;) try {
        check(thePUtil->rechargePay(vcPackage()), "the payment does not start");
        app.tap("sheet_confirm_btn");
        app.wait(1);
        // Many hands may leave him too poor for the room; then he only pays.
        if (theMyself->GetWealth() >= LEAST_WEALTH)
            app.run("include common/table_seat.drive\n"
                    "gone sort_btn 600\n");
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

    const Money scores = db.number("SELECT coalesce(sum(score), 0) FROM rounds WHERE user = ?", user);
    const Money wealth = theLedger->balance(user, Currency::Wealth);
    check(wealth == START_WEALTH + scores,
          format("wealth {} is not the start {} with the hands' {}", wealth, START_WEALTH, scores));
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
        const pid_t life = spawn([&] { live(folder.path()); });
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
