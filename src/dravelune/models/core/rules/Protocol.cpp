/*
 * Holds the byte layouts of the game's messages and of the table snapshot. A layout is a function
 * over a Wire that either fills its fields or writes them out, so the order of its calls is the
 * packet's order in both directions. Encoding runs the layout over a copy and takes the bytes.
 * Decoding starts from an empty value, picked by opcode for messages, runs the same layout, and
 * keeps the result only if no check failed and the bytes were used up. The checks act in reading
 * alone; writing clamps a number to its wire width instead.
 */
#include "dravelune/models/core/rules/Protocol.h"

#include "dravelune/models/core/rules/WireFields.h"

namespace qx::game::protocol {

using namespace GameShare;

namespace {

// An upper bound is enough for these fields, because they are read as unsigned numbers. The limit
// itself is allowed.
constexpr auto place = atMost(u8, USER_RANK_SATAES_TAIL);
constexpr auto wildRank = atMost(u8, Card::VALUE_K);
constexpr auto doubleChoice = atMost(u16, DoubleChoice::SuperDouble);
// A field that may hold no chair needs chairOrNone, since INVALID_CHAIR_ID lies above this limit.
constexpr auto chair = atMost(u16, GAME_PLAYER - 1);

void chairOrNone(Wire& w, Chair& value) {
    u16(w, value);
    w.require(isChair(value) || value == INVALID_CHAIR_ID);
}

void cardList(Wire& w, CardList& cards) {
    w.list(cards, u8);
    // Tested after the elements are read; by then list has already held the count to the bytes
    // that were left.
    w.require(cards.size() <= HAND_COUNT && std::ranges::all_of(cards, Card::isValid));
}

void toolFlags(Wire& w, std::map<int, bool>& flags) {
    // list works on vectors, so the map goes through a copy of its rows. In writing they leave in
    // ascending order of tool id.
    std::vector<std::pair<int, bool>> rows(flags.begin(), flags.end());
    w.list(rows, [](Wire& w, auto& row) {
        u32(w, row.first);
        boolean(w, row.second);
    });
    // When an id is repeated in the packet, its last row wins. In writing, this puts back the
    // values the map already has.
    for (const auto& [toolId, on] : rows) flags[toolId] = on;
}

void toolIds(Wire& w, std::vector<int>& ids) { w.list(ids, u32); }

void play(Wire& w, Play& m) {
    atMost(u8, CARD_TYPE_FOUR_KING)(w, m.type);
    u8(w, m.key);
    u8(w, m.line);
}

void seating(Wire& w, Seating& m) {
    u8(w, m.brightCard);
    // 0 stands for no bright card and is the one value let through that is not a valid card.
    w.require(m.brightCard == 0 || Card::isValid(m.brightCard));
    chairOrNone(w, m.oneBrightCardChairID);
    chairOrNone(w, m.twoBrightCardChairID);
    perChair(chair)(w, m.virtualChairID);
    perChair(chair)(w, m.chairIdVirtual);
    // The two tables must undo each other: if chairIdVirtual[0] is 1, virtualChairID[1] must be 0.
    // That also rules out two chairs sharing a place. isChair has to come first, because a bad
    // chair stays in the field after its own check has failed and would index out of range.
    for (const Chair each : ALL_CHAIRS)
        w.require(isChair(m.chairIdVirtual[each]) && m.virtualChairID[m.chairIdVirtual[each]] == each);
}

void roundScore(Wire& w, UserRoundScoreInfo& m) {
    u32(w, m.userId);
    w.string(m.userName);
    s32(w, m.roundScore);
    u32(w, m.bankerId);
}

void roundTotal(Wire& w, UserAllRoundInfo& m) {
    u32(w, m.userId);
    u16(w, m.userGamingRoundInBoxMode);
    u16(w, m.userWinRoundInBoxMode);
}

void boxRecord(Wire& w, BoxRecord& m) {
    w.list(m.userRoundScoreInfo, [](Wire& w, auto& round) { w.list(round, roundScore); });
    w.list(m.userAllRoundInfo, roundTotal);
}

void aristocrat(Wire& w, AristocratState& m) {
    u32(w, m.level);
    u32(w, m.restForbidTimes);
    boolean(w, m.active);
    boolean(w, m.mayTalk);
}

void slot(Wire& w, SlotToolInfo& m) {
    u32(w, m.slotId);
    u32(w, m.toolId);
    u32(w, m.expiredTime);
}

// The counts travel apart from their slots; one without a slot is passed over.
void slotCounts(Wire& w, std::vector<SlotToolInfo>& slots) {
    std::vector<int> counts;
    for (const SlotToolInfo& each : slots) counts.push_back(each.toolCounts);
    w.list(counts, u16);
    // If fewer counts than slots arrive, the remaining slots keep the toolCounts they had.
    for (std::size_t i = 0; i < std::min(counts.size(), slots.size()); ++i) slots[i].toolCounts = counts[i];
}

// A scene head that ends among these lists is still short, because of the fields that follow them.
void tableTools(Wire& w, TableTools& m) {
    // Each list is skipped if the packet ended just before it, but one that breaks off inside a
    // list fails. In writing all of them go out, even when empty.
    w.unlessEnded(m.toolIdVec, toolIds);
    for (auto& flags : m.toolStateMap) w.unlessEnded(flags, toolFlags);
    for (auto& cards : m.userAllOutCards) w.unlessEnded(cards, cardList);
    w.unlessEnded(m.toolIsCanUseMap, toolFlags);
}

// Client messages.

void body(Wire& w, request::OutCard& m) {
    play(w, m.play);
    // Positions count from 0, so the highest is HAND_COUNT - 1, while the number of them may reach
    // HAND_COUNT.
    w.list(m.positions, atMost(u8, HAND_COUNT - 1));
    w.require(m.positions.size() <= HAND_COUNT);
}
void body(Wire& w, request::TuoGuan& m) { boolean(w, m.on); }
void body(Wire& w, request::ShortMsg& m) { u8(w, m.messageId); }
// Reads nothing, so a body with even one byte counts as overlong and the message is dropped.
void body(Wire&, request::Pass&) {}
void body(Wire& w, request::UseTool& m) {
    u32(w, m.toolId);
    u16(w, m.count);
}
void body(Wire& w, request::XiPai& m) { u16(w, m.value); }
void body(Wire& w, request::DoubleTimes& m) { doubleChoice(w, m.choice); }
void body(Wire& w, request::DianZan& m) { u16(w, m.value); }
void body(Wire& w, request::ForbidTalk& m) { chair(w, m.chair); }
void body(Wire& w, request::KickPlayer& m) { chair(w, m.chair); }

// Server messages.

void body(Wire& w, msg::FriendCards& m) {
    chair(w, m.chair);
    cardList(w, m.cards);
}

void body(Wire& w, msg::GameStart& m) {
    chairOrNone(w, m.curChair);
    wildRank(w, m.baiDaCard);
    cardList(w, m.handCards);
    seating(w, m.seating);
    // No flag in the packet announces the partner's cards. In reading, partner must be filled in
    // beforehand, as decodeServerMessage does, or these bytes are left over and the message is
    // dropped.
    if (m.partner) body(w, *m.partner);
}

void body(Wire& w, msg::OutCard& m) {
    chairOrNone(w, m.curChair);
    chair(w, m.chair);
    play(w, m.play);
    cardList(w, m.cards);
    boolean(w, m.endFlag);
}

void body(Wire& w, msg::TuoGuan& m) {
    chair(w, m.chair);
    boolean(w, m.on);
}

void body(Wire& w, msg::ShortMsg& m) {
    chair(w, m.chair);
    u8(w, m.messageId);
}

void body(Wire& w, msg::UpdateRank& m) { perChair(place)(w, m.userRank); }

void body(Wire& w, msg::GameEnd& m) {
    u8(w, m.reserved1);
    u16(w, m.reserved2);
    perChair(s32)(w, m.scores);
    perChair(place)(w, m.userRank);
    perChair(cardList)(w, m.handCards);
    perChair(s32)(w, m.totalScores);
    perChair(s32)(w, m.contributeScore);
    u32(w, m.reserved3);
    u8(w, m.resultKind);
    perChair(u8)(w, m.loseFlags);
    perChair(u8)(w, m.tickets);
    boxRecord(w, m.box);
    perChair(boolean)(w, m.reserved4);
    perChair(u16)(w, m.finalState);
    // These three can only be missing from the end. If maxWinScore alone is set, the two before it
    // are written as defaults to keep its place, and reading then finds all three present.
    w.optional(m.dianzanOddCount, perChair(s32));
    w.optional(m.reserved5, perChair(u32));
    w.optional(m.maxWinScore, perChair(s32));
}

void body(Wire& w, msg::Pass& m) {
    chairOrNone(w, m.curChair);
    chair(w, m.chair);
    chairOrNone(w, m.turnWinChair);
    w.optional(m.jieFengFlag, boolean);
}

void body(Wire& w, msg::ContributeScore& m) {
    chairOrNone(w, m.chair);
    perChair(s32)(w, m.changes);
    perChair(s32)(w, m.totals);
}

void body(Wire& w, msg::UpdateBombTimes& m) {
    u32(w, m.win);
    u32(w, m.lose);
    // A packet that ends before the chair leaves it absent, which is different from one that
    // carries INVALID_CHAIR_ID.
    w.optional(m.chair, chairOrNone);
}

void body(Wire& w, msg::AllUseTool& m) {
    for (auto& slots : m.slots) w.list(slots, slot);
    u32(w, m.taxValue);
    u32(w, m.serverTime);
    u16(w, m.dispatchTypeInBoxMode);
    u32(w, m.payRule);
    // Has to follow the slot lists above, because the counts are matched by index to slots that
    // were already read.
    perChair(slotCounts)(w, m.slots);
    boxRecord(w, m.box);
}

void body(Wire& w, msg::UseTool& m) {
    u32(w, m.toolId);
    u16(w, m.reserved);
    chair(w, m.chair);
    u16(w, m.result);
}

void body(Wire& w, msg::SceneHead& m) {
    TableOptions& o = m.options;
    tableTools(w, m.tools);
    u16(w, o.xipaiTime);
    boolean(w, o.playWithXiPai);
    u16(w, o.xipaiAnimationTime);
    u32(w, o.xipaiValue);
    boolean(w, o.playWithDoubleMode);
    u16(w, o.doubleTimesTime);
    u32(w, o.minDoubleMoney);
    u32(w, o.minSuperDoubleMoney);
    s32(w, o.minBuySuperDoubleMoney);
    s32(w, o.minBuyXiePaiMoney);
    u32(w, o.roomMode);
    u16(w, o.outCardDelayTime);
    u32(w, o.superDoubleCardId);
    perChair(u16)(w, m.doubleTimesGameTimes);
    u32(w, o.jipaiqiId);
    u32(w, o.upLevelRoomScore);
    u32(w, o.upLevelRoomMode);
    boolean(w, o.qiangchuMode);
    u32(w, o.firstOutCardToolId);
    u32(w, o.firstOutCardToolIdNormal);
    u32(w, o.maxUseMoneyPercent);
    s32(w, o.startMoney);
    boolean(w, o.guangGaoSwitch);
}

// An empty body leaves the counts absent; any other must hold one for each chair.
void body(Wire& w, msg::StartXiPai& m) { w.optional(m.xipaiOddFreeCount, perChair(s32)); }
void body(Wire& w, msg::XiPaiSingle& m) { chairOrNone(w, m.chair); }

void body(Wire& w, msg::DoubleTimesResult& m) {
    perChair(doubleChoice)(w, m.doubleTimesFlag);
    perChair(u16)(w, m.doubleTimesGameTimes);
}

void body(Wire&, msg::StartDoubleTimes&) {}
void body(Wire& w, msg::StartOutCard& m) { s32(w, m.startMoney); }
void body(Wire& w, msg::DianZanResult& m) { s32(w, m.reward); }
void body(Wire&, msg::FlowerInteraction&) {}

void body(Wire& w, msg::ForbidTalkResult& m) {
    chair(w, m.chair);
    chair(w, m.mutedChair);
    u32(w, m.reserved1);
    u32(w, m.reserved2);
    perChair(aristocrat)(w, m.players);
}

void body(Wire& w, msg::AristocratInfo& m) { perChair(aristocrat)(w, m.players); }
void body(Wire& w, msg::AristocratDelay& m) { u16(w, m.reserved); }

void body(Wire& w, msg::TodayRoundInfo& m) {
    s32(w, m.playedRounds);
    s32(w, m.winRounds);
    s32(w, m.winMoney);
}

// These two chairs are signed on the wire, where -1 has the bytes of INVALID_CHAIR_ID.
void body(Wire& w, msg::QiangChuSingle& m) { chairOrNone(w, m.chair); }
void body(Wire& w, msg::QiangChuResult& m) { chair(w, m.curChair); }
void body(Wire& w, msg::UpdateCanQiangChu& m) { boolean(w, m.canQiangChu); }

void body(Wire& w, msg::KickPlayerResult& m) {
    u32(w, m.kickerId);
    u32(w, m.kickedId);
    u8(w, m.result);
}

void body(Wire& w, msg::UpdateKickPlayerTimes& m) {
    u32(w, m.allowed);
    u32(w, m.used);
}

void body(Wire& w, msg::KickPlayer& m) {
    u32(w, m.kickerId);
    u32(w, m.kickedId);
}

// The snapshot.

void playMode(Wire& w, GameMode& mode) {
    // The mode travels one below its enum value: a byte of 0 gives the mode with value 1. Since
    // the byte cannot be negative, only the upper end needs a check. In writing, a mode of value 0
    // would clamp to byte 0 and come back as 1.
    int fromZero = static_cast<int>(mode) - 1;
    u8(w, fromZero);
    mode = static_cast<GameMode>(fromZero + 1);
    w.require(mode <= GameMode::LaiZi);
}

void tableRules(Wire& w, TableRules& m) {
    u32(w, m.baseScore);
    u16(w, m.readyTime);
    u16(w, m.outCardTime);
    boolean(w, m.canSeeFriendCard);
    playMode(w, m.playMode);
    boolean(w, m.boxMode);
    u32(w, m.emptyBoxLifeTime);
    u16(w, m.followCardTime);
}

void runningHand(Wire& w, Snapshot& m) {
    chairOrNone(w, m.curChair);
    cardList(w, m.handCards);
    wildRank(w, m.baiDaCard);
    chairOrNone(w, m.turnWinChair);
    play(w, m.turnWinPlay);
    perChair(atMost(u16, HAND_COUNT))(w, m.handCardsCount);
    perChair(cardList)(w, m.outCards);
    perChair(cardList)(w, m.earlierOutCards);
    perChair(boolean)(w, m.tuoGuan);
    perChair(place)(w, m.userRank);
    perChair(boolean)(w, m.isOutCard);
    perChair(s32)(w, m.contributeScore);
    seating(w, m.seating);
    // Unlike in GameStart, the partner is part of each running hand; having none is shown by
    // INVALID_CHAIR_ID and an empty list.
    chairOrNone(w, m.partner.chair);
    cardList(w, m.partner.cards);
    u16(w, m.leftTime);
    u32(w, m.winBombTimes);
    u32(w, m.loseBombTimes);
    tableTools(w, m.tools);
    // In reading, the packet may end before this flag or before any field after it. In writing,
    // the fields below go out regardless, so an absent flag is written as its default and reads
    // back as present.
    w.optional(m.jieFengFlag, boolean);
    w.unlessEnded(m.doubleTimesFlag, perChair(doubleChoice));
    w.unlessEnded(m.doubleTimesGameTimes, perChair(u16));
    w.unlessEnded(m.xipaiOddFreeCount, perChair(s32));
}

// The scene is not in the packet, so reading needs the same scene that writing used. A free table
// has just the rules and totals, and the doubling scene puts its own block before the hand.
void snapshotBody(Wire& w, Snapshot& m, int scene) {
    tableRules(w, m.rules);
    perChair(s32)(w, m.totalScores);
    if (scene == GAME_SCENE_DOUBLE_TIMES) {
        u16(w, m.doubleLeftTime);
        perChair(boolean)(w, m.doubleMask);
        perChair(u16)(w, m.pendingChoices);
    }
    if (scene != GAME_SCENE_FREE) runningHand(w, m);
}

// Takes a copy, since the layouts are written over references that reading assigns to.
template <class Message>
Encoded encodeAny(Message message) {
    // The type of the alternative picks the body overload, and written leaves off absent optional
    // fields at the end.
    return std::visit(
        [](auto& alternative) {
            Wire wire;
            body(wire, alternative);
            return Encoded{alternative.OPCODE, wire.written()};
        },
        message);
}

// Goes through the alternatives and fills in the one whose OPCODE matches; with no match the
// message stays empty.
template <class... Alternatives>
void makeEmpty(std::optional<std::variant<Alternatives...>>& message, int opcode) {
    ((Alternatives::OPCODE == opcode ? void(message.emplace(Alternatives{})) : void()), ...);
}

// Calling the parameter body would hide the overloads used here.
template <class Message>
void readOrDrop(std::optional<Message>& message, std::string_view bytes) {
    if (!message) return;
    Wire wire(bytes);
    std::visit([&](auto& alternative) { body(wire, alternative); }, *message);
    // Layouts run on after a failed check, so a half-filled message can exist until this point and
    // is discarded here.
    if (!wire.wasReadWhole()) message.reset();
}

}  // namespace

Encoded encode(const ClientMessage& message) { return encodeAny(message); }
Encoded encode(const ServerMessage& message) { return encodeAny(message); }

std::string encode(const Snapshot& snapshot, int scene) {
    Wire wire;
    Snapshot copy = snapshot;
    snapshotBody(wire, copy, scene);
    return wire.written();
}

std::optional<ClientMessage> decodeClientMessage(int opcode, std::string_view body) {
    std::optional<ClientMessage> message;
    makeEmpty(message, opcode);
    readOrDrop(message, body);
    return message;
}

std::optional<ServerMessage> decodeServerMessage(int opcode, std::string_view body, bool canSeeFriendCard) {
    std::optional<ServerMessage> message;
    makeEmpty(message, opcode);
    // Must stand between the two calls: makeEmpty creates the GameStart that std::get needs, and
    // the layout reads the partner only if it is already there. The get relies on GameStart having
    // this opcode.
    if (opcode == SUB_S_GAME_START && canSeeFriendCard) std::get<msg::GameStart>(*message).partner.emplace();
    readOrDrop(message, body);
    return message;
}

std::optional<Snapshot> decodeSnapshot(std::string_view body, int scene) {
    Wire wire(body);
    Snapshot snapshot;
    snapshotBody(wire, snapshot, scene);
    return wire.wasReadWhole() ? std::optional(std::move(snapshot)) : std::nullopt;
}

}  // namespace qx::game::protocol
