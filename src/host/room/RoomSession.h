// The connection to one room: login, seating, match sign-up, and the room's picture kept up to date.
// Requests are answered by events on a later frame; on a closed session they are dropped.
#pragma once

#include "host/EventSource.h"
#include "host/room/ClientPacket.h"
#include "host/room/GameRoom.h"
#include "host/room/RoomProtocol.h"

namespace qx {

struct PlazaQuest;

class RoomSession : public EventSource {
public:
    struct EventType {
        static constexpr Event<> EVENT_CONNECT_SUCCESS{};
        static constexpr Event<int, const std::string&> EVENT_CONNECT_FAILED{};
        static constexpr Event<> EVENT_CONNECT_CLOSED{};  // by the other side; Close() raises nothing
        static constexpr Event<> EVENT_LOGIN_SUCCESS{};
        static constexpr Event<LoginResult, const std::string&, int> EVENT_LOGIN_ERROR{};  // the session is then closed
        static constexpr Event<> EVENT_INFO_INIT_FINISHED{};
        static constexpr Event<> EVENT_LOGIN_OTHER_WHERE{};
        static constexpr Event<GameUser&> EVENT_USER_UPDATE{};
        static constexpr Event<GameUser&> EVENT_USER_STATUS_UPDATED{};
        static constexpr Event<SitDownResult> USER_SITDOWN{};
        static constexpr Event<MatchTableResult> EVENT_USER_MATCH_TABLE{};
        static constexpr Event<KickedOutRoomReason, const std::string&> EVENT_USER_KICKED_OUT_ROOM{};
        static constexpr Event<MsgType, unsigned, const std::string&> EVENT_ROOM_MSG{};  // the number holds MsgFlags
        static constexpr Event<PlazaQuest*, bool> EVENT_QUEST_UPDATE_PROGRESS{};  // the quest, and whether it is new
        // The room's own word of a quest moved at its table: quest id, status, event flag and the event counts.
        static constexpr Event<int, int, int, const std::vector<int>&> EVENT_UPDATE_QUEST_PROGRESS{};
        static constexpr Event<> EVENT_USER_DISMISSBOX{};
        static constexpr Event<SignMatchResult> EVENT_SIGN_MATCH{};
        static constexpr Event<QuitMatchResult> EVENT_QUIT_MATCH{};
        static constexpr Event<MatchInstance&> EVENT_MATCH_STATUS{};
        static constexpr Event<int> EVENT_MATCH_ENDED{};  // the user's place
        // Every notice, once the session has taken it in; the game frame reads its own from here.
        static constexpr Event<const RoomNotice&> EVENT_NOTICE{};
    };

    explicit RoomSession(int roomId);
    ~RoomSession();

    // The id of its room.
    int GetId() const { return _roomId; }
    // Both are null until the first login, and then stay for the session's life.
    GameRoom* GetGameRoom() const { return _room.get(); }
    GameUser* GetMyself() const;
    UnixTime GetServerTime() const;

    void SetClientVersion(std::string version) { _client.version = std::move(version); }
    void SetClientId(std::string id) { _client.clientId = std::move(id); }
    void SetClientType(int type) { _client.clientType = type; }
    void SetDeviceName(std::string name) { _client.deviceName = std::move(name); }
    void SetAppId(int id) { _client.appId = id; }
    void SetOsName(std::string name) { _client.osName = std::move(name); }

    void Connect();
    // To another network than the rooms' own, such as a replay's.
    void Connect(RoomNetwork& network);
    void Close();
    bool IsClosed() const { return !_link; }
    bool isLoggedIn() const { return _loggedIn; }

    void SendLogin(UserId userId, const std::string& password, const std::string& roomPassword,
                   const std::string& deviceId);
    void SendLoginWithToken(UserId userId, const std::string& accessToken, const std::string& roomPassword,
                            const std::string& deviceId);
    void SendThirdPlatformLogin(UserId userId, int platformId, const std::string& accessToken,
                                const std::string& deviceId, const std::string& roomPassword);
    void SendGuestLogin(const std::string& guestSerialId, const std::string& roomPassword);
    // Logs in on the strength of the lobby login.
    void sendSessionLogin(UserId userId, const std::string& sessionKey, const std::string& roomPassword);

    // Without arguments, or with the invalid ids: any free seat, at another table for one who sits.
    void SendSitdown(int tableId = GameTable::INVALID_TABLE_ID, int chairId = GameTable::INVALID_CHAIR_ID);
    void SendMatchTable();
    void SendCancelMatchTable();
    void SendDismissBox();
    // Answered by the game frame's EVENT_USE_ITEM.
    void SendUseItem(int itemId);

    void SendUserSignMatch();
    void SendQuitMatch();
    void SendConfirmEntryMatch();
    void SendSysSync();

    void send(RoomRequest request);

private:
    void login(LoginData account, const std::string& roomPassword, const std::string& deviceId = {});
    void receive(const RoomNotice& notice);
    void take(const room_notice::LoggedIn& notice);
    void take(const RoomUserInfo& info);

    int _roomId;
    RoomClientInfo _client;
    std::unique_ptr<RoomLink> _link;
    Owner _connection;
    std::unique_ptr<GameRoom> _room;
    UserId _myId = 0;
    bool _loggedIn = false;
    UnixTime _serverLead = 0;
};

}  // namespace qx
