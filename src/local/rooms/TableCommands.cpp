// What happens to a table without the local player asking: a kicked bot leaves and another takes the chair, and
// the "table push" commands, which make the table's other players and the room tell him what tests need.
#include "base/Loop.h"
#include "base/Text.h"
#include "local/Control.h"
#include "local/World.h"
#include "local/rooms/RoomTable.h"

namespace qx::local {

using namespace room_notice;

namespace {

// The kick's walk and boot play out before another bot sits down.
constexpr double REFILL_SECONDS = 2.5;

// One push: its words after "table push", and what it tells the user at his table.
struct TablePush {
    const char* name;
    const char* usage;
    void (*run)(ControlArgs& args, RoomServer::Table& table, const Callback<void(RoomNotice)>& tell);
};

// SEAT counts chairs on from the user's: 2 is his partner.
Player* otherPlayer(ControlArgs& args, RoomServer::Table& table) {
    const int seat = args.integer();
    if (!args.ok()) return nullptr;
    if (seat < 1 || seat > 3) {
        args.fail("the seat is 1, 2 or 3");
        return nullptr;
    }
    Player* player = table.seats[(table.humanChair + seat) % game::GameShare::GAME_PLAYER];
    if (!player) args.fail("nobody sits there");
    return player;
}

Chair chairOf(const RoomServer::Table& table, const Player* player) {
    const auto found = std::ranges::find(table.seats, player);
    return static_cast<Chair>(found - table.seats.begin());
}

constexpr TablePush PUSHES[] = {
    {"offline", "SEAT",
     [](ControlArgs& args, RoomServer::Table& table, const Callback<void(RoomNotice)>& tell) {
         Player* player = otherPlayer(args, table);
         if (!player) return;
         RoomUserInfo away = player->info;
         away.status = UserStatus::Offline;
         tell(User{away});
     }},
    {"reconnected", "SEAT",
     [](ControlArgs& args, RoomServer::Table& table, const Callback<void(RoomNotice)>& tell) {
         if (const Player* player = otherPlayer(args, table)) tell(User{player->info});
     }},
    {"short-msg", "SEAT MESSAGE",
     [](ControlArgs& args, RoomServer::Table& table, const Callback<void(RoomNotice)>&) {
         const Player* player = otherPlayer(args, table);
         const int message = args.integer();
         if (player && args.ok())
             table.dealer->tell(table.humanChair, game::msg::ShortMsg{chairOf(table, player), message});
     }},
    {"flower", "",
     [](ControlArgs&, RoomServer::Table& table, const Callback<void(RoomNotice)>&) {
         table.dealer->tell(table.humanChair, game::msg::FlowerInteraction{});
     }},
    {"like", "AMOUNT",
     [](ControlArgs& args, RoomServer::Table& table, const Callback<void(RoomNotice)>&) {
         const Amount reward = args.number();
         if (args.ok()) table.dealer->tell(table.humanChair, game::msg::DianZanResult{reward});
     }},
    {"kicked-by-system", "REASON",
     [](ControlArgs& args, RoomServer::Table&, const Callback<void(RoomNotice)>& tell) {
         const auto reason = static_cast<KickedOutTableReason>(args.integer());
         if (args.ok()) tell(KickedBySystem{reason});
     }},
    {"kicked-by-user", "SEAT",
     [](ControlArgs& args, RoomServer::Table& table, const Callback<void(RoomNotice)>& tell) {
         if (const Player* kicker = otherPlayer(args, table))
             tell(KickedByUser{table.human().info.id, kicker->info.id});
     }},
    {"kicked-out-room", "REASON [TEXT]",
     [](ControlArgs& args, RoomServer::Table&, const Callback<void(RoomNotice)>& tell) {
         const auto reason = static_cast<KickedOutRoomReason>(args.integer());
         const std::string text = args.rest();
         if (args.ok()) tell(KickedOutRoom{reason, text});
     }},
    {"dismiss", "",
     [](ControlArgs&, RoomServer::Table&, const Callback<void(RoomNotice)>& tell) { tell(Dismissed{}); }},
    {"quest", "QUEST STATUS COUNT",
     [](ControlArgs& args, RoomServer::Table&, const Callback<void(RoomNotice)>& tell) {
         const int questId = args.integer();
         const int status = args.integer();
         const int count = args.integer();
         if (args.ok()) tell(QuestMoved{.questId = questId, .status = status, .eventFlag = 1, .counts = {count}});
     }},
};

}  // namespace

// One command, "table push EVENT ...", whose usage lists every event with its words.
void RoomServer::addTableCommands() {
    std::vector<std::string> usages;
    for (const TablePush& push : PUSHES)
        usages.push_back(std::string(text::trim(format("{} {}", push.name, push.usage))));
    theControl->add("table push", text::join(usages, " | "),
                    {this, [this](ControlArgs& args) {
                         const std::string name = args.word();
                         const auto push =
                             std::ranges::find_if(PUSHES, [&](const TablePush& p) { return name == p.name; });
                         if (!args.ok()) return;
                         if (push == std::end(PUSHES)) return args.fail(format("no table event '{}'", name));
                         Link* link = linkOf(args.user());
                         if (!link || !link->table) return args.fail("not at a table");
                         Link& to = *link;
                         push->run(args, *link->table, {this, [&to](RoomNotice notice) { to.tell(notice); }});
                     }});
}

// A kicked bot stands up at once, so that the table sees him go; the chair is filled again a little later.
void RoomServer::kick(int roomId, Table& table, Chair kicked) {
    Player* player = table.seats[kicked];
    if (!player || !player->isBot()) return;
    RoomUserInfo gone = player->info;
    gone.status = UserStatus::Free;
    gone.tableId = NO_SEAT;
    gone.chairId = NO_SEAT;
    table.removeBot(kicked);
    table.dealer->vacate(kicked);
    publish(*room(roomId), gone);
    theLoop->after(&table, REFILL_SECONDS, [this, roomId, &table, kicked, goneId = gone.id] {
        if (table.seats[kicked] || table.dealer->isBusy()) return;
        const auto newcomer = newcomerFor(*room(roomId), table, goneId);
        if (!newcomer) return;
        table.seatBot(kicked, *newcomer);
        publish(*room(roomId), table.seats[kicked]->info);
        readyBots(roomId, table);
    });
}

// A bot of the world who sits nowhere in the room and is not the one just kicked.
std::optional<UserProfile> RoomServer::newcomerFor(const Room& here, const Table& table, UserId avoided) const {
    const auto sitsInRoom = [&here](UserId id) {
        for (const auto& [tableId, chairs] : here.regulars)
            if (std::ranges::any_of(chairs, [id](const auto& regular) { return regular && regular->id == id; }))
                return true;
        for (const auto& other : here.tables)
            if (std::ranges::any_of(other->seated(), [id](const Player* seat) { return seat->info.id == id; }))
                return true;
        return false;
    };
    const auto& bots = theWorld->bots;
    for (std::size_t i = 0; i < bots.size(); ++i) {
        const UserProfile& bot = bots[(static_cast<std::size_t>(table.id) * 3 + i) % bots.size()];
        if (bot.id != avoided && !sitsInRoom(bot.id)) return bot;
    }
    return std::nullopt;
}

}  // namespace qx::local
