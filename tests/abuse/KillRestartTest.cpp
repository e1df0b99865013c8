// The program killed at random moments while it plays hands and pays for packages, at a room's table and in the loop
// match by turns; while it plays the rounds of private rooms of his own; and while it signs in, pays, turns VC into
// wealth and moves wealth in and out of the bank: every start after a kill gets the same guest back into the lobby,
// the ledger is whole, and each hand, each match prize, each room's fee and round, each payment, each sign-in, each
// exchange and each bank move is counted once, all or nothing.
// DRAVELUNE_KILLS sets the number of kills (a handful by default; tests/abuse/kill-restart runs a hundred).
#include "abuse/Abuse.h"

#include "base/Random.h"
#include "engine/Director.h"
#include "engine/ui/Widget.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/PayEventMgr.h"
#include "hall/core/PopUpMgr.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/SignInApi.h"
#include "hall/ui/base/DialogBase.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "local/Accounts.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/SignIns.h"
#include "local/World.h"
#include "local/lobby/Lobby.h"
#include "local/rooms/GameBoxes.h"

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
constexpr const char* BANK_PASSWORD = "888888";
constexpr Money BANK_STEP = 1000;
// A sign-in of four weeks whose every day pays wealth of its own.
constexpr int SIGN_IN_SCHEME = 2801;
// His own private rooms of one game, of a few rounds each, whose fee he pays when he makes one.
constexpr int BOX_GAME = 230;
constexpr int BOX_ROUNDS = 4;
constexpr Money BOX_BASE = 200;
constexpr Money BOX_FEE_SHARE = 10;  // of the base, for each round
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

// The first life: a guest with money for many hands and no VC, and with a bank password where he uses the bank.
void setUp(const Path& folder, bool withBank = false) {
    Driver app(abuse::in(folder));
    abuse::logInKeptGuest(app);
    app.server(format("wealth {}", START_WEALTH));
    app.server("gold 0");
    theLedger->setBalance(theMyself->GetId(), Currency::AwardTicket, 0);
    theLedger->setBalance(theMyself->GetId(), Currency::Diamond, 0);
    if (withBank) {
        local::theAccounts->setPassword(theMyself->GetId(), local::PasswordKind::Bank, BANK_PASSWORD);
        theLedger->setBalance(theMyself->GetId(), Currency::Bank, 0);
    }
    app.wait(1);
}

// Such as the sign-up's success, or the end of a match round, as a player closes them.
void closeMessages() {
    while (auto* box = static_cast<MessageBoxLayer*>(Driver::find("MessageBoxLayer"))) box->close(MSGBOX_RESULT_OK);
}

// A life's work, one step after another with the messages closed before each, until the process is killed; a step
// that fails leaves the screen it failed on in the log.
template <class Step>
[[noreturn]] void liveUntilKilled(Step step) {
    for (;;) try {
            closeMessages();
            step();
        } catch (const DriveFailure&) {
            std::cerr << Driver::tree() << "\n";
            throw;
        }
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
    liveUntilKilled([&] {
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
    });
}

// What a life's work has left in the ledger: hands played, or VC exchanged, beside the orders delivered.
struct Figures {
    std::int64_t kept = 0;
    std::int64_t orders = 0;
    // In the shop's lives: the cycles of the sign-in signed whole, and the days signed of the one that runs.
    std::int64_t cycles = 0;
    std::int64_t days = 0;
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

// Whether a dialog stands over the screen.
bool dialogShown(const Node* node = theDirector->runningScene()) {
    return node->isVisible() &&
           (dynamic_cast<const DialogBase*>(node) ||
            std::ranges::any_of(node->children(), [](const Node* child) { return dialogShown(child); }));
}

// The mall's offer that turns VC into wealth, as the shop's exchange buys it.
int exchangeOffer() { return theConfigMgr->getMallId(theConfigMgr->getHallCfg().mallBaseItemId); }

// In the lobby, a day later by the server's clock than the life before: signs in, and then pays for a package, turns
// some of his VC into wealth and moves wealth into the bank and back, again and again until it is killed, each step
// sent while the one before may still be under way. He logs in on that day, so that the tokens of his login are that
// day's: the tokens of a login four weeks before would have run out, and no payment could be made.
void liveInShop(const Path& folder, int day) {
    Driver app(abuse::in(folder));
    local::theControl->run(format("clock server {}", day * SECONDS_PER_DAY));
    abuse::logInAgain(app);
    app.set("switches.popup_open", "false");
    thePayEventMgr->loadIAPPlugins();
    Random random(static_cast<std::uint64_t>(::getpid()));
    Owner requests;
    SignInApi::requestSignIn(SIGN_IN_SCHEME, {&requests, [](bool, const MApiOutput&) {}});
    app.wait(random.real(0, 1));
    // The dialogs that open by themselves over the lobby, such as the month's sign-in on the first login of a month
    // and the first recharge's gift, as a player closes them: with the back key, one after another.
    const auto closeDialogs = [&] {
        for (int back = 0; back < 10 && (dialogShown() || thePopUpMgr->getCurrentPopItem()); ++back) {
            app.back();
            app.wait(0.5);
        }
    };
    liveUntilKilled([&] {
        closeDialogs();
        // A sheet that a dialog covered is still there to be paid.
        if (Driver::find("sheet_confirm_btn") || thePUtil->rechargePay(vcPackage())) {
            app.until("sheet_confirm_btn", 10);
            closeDialogs();
            app.tap("sheet_confirm_btn");
        }
        app.wait(random.real(0, 1));
        if (const Money vc = std::min<Money>(theMyself->GetGold(), random.between(1, 30)); vc > 0)
            theMicroServiceApi->requestShoppingInMall({.mallItemId = exchangeOffer(),
                                                       .mallInstId = theConfigMgr->getMallInstantId(),
                                                       .priceType = HallConstants::MALL_PAY_VC,
                                                       .count = vc});
        app.wait(random.real(0, 1));
        thePlazaSession->SendDepositWealth(BANK_STEP * random.between(1, 5));
        app.wait(random.real(0, 1));
        thePlazaSession->SendWithdrawWealth(BANK_PASSWORD, BANK_STEP * random.between(1, 4), BANK_VERIFY_TYPE_PWD);
        app.wait(random.real(0, 1));
    });
}

// The wealth that the first days of a sign-in's cycle give.
Money signInWealth(const local::SignInScheme& scheme, std::int64_t days) {
    Money wealth = 0;
    for (std::int64_t day = 0; day < days && day < std::ssize(scheme.rewards); ++day)
        for (const GiveItem& item : scheme.rewards[static_cast<std::size_t>(day)].giveItems)
            if (item.giveItemType == GIVE_ITEM_TYPE_WEALTH) wealth += item.param2 > 0 ? item.param2 : item.param1;
    return wealth;
}

// After the shop's lives: every delivered order gave its VC once, every exchange took its VC and gave its wealth
// once, every day signed in paid its own reward once, and the bank moves lost and made nothing. The audit before
// tells how many cycles of the sign-in were signed whole.
Figures restartAndAuditShop(const Path& folder, const Figures& before) {
    Driver app(abuse::in(folder));
    abuse::logInAgain(app);
    const UserId user = theMyself->GetId();
    local::Database& db = theLedger->db();
    check(db.first("PRAGMA integrity_check")->text(0) == "ok", "the ledger's file is damaged");
    const local::MallOffer* offer = local::theWorld->offer(exchangeOffer());
    check(offer && offer->goldPrice > 0, "no offer turns VC into wealth");
    Money wealthEach = 0;
    for (const GiveItem& item : offer->package.giveItems)
        if (item.giveItemType == GIVE_ITEM_TYPE_WEALTH) wealthEach += item.param2 > 0 ? item.param2 : item.param1;

    const auto delivered = db.number("SELECT count(*) FROM orders WHERE user = ? AND status = 3", user);
    const auto once = db.number("SELECT count(*) FROM done WHERE key IN "
                                "(SELECT 'order:' || number FROM orders WHERE user = ?)",
                                user);
    check(once == delivered, format("{} orders delivered, {} marked as done", delivered, once));
    const Money exchanged =
        db.number("SELECT coalesce(sum(count), 0) FROM purchases WHERE user = ? AND offer = ?", user, offer->id);
    const Money gold = theLedger->balance(user, Currency::Gold);
    check(gold == delivered * VC_PER_ORDER - exchanged * offer->goldPrice,
          format("{} VC for {} orders and {} exchanged", gold, delivered, exchanged));

    const local::SignInScheme* scheme = local::theSignIns->scheme(SIGN_IN_SCHEME);
    check(scheme != nullptr, "no sign-in of four weeks");
    const std::int64_t signedDays =
        db.number("SELECT total FROM signin_records WHERE user = ? AND scheme = ?", user, SIGN_IN_SCHEME);
    check(db.number("SELECT count(*) FROM signin_dates WHERE user = ? AND scheme = ?", user, SIGN_IN_SCHEME) ==
              signedDays,
          format("{} days signed in, with other dates", signedDays));
    // The day after a cycle's last day a new one begins, and a life signs in once at most: a running cycle shorter
    // than the audit before found is the next one, after the last was signed whole.
    const bool newCycle = signedDays < before.days;
    check(!newCycle || before.days == std::ssize(scheme->rewards),
          format("{} days signed in, after {} of a cycle of {}", signedDays, before.days, std::ssize(scheme->rewards)));
    const std::int64_t cycles = before.cycles + (newCycle ? 1 : 0);
    const Money signedWealth =
        cycles * signInWealth(*scheme, std::ssize(scheme->rewards)) + signInWealth(*scheme, signedDays);

    const Money wealth = theLedger->balance(user, Currency::Wealth);
    const Money bank = theLedger->balance(user, Currency::Bank);
    check(wealth >= 0 && bank >= 0 && wealth + bank == START_WEALTH + exchanged * wealthEach + signedWealth,
          format("wealth {} and bank {} are not the start {} with {} exchanged at {} each and {} of {} whole cycles "
                 "and {} days signed in",
                 wealth, bank, START_WEALTH, exchanged, wealthEach, signedWealth, cycles, signedDays));
    check(theMyself->GetGold() == gold && theMyself->GetWealth() == wealth, "the lobby shows other balances");
    return {.kept = exchanged, .orders = delivered, .cycles = cycles, .days = signedDays};
}

// At the table of a private room of his own: plays its rounds one after another, and makes a new room when one has
// ended, until it is killed. A player killed in a room that still plays goes back to its table.
void liveInRooms(const Path& folder) {
    Driver app(abuse::in(folder));
    abuse::logInAgain(app);
    app.set("switches.popup_open", "false");
    local::theControl->run("item 23017 0");
    Random random(static_cast<std::uint64_t>(::getpid()));
    const auto inGame = [] { return Driver::find("GameScene") != nullptr; };
    liveUntilKilled([&] {
        if (!inGame()) {
            const local::GameBox* held = local::theGameBoxes->heldBy(theMyself->GetId());
            int code = held ? held->code : random.between(100000, 999999);
            if (!held) {
                // Hands lost may leave him too poor for a room that plays for wealth; then he practises.
                const int roomId = local::GameBoxes::roomOfGame(BOX_GAME);
                const Money base = theLedger->balance(theMyself->GetId(), Currency::Wealth) >=
                                           local::GameBoxes::minimumWealth(roomId, BOX_BASE, BOX_ROUNDS)
                                       ? BOX_BASE
                                       : 0;
                const auto refused =
                    local::theControl->run(format("box mine {} {} {} {}", BOX_GAME, BOX_ROUNDS, base, code));
                held = local::theGameBoxes->heldBy(theMyself->GetId());
                check(held != nullptr, "no room of his own is made: " + refused.value_or(""));
                code = held->code;
            }
            app.run(format("url rodive://entergamebox?boxid={}\nuntil GameScene 20\n", code));
        }
        // The rules that greet him, the ready button of each round, and the way out of a room that has ended.
        for (const char* target :
             {"FriendAchLayer/btn_close", "FriendReadyLayer/btn_ready", "result_layer/btn_ready", "btn_again"})
            if (app.tryTap(target)) break;
        app.wait(1);
    });
}

// After the rooms' lives: each room's fee was paid once, each round booked for all four chairs or for none, each
// chair's total is the sum of its rounds, and his wealth is the start less the fees with the changes of his rounds
// that played for wealth.
Figures restartAndAuditRooms(const Path& folder) {
    Driver app(abuse::in(folder));
    abuse::logInAgain(app);
    const UserId user = theMyself->GetId();
    local::Database& db = theLedger->db();
    check(db.first("PRAGMA integrity_check")->text(0) == "ok", "the ledger's file is damaged");
    Money fees = 0, booked = 0;
    std::int64_t played = 0;
    for (const local::Row& box :
         db.query("SELECT code, created, rounds, base, played FROM game_boxes WHERE owner = ?", user)) {
        const std::int64_t code = box.int64(0), created = box.int64(1);
        fees += box.int64(3) / BOX_FEE_SHARE * box.int64(2);
        played += box.int64(4);
        const auto rows = db.first("SELECT count(*), count(DISTINCT round), coalesce(max(round), 0) FROM "
                                   "game_box_rounds WHERE code = ? AND created = ?",
                                   code, created);
        check(rows->int64(0) == 4 * box.int64(4) && rows->int64(1) == box.int64(4) && rows->int64(2) == box.int64(4),
              format("room {} has played {} rounds and booked {} rows of {} rounds", code, box.int64(4), rows->int64(0),
                     rows->int64(1)));
        for (const local::Row& chair : db.query("SELECT chair, user, total FROM game_box_chairs WHERE code = ? AND "
                                                "created = ?",
                                                code, created)) {
            const Money sum = db.number("SELECT coalesce(sum(score), 0) FROM game_box_rounds WHERE code = ? AND "
                                        "created = ? AND chair = ?",
                                        code, created, chair.int64(0));
            check(chair.int64(2) == sum,
                  format("chair {} of room {} totals {}, its rounds {}", chair.int64(0), code, chair.int64(2), sum));
            if (chair.int64(1) == user && box.int64(3) > 0) booked += sum;
        }
    }
    const Money wealth = theLedger->balance(user, Currency::Wealth);
    check(wealth == START_WEALTH - fees + booked,
          format("wealth {} is not the start {} less the fees {} with the rounds' {}", wealth, START_WEALTH, fees,
                 booked));
    check(theMyself->GetWealth() == wealth, "the lobby shows another balance");
    return {played, 0};
}

int kills() {
    const char* wanted = std::getenv("DRAVELUNE_KILLS");
    return wanted ? std::max(1, std::atoi(wanted)) : DEFAULT_KILLS;
}

// Kills each life at a random moment, or lets it end, and checks the restart after it, given the figures of the audit
// before; the figures never fall.
template <class Life, class Audit>
void killAtRandom(Life life, Audit audit, const char* figuresNames) {
    TempFolder notes;
    const Path figuresFile = notes.path() / "figures";
    Random random(std::random_device{}());
    Figures last;
    int killedWhileRunning = 0;
    for (int kill = 1; kill <= kills(); ++kill) {
        const pid_t running = spawn([&] { life(kill); });
        std::this_thread::sleep_for(std::chrono::duration<double>(random.real(0.05, LONGEST_LIFE)));
        int status = 0;
        const bool stillAlive = ::waitpid(running, &status, WNOHANG) == 0;
        if (stillAlive) {
            ::kill(running, SIGKILL);
            ::waitpid(running, &status, 0);
        }
        status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        ASSERT_TRUE(stillAlive || status == PASSED) << "life " << kill << " ended by itself with " << status;
        killedWhileRunning += stillAlive;

        const pid_t audited = spawn([&] {
            const Figures found = audit(last);
            writeFile(figuresFile, format("{} {} {} {}", found.kept, found.orders, found.cycles, found.days));
        });
        ASSERT_EQ(statusOf(audited), PASSED) << "the restart after kill " << kill;
        Figures found;
        std::istringstream(readFile(figuresFile).value_or("")) >> found.kept >> found.orders >> found.cycles >>
            found.days;
        EXPECT_GE(found.kept, last.kept) << figuresNames << " were lost at kill " << kill;
        EXPECT_GE(found.orders, last.orders) << "orders were lost at kill " << kill;
        last = found;
    }
    std::cout << format("{} kills, {} while it ran: {} {} and {} orders stand", kills(), killedWhileRunning, last.kept,
                        figuresNames, last.orders);
    if (last.cycles + last.days > 0)
        std::cout << format(", with {} whole cycles and {} days of the sign-in", last.cycles, last.days);
    std::cout << "\n";
    EXPECT_GT(killedWhileRunning, 0);
}

}  // namespace

TEST(KillRestartTest, everyRestartAfterAKillFindsTheLedgerWholeAndEachHandAndPaymentCountedOnce) {
    TempFolder folder;
    ASSERT_EQ(statusOf(spawn([&] { setUp(folder.path()); })), PASSED) << "the first life";
    killAtRandom([&](int kill) { live(folder.path(), kill % 2 == 1); },
                 [&](const Figures&) { return restartAndAudit(folder.path()); }, "hands");
}

TEST(KillRestartTest, killsAmidPrivateRoomRoundsLeaveEachFeePaidOnceAndEachRoundBookedWhole) {
    TempFolder folder;
    ASSERT_EQ(statusOf(spawn([&] { setUp(folder.path()); })), PASSED) << "the first life";
    killAtRandom([&](int) { liveInRooms(folder.path()); },
                 [&](const Figures&) { return restartAndAuditRooms(folder.path()); }, "private-room rounds");
}

TEST(KillRestartTest, killsAmidSignInsPaymentsExchangesAndBankMovesLeaveEveryCoinAccountedForOnce) {
    TempFolder folder;
    ASSERT_EQ(statusOf(spawn([&] { setUp(folder.path(), true); })), PASSED) << "the first life";
    killAtRandom([&](int kill) { liveInShop(folder.path(), kill); },
                 [&](const Figures& before) { return restartAndAuditShop(folder.path(), before); }, "exchanges");
}

}  // namespace qx
