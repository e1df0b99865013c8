// The game's messages, with their fields in wire order. A std::optional field may be missing from a packet's end.
#pragma once

#include "dravelune/models/core/rules/GameOpcode.h"
#include "dravelune/models/core/rules/GameRecords.h"

#include <optional>
#include <variant>

namespace qx::game {

// From the client.
namespace request {

// Like the other messages, it holds its opcode as a static constant, so code that handles messages
// by type can read it without an instance, and it takes no part in the fields. The cards are named
// by place, not by face value, so both ends must keep the same order and remove played cards
// alike: once the second card has gone, each later one counts one place lower.
struct OutCard {
    static constexpr GameOpcode OPCODE = SUB_C_OUT_CARD;
    Play play;
    std::vector<int> positions;  // in the hand as it was dealt, less the cards played since
};
// Carries the wanted state and is no toggle, so sending the same value twice asks for the same
// thing.
struct TuoGuan {
    static constexpr GameOpcode OPCODE = SUB_C_TUO_GUAN;
    bool on = false;
};
struct ShortMsg {
    static constexpr GameOpcode OPCODE = SUB_C_SHORT_MSG;
    int messageId = 0;
};
// Has no fields: the opcode is the whole message.
struct Pass {
    static constexpr GameOpcode OPCODE = SUB_C_PASS;
};
struct UseTool {
    static constexpr GameOpcode OPCODE = SUB_C_USE_TOOL;
    int toolId = 0;
    int count = 1;
};
struct XiPai {
    static constexpr GameOpcode OPCODE = SUB_C_XI_PAI;
    int value = 1;
};
struct DoubleTimes {
    static constexpr GameOpcode OPCODE = SUB_C_DOUBLE_TIMES;
    // None is a choice too, so a default request declines to double.
    DoubleChoice choice = DoubleChoice::None;
};
struct DianZan {
    static constexpr GameOpcode OPCODE = SUB_C_DIAN_ZAN;
    int value = 1;
};
struct ForbidTalk {
    static constexpr GameOpcode OPCODE = SUB_C_FORBID_TALK;
    // The default is a real chair, not INVALID_CHAIR_ID, so the sender must set it.
    Chair chair = 0;
};
struct KickPlayer {
    static constexpr GameOpcode OPCODE = SUB_C_KICK_PLAYER;
    // The request names a chair, while the server's kick messages name players by their user ids.
    Chair chair = 0;
};

}  // namespace request

// From the server. curChair is whose turn it is now, and may be INVALID_CHAIR_ID once the hand is decided.
namespace msg {

// Used both as a message of its own and as a part of GameStart and Snapshot. It stands before
// GameStart because std::optional needs the complete type.
struct FriendCards {
    static constexpr GameOpcode OPCODE = SUB_S_UPDATE_FRIEND_CARDS;
    Chair chair = GameShare::INVALID_CHAIR_ID;
    CardList cards;
};
struct GameStart {
    static constexpr GameOpcode OPCODE = SUB_S_GAME_START;
    Chair curChair = 0;
    // VALUE_NULL is also what GameLogic holds as its wild rank outside the LaiZi mode.
    int baiDaCard = Card::VALUE_NULL;
    CardList handCards;
    Seating seating;
    // Its presence follows a table rule rather than the packet's length, so a reader must already
    // know canSeeFriendCard, which TableRules carries.
    std::optional<FriendCards> partner;  // exactly when the table has canSeeFriendCard
};
struct OutCard {
    static constexpr GameOpcode OPCODE = SUB_S_OUT_CARD;
    Chair curChair = 0;
    Chair chair = 0;
    // The cards alone may not settle this: GetCardType needs the trick's type when a selection
    // reads both as a link and as a double link.
    Play play;
    CardList cards;
    bool endFlag = false;  // no turn clock follows
};
struct TuoGuan {
    static constexpr GameOpcode OPCODE = SUB_S_TUO_GUAN;
    Chair chair = 0;
    bool on = false;
};
struct ShortMsg {
    static constexpr GameOpcode OPCODE = SUB_S_SHORT_MSG;
    Chair chair = 0;
    int messageId = 0;
};
struct UpdateRank {
    static constexpr GameOpcode OPCODE = SUB_S_UPDATE_RANK;
    // By chair, with 1 to 4 as finishing places; the braces make it 0, USER_RANK_STATES_NULL, for
    // each chair.
    PerChair<int> userRank{};
};
struct GameEnd {
    static constexpr GameOpcode OPCODE = SUB_S_GAME_END;
    // The reserved fields hold their places in the wire order; dropping or moving one would shift
    // every field after it.
    int reserved1 = 0;
    int reserved2 = 0;
    // The braces matter: a std::array of numbers is left uninitialised without them. The card
    // lists below need none, since vectors start out empty.
    PerChair<Amount> scores{};
    PerChair<int> userRank{};
    PerChair<CardList> handCards;
    PerChair<Amount> totalScores{};
    PerChair<Amount> contributeScore{};
    std::int64_t reserved3 = 0;
    int resultKind = 1;         // 1 to 3
    PerChair<int> loseFlags{};  // 1: lost
    PerChair<int> tickets{};
    BoxRecord box;
    PerChair<bool> reserved4{};
    PerChair<FinalState> finalState{};
    // Packets are cut short from the end, so when one of these three is missing, those after it
    // are missing too.
    std::optional<PerChair<int>> dianzanOddCount;  // likes left
    std::optional<PerChair<std::int64_t>> reserved5;
    std::optional<PerChair<Amount>> maxWinScore;  // the scores without the limit
};
struct Pass {
    static constexpr GameOpcode OPCODE = SUB_S_PASS;
    Chair curChair = 0;
    Chair chair = 0;
    // With no winner left, the next play is a free lead, which the rules express as a Trick whose
    // play is empty.
    Chair turnWinChair = GameShare::INVALID_CHAIR_ID;  // none: the trick is over
    std::optional<bool> jieFengFlag;                   // the lead has passed to a finished player's partner
};
struct ContributeScore {
    static constexpr GameOpcode OPCODE = SUB_S_CONTRIBUTE_SCORE;
    Chair chair = 0;
    PerChair<Amount> changes{};
    PerChair<Amount> totals{};
};
struct UpdateBombTimes {
    static constexpr GameOpcode OPCODE = SUB_S_UPDATE_BOMB_TIMES;
    // A factor, so 1 is the neutral start; 0 would wipe out any product.
    int win = 1;  // both before doubling
    int lose = 1;
    std::optional<Chair> chair;
};
struct AllUseTool {
    static constexpr GameOpcode OPCODE = SUB_S_ALL_USE_TOOL;
    PerChair<std::vector<SlotToolInfo>> slots;
    Amount taxValue = 0;
    std::int64_t serverTime = 0;
    int dispatchTypeInBoxMode = 0;
    int payRule = 0;
    BoxRecord box;
};
struct UseTool {
    static constexpr GameOpcode OPCODE = SUB_S_USE_TOOL;
    int toolId = 0;
    int reserved = 0;
    Chair chair = 0;
    // The default already means success, so a failure has to be written explicitly.
    int result = 0;  // 0: success
};
struct SceneHead {
    static constexpr GameOpcode OPCODE = SUB_S_SCENE_HEAD;
    TableTools tools;
    TableOptions options;
    // All four are spelled out because {1} would set the first chair only and leave the others at
    // 0.
    PerChair<int> doubleTimesGameTimes{1, 1, 1, 1};
};
struct StartXiPai {
    static constexpr GameOpcode OPCODE = SUB_S_START_XI_PAI;
    std::optional<PerChair<int>> xipaiOddFreeCount;
};
struct XiPaiSingle {
    static constexpr GameOpcode OPCODE = SUB_S_XI_PAI_SINGLE;
    Chair chair = 0;
};
struct DoubleTimesResult {
    static constexpr GameOpcode OPCODE = SUB_S_DOUBLE_TIMES_RESULT;
    // What each chair chose; the array below gives the factors in play, which start at 1 and not
    // at 0.
    PerChair<DoubleChoice> doubleTimesFlag{};
    PerChair<int> doubleTimesGameTimes{1, 1, 1, 1};
};
struct StartDoubleTimes {
    static constexpr GameOpcode OPCODE = SUB_S_START_DOUBLE_TIMES;
};
struct StartOutCard {
    static constexpr GameOpcode OPCODE = SUB_S_START_OUT_CARD;
    Amount startMoney = 0;
};
struct DianZanResult {
    static constexpr GameOpcode OPCODE = SUB_S_DIAN_ZAN_RESULT;
    Amount reward = 0;
};
struct FlowerInteraction {
    static constexpr GameOpcode OPCODE = SUB_S_FLOWER_INTERACTION;
};
struct ForbidTalkResult {
    static constexpr GameOpcode OPCODE = SUB_S_FORBID_TALK_RESULT;
    Chair chair = 0;
    Chair mutedChair = 0;
    std::int64_t reserved1 = 0;
    std::int64_t reserved2 = 0;
    PerChair<AristocratState> players;
};
struct AristocratInfo {
    static constexpr GameOpcode OPCODE = SUB_S_ARISTOCRAT_INFO;
    PerChair<AristocratState> players;
};
struct AristocratDelay {
    static constexpr GameOpcode OPCODE = SUB_S_ARISTOCRAT_DELAY;
    int reserved = 0;
};
struct TodayRoundInfo {
    static constexpr GameOpcode OPCODE = SUB_S_TODAY_ROUND_INFO;
    int playedRounds = 0;
    int winRounds = 0;
    Amount winMoney = 0;
};
struct QiangChuSingle {
    static constexpr GameOpcode OPCODE = SUB_S_QIANGCHU_SINGLE;
    Chair chair = 0;
};
struct QiangChuResult {
    static constexpr GameOpcode OPCODE = SUB_S_QIANGCHU_RESULT;
    Chair curChair = 0;
};
struct UpdateCanQiangChu {
    static constexpr GameOpcode OPCODE = SUB_S_UPDATE_CAN_QIANGCHU;
    bool canQiangChu = false;
};
struct KickPlayerResult {
    static constexpr GameOpcode OPCODE = SUB_S_KICK_PLAYER_RESULT;
    // User ids, not chairs: they are 64 bits here but 32 on the wire.
    PlayerId kickerId = 0;
    PlayerId kickedId = 0;
    int result = 0;  // 0: success
};
struct UpdateKickPlayerTimes {
    static constexpr GameOpcode OPCODE = SUB_S_UPDATE_KICK_PLAYER_TIMES;
    int allowed = 0;
    int used = 0;
};
struct KickPlayer {
    static constexpr GameOpcode OPCODE = SUB_S_KICK_PLAYER;
    PlayerId kickerId = 0;
    PlayerId kickedId = 0;
};

}  // namespace msg

using ClientMessage =
    std::variant<request::OutCard, request::TuoGuan, request::ShortMsg, request::Pass, request::UseTool, request::XiPai,
                 request::DoubleTimes, request::DianZan, request::ForbidTalk, request::KickPlayer>;

using ServerMessage =
    std::variant<msg::GameStart, msg::OutCard, msg::TuoGuan, msg::ShortMsg, msg::UpdateRank, msg::FriendCards,
                 msg::GameEnd, msg::Pass, msg::ContributeScore, msg::UpdateBombTimes, msg::AllUseTool, msg::UseTool,
                 msg::SceneHead, msg::StartXiPai, msg::XiPaiSingle, msg::DoubleTimesResult, msg::StartDoubleTimes,
                 msg::StartOutCard, msg::DianZanResult, msg::FlowerInteraction, msg::ForbidTalkResult,
                 msg::AristocratInfo, msg::AristocratDelay, msg::TodayRoundInfo, msg::QiangChuSingle,
                 msg::QiangChuResult, msg::UpdateCanQiangChu, msg::KickPlayerResult, msg::UpdateKickPlayerTimes,
                 msg::KickPlayer>;

// The table as one player sees it on joining.
struct Snapshot {
    TableRules rules;
    PerChair<Amount> totalScores{};

    // Only in the doubling scene.
    int doubleLeftTime = 0;
    // Tells a player who chose None from one who has not chosen yet, as both show None in
    // pendingChoices.
    PerChair<bool> doubleMask{};  // has chosen
    PerChair<DoubleChoice> pendingChoices{};

    // In every scene but the free one.
    Chair curChair = GameShare::INVALID_CHAIR_ID;
    CardList handCards;
    int baiDaCard = Card::VALUE_NULL;
    Chair turnWinChair = GameShare::INVALID_CHAIR_ID;
    // Only the play half of a Trick. CanOutCard also compares the card count for anything but
    // bombs, so whoever builds a Trick from this must supply the count as well.
    Play turnWinPlay;
    PerChair<int> handCardsCount{};
    PerChair<CardList> outCards;
    PerChair<CardList> earlierOutCards;
    PerChair<bool> tuoGuan{};
    PerChair<int> userRank{};
    PerChair<bool> isOutCard{};
    PerChair<Amount> contributeScore{};
    // By default each chair is its own virtual position. The two maps inside are inverses and must
    // change together.
    Seating seating;
    // Not optional here, unlike in GameStart: an INVALID_CHAIR_ID chair with no cards is the empty
    // state.
    msg::FriendCards partner;
    int leftTime = 0;
    int winBombTimes = 1;
    int loseBombTimes = 1;
    // A packet may end anywhere from here on.
    TableTools tools;
    // The one optional in this tail, so only here can a missing value be told from a sent one. The
    // arrays below just keep their defaults when nothing is read into them: no doubling, factors
    // of 1 and counts of 0.
    std::optional<bool> jieFengFlag;
    PerChair<DoubleChoice> doubleTimesFlag{};
    PerChair<int> doubleTimesGameTimes{1, 1, 1, 1};
    PerChair<int> xipaiOddFreeCount{};
};

}  // namespace qx::game
