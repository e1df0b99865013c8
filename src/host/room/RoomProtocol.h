// What a room session and its server say to each other, and the connection that carries it.
#pragma once

#include "base/Callback.h"
#include "base/Clock.h"
#include "base/Singleton.h"
#include "host/LoginData.h"
#include "host/room/ClientPacket.h"
#include "host/room/GameRoom.h"

#include <array>
#include <variant>
#include <vector>

namespace qx {

using StandUpAnswers = std::array<StandUpAnswerCode, GameTable::CHAIR_COUNT>;

struct RoomClientInfo {
    std::string version;
    std::string clientId;
    int clientType = 0;
    std::string deviceName;
    int appId = 0;
    std::string osName;
};

namespace room_request {

struct Login {
    LoginData account;
    std::string sessionKey;  // when given, it proves the user in place of the account's own credentials
    std::string roomPassword;
    std::string deviceId;
    RoomClientInfo client;
};
struct SitDown {
    int tableId = NO_SEAT;
    int chairId = NO_SEAT;
};
struct StandUp {};
struct GetReady {};
struct MatchTable {};
struct CancelMatchTable {};
struct FrameInit {
    std::optional<ClientPacket> packet;
};
struct Game {
    ClientPacket packet;
};
struct BuyItem {
    int itemId = 0;
    int count = 0;
    bool useAtOnce = false;
};
struct UseItem {
    int itemId = 0;
};
struct ThrowProp {
    int itemId = 0;
    UserId targetId = 0;
    bool buy = false;
};
struct SeatExchange {
    int chairId = 0;
};
// The vote to end a private table early.
struct CallVote {
    std::string text;
};
struct CastVote {
    int callerChair = 0;
    bool agree = false;
};
struct DismissBox {};
struct SignMatch {};
struct QuitMatch {};
struct ConfirmEntry {};
struct SysSync {};

}  // namespace room_request

using RoomRequest =
    std::variant<room_request::Login, room_request::SitDown, room_request::StandUp, room_request::GetReady,
                 room_request::MatchTable, room_request::CancelMatchTable, room_request::FrameInit, room_request::Game,
                 room_request::BuyItem, room_request::UseItem, room_request::ThrowProp, room_request::SeatExchange,
                 room_request::CallVote, room_request::CastVote, room_request::DismissBox, room_request::SignMatch,
                 room_request::QuitMatch, room_request::ConfirmEntry, room_request::SysSync>;

namespace room_notice {

struct Connected {};
struct ConnectFailed {
    int code = 0;
    std::string reason;
};
struct Closed {};
struct LoginRefused {
    LoginResult code{};
    std::string text;
    int detail = 0;  // the room of the running hand, for a user locked in a game
};
struct LoggedIn {
    UserId userId = 0;
    GameRoomInfo room;
    std::vector<RoomUserInfo> users;
    UnixTime serverTime = 0;
};
struct LoginElsewhere {};
struct User {
    RoomUserInfo info;
};
struct SitDownAnswer {
    SitDownResult result{};
};
struct StandUpAnswer {
    bool succeeded = false;
};
struct MatchTableAnswer {
    MatchTableResult result{};
};
struct Scene {
    int scene = 0;
    int round = 0;
    ClientPacket packet;
};
struct Game {
    ClientPacket packet;
};
struct BuyItemAnswer {
    BuyItemResult result{};
};
struct UseItemAnswer {
    UseItemResult result{};
    int itemId = 0;
};
struct PropThrown {
    UseItemResult result{};
    UserId fromId = 0;
    UserId toId = 0;
    int itemId = 0;
};
struct SeatExchangeAnswer {
    bool agreed = false;
    int answeringChair = NO_SEAT;
    int askingChair = NO_SEAT;
};
struct Vote {
    UserId callerId = 0;
    std::string text;
    int seconds = 0;
    StandUpAnswers answers;
};
struct VoteResult {
    StandUpAnswerCode answer{};
    UserId refuserId = 0;
};
struct Dismissed {};
struct KickedBySystem {
    KickedOutTableReason reason{};
};
struct KickedByUser {
    UserId kickedId = 0;
    UserId kickerId = 0;
};
struct KickedOutRoom {
    KickedOutRoomReason reason{};
    std::string text;
};
struct Message {
    MsgType type = MSG_TYPE_SYSTEM;
    unsigned flags = 0;
    std::string text;
};
struct ServerTime {
    UnixTime time = 0;
};
struct SignMatchAnswer {
    SignMatchResult result{};
};
struct QuitMatchAnswer {
    QuitMatchResult result{};
};
struct MatchStatus {
    MatchInstanceInfo instance;
};
struct MatchEnded {
    int place = 0;
    std::string text;
};
// A quest of the seated user moved with a hand: its status and its event counts, first event first.
struct QuestMoved {
    int questId = 0;
    int status = 0;
    int eventFlag = 0;
    std::vector<int> counts;
};

}  // namespace room_notice

using RoomNotice =
    std::variant<room_notice::Connected, room_notice::ConnectFailed, room_notice::Closed, room_notice::LoginRefused,
                 room_notice::LoggedIn, room_notice::LoginElsewhere, room_notice::User, room_notice::SitDownAnswer,
                 room_notice::StandUpAnswer, room_notice::MatchTableAnswer, room_notice::Scene, room_notice::Game,
                 room_notice::BuyItemAnswer, room_notice::UseItemAnswer, room_notice::PropThrown,
                 room_notice::SeatExchangeAnswer, room_notice::Vote, room_notice::VoteResult, room_notice::Dismissed,
                 room_notice::KickedBySystem, room_notice::KickedByUser, room_notice::KickedOutRoom,
                 room_notice::Message, room_notice::ServerTime, room_notice::SignMatchAnswer,
                 room_notice::QuitMatchAnswer, room_notice::MatchStatus, room_notice::MatchEnded,
                 room_notice::QuestMoved>;

// One connection. Destroying it hangs up, after what was sent has arrived.
class RoomLink {
public:
    virtual ~RoomLink() = default;
    virtual void send(RoomRequest request) = 0;
};

class RoomNetwork {
public:
    using Receiver = Callback<void(const RoomNotice&)>;

    virtual ~RoomNetwork() = default;
    // The receiver hears Connected or ConnectFailed first. It is never called inside a call of the link.
    virtual std::unique_ptr<RoomLink> connect(int roomId, Receiver receiver) = 0;
};

inline Singleton<RoomNetwork> theRoomNetwork;

}  // namespace qx
