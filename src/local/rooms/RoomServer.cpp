/*
 * Runs the local rooms: each table seats one person and fills the other chairs with bots. A link
 * from connect() gets its user in login(); sitDown() then builds a table and wires its dealer's
 * hooks, and hands go round from startHand() to onHandOver() to readyBots(). Rooms are made on
 * first use and own their tables, while rooms and links point at each other's objects without
 * owning them, so leave(), leaveTable() and closeTable() must undo those pointers in order. Each
 * change to a player is told to the whole room through publish(), which adds his match standing
 * from the ledger.
 */
#include "local/rooms/RoomServer.h"
#include "local/rooms/RoomTable.h"

#include "base/Crypto.h"
#include "base/Log.h"
#include "base/Loop.h"
#include "base/Overloaded.h"
#include "local/Accounts.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/Quests.h"
#include "local/World.h"
#include "local/lobby/Lobby.h"
#include "local/rooms/GameBoxes.h"

#include <utility>

namespace qx::local {

using namespace room_notice;

namespace {

constexpr int TABLE_COUNT = 50;
// Where players choose their seats, the first tables have regulars: in turn a full table, two, none and one.
constexpr int REGULAR_TABLES = 12;
// The row is the table number modulo 4 and the column is the chair. Four tables take 4 + 2 + 0 + 1
// = 7 regulars, so the 12 tables need 21 bots to fill every place marked here.
constexpr bool REGULAR_CHAIRS[4][game::GameShare::GAME_PLAYER]{
    {true, true, true, true}, {false, true, false, true}, {false, false, false, false}, {false, false, true, false}};
constexpr Money REGULAR_WEALTH = 200000;

}  // namespace

// Turns the room's entry in the world's data into the rules that its tables play by. room() calls
// it once for each room and keeps the result.
HouseRules houseRules(int roomId) {
    HouseRules rules;
    const Json& source = theWorld->roomSource(roomId);
    const Json& table = source["table"];
    rules.roomId = roomId;
    rules.gameId = source["game"].asInt();
    const std::string score = source["score"].asString();
    // Any other text, or none, means a room that plays for wealth.
    rules.scoreType = score == "happybean" ? ScoreType::HAPPYBEAN
                      : score == "match"   ? ScoreType::MATCH
                                           : ScoreType::WEALTH;
    rules.minScore = source["min"].asInt64();
    rules.maxScore = source["max"].asInt64();
    rules.fee = table["fee"].asInt64();
    rules.unshuffled = table["unshuffled"].asBool();
    rules.cardCounter = table["cardCounter"].asBool();
    rules.serverSeats = table["seating"].asString() == "matched";
    rules.needsMobile = source["needsMobile"].asBool();
    rules.table.baseScore = table["baseScore"].asInt64(1);
    // Held within 1 to 4 before the cast, so that the data cannot give a mode outside that range.
    rules.table.playMode = static_cast<game::GameMode>(std::clamp(table["playMode"].asInt(1), 1, 4));
    rules.table.canSeeFriendCard = table["seePartner"].asBool();
    // Two numbers packed into one: playMode 2 and roomType 3 give 23, and with neither set it is
    // 11.
    rules.options.roomMode = table["playMode"].asInt(1) * 10 + table["roomType"].asInt(1);
    rules.options.playWithDoubleMode = table["doubling"].asBool();
    rules.options.qiangchuMode = table["grabFirst"].asBool();
    rules.options.playWithXiPai = table["shuffleRace"].asBool();
    rules.options.guangGaoSwitch = table["adverts"].asBool();
    if (rules.options.playWithXiPai) {
        rules.options.xipaiTime = 5;
        rules.options.xipaiAnimationTime = 2;
    }
    return rules;
}

// The three functions given to the matches look the room up anew at each call, so they hold no
// pointer to a room or a link.
RoomServer::RoomServer()
    : _matches(
          [this](int roomId, UserId userId, const RoomNotice& notice) {
              // Without a link in the room the notice is dropped; nothing is kept for later.
              if (Link* link = linkIn(roomId, userId)) link->tell(notice);
          },
          [this](int roomId, UserId userId) {
              Room* here = room(roomId);
              // A user whom the ledger does not know gives no description, and nothing is told.
              if (const auto info = here ? describe(*here, userId) : std::nullopt) publish(*here, *info);
          },
          [this](int roomId) {
              // Gives a list of its own, so the caller can send its notices without walking the
              // room's links.
              std::vector<UserId> users;
              if (const Room* here = room(roomId))
                  for (const auto& [userId, link] : here->links) users.push_back(userId);
              return users;
          }) {
    theLobby->signedRoomsOf = {this, [this](UserId userId) { return _matches.signedRooms(userId); }};
    // A balance that changes away from the table, by a claim or a purchase, is the seat's at once, as in the lobby;
    // and so it is for a player in the room who has not sat down yet, whose balance the table's screen shows too.
    theLedger->events().on(Ledger::EVENT_USER_CHANGED, this, [this](UserId userId) {
        Link* link = linkOf(userId);
        Room* here = link ? room(link->roomId) : nullptr;
        if (!here) return;
        if (!link->table) {
            // A table that he has left may still hold him; standing, he is what the ledger says.
            if (const auto info = standing(*here, userId)) publish(*here, *info);
            return;
        }
        // The table must be this user's own before his seat is changed.
        if (link->table->human().info.id != userId) return;
        // Read again from the ledger first, since the line after tells the room what the seat
        // holds.
        link->table->human().refresh();
        publish(*here, link->table->human().info);
    });
    // Steering for tests: the local player's own moves at his table, as the server sees them.
    theControl->add("table ready", "", {this, [this](ControlArgs& args) {
                                            Link* link = linkOf(args.user());
                                            if (!link) return args.fail("not in a room");
                                            if (!link->table) link->send(room_request::MatchTable{});
                                            link->send(room_request::GetReady{});
                                        }});
    theControl->add("table drop", "", {this, [this](ControlArgs& args) {
                                           Link* link = linkOf(args.user());
                                           if (!link) return args.fail("not in a room");
                                           link->tell(Closed{});
                                       }});
    // What a room tells its user unasked: a message of the system or of the match, or that he logged in elsewhere.
    theControl->add(
        "room message", "system|match info|scroller TEXT",
        {this, [this](ControlArgs& args) {
             // All the arguments are read before ok() is asked, so a wrong word or a missing user
             // ends in the same failure.
             const auto type = args.choice({"system", "match"}) == 0 ? MSG_TYPE_SYSTEM : MSG_TYPE_MATCH;
             const auto flag = args.choice({"info", "scroller"}) == 0 ? MSG_FLAG_SHOW_INFO : MSG_FLAG_SHOW_SCROLLER;
             const std::string text = args.rest();
             Link* link = args.ok() ? linkOf(args.user()) : nullptr;
             if (!link) return args.fail("not in a room");
             link->tell(Message{.type = type, .flags = unsigned(flag), .text = text});
         }});
    theControl->add("room elsewhere", "", {this, [this](ControlArgs& args) {
                                               Link* link = linkOf(args.user());
                                               if (!link) return args.fail("not in a room");
                                               link->tell(LoginElsewhere{});
                                           }});
    addTableCommands();
    addBoxCommands();
    // A bot who takes a chair of a room whose table is open sits down at once.
    theGameBoxes->onJoin = {this, [this](int code, UserId userId) {
                                Table* table = boxTable(code);
                                const GameBox* box = theGameBoxes->find(code);
                                const auto chair = box ? box->chairOf(userId) : std::nullopt;
                                if (table && chair && theWorld->isBot(userId))
                                    seatBoxBot(box->roomId, *table, *chair, userId);
                            }};
}

// Searches all rooms made so far and gives the first link found. Where the room is known, linkIn()
// is the exact way.
RoomServer::Link* RoomServer::linkOf(UserId userId) const {
    for (const auto& [id, room] : _rooms)
        if (const auto found = room.links.find(userId); found != room.links.end()) return found->second;
    return nullptr;
}

RoomServer::~RoomServer() = default;

// Gives a link in either case; the caller learns through the receiver that the room does not
// exist.
std::unique_ptr<RoomLink> RoomServer::connect(int roomId, Receiver receiver) {
    auto link = std::make_unique<Link>(*this, roomId, std::move(receiver));
    if (room(roomId))
        link->tell(Connected{});
    else
        link->tell(ConnectFailed{.code = 1, .reason = "no such room"});
    return link;
}

// Gives null for a room that the world does not know. Otherwise the rules, options and regulars
// are set up at the first call, and later calls return the same room.
RoomServer::Room* RoomServer::room(int roomId) {
    if (const auto found = _rooms.find(roomId); found != _rooms.end()) return &found->second;
    const RoomInfo* info = theWorld->room(roomId);
    if (!info) return nullptr;
    Room& made = _rooms[roomId];
    made.rules = houseRules(roomId);
    // A room that seats its players matches a table for each of them on request.
    const unsigned matched = unsigned(ROOM_OPT_SERVER_CTRL_SIT) | unsigned(ROOM_OPT_MATCH_TABLE_FOR_USER);
    // Without the two options the players choose their own seats, which is also what lets regulars
    // in further down.
    made.info = {.id = roomId,
                 .gameId = made.rules.gameId,
                 .scoreType = made.rules.scoreType,
                 .options = made.rules.serverSeats ? matched : 0u,
                 .tableCount = TABLE_COUNT,
                 .baseScore = made.rules.table.baseScore,
                 .roomMode = made.rules.options.roomMode};
    // Each table of a room of private rooms plays one of them, which its players reach by code.
    if (theWorld->roomSource(roomId).has("box")) {
        made.info.options |= unsigned(ROOM_OPT_GAMEBOX_TABLE);
        made.info.baseScore = 0;
        made.info.roomMode = 0;
        made.rules.table.boxMode = true;
    }
    // The world keeps only the digest that the client sends, never the password itself.
    made.password = theWorld->roomSource(roomId)["passwordDigest"].asString();
    // Regulars would take chairs that the server hands out itself, or that belong to the holders
    // of a private room's code.
    if (!made.rules.serverSeats && !made.rules.table.boxMode) seatRegulars(made);
    return &made;
}

// Bots are handed out in order and each takes one chair at most, so no regular is shown at two
// tables. When they run out, the remaining chairs stay empty.
void RoomServer::seatRegulars(Room& room) {
    const auto& bots = theWorld->bots;
    std::size_t next = 0;
    for (int tableId = 0; tableId < REGULAR_TABLES; ++tableId) {
        const auto& chairs = REGULAR_CHAIRS[tableId % std::size(REGULAR_CHAIRS)];
        // A full table is shown as playing, and the regulars of the others as sitting: tables 0, 4
        // and 8 play, while 1 and 3 wait for company.
        const bool full = std::ranges::all_of(chairs, std::identity{});
        for (Chair chair : ALL_CHAIRS) {
            if (!chairs[chair] || next >= bots.size()) continue;
            RoomUserInfo& regular = room.regulars[tableId][chair].emplace(userInfo(bots[next++], REGULAR_WEALTH));
            regular.tableId = tableId;
            regular.chairId = chair;
            regular.status = full ? UserStatus::Play : UserStatus::Sit;
        }
    }
}

RoomServer::Table* RoomServer::Room::table(int tableId) const {
    const auto found = std::ranges::find(tables, tableId, [](const auto& table) { return table->id; });
    return found == tables.end() ? nullptr : found->get();
}

bool RoomServer::Room::isTaken(int tableId, Chair chair) const {
    // An open table counts as taken in all its chairs, because its one person is joined by bots in
    // the others. So two people never share a table by way of this check.
    if (table(tableId)) return true;
    const auto found = regulars.find(tableId);
    return found != regulars.end() && found->second[chair].has_value();
}

std::optional<std::pair<int, Chair>> RoomServer::Room::freeSeat(std::optional<int> avoided) const {
    // A player who changes table is taken to the tables after his, and so meets other players each time.
    const int first = avoided ? *avoided + 1 : 0;
    for (int step = 0; step < info.tableCount; ++step) {
        const int tableId = (first + step) % info.tableCount;
        for (Chair chair : ALL_CHAIRS)
            if (tableId != avoided && !isTaken(tableId, chair)) return std::pair{tableId, chair};
    }
    // Each chair of each allowed table is taken; chosenSeat() turns this into a full room.
    return std::nullopt;
}

std::vector<RoomUserInfo> RoomServer::Room::users() const {
    std::vector<RoomUserInfo> users;
    // An open table lists its own players in place of its regulars, who sit there as its bots.
    // Listing both would show the same bot twice.
    for (const auto& [tableId, chairs] : regulars)
        if (!table(tableId))
            for (const auto& regular : chairs)
                if (regular) users.push_back(*regular);
    for (const auto& table : tables)
        for (const Player* seat : table->seated()) users.push_back(seat->info);
    return users;
}

// Chooses who fills the chairs around the person: the table's regulars keep theirs, and the others
// go to bots who are regulars nowhere in the room. The person's own chair is left with an empty
// profile.
PerChair<UserProfile> RoomServer::botsFor(const Room& room, int tableId, Chair humanChair) const {
    const auto& bots = theWorld->bots;
    std::vector<const UserProfile*> idle;
    for (const UserProfile& bot : bots)
        if (std::ranges::none_of(room.regulars, [&bot](const auto& entry) {
                return std::ranges::any_of(entry.second, [&bot](const auto& r) { return r && r->id == bot.id; });
            }))
            idle.push_back(&bot);
    PerChair<UserProfile> chosen{};
    const auto regulars = room.regulars.find(tableId);
    for (Chair chair : ALL_CHAIRS) {
        if (chair == humanChair) continue;
        const RoomUserInfo* regular =
            regulars == room.regulars.end() || !regulars->second[chair] ? nullptr : &*regulars->second[chair];
        if (regular) {
            const auto profile = std::ranges::find(bots, regular->id, &UserProfile::id);
            // The regular is certain to be found, because seatRegulars() draws regulars from this
            // same list.
            chosen[chair] = *profile;
        } else if (!idle.empty()) {
            // The same table and chair give the same bot as long as the idle list is the same.
            // With 10 idle bots, chairs 1, 2 and 3 of table 2 get numbers 7, 8 and 9. Neighbouring
            // chairs differ as long as at least four bots are idle.
            chosen[chair] = *idle[static_cast<std::size_t>(tableId * 3 + chair) % idle.size()];
        }
    }
    return chosen;
}

// A player of a lobby team plays with his bot partner across the table.
void RoomServer::seatTeamPartner(UserId userId, Chair humanChair, PerChair<UserProfile>& bots) {
    const auto team = theLobby->teams.info(theLobby->teams.teamOf(userId));
    // Without a team, or with no bot in it, the chosen bots stay as they are.
    if (!team) return;
    const auto partner = std::ranges::find_if(team->members, [userId](const PlazaTeamMember& member) {
        return member.userId != userId && theWorld->isBot(member.userId);
    });
    if (partner == team->members.end()) return;
    // Two chairs on, going round: chair 1 faces 3, and chair 3 faces 1.
    const Chair across = (humanChair + game::GameShare::GAME_PLAYER / 2) % game::GameShare::GAME_PLAYER;
    const auto profile = std::ranges::find(theWorld->bots, partner->userId, &UserProfile::id);
    const auto already = std::ranges::find(bots, partner->userId, &UserProfile::id);
    // If the partner was already given another chair, the two change places; only writing him in
    // across would seat him twice.
    if (already != bots.end()) std::swap(*already, bots[across]);
    bots[across] = *profile;
}

// Sends each kind of request to its method. Table requests without a table are dropped, except
// those that have an answer to give, and kinds not named here fall to the last, empty case.
void RoomServer::Link::handle(const RoomRequest& request) {
    std::visit(Overloaded{
                   [&](const room_request::Login& it) { _server.login(*this, it); },
                   [&](const room_request::SitDown& it) { _server.sitDown(*this, it.tableId, it.chairId); },
                   [&](const room_request::MatchTable&) {
                       // Asks for any free seat. sitDown() sends its own answer first, and the
                       // answer to this request then goes by whether the link has a table.
                       _server.sitDown(*this, NO_SEAT, NO_SEAT);
                       tell(MatchTableAnswer{table ? MATCH_TABLE_SUCCESS : MATCH_TABLE_FAILED});
                   },
                   [&](const room_request::StandUp&) { _server.standUp(*this); },
                   [&](const room_request::GetReady&) {
                       // Being ready means nothing during a hand, and setting it then would
                       // overwrite the playing status.
                       if (!table || table->dealer->isBusy()) return;
                       table->human().info.status = UserStatus::Ready;
                       _server.publish(*_server.room(roomId), table->human().info);
                       // Whoever is ready last starts the hand: the person here, or the bots in
                       // readyBots().
                       if (table->allReady()) _server.startHand(roomId, *table);
                   },
                   [&](const room_request::FrameInit& it) {
                       // The dealer is told the chair from the link and not from the request, so a
                       // player can speak only for his own seat.
                       if (!table) return;
                       table->dealer->receiveFrameInit(table->humanChair, it.packet);
                       _server.tellBoxFee(*table);
                   },
                   [&](const room_request::Game& it) {
                       if (table) table->dealer->receive(table->humanChair, it.packet);
                   },
                   [&](const room_request::SignMatch&) { _server.handleMatch(*this, request); },
                   [&](const room_request::QuitMatch&) { _server.handleMatch(*this, request); },
                   [&](const room_request::SysSync&) { tell(ServerTime{theClock->now()}); },
                   [&](const room_request::ThrowProp& it) { _server.throwProp(*this, it); },
                   [&](const room_request::SeatExchange& it) {
                       if (table) _server.exchangeSeat(roomId, *table, it.chairId);
                   },
                   [&](const room_request::CallVote& it) {
                       if (table) _server.callVote(roomId, *table, table->humanChair, it.text);
                   },
                   [&](const room_request::CastVote& it) {
                       if (table) _server.castVote(roomId, *table, table->humanChair, it.agree);
                   },
                   [&](const room_request::DismissBox&) {
                       // Only chair 0, which login() names as the owner's, can dismiss the private
                       // room, and only between hands.
                       if (table && table->humanChair == 0 && !table->dealer->isBusy())
                           _server.dismissBox(roomId, *table);
                   },
                   [](const auto&) {},
               },
               request);
}

// A prop thrown at another player of the table: held ones go first, else its price is paid; all the table sees it.
void RoomServer::throwProp(Link& link, const room_request::ThrowProp& request) {
    // Payment is the last step that can fail. A throw with no table, no such target or no such
    // item is answered before anything is charged.
    Table* table = link.table;
    if (!table) return link.tell(PropThrown{USE_ITEM_FAILED, link.userId, request.targetId, request.itemId});
    // The target has to be another player at the same table; throwing at oneself counts as having
    // no target.
    const bool seated = std::ranges::any_of(table->seated(), [&](const Player* seat) {
        return seat != &table->human() && seat->info.id == request.targetId;
    });
    if (!seated) return link.tell(PropThrown{USE_ITEM_NO_TARGET, link.userId, request.targetId, request.itemId});
    const ItemPrototype* prop = theWorld->item(request.itemId);
    if (!prop) return link.tell(PropThrown{USE_ITEM_FAILED, link.userId, request.targetId, request.itemId});
    if (!table->human().pay(request.itemId, prop->price, table->rules.wealthFloor()))
        return link.tell(PropThrown{USE_ITEM_NOT_ENOUGH_WEALTH, link.userId, request.targetId, request.itemId});
    publish(*room(link.roomId), table->human().info);
    link.tell(PropThrown{USE_ITEM_SUCCESS, link.userId, request.targetId, request.itemId});
}

// Only sign-up and quit requests may come here, since whatever is not a sign-up is treated as a
// quit.
void RoomServer::handleMatch(Link& link, const RoomRequest& request) {
    if (std::holds_alternative<room_request::SignMatch>(request))
        link.tell(SignMatchAnswer{_matches.sign(link.roomId, link.userId)});
    else
        link.tell(QuitMatchAnswer{_matches.quit(link.roomId, link.userId)});
}

RoomServer::Link* RoomServer::linkIn(int roomId, UserId userId) {
    const Room* here = room(roomId);
    // The empty iterator stands in where there is no room. The return asks for the room first, so
    // the iterator is never compared or followed then.
    const auto found = here ? here->links.find(userId) : std::map<UserId, Link*>::const_iterator{};
    return here && found != here->links.end() ? found->second : nullptr;
}

// Prefers the view from his table, which knows his seat and status, and falls back to the ledger's
// for one who stands. Gives nothing for an unknown user.
std::optional<RoomUserInfo> RoomServer::describe(const Room& here, UserId userId) {
    std::optional<RoomUserInfo> info;
    for (const auto& table : here.tables)
        if (table->human().info.id == userId) info = table->human().info;
    if (!info) info = standing(here, userId);
    if (info) _matches.describe(here.info.id, *info);
    return info;
}

// The balance is in the currency that the room plays for, so the same user can show different
// amounts in two rooms. Seat and status are left as userInfo() sets them.
std::optional<RoomUserInfo> RoomServer::standing(const Room& here, UserId userId) {
    const auto profile = theLedger->user(userId);
    if (!profile) return std::nullopt;
    RoomUserInfo info = userInfo(*profile, theLedger->balance(userId, currencyOf(here.rules.scoreType)));
    addRounds(info, here.rules.gameId);
    return info;
}

void RoomServer::publish(Room& room, const RoomUserInfo& info) {
    // A copy, so that the match fields filled in here do not change the seat's own info.
    RoomUserInfo told = info;
    // A person's match is the ledger's, whichever view of him is told: his table's, as a hand ends, or his own.
    if (!theWorld->isBot(info.id)) _matches.describe(room.info.id, told);
    // Goes to every link in the room, the player's own included.
    for (const auto& [id, link] : room.links) link->tell(User{told});
}

// Refusals come in a fixed order: account, room password, mobile, private room. The link gets its
// user and enters the room's list only after all of them pass, so a refused link leaves no trace
// in the room.
void RoomServer::login(Link& link, const room_request::Login& request) {
    Room* room = this->room(link.roomId);
    const LoginData& account = request.account;
    UserId userId = 0;
    // A session key, when given, decides alone: if it is not valid the login fails, even if the
    // account data would have passed. userId then stays 0, which means nobody.
    if (!request.sessionKey.empty()) {
        if (theAccounts->checkToken(account.userId, TokenKind::Session, request.sessionKey) == TokenState::Valid)
            userId = account.userId;
    } else if (const Authentication found = theAccounts->authenticate(account); found.result == LOGIN_ERR_SUCCESS) {
        userId = found.userId;
    }
    const auto profile = userId ? theLedger->user(userId) : std::nullopt;
    if (!room || !profile) {
        link.tell(LoginRefused{.code = LOGIN_ERR_USER_NOT_EXIST, .text = "登录房间失败"});
        return;
    }
    // A room without a password lets anyone past. An empty answer gets the code that asks for the
    // password, a different one gets the code for a wrong password.
    if (!room->password.empty() && !crypto::sameSecret(request.roomPassword, room->password)) {
        link.tell(
            LoginRefused{.code = request.roomPassword.empty() ? LOGIN_ERR_NEED_ROOMPASS : LOGIN_ERR_ROOMPASS_WRONG});
        return;
    }
    if (room->rules.needsMobile && profile->mobile.empty()) {
        link.tell(LoginRefused{.code = LOGIN_ERR_NEED_MOBILE, .text = "进入该房间需要先绑定手机"});
        return;
    }
    // A private room admits only one who holds a place in a box of this same room; a box held in
    // another room does not count.
    const GameBox* box = room->rules.table.boxMode ? theGameBoxes->heldBy(userId) : nullptr;
    if (room->rules.table.boxMode && (!box || box->roomId != link.roomId)) {
        link.tell(LoginRefused{.code = LOGIN_ERR_NOT_ALLOWED, .text = "包厢已结束，请重新输入包厢号"});
        return;
    }
    link.userId = userId;
    // A player who dropped out of a hand comes back to his seat.
    for (const auto& table : room->tables)
        if (table->human().info.id == userId) {
            link.table = table.get();
            // The seat still has the receiver of the dropped link, or none, so without this the
            // table's messages would not reach the new one.
            table->human().receiver = link.receiver;
            // Takes back the offline status that leave() set. Otherwise he would still be shown as
            // absent after his return.
            table->human().info.status = table->dealer->isBusy() ? UserStatus::Play : UserStatus::Sit;
        }
    // Made after the seat is restored, so his entry already has the right status.
    std::vector<RoomUserInfo> users = room->users();
    // A seated user is in the list through his table, so only one who stands is added.
    if (!link.table) {
        users.push_back(userInfo(*profile, theLedger->balance(userId, currencyOf(room->rules.scoreType))));
        addRounds(users.back(), room->rules.gameId);
    }
    // A later login of the same user replaces the earlier link here; leave() checks for that
    // before it removes an entry.
    room->links[userId] = &link;
    GameRoomInfo info = room->info;
    if (box) info.box = GameBoxTableInfo{.code = box->code, .rounds = box->rounds, .ownerChair = 0};
    if (_matches.isMatchRoom(link.roomId)) {
        info.match = _matches.info(link.roomId);
        // Only his own entry gets match data in this list.
        for (RoomUserInfo& user : users)
            if (user.id == userId) _matches.describe(link.roomId, user);
    }
    link.tell(LoggedIn{.userId = userId, .room = info, .users = users, .serverTime = theClock->now()});
}

void RoomServer::sitDown(Link& link, int tableId, int chairId) {
    Room* room = this->room(link.roomId);
    const auto profile = theLedger->user(link.userId);
    if (!room || !profile) return;
    // He cannot change table during a hand. The answer is success, because he is seated, and his
    // table stays as it was.
    if (link.table && link.table->dealer->isBusy()) {
        link.tell(SitDownAnswer{SIT_DOWN_SUCCESS});
        return;
    }
    if (room->rules.table.boxMode) return sitAtBox(link, *room, *profile);
    // A player who asks for any seat while seated between hands changes table, to another one.
    const std::optional<int> previous = link.table ? std::optional(link.table->id) : std::nullopt;
    // The old table closes before the new seat is looked for, so any refusal below leaves him
    // standing.
    if (link.table) leaveTable(*room, link);
    auto human = std::make_unique<HumanPlayer>(*profile, room->rules, _matches);
    const Money held = human->info.wealth;
    // The lower limit holds only in rooms that play for money. An upper limit of 0 means there is
    // none.
    if (room->rules.playsForMoney() && held < room->rules.minScore) {
        link.tell(SitDownAnswer{SIT_DOWN_SCORE_TOO_LOW});
        return;
    }
    if (room->rules.maxScore > 0 && held > room->rules.maxScore) {
        link.tell(SitDownAnswer{SIT_DOWN_SCORE_TOO_HIGH});
        return;
    }
    const auto seat = chosenSeat(*room, tableId, chairId, previous);
    // The variant holds either a seat or the reason for refusing one.
    if (!std::holds_alternative<std::pair<int, Chair>>(seat)) {
        link.tell(SitDownAnswer{std::get<SitDownResult>(seat)});
        return;
    }
    const auto [table_id, chair] = std::get<std::pair<int, Chair>>(seat);
    human->receiver = link.receiver;
    // Chosen after the seat is known, since both the table's regulars and the person's chair
    // decide who is needed.
    PerChair<UserProfile> bots = botsFor(*room, table_id, chair);
    seatTeamPartner(link.userId, chair, bots);
    auto table = std::make_unique<Table>(room->rules, table_id, std::move(human), chair, bots);
    link.table = table.get();
    // The reference outlives the move below, because moving the unique_ptr into the list does not
    // move the table itself.
    Table& made = *table;
    const int roomId = link.roomId;
    // The hooks have to be in place before a hand can start, and the bots' countdown begins only
    // at the end of this method.
    wire(roomId, made);
    room->tables.push_back(std::move(table));
    // All the seats are told, so that the room sees the bots at this table as well as the person.
    for (const Player* each : made.seats) publish(*room, each->info);
    link.tell(SitDownAnswer{SIT_DOWN_SUCCESS});
    readyBots(roomId, made);
}

// Ties the dealer's events to this server. The hooks keep a reference to the table, so they are
// good only as long as the table stays in the room's list.
void RoomServer::wire(int roomId, Table& made) {
    made.dealer->onHandBooked = {&made, [this, roomId, &made] {
                                     // The balance is read again before the seats are told, or the
                                     // room would be shown the amount from before the hand.
                                     made.human().refresh();
                                     for (const Player* each : made.seated()) publish(*this->room(roomId), each->info);
                                 }};
    // One transaction of the ledger; his balance is read again, since it may have been undone.
    made.dealer->bookAtOnce = {&made, [&made](const std::function<bool()>& booking) {
                                   const bool kept = theLedger->transact(booking);
                                   made.human().refresh();
                                   return kept;
                               }};
    made.dealer->onHandOver = {&made, [this, roomId, &made] { onHandOver(roomId, made); }};
    // The chair that asked for the kick is not used; only the one to be removed matters here.
    made.dealer->onKick = {&made, [this, roomId, &made](Chair, Chair kicked) { kick(roomId, made, kicked); }};
}

std::variant<SitDownResult, std::pair<int, Chair>> RoomServer::chosenSeat(const Room& room, int tableId, int chairId,
                                                                          std::optional<int> avoided) {
    // A room that seats its players ignores the chair asked for, and elsewhere a missing table or
    // chair number means any seat. Only this path steers clear of the table he has just left.
    if (room.rules.serverSeats || tableId == NO_SEAT || chairId == NO_SEAT) {
        const auto free = room.freeSeat(avoided);
        if (!free) return SIT_DOWN_ROOM_FULL;
        return *free;
    }
    // Checked before the cast and before isTaken(), which uses the chair as an index.
    if (tableId < 0 || tableId >= room.info.tableCount || chairId < 0 || chairId >= game::GameShare::GAME_PLAYER)
        return SIT_DOWN_NO_SUCH_SEAT;
    const Chair chair = static_cast<Chair>(chairId);
    if (room.isTaken(tableId, chair)) return SIT_DOWN_SEAT_TAKEN;
    return std::pair{tableId, chair};
}

// Settles everything that belongs to the finished hand first: recording, prize and match. Only
// then does it decide what comes next: closing the table, ending the private room, or another
// hand.
void RoomServer::onHandOver(int roomId, Table& table) {
    Room& here = *room(roomId);
    keepRecording(table);
    table.human().tellPrize();
    // startHand() noted the instance when the cards were dealt, so a hand that runs over the end
    // is still put to the instance it began in.
    if (const auto index = table.human().matchIndex) {
        // His place is among the players of his table.
        const Money score = table.human().info.score;
        // Only higher scores count, so equal ones share a place: with 50, 30, 30 and 10 the places
        // are 1, 2, 2 and 4.
        const auto ahead =
            std::ranges::count_if(table.seated(), [score](const Player* seat) { return seat->info.score > score; });
        _matches.handOver(roomId, *index, table.human().info.id, 1 + static_cast<int>(ahead));
    }
    // One who left during the hand goes once it is over.
    if (table.human().info.status == UserStatus::Offline && !table.human().receiver) {
        // Put off to the loop because the table's own dealer is making this call; closing the
        // table here would destroy the dealer while it still runs.
        theLoop->post(&table, [this, roomId, &table] { closeTable(*room(roomId), &table); });
        return;
    }
    for (Player* seat : table.seated()) {
        // Everyone has to get ready anew; the playing status would keep the bots from doing so,
        // since readyBots() looks for those who sit.
        seat->info.status = UserStatus::Sit;
        publish(here, seat->info);
    }
    // A private room that has played its rounds ends here, and no further hand is prepared.
    if (table.boxCode != 0 && boxIsOver(table)) return theGameBoxes->end(table.boxCode);
    readyBots(roomId, table);
}

// Called after a table is made and after each hand. The bots get ready after a pause, and the
// person has to ask for it himself.
void RoomServer::readyBots(int roomId, Table& table) {
    theLoop->after(&table, BOT_READY_SECONDS, [this, roomId, &table] {
        // Asked when the pause is over and not before it, since a hand may have begun or the
        // private room ended in the meantime.
        if (table.dealer->isBusy() || boxIsOver(table)) return;
        for (Player* seat : table.seated())
            if (seat->isBot() && seat->info.status == UserStatus::Sit) {
                seat->info.status = UserStatus::Ready;
                publish(*room(roomId), seat->info);
            }
        // If the person was ready before the bots, this is where the hand starts; otherwise his
        // own request starts it.
        if (table.allReady()) startHand(roomId, table);
    });
}

void RoomServer::startHand(int roomId, Table& table) {
    // A match table deals only to one who has entered the match's current instance, which the hand then counts for
    // however late it ends: its score, its record and its quests.
    if (table.rules.scoreType == ScoreType::MATCH) {
        // Set again for each hand, so a player who finished the match, or whose sign-up was for an
        // earlier instance, is dealt no more. The return then comes before any status changes.
        table.human().matchIndex = _matches.entered(roomId, table.human().info.id);
        if (!table.human().matchIndex) return;
    }
    if (boxIsOver(table)) return;
    // The room sees the players at play before the first card is dealt, since the deal itself
    // waits for the loop.
    for (Player* seat : table.seated()) {
        seat->info.status = UserStatus::Play;
        publish(*room(roomId), seat->info);
    }
    table.handStarted = theClock->now();
    if (table.boxCode != 0) startRecording(roomId, table);
    theLoop->post(&table, [&table] {
        // Asked again when the call runs: two starts can be waiting in the loop at once, and the
        // second must not deal over the first.
        if (!table.dealer->isBusy()) table.dealer->startHand();
    });
}

void RoomServer::standUp(Link& link) {
    Table* table = link.table;
    // He cannot stand up during a hand. One who drops his link in a hand is handled by leave()
    // instead.
    if (!table || table->dealer->isBusy()) {
        link.tell(StandUpAnswer{false});
        return;
    }
    leaveTable(*room(link.roomId), link);
    link.tell(StandUpAnswer{true});
}

// The link must have a table; both standUp() and sitDown() make sure of that, and that no hand is
// running.
void RoomServer::leaveTable(Room& here, Link& link) {
    // A copy, since the table is about to go and the seat itself need not change.
    RoomUserInfo info = link.table->human().info;
    info.status = UserStatus::Free;
    info.tableId = NO_SEAT;
    info.chairId = NO_SEAT;
    // He hears first that he has left, so that the bots who go with the table leave a table that is no longer his.
    publish(here, info);
    // Nor is it his while it closes: the play time that closing credits him must not tell the room he sits there.
    closeTable(here, std::exchange(link.table, nullptr));
}

// The order matters: what needs the table or its players comes first, then the table is destroyed,
// and last its regulars are shown again.
void RoomServer::closeTable(Room& room, Table* table) {
    table->human().creditPlayTime();
    // One who leaves a private room before its first round gives his chair back; its creator keeps his.
    if (table->boxCode != 0) theGameBoxes->vacate(table->boxCode, table->humanChair);
    for (Player* seat : table->seated())
        if (seat->isBot()) {
            // The bots leave the room's view together with the table. A regular among them comes
            // back below, so this has to be told first.
            RoomUserInfo gone = seat->info;
            gone.status = UserStatus::Away;
            gone.tableId = NO_SEAT;
            gone.chairId = NO_SEAT;
            publish(room, gone);
        }
    // Kept because the table does not exist after the next line, and its pointer may not be
    // followed again.
    const int tableId = table->id;
    // The list owns the table, so removing it here destroys it with its players and dealer. A
    // link's pointer to it must not be used afterwards.
    std::erase_if(room.tables, [table](const auto& each) { return each.get() == table; });
    // The table's regulars were hidden while it was open, and with it gone their chairs are theirs
    // again.
    if (const auto regulars = room.regulars.find(tableId); regulars != room.regulars.end())
        for (const auto& regular : regulars->second)
            if (regular) publish(room, *regular);
}

// A player who drops out of a hand keeps his seat, and the dealer plays for him until he comes back.
void RoomServer::leave(Link& link) {
    Room* here = room(link.roomId);
    if (!here) return;
    // The entry goes only if it is still this link's. If the user has logged in again since, it
    // belongs to the newer link and must stay.
    if (const auto found = here->links.find(link.userId); found != here->links.end() && found->second == &link)
        here->links.erase(found);
    Table* table = link.table;
    if (!table) return;
    // Nothing may be sent to a link that is going. In a hand, the empty receiver and the offline
    // status together tell onHandOver() to close the table.
    table->human().receiver = {};
    // The hand goes on to its end with the dealer in his place, and login() finds the table by his
    // id if he returns before then.
    if (table->dealer->isBusy()) {
        table->human().info.status = UserStatus::Offline;
        table->dealer->playForAbsent(table->humanChair);
        return;
    }
    // Between hands there is nothing to come back to, so the table closes at once.
    closeTable(*here, table);
}

}  // namespace qx::local
