#include "local/rooms/RoomServer.h"

#include "base/Log.h"
#include "base/Loop.h"
#include "base/Overloaded.h"
#include "local/Accounts.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/World.h"
#include "local/lobby/Lobby.h"

namespace qx::local {

using namespace room_notice;

namespace {

constexpr int TABLE_COUNT = 50;

Currency currencyOf(ScoreType type) { return type == ScoreType::HAPPYBEAN ? Currency::HappyBean : Currency::Wealth; }

RoomUserInfo userInfo(const UserProfile& profile, Money balance) {
    RoomUserInfo info;
    info.id = profile.id;
    info.nickName = profile.nickname;
    info.gender = profile.gender;
    info.faceId = profile.faceId;
    info.customFace = profile.customFace;
    info.wealth = balance;
    info.score = balance;
    info.charm = profile.charm;
    info.status = UserStatus::Free;
    return info;
}

}  // namespace

HouseRules houseRules(int roomId) {
    HouseRules rules;
    const Json& source = theWorld->roomSource(roomId);
    const Json& table = source["table"];
    rules.roomId = roomId;
    rules.gameId = source["game"].asInt();
    const std::string score = source["score"].asString();
    rules.scoreType = score == "happybean" ? ScoreType::HAPPYBEAN : score == "match" ? ScoreType::MATCH
                                                                                       : ScoreType::WEALTH;
    rules.minScore = source["min"].asInt64();
    rules.maxScore = source["max"].asInt64();
    rules.fee = table["fee"].asInt64();
    rules.unshuffled = table["unshuffled"].asBool();
    rules.cardCounter = table["cardCounter"].asBool();
    rules.serverSeats = table["seating"].asString() == "matched";
    rules.table.baseScore = table["baseScore"].asInt64(1);
    rules.table.playMode = static_cast<game::GameMode>(std::clamp(table["playMode"].asInt(1), 1, 4));
    rules.table.canSeeFriendCard = table["seePartner"].asBool();
    rules.options.roomMode = table["playMode"].asInt(1) * 10 + table["roomType"].asInt(1);
    rules.options.playWithDoubleMode = table["doubling"].asBool();
    rules.options.qiangchuMode = table["grabFirst"].asBool();
    rules.options.playWithXiPai = table["shuffleRace"].asBool();
    if (rules.options.playWithXiPai) {
        rules.options.xipaiTime = 5;
        rules.options.xipaiAnimationTime = 2;
    }
    return rules;
}

// A bot that the world names; it keeps its money for the life of the table.
class BotPlayer : public Player {
public:
    explicit BotPlayer(const UserProfile& profile, Money wealth) { info = userInfo(profile, wealth); }
    bool isBot() const override { return true; }
    bool pay(int, Amount price, Amount floor) override {
        if (info.wealth - price < floor) return false;
        info.wealth -= price;
        return true;
    }
    void reward(Amount wealth) override { info.wealth += wealth; }
    void addCharm(int charm) override { info.charm += charm; }
    void book(const HandEntry& entry) override {
        info.wealth = std::max<Money>(0, info.wealth + entry.change - entry.fee);
        info.score = info.wealth;
    }
};

// The player at the device: what he owns is the ledger's.
class HumanPlayer : public Player {
public:
    HumanPlayer(const UserProfile& profile, ScoreType scoreType)
        : _currency(currencyOf(scoreType)), _scoreType(scoreType) {
        info = userInfo(profile, theLedger->balance(profile.id, _currency));
    }
    bool isBot() const override { return false; }
    void send(const RoomNotice& notice) override {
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
    void book(const HandEntry& entry) override {
        const Money change = entry.change - entry.fee;
        const Money held = theLedger->balance(info.id, _currency);
        theLedger->add(info.id, _currency, std::max(change, -held));
        theLedger->recordRound(info.id, {.roomId = 0, .outcome = entry.won ? RoundOutcome::Win : RoundOutcome::Lose,
                                          .score = change});
        refresh();
    }
    void refresh() {
        info.wealth = theLedger->balance(info.id, _currency);
        info.score = info.wealth;
    }

    RoomNetwork::Receiver receiver;

private:
    Currency _currency;
    ScoreType _scoreType;
};

// One table: the player at chair 0 and three bots, with its dealer.
class RoomServer::Table : public Owner {
public:
    Table(const HouseRules& rules, int id, std::unique_ptr<HumanPlayer> human) : rules(rules), id(id) {
        seats[0] = human.get();
        _human = std::move(human);
        const auto& bots = theWorld->bots;
        for (Chair chair = 1; chair < game::GameShare::GAME_PLAYER; ++chair) {
            const UserProfile& profile = bots[static_cast<std::size_t>(id * 3 + chair) % bots.size()];
            _bots[chair - 1] = std::make_unique<BotPlayer>(profile, std::max<Money>(rules.minScore * 20, 100000));
            seats[chair] = _bots[chair - 1].get();
        }
        for (Chair chair : ALL_CHAIRS) {
            seats[chair]->info.tableId = id;
            seats[chair]->info.chairId = chair;
            seats[chair]->info.status = UserStatus::Sit;
        }
        dealer = std::make_unique<Dealer>(this->rules, seats);
    }

    HumanPlayer& human() const { return *_human; }
    bool allReady() const {
        return std::ranges::all_of(seats, [](const Player* p) { return p->info.status == UserStatus::Ready; });
    }

    HouseRules rules;
    int id;
    Seats seats{};
    std::unique_ptr<Dealer> dealer;

private:
    std::unique_ptr<HumanPlayer> _human;
    std::array<std::unique_ptr<BotPlayer>, 3> _bots;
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

RoomServer::RoomServer()
    : _matches(
          [this](int roomId, UserId userId, const RoomNotice& notice) {
              if (Link* link = linkIn(roomId, userId)) link->tell(notice);
          },
          [this](int roomId, UserId userId) {
              Room* here = room(roomId);
              if (const auto info = here ? describe(*here, userId) : std::nullopt) publish(*here, *info);
          },
          [this](int roomId) {
              std::vector<UserId> users;
              if (const Room* here = room(roomId))
                  for (const auto& [userId, link] : here->links) users.push_back(userId);
              return users;
          }) {
    theLobby->signedRoomsOf = {this, [this](UserId userId) { return _matches.signedRooms(userId); }};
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
}

RoomServer::Link* RoomServer::linkOf(UserId userId) const {
    for (const auto& [id, room] : _rooms)
        if (const auto found = room.links.find(userId); found != room.links.end()) return found->second;
    return nullptr;
}

RoomServer::~RoomServer() = default;

std::unique_ptr<RoomLink> RoomServer::connect(int roomId, Receiver receiver) {
    auto link = std::make_unique<Link>(*this, roomId, std::move(receiver));
    if (room(roomId))
        link->tell(Connected{});
    else
        link->tell(ConnectFailed{.code = 1, .reason = "no such room"});
    return link;
}

RoomServer::Room* RoomServer::room(int roomId) {
    if (const auto found = _rooms.find(roomId); found != _rooms.end()) return &found->second;
    const RoomInfo* info = theWorld->room(roomId);
    if (!info) return nullptr;
    Room& made = _rooms[roomId];
    made.rules = houseRules(roomId);
    made.info = {.id = roomId, .gameId = made.rules.gameId, .scoreType = made.rules.scoreType,
                 .options = made.rules.serverSeats ? unsigned(ROOM_OPT_SERVER_CTRL_SIT) : 0u, .tableCount = TABLE_COUNT};
    return &made;
}

void RoomServer::Link::handle(const RoomRequest& request) {
    std::visit(Overloaded{
                   [&](const room_request::Login& it) { _server.login(*this, it); },
                   [&](const room_request::SitDown&) { _server.sitDown(*this); },
                   [&](const room_request::MatchTable&) {
                       _server.sitDown(*this);
                       tell(MatchTableAnswer{table ? MATCH_TABLE_SUCCESS : MATCH_TABLE_FAILED});
                   },
                   [&](const room_request::StandUp&) { _server.standUp(*this); },
                   [&](const room_request::GetReady&) {
                       if (!table || table->dealer->isBusy()) return;
                       table->human().info.status = UserStatus::Ready;
                       _server.publish(*_server.room(roomId), table->human().info);
                       if (table->allReady()) _server.startHand(roomId, *table);
                   },
                   [&](const room_request::FrameInit& it) {
                       if (table) table->dealer->receiveFrameInit(0, it.packet);
                   },
                   [&](const room_request::Game& it) {
                       if (table) table->dealer->receive(0, it.packet);
                   },
                   [&](const room_request::SignMatch&) { _server.handleMatch(*this, request); },
                   [&](const room_request::QuitMatch&) { _server.handleMatch(*this, request); },
                   [&](const room_request::SysSync&) { tell(ServerTime{theClock->now()}); },
                   [](const auto&) {},
               },
               request);
}

void RoomServer::handleMatch(Link& link, const RoomRequest& request) {
    if (std::holds_alternative<room_request::SignMatch>(request))
        link.tell(SignMatchAnswer{_matches.sign(link.roomId, link.userId)});
    else
        link.tell(QuitMatchAnswer{_matches.quit(link.roomId, link.userId)});
}

RoomServer::Link* RoomServer::linkIn(int roomId, UserId userId) {
    const Room* here = room(roomId);
    const auto found = here ? here->links.find(userId) : std::map<UserId, Link*>::const_iterator{};
    return here && found != here->links.end() ? found->second : nullptr;
}

std::optional<RoomUserInfo> RoomServer::describe(const Room& here, UserId userId) {
    std::optional<RoomUserInfo> info;
    for (const auto& table : here.tables)
        if (table->human().info.id == userId) info = table->human().info;
    if (!info) {
        const auto profile = theLedger->user(userId);
        if (!profile) return std::nullopt;
        info = userInfo(*profile, theLedger->balance(userId, currencyOf(here.rules.scoreType)));
    }
    _matches.describe(here.info.id, *info);
    return info;
}

void RoomServer::publish(Room& room, const RoomUserInfo& info) {
    for (const auto& [id, link] : room.links) link->tell(User{info});
}

void RoomServer::login(Link& link, const room_request::Login& request) {
    Room* room = this->room(link.roomId);
    const LoginData& account = request.account;
    UserId userId = 0;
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
    link.userId = userId;
    std::vector<RoomUserInfo> users;
    // A player who dropped out of a hand comes back to his seat.
    for (const auto& table : room->tables)
        if (table->human().info.id == userId) {
            link.table = table.get();
            table->human().receiver = link.receiver;
            table->human().info.status = table->dealer->isBusy() ? UserStatus::Play : UserStatus::Sit;
            for (const Player* seat : table->seats) users.push_back(seat->info);
        }
    if (!link.table) users.push_back(userInfo(*profile, theLedger->balance(userId, currencyOf(room->rules.scoreType))));
    room->links[userId] = &link;
    GameRoomInfo info = room->info;
    if (_matches.isMatchRoom(link.roomId)) {
        info.match = _matches.info(link.roomId);
        for (RoomUserInfo& user : users)
            if (user.id == userId) _matches.describe(link.roomId, user);
    }
    link.tell(LoggedIn{.userId = userId, .room = info, .users = users, .serverTime = theClock->now()});
}

void RoomServer::sitDown(Link& link) {
    Room* room = this->room(link.roomId);
    const auto profile = theLedger->user(link.userId);
    if (!room || !profile) return;
    if (link.table) {
        link.tell(SitDownAnswer{SIT_DOWN_SUCCESS});
        return;
    }
    auto human = std::make_unique<HumanPlayer>(*profile, room->rules.scoreType);
    const Money held = human->info.wealth;
    if (room->rules.playsForMoney() && held < room->rules.minScore) {
        link.tell(SitDownAnswer{SIT_DOWN_SCORE_TOO_LOW});
        return;
    }
    if (room->rules.maxScore > 0 && held > room->rules.maxScore) {
        link.tell(SitDownAnswer{SIT_DOWN_SCORE_TOO_HIGH});
        return;
    }
    human->receiver = link.receiver;
    int id = 0;
    while (std::ranges::any_of(room->tables, [id](const auto& table) { return table->id == id; })) ++id;
    auto table = std::make_unique<Table>(room->rules, id, std::move(human));
    link.table = table.get();
    Table& made = *table;
    const int roomId = link.roomId;
    made.dealer->onHandBooked = {&made, [this, roomId, &made] {
        made.human().refresh();
        for (const Player* seat : made.seats) publish(*this->room(roomId), seat->info);
    }};
    made.dealer->onHandOver = {&made, [this, roomId, &made] { onHandOver(roomId, made); }};
    room->tables.push_back(std::move(table));
    for (const Player* seat : made.seats) publish(*room, seat->info);
    link.tell(SitDownAnswer{SIT_DOWN_SUCCESS});
    readyBots(roomId, made);
}

void RoomServer::onHandOver(int roomId, Table& table) {
    Room& here = *room(roomId);
    // One who left during the hand goes once it is over.
    if (table.human().info.status == UserStatus::Offline && !table.human().receiver) {
        theLoop->post(&table, [this, roomId, &table] { closeTable(*room(roomId), &table); });
        return;
    }
    for (Player* seat : table.seats) {
        seat->info.status = UserStatus::Sit;
        publish(here, seat->info);
    }
    readyBots(roomId, table);
}

void RoomServer::readyBots(int roomId, Table& table) {
    theLoop->after(&table, BOT_READY_SECONDS, [this, roomId, &table] {
        if (table.dealer->isBusy()) return;
        for (Player* seat : table.seats)
            if (seat->isBot() && seat->info.status == UserStatus::Sit) {
                seat->info.status = UserStatus::Ready;
                publish(*room(roomId), seat->info);
            }
        if (table.allReady()) startHand(roomId, table);
    });
}

void RoomServer::startHand(int roomId, Table& table) {
    for (Player* seat : table.seats) {
        seat->info.status = UserStatus::Play;
        publish(*room(roomId), seat->info);
    }
    theLoop->post(&table, [&table] {
        if (!table.dealer->isBusy()) table.dealer->startHand();
    });
}

void RoomServer::standUp(Link& link) {
    Table* table = link.table;
    if (!table || table->dealer->isBusy()) {
        link.tell(StandUpAnswer{false});
        return;
    }
    Room& here = *room(link.roomId);
    RoomUserInfo info = table->human().info;
    info.status = UserStatus::Free;
    info.tableId = NO_SEAT;
    info.chairId = NO_SEAT;
    closeTable(here, table);
    link.table = nullptr;
    publish(here, info);
    link.tell(StandUpAnswer{true});
}

void RoomServer::closeTable(Room& room, Table* table) {
    for (Player* seat : table->seats)
        if (seat->isBot()) {
            RoomUserInfo gone = seat->info;
            gone.status = UserStatus::Away;
            gone.tableId = NO_SEAT;
            gone.chairId = NO_SEAT;
            publish(room, gone);
        }
    std::erase_if(room.tables, [table](const auto& each) { return each.get() == table; });
}

// A player who drops out of a hand keeps his seat, and the dealer plays for him until he comes back.
void RoomServer::leave(Link& link) {
    Room* here = room(link.roomId);
    if (!here) return;
    if (const auto found = here->links.find(link.userId); found != here->links.end() && found->second == &link)
        here->links.erase(found);
    Table* table = link.table;
    if (!table) return;
    table->human().receiver = {};
    if (table->dealer->isBusy()) {
        table->human().info.status = UserStatus::Offline;
        table->dealer->setAutoPlay(0, true);
        return;
    }
    closeTable(*here, table);
}

}  // namespace qx::local
