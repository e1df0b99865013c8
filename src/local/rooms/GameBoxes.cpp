/*
 * Private rooms live in a map from code to room, and save mirrors a changed room into the ledger
 * tables. A room starts in create, gains players through join, may reshuffle its chairs through
 * vacate and moveChair until the first round is booked, collects results in bookRound and closes
 * in end. Ended rooms stay in the map, so the methods that change a room test isOpen first. A code
 * can be used again once its room has ended, which is why ledger rows are identified by code and
 * creation time together.
 */
#include "local/rooms/GameBoxes.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Loop.h"
#include "base/Random.h"
#include "base/Text.h"
#include "local/Ledger.h"
#include "local/World.h"

#include <algorithm>

namespace qx::local {

namespace {

// The creation time is part of the room, chair and round keys because codes are reused: a later
// room with the same code gets rows of its own instead of replacing the older record.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS game_boxes (code INTEGER, created INTEGER, owner INTEGER, game INTEGER, room INTEGER,
    rounds INTEGER, base INTEGER, options TEXT, pay_rule INTEGER, category INTEGER, ended INTEGER, played INTEGER,
    PRIMARY KEY (code, created)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS game_box_chairs (code INTEGER, created INTEGER, chair INTEGER, user INTEGER,
    total INTEGER, wins INTEGER, PRIMARY KEY (code, created, chair)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS game_box_rounds (code INTEGER, created INTEGER, round INTEGER, started INTEGER,
    chair INTEGER, user INTEGER, score INTEGER, PRIMARY KEY (code, created, round, chair)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS game_box_replays (save_id TEXT PRIMARY KEY, code INTEGER, created INTEGER,
    round INTEGER, body TEXT) WITHOUT ROWID;
)";

// Pay rule 1: the creator pays the table's fee of every round up front, a tenth of the base score each.
constexpr int OWNER_PAYS = 1;
constexpr Money FEE_SHARE_OF_BASE = 10;
// Bounds the random draws in newCode, so that a crowded code range makes create fail rather than
// loop without end.
constexpr int CODE_TRIES = 1000;

const Json& boxSource(int roomId) { return theWorld->roomSource(roomId)["box"]; }

struct WildChoice {
    std::string_view value;
    game::GameMode mode;
    const char* words;
};
// Values outside this table, such as "2", count as no choice at all.
constexpr WildChoice WILD_CHOICES[] = {{"0", game::GameMode::LaiZi, "百变"},
                                       {"1", game::GameMode::HuoPin, "大王癞子"},
                                       {"3", game::GameMode::QianBian, "双王癞子"}};

// Null both when the option is absent and when its value is not listed. The pointer leads into the
// constant table, so it outlives the options passed in.
const WildChoice* wildChoice(const BoxOptions& options) {
    const auto found = options.find("mainCardMode");
    if (found == options.end()) return nullptr;
    for (const WildChoice& choice : WILD_CHOICES)
        if (choice.value == found->second) return &choice;
    return nullptr;
}

}  // namespace

game::GameMode playModeOf(const BoxOptions& options, game::GameMode fallback) {
    const WildChoice* choice = wildChoice(options);
    return choice ? choice->mode : fallback;
}

// Eight rounds at base score 100 with mainCardMode=1 read "8局 底分100 大王癞子"; without a known
// wild-card choice the last word is left out.
std::string describeBox(const GameBox& box) {
    std::vector<std::string> words{format("{}局", box.rounds),
                                   box.isPractice() ? std::string("练习") : format("底分{}", box.baseScore)};
    if (const WildChoice* choice = wildChoice(parseBoxOptions(box.options))) words.emplace_back(choice->words);
    return text::join(words, " ");
}

// Malformed pairs are dropped, not reported. "a=1,b,=2,a=3" gives only a=3: "b" has no equals
// sign, "=2" has no key, and the later "a" replaces the earlier. Only the first equals sign
// splits, so a value may contain more of them.
BoxOptions parseBoxOptions(std::string_view text) {
    BoxOptions options;
    for (const std::string& pair : text::split(text, ",")) {
        const auto equals = pair.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        options[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return options;
}

// User 0 marks a free chair, so it is ruled out here; otherwise asking for user 0 would find the
// first empty seat.
std::optional<Chair> GameBox::chairOf(UserId userId) const {
    for (Chair chair : ALL_CHAIRS)
        if (userId != 0 && chairs[chair] == userId) return chair;
    return std::nullopt;
}

int GameBox::seatedCount() const {
    return static_cast<int>(std::ranges::count_if(chairs, [](UserId id) { return id != 0; }));
}

GameBoxes::GameBoxes() {
    // The tables must exist before the update below, which would otherwise fail on a new ledger.
    theLedger->db().define(SCHEMA);
    // Their tables went with the program that ran them.
    theLedger->db().run("UPDATE game_boxes SET ended = ? WHERE ended = 0", theClock->now());
}

// A game's first listed room with a "box" section wins. The 0 for no such room makes create refuse
// the request.
int GameBoxes::roomOfGame(int gameId) {
    for (const Json& room : theWorld->source()["rooms"].items())
        if (room["game"].asInt() == gameId && room.has("box")) return room["id"].asInt();
    return 0;
}

Money GameBoxes::ownerFee(const GameBox& box) {
    // The division comes first and drops the remainder: base 1000 over 8 rounds costs 800, while
    // base 55 costs 5 * 8 = 40, not 44.
    return box.payRule == OWNER_PAYS ? box.baseScore / FEE_SHARE_OF_BASE * box.rounds : 0;
}

// Each "minWealth" row starts with a base score, followed by one minimum per entry of "rounds", in
// the same order. With rounds [4, 8] and the row [100, 1000, 2000], 8 rounds at base 100 find
// column 1, so cell 1 + 1 holds the answer, 2000. Reordering one list without the other would
// shift the limits.
Money GameBoxes::minimumWealth(int roomId, Money baseScore, int rounds) {
    const Json& box = boxSource(roomId);
    const auto allowed = box["rounds"].map([](const Json& each) { return each.asInt(); });
    const auto column = std::ranges::find(allowed, rounds);
    if (column == allowed.end()) return 0;
    for (const Json& row : box["minWealth"].items())
        if (row[0].asInt64() == baseScore)
            return row[static_cast<std::size_t>(1 + (column - allowed.begin()))].asInt64();
    return 0;
}

// The rounds must be one of the room's, and the base score one of its rows, or 0 in a practice room.
bool GameBoxes::accepts(int roomId, const GameBoxRequest& request) const {
    const Json& box = boxSource(roomId);
    const auto rounds = box["rounds"].map([](const Json& each) { return each.asInt(); });
    if (std::ranges::count(rounds, request.boxRound) == 0) return false;
    if (request.categoryId == PRACTICE_CATEGORY) return request.baseScore == 0;
    // With no table of base scores to choose from, any positive one will do.
    if (!box.has("minWealth")) return request.baseScore > 0;
    return std::ranges::any_of(box["minWealth"].items(),
                               [&](const Json& row) { return row[0].asInt64() == request.baseScore; });
}

// The code of an ended room may be drawn again; the new room then takes its place in the map. 0
// means that no free code turned up within the allowed tries.
int GameBoxes::newCode() {
    for (int tries = 0; tries < CODE_TRIES; ++tries) {
        const int code = theRandom->between(LOWEST_CODE, HIGHEST_CODE);
        const auto found = _boxes.find(code);
        if (found == _boxes.end() || !found->second.isOpen()) return code;
    }
    return 0;
}

GameBoxes::Answer GameBoxes::create(UserId owner, const GameBoxRequest& request, int wantedCode) {
    const int roomId = roomOfGame(request.gameId);
    // Answers that set no result keep the default GAMEBOX_ERR_FAILED.
    if (roomId == 0 || !accepts(roomId, request)) return {.gameId = request.gameId};
    // A user holds a chair in at most one open room, and join keeps the same rule.
    if (heldBy(owner)) return {.result = GAMEBOX_ERR_ALREADY_CREATED, .gameId = request.gameId};
    GameBox box{.gameId = request.gameId,
                .roomId = roomId,
                .owner = owner,
                .rounds = request.boxRound,
                .baseScore = request.baseScore,
                .options = request.options,
                .payRule = request.payRule,
                .categoryId = request.categoryId,
                .created = theClock->now()};
    box.chairs[0] = owner;
    const bool bot = theWorld->isBot(owner);
    const Money wealth = theLedger->balance(owner, Currency::Wealth);
    const Money fee = bot ? 0 : ownerFee(box);
    // The two limits are separate: where no minimum is listed, base 1000 over 8 rounds still needs
    // the 800 of the fee.
    if (!bot && (wealth < minimumWealth(roomId, box.baseScore, box.rounds) || wealth < fee))
        return {.gameId = request.gameId};
    // The default wanted code of 0 lies below the range, so it leads to a random code, as does a
    // code that an open room is using.
    const bool wantedFree =
        wantedCode >= LOWEST_CODE && wantedCode <= HIGHEST_CODE && (!find(wantedCode) || !find(wantedCode)->isOpen());
    box.code = wantedFree ? wantedCode : newCode();
    if (box.code == 0) return {.gameId = request.gameId};
    // The fee and the room's rows belong to one transaction. A refused deduction returns before
    // save, so no room is recorded unpaid.
    const bool paid = theLedger->transact([&] {
        if (fee > 0 && !theLedger->add(owner, Currency::Wealth, -fee)) return false;
        save(box);
        return true;
    });
    if (!paid) return {.gameId = request.gameId};
    log::info("rooms: private room {} opened by {}", box.code, owner);
    // The room enters the map only once it is paid for and written. The onChange that save posted
    // runs later from the loop, when the room can be found.
    _boxes[box.code] = box;
    return {.result = GAMEBOX_ERR_SUCCESS, .code = box.code, .roomId = roomId, .gameId = box.gameId};
}

GameBoxes::Answer GameBoxes::join(UserId userId, int code) {
    const auto found = _boxes.find(code);
    if (code < LOWEST_CODE || code > HIGHEST_CODE || found == _boxes.end() || !found->second.isOpen())
        return {.result = GAMEBOX_ERR_NUM_INCORRECT, .code = code};
    GameBox& box = found->second;
    const Answer entered{.result = GAMEBOX_ERR_SUCCESS, .code = code, .roomId = box.roomId, .gameId = box.gameId};
    // Tested before the free chair and the rounds played, so that a seated player can come back to
    // a full room or one already under way.
    if (box.chairOf(userId)) return entered;
    if (const GameBox* other = heldBy(userId)) {
        log::info("rooms: {} holds a chair of room {} already", userId, other->code);
        return {.result = GAMEBOX_ERR_ALREADY_CREATED, .code = code};
    }
    // The lowest free chair is taken. Once a round has been booked nobody new may sit down, even
    // if a chair is free.
    const auto free = std::ranges::find(box.chairs, UserId{0});
    if (free == box.chairs.end() || box.played > 0) return {.result = GAMEBOX_ERR_NO_EMPTY_TABLE, .code = code};
    *free = userId;
    save(box);
    theLoop->post(&_posted, [this, code, userId] { onJoin(code, userId); });
    return entered;
}

// The pointer leads into the map, so later changes to the room show through it, and so does a new
// room that reuses the code.
const GameBox* GameBoxes::find(int code) const {
    const auto found = _boxes.find(code);
    return found == _boxes.end() ? nullptr : &found->second;
}

const GameBox* GameBoxes::heldBy(UserId userId) const {
    for (const auto& [code, box] : _boxes)
        if (box.isOpen() && box.chairOf(userId)) return &box;
    return nullptr;
}

std::vector<const GameBox*> GameBoxes::openOf(UserId userId) const {
    std::vector<const GameBox*> open;
    for (const auto& [code, box] : _boxes)
        if (box.isOpen() && (box.owner == userId || box.chairOf(userId))) open.push_back(&box);
    std::ranges::sort(open, std::greater{}, &GameBox::created);
    return open;
}

// The round is added to a copy, which replaces the room in the map only after the ledger has
// accepted it.
bool GameBoxes::bookRound(int code, UnixTime started, const PerChair<Money>& changes, const PerChair<bool>& won) {
    const auto found = _boxes.find(code);
    if (found == _boxes.end() || !found->second.isOpen()) return false;
    GameBox booked = found->second;
    // Raised before the rows are written, because it also serves as the round's number: the first
    // round is stored as 1.
    ++booked.played;
    for (Chair chair : ALL_CHAIRS) {
        booked.totals[chair] += changes[chair];
        booked.wins[chair] += won[chair] ? 1 : 0;
    }
    const bool written = theLedger->transact([&] {
        for (Chair chair : ALL_CHAIRS)
            theLedger->db().run("INSERT OR REPLACE INTO game_box_rounds VALUES (?, ?, ?, ?, ?, ?, ?)", booked.code,
                                booked.created, booked.played, started, chair, booked.chairs[chair], changes[chair]);
        save(booked);
        return true;
    });
    if (written) found->second = booked;
    return written;
}

// Ending a room twice does nothing, so the first end time stands.
void GameBoxes::end(int code) {
    const auto found = _boxes.find(code);
    if (found == _boxes.end() || !found->second.isOpen()) return;
    // A clock set back cannot put the end before the start: created at 1000 and ended when the
    // clock says 990, the room is stamped 1000.
    found->second.ended = std::max<UnixTime>(theClock->now(), found->second.created);
    save(found->second);
    log::info("rooms: private room {} ended after {} rounds", code, found->second.played);
}

void GameBoxes::vacate(int code, Chair chair) {
    const auto found = _boxes.find(code);
    // Chair 0 belongs to the creator, who keeps it as long as the room is open.
    if (found == _boxes.end() || !found->second.isOpen() || found->second.played > 0 || chair == 0) return;
    found->second.chairs[chair] = 0;
    save(found->second);
}

bool GameBoxes::moveChair(int code, Chair from, Chair to) {
    const auto found = _boxes.find(code);
    if (found == _boxes.end() || !found->second.isOpen() || found->second.played > 0) return false;
    GameBox& box = found->second;
    const UserId mover = box.chairs[from];
    if (from == to || mover == 0 || mover == box.owner || box.chairs[to] != 0) return false;
    // Fills the new chair and frees the old one in a single step. Totals and wins need no moving,
    // since no round has been booked yet.
    box.chairs[to] = std::exchange(box.chairs[from], 0);
    save(box);
    return true;
}

std::vector<GameBoxes::RoundScore> GameBoxes::roundsOf(int code) const {
    const GameBox* box = find(code);
    if (!box) return {};
    std::vector<RoundScore> rounds;
    // Matching the creation time as well keeps out the rounds of an earlier room that had the same
    // code.
    for (const Row& row : theLedger->db().query("SELECT round, started, chair, user, score FROM game_box_rounds WHERE "
                                                "code = ? AND created = ? ORDER BY round, chair",
                                                box->code, box->created))
        rounds.push_back({row.integer(0), row.int64(1), row.integer(2), row.integer(3), row.int64(4)});
    return rounds;
}

// The owner is captured by value because the box may be a local copy of the caller, gone by the
// time the callback runs. Rows are replaced by key, so saving the same room again updates it.
void GameBoxes::save(const GameBox& box) {
    // After the change, and never inside the caller's own call.
    theLoop->post(&_posted, [this, owner = box.owner] { onChange(owner); });
    theLedger->transact([&] {
        theLedger->db().run("INSERT OR REPLACE INTO game_boxes VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", box.code,
                            box.created, box.owner, box.gameId, box.roomId, box.rounds, box.baseScore, box.options,
                            box.payRule, box.categoryId, box.ended, box.played);
        for (Chair chair : ALL_CHAIRS)
            theLedger->db().run("INSERT OR REPLACE INTO game_box_chairs VALUES (?, ?, ?, ?, ?, ?)", box.code,
                                box.created, chair, box.chairs[chair], box.totals[chair], box.wins[chair]);
        return true;
    });
}

}  // namespace qx::local
