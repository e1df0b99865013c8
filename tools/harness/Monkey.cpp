#include "harness/Monkey.h"

#include "engine/Input.h"
#include "hall/core/PopUpMgr.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"
#include "local/Control.h"
#include "local/Ledger.h"

#include <deque>

namespace qx {

namespace {

constexpr std::size_t INPUTS_REPORTED = 12;
constexpr std::array TYPED{"13800138000", "123456", "abc123xyz", "月儿😀", "%s%n<b>&'", "-1", "99999999999999999999"};
// What a bad network and busy servers do. A command that does not apply now, such as a table drop in the lobby,
// changes nothing.
constexpr std::array FAULTS{"web fail", "web hang", "web rubbish", "web lost", "lobby drop", "table drop"};
constexpr double FAULT_CHANCE = 0.01;
// Now and then the login helper takes the monkey past the login screen, so that most inputs fall on the lobby and
// the tables.
constexpr double LOGIN_CHANCE = 0.01;
constexpr int SILENT_INPUTS = 40;
// Longer than any wait that ends by itself.
constexpr double SETTLE_SECONDS = WaitingLayer::DEFAULT_TIMEOUT + 5;
constexpr int SETTLE_BACKS = 12;
constexpr float CORNER = 2;

}  // namespace

Vec2 Monkey::anywhere() {
    return {_random.real(0, theDirector->visibleSize().width), _random.real(0, DESIGN_SIZE.height)};
}

// On one of the controls above the topmost cover, or on that cover.
Vec2 Monkey::somewhereLive() {
    const Rect screen{{}, theDirector->visibleSize()};
    std::vector<Rect> boxes;
    for (const Node* node : Input::shownNodes()) {
        const Rect box = node->isTouchEnabled() ? node->worldBox().intersection(screen) : Rect{};
        if (!box.empty()) boxes.push_back(box);
        if (box == screen && node->swallowsTouches() && boxes.size() > 1) break;
    }
    const Rect box = boxes.empty() ? screen : _random.pick(boxes);
    return {_random.real(box.x, box.right()), _random.real(box.y, box.top())};
}

std::optional<std::string> Monkey::nextFault() {
    if (!_faults) return {};
    if (_silentFor > 0 && --_silentFor == 0) return "web silent off";
    if (!_random.chance(FAULT_CHANCE)) return {};
    if (_silentFor == 0 && _random.chance(0.1)) {
        _silentFor = SILENT_INPUTS;
        return "web silent on";
    }
    return _random.pick(FAULTS);
}

std::string Monkey::nextLine() {
    if (theDirector->exitStatus()) return "restart";
    if (auto fault = nextFault()) return "server " + *fault;
    const std::string& scene = theDirector->runningScene()->name();
    if ((scene.empty() || scene == "LoginScene") && _random.chance(LOGIN_CHANCE)) return "login";
    if (theInput->focus() && _random.chance(0.7)) return format("type \"{}\"", _random.pick(TYPED));
    const int roll = _random.between(1, 1000);
    const Vec2 point = roll <= 800 ? somewhereLive() : anywhere();
    const Vec2 other = anywhere();
    if (roll <= 60) return format("drag {:.0f} {:.0f} {:.0f} {:.0f}", point.x, point.y, other.x, other.y);
    if (roll <= 840) return format("tap {:.0f} {:.0f}", point.x, point.y);
    if (roll <= 880) return "back";
    if (roll <= 995) return format("wait {:.1f}", _random.real(0.1, 2));
    if (roll <= 997) return format("background {}", _random.between(1, 20));
    return format("resize {:.0f}", _random.real(MIN_SCREEN_WIDTH, MAX_SCREEN_WIDTH));
}

// Some covers end only at a touch beside their panel, as the profile guide does, and let the back key through to the
// screen below. A player dismisses such a cover by touching a corner of the screen, where only the cover can be.
bool Monkey::tapBesideCover() {
    const Rect screen{{}, theDirector->visibleSize()};
    const Vec2 corner{CORNER, CORNER};
    for (const Node* node : Input::shownNodes(corner)) {
        if (!node->isTouchEnabled() || !node->hitTest(corner)) continue;
        if (!node->swallowsTouches() || node->worldBox().intersection(screen) != screen) return false;
        _driver.tap(corner);
        return true;
    }
    return false;
}

// Whatever the inputs did, the ledger's file is whole, no balance is below nothing, each paid order was delivered
// once, and a logged-in lobby shows the VC that the ledger holds for him.
void Monkey::auditLedger() {
    if (!local::theLedger) return;
    local::Database& db = local::theLedger->db();
    if (db.first("PRAGMA integrity_check")->text(0) != "ok") throw DriveFailure("the ledger's file is damaged");
    if (const auto below = db.number("SELECT count(*) FROM balances WHERE amount < 0"))
        throw DriveFailure(format("{} balances in the ledger are below nothing", below));
    const auto delivered = db.number("SELECT count(*) FROM orders WHERE status = 3");
    const auto once = db.number("SELECT count(*) FROM done WHERE key IN (SELECT 'order:' || number FROM orders)");
    if (once != delivered) throw DriveFailure(format("{} orders delivered, {} marked as done", delivered, once));
    if (!thePlazaSession || !theMyself || !thePlazaSession->isLoggedIn() || theMyself->GetId() == 0) return;
    const Money gold = local::theLedger->balance(theMyself->GetId(), local::Currency::Gold);
    if (theMyself->GetGold() != gold)
        throw DriveFailure(format("the lobby shows {} VC, the ledger holds {}", theMyself->GetGold(), gold));
}

void Monkey::settle() {
    if (local::theControl) local::theControl->run("web silent off");
    _driver.wait(SETTLE_SECONDS);
    for (int round = 0; round < 2 * SETTLE_BACKS && (WaitingLayer::isShowing() || thePopUpMgr->getCurrentPopItem());
         ++round) {
        if (theDirector->exitStatus()) _driver.restart();
        if (round % 2 == 0)
            _driver.back();
        else if (!tapBesideCover())
            continue;
        _driver.wait(1);
    }
    if (WaitingLayer::isShowing()) throw DriveFailure("the busy overlay stays after every wait has run out");
    if (const auto& item = thePopUpMgr->getCurrentPopItem())
        throw DriveFailure(format("the pop-up queue still waits on {} after its dialogs were closed", item->event));
    auditLedger();
}

void Monkey::run(int inputs) {
    std::deque<std::string> recent;
    for (int input = 1; input <= inputs + 1; ++input) {
        recent.push_back(input <= inputs ? nextLine() : "(settling)");
        if (recent.size() > INPUTS_REPORTED) recent.pop_front();
        log::debug("monkey {}: {}", input, recent.back());
        try {
            if (input > inputs) {
                if (inputs > 0) settle();
            } else if (recent.back().starts_with("server ")) {
                // A refusal, such as a table drop with no table, is the servers' answer, not the program's fault.
                local::theControl->run(std::string_view(recent.back()).substr(7));
                _driver.frame();
            } else {
                _driver.run(recent.back(), "monkey");
            }
        } catch (const DriveFailure& failure) {
            throw DriveFailure(format("input {}: {}\nafter: {}", input, failure.what(),
                                      text::join({recent.begin(), recent.end()}, "; ")));
        }
    }
}

}  // namespace qx
