/*
 * Turns one JSON document into the typed tables that the local servers answer from, and finds
 * entries in them by id. The constructor reads the sections in an order that matters: rooms come
 * before the tree, which borrows their names, and items come before the packages of quests, gifts
 * and levels, which borrow theirs. The face count likewise comes before the bots. An unknown word
 * or a reference to an unknown id is logged, and reading goes on with a fallback. Later lookups
 * use the maps, while roomSource goes back to the JSON itself.
 */
#include "local/World.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Lookup.h"

namespace qx::local {

namespace {

// Ties a word of the world file to the value it stands for in the code; the tables below are made
// of these and searched by lookUp.
template <class T>
struct Named {
    std::string_view name;
    T value;
};

constexpr Named<GTIType> NODE_TYPES[] = {{"station", GTI_STATION}, {"category", GTI_CATEGORY},
                                         {"game", GTI_GAME},       {"room", GTI_ROOM},
                                         {"web", GTI_WEB},         {"inner", GTI_INNERAPPLICATION}};

constexpr Named<GameTreeOption> NODE_OPTIONS[] = {{"new", GT_NODE_OPT_FLAG_NEW},
                                                  {"hot", GT_NODE_OPT_FLAG_HOT},
                                                  {"recommend", GT_NODE_OPT_FLAG_RECOMMEND},
                                                  {"fast_start", GT_NODE_OPT_FLAG_FAST_START},
                                                  {"gamebox", GT_NODE_OPT_SHOW_GAMEBOX}};

constexpr Named<ScoreType> SCORE_TYPES[] = {
    {"wealth", ScoreType::WEALTH}, {"happybean", ScoreType::HAPPYBEAN}, {"match", ScoreType::MATCH}};

// The title is the name shown for a gift of this kind, except that a known item's own name
// replaces it in readPackage.
struct GiftKind {
    GiveItemType type;
    const char* title;
};

constexpr Named<GiftKind> GIFT_KINDS[] = {{"wealth", {GIVE_ITEM_TYPE_WEALTH, "金蛋"}},
                                          {"happybean", {GIVE_ITEM_TYPE_HB, "银蛋"}},
                                          {"item", {GIVE_ITEM_TYPE_ITEM, "道具"}},
                                          {"ticket", {GIVE_ITEM_TYPE_AWDTICKET, "奖券"}},
                                          {"lottery", {GIVE_ITEM_TYPE_LOTTERIES, "福袋"}},
                                          {"diamond", {GIVE_ITEM_TYPE_DIAMOND, "钻石"}},
                                          {"active", {GIVE_ITEM_TYPE_ACTIVE_SCORE, "活跃度"}},
                                          {"vip", {GIVE_ITEM_TYPE_ARISTOCRAT_POINT, "贵族点"}}};

// Bot ids count up from here in the order of the file, so inserting a name in the middle of the
// list shifts the ids of the bots after it.
constexpr UserId FIRST_BOT_ID = 500001;
constexpr Money BOT_WEALTH = 50000;

// The tables are short, so a linear search does. An unknown word is logged and gives the value of
// the table's first entry, which makes the order of a table matter: an unknown score type is read
// as wealth, an unknown node type as a station.
template <class T, std::size_t N>
T lookUp(const Named<T> (&table)[N], const Json& name) {
    for (const auto& entry : table)
        if (entry.name == name.asString()) return entry.value;
    log::error("the world file has the unknown word {}", name.dump());
    return table[0].value;
}

// Shortens whole multiples of ten thousand: 50000 becomes "5万", while 12000 is not a multiple and
// stays "12000".
std::string amountText(Money amount) {
    constexpr Money WAN = 10000;
    return amount >= WAN && amount % WAN == 0 ? format("{}万", amount / WAN) : std::to_string(amount);
}

RoomInfo readRoom(const Json& source) {
    RoomInfo room;
    room.id = source["id"].asInt();
    room.gameId = source["game"].asInt();
    room.name = source["name"].asString();
    room.scoreType = lookUp(SCORE_TYPES, source["score"]);
    room.minScore = source["min"].asInt64();
    room.maxScore = source["max"].asInt64();
    // A room that says nothing of it counts as open.
    room.opened = source["opened"].asBool(true);
    room.displayField1 = format("底分 {}", source["table"]["baseScore"].asInt());
    // A maximum of 0 means no upper bound. With a minimum of 1000, a maximum of 50000 gives
    // "1000-5万" and a maximum of 0 gives "1000以上".
    room.displayField2 = amountText(room.minScore) + (room.maxScore > 0 ? "-" + amountText(room.maxScore) : "以上");
    // The match record is filled only for rooms scored as matches; for the others it keeps its
    // defaults.
    if (room.scoreType == ScoreType::MATCH) {
        const std::string kind = source["match"]["kind"].asString();
        room.match.name = room.name;
        room.match.rewardDetail = source["match"]["rewards"].asString();
        room.match.detail = source["match"]["detail"].asString();
        // Only "loop" and "headcount" are told apart. A loop match signs up by time, a headcount
        // match runs once, and a match of another kind runs once and signs up by time.
        room.match.mode = kind == "loop" ? MATCH_MODE_LOOP : MATCH_MODE_ONCE;
        room.match.signMode = kind == "headcount" ? MATCH_SIGN_MODE_MATCHERS : MATCH_SIGN_MODE_TIME;
        room.match.signValue = source["match"]["players"].asInt();
        // The room's own instance tells the stage as it goes; the lobby only knows how a match of its kind begins.
        room.match.stage = kind == "loop" ? MATCH_STATUS_STAGE_MATCHING : MATCH_STATUS_STAGE_ACCEPTSIGN;
    }
    return room;
}

GameInfo readGame(const Json& source) {
    GameInfo game;
    game.id = source["id"].asInt();
    game.name = source["name"].asString();
    game.app = source["app"].asString();
    game.version = source["version"].asString();
    game.builtIn = source["builtIn"].asBool();
    game.fastStart = source["fastStart"].asBool();
    return game;
}

}  // namespace

// A resource that is missing or does not parse is logged and replaced by a default Json, so the
// caller gets a value either way and has no failure to handle.
Json World::shipped() {
    auto source = Json::parse(thePaths->readResource("local/world.json").value_or(""));
    if (!source) log::error("local/world.json is missing or is not JSON");
    return std::move(source).value_or(Json());
}

World::World(Json source) : _source(std::move(source)) {
    // Entries are assigned by id, so when two games or two rooms share one, the later entry
    // replaces the earlier.
    for (const Json& game : _source["games"].items()) _catalog.games[game["id"].asInt()] = readGame(game);
    for (const Json& room : _source["rooms"].items()) _catalog.rooms[room["id"].asInt()] = readRoom(room);
    // One counter is shared by the whole recursion, so node ids are unique across the top-level
    // nodes and all their descendants.
    int lastNodeId = 0;
    for (const Json& node : _source["tree"].items()) _catalog.tree.children.push_back(readNode(node, lastNodeId));
    readItems();
    readQuests();

    sysMsgs = _source["messages"].map([](const Json& message) {
        return PlazaSysMsg{message["text"].asString(), message["repeat"].asInt(1),
                           TimeRange(message["valid"].asString())};
    });
    // readPackage looks up item names, so this and the packages below must stay after readItems.
    startingGift = readPackage(_source["startingGift"]);
    faceCount = _source["faceCount"].asInt(1);
    const Json& aristocrat = _source["aristocrat"];
    aristocratScheme = aristocrat["scheme"].asInt();
    // The file gives the period in days; it is kept in seconds.
    aristocratPeriod = aristocrat["days"].asInt() * SECONDS_PER_DAY;
    aristocratLevelPoints = aristocrat["levelPoints"].map([](const Json& points) { return points.asInt64(); });
    aristocratLevelGifts = aristocrat["levelGifts"].map([this](const Json& gifts) { return readPackage(gifts); });
    aristocratPointsPerYuan = aristocrat["pointsPerYuan"].asInt64();
    // Reads faceCount, which must be set by now.
    readBots();
    readAccounts();
}

// Builds a node and, depth first, everything below it. A node takes its number before its children
// do: a first top-level node with two leaves gets 1 and the leaves 2 and 3, and the next top-level
// node gets 4. Inserting a node in the file therefore renumbers those after it.
TreeNodeData World::readNode(const Json& node, int& lastId) {
    TreeNodeData data{.type = lookUp(NODE_TYPES, node["type"]),
                      .id = ++lastId,
                      .data = node["data"].asInt(),
                      .name = node["name"].asString(),
                      .uiBehaveId = node["ui"].asInt(),
                      .sort = node["sort"].asInt(),
                      .extendProperties = node["extend"].asString(),
                      .blackChannel = node["black"].asString(),
                      .url = node["url"].asString()};
    // Options are bit flags, so several words add up in one value.
    for (const Json& option : node["options"].items()) data.option |= lookUp(NODE_OPTIONS, option);
    // A category node also enters the catalog's list of categories, with its data value as the
    // key.
    if (data.type == GTI_CATEGORY)
        _catalog.categories[data.data] = {data.data, node["match"].asBool() ? CATEGORY_TYPE_MATCH : 0, data.name};
    // A room node shows the room's own name, whatever the tree calls it, so the two cannot differ.
    // If the room is unknown, the node stays in the tree under the name written there.
    if (data.type == GTI_ROOM) {
        if (const RoomInfo* info = room(data.data))
            data.name = info->name;
        else
            log::error("the world's tree names the unknown room {}", data.data);
    }
    for (const Json& child : node["children"].items()) data.children.push_back(readNode(child, lastId));
    return data;
}

// Fills the item catalog first and the mall offers second. The loops must not be merged or
// swapped, because an offer's packages may name an item that stands anywhere in the item list.
void World::readItems() {
    for (const Json& source : _source["items"].items()) {
        const int id = source["id"].asInt();
        // An item without an image of its own uses its id as the image. The number of items read
        // so far becomes the sort value, which keeps the order of the file. Whether an item is on
        // sale depends on a price being present, not on its amount, so a written price of 0 still
        // puts it on sale.
        _catalog.items[id] = {.itemId = id,
                              .name = source["name"].asString(),
                              .intro = source["intro"].asString(),
                              .imageId = source["image"].asInt(id),
                              .equipSlotId = source["slot"].asInt(),
                              .onBag = source["bag"].asBool(true),
                              .price = source["price"].asInt64(),
                              .vcPrice = source["vc"].asInt64(),
                              .sort = static_cast<int>(_catalog.items.size()),
                              .onsale = source.has("price") || source.has("vc"),
                              .hotFlag = source["hot"].asBool(),
                              .duration = source["seconds"].asInt64()};
    }
    for (const Json& source : _source["mall"].items()) {
        const int id = source["id"].asInt();
        _offers[id] = {.id = id,
                       .name = source["name"].asString(),
                       .wealthPrice = source["wealth"].asInt64(),
                       .goldPrice = source["gold"].asInt64(),
                       .dailyLimit = source["dailyLimit"].asInt64(),
                       .vipLevel = source["vip"].asInt(),
                       .lifetimeLimit = source["lifetimeLimit"].asInt64(),
                       .rechargeId = source["recharge"].asInt(),
                       .package = readPackage(source["gives"]),
                       .firstBuy = readPackage(source["firstBuy"])};
    }
}

// Splits each entry in two: what a player is shown goes into the quest, and what decides progress
// and reward stays in the rule around it.
void World::readQuests() {
    for (const Json& source : _source["quests"].items()) {
        QuestRule rule{.event = source["event"].asString(),
                       .daily = source["daily"].asBool(),
                       .weekly = source["weekly"].asBool(),
                       .vipLevel = source["vip"].asInt(),
                       .paysOnCompletion = source["paysOnCompletion"].asBool(),
                       .acceptFirst = source["accept"].asBool()};
        // Refers into the rule, so it must be filled before the rule is moved into the list.
        PlazaQuest& quest = rule.quest;
        quest.id = source["id"].asInt();
        quest.categoryId = source["category"].asInt();
        quest.type = static_cast<QuestType>(source["type"].asInt());
        quest.title = source["title"].asString();
        // Falls back on the title, which is why the title is read first.
        quest.detail = source["detail"].asString(quest.title);
        quest.doQuestUrl = source["url"].asString();
        // The position in the list serves as the sort value, so quests appear in the order of the
        // file.
        quest.sort = static_cast<int>(quests.size());
        quest.timeLimitType = rule.daily ? 1 : 0;
        quest.reqEventCount = source["count"].asInt(1);
        quest.nextQuestId = source["next"].asInt();
        quest.givePkg = readPackage(source["gives"]);
        quests.push_back(std::move(rule));
    }
}

// Makes the bots out of nothing but their names. Faces go round from 1 to faceCount, which must
// not be 0, and genders alternate. With a faceCount of 10, the twelfth name has index 11 and gets
// id 500012, face 2 and the female gender.
void World::readBots() {
    for (const Json& name : _source["bots"].items()) {
        const int index = static_cast<int>(bots.size());
        bots.push_back({.id = FIRST_BOT_ID + index,
                        .nickname = name.asString(),
                        .faceId = 1 + index % faceCount,
                        .gender = index % 2 == 0 ? GENDER_MALE : GENDER_FEMALE,
                        .guardianType = GUARDIAN_TYPE_ADULT,
                        .userType = UT_ROBOT,
                        .wealth = BOT_WEALTH});
    }
}

void World::readAccounts() {
    for (const Json& entry : _source["accounts"].items())
        accounts.push_back({.name = entry["name"].asString(),
                            .password = entry["password"].asString(),
                            .nickname = entry["nickname"].asString()});
}

// For an item, the second member is its id and the third its count; for the other kinds, the
// second is the amount. An unknown item is logged but stays in the package under the general title
// of its kind.
GivePackage World::readPackage(const Json& entries) const {
    return {entries.map([this](const Json& entry) {
        const GiftKind kind = lookUp(GIFT_KINDS, entry[0]);
        GiveItem gift{kind.type, entry[1].asInt64(), entry[2].asInt64(), kind.title};
        if (kind.type != GIVE_ITEM_TYPE_ITEM) return gift;
        if (const ItemPrototype* prototype = item(entry[1].asInt()))
            gift.name = prototype->name;
        else
            log::error("a package of the world gives the unknown item {}", gift.param1);
        return gift;
    })};
}

// Not const, because a room's server writes its changes through the pointer, and catalog() then
// shows them.
RoomInfo* World::room(int roomId) { return findIn(_catalog.rooms, roomId); }

const Json& World::roomSource(int roomId) const {
    // Searches the file's list from the top, so of two entries with one id this finds the first,
    // while the catalog holds the last.
    for (const Json& room : _source["rooms"].items())
        if (room["id"].asInt() == roomId) return room;
    // Lives as long as the program, so the reference returned for an unknown room stays valid.
    static const Json none;
    return none;
}

const ItemPrototype* World::item(int itemId) const { return findIn(_catalog.items, itemId); }

const MallOffer* World::offer(int mallItemId) const { return findIn(_offers, mallItemId); }

}  // namespace qx::local
