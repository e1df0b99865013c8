// Takes the user into a room: connects, logs in, has him seated, starts the game, and brings him back to his
// table after a dropped connection. It shows the refusals that no event of its own covers.
#pragma once

#include "base/Singleton.h"
#include "host/Codes.h"
#include "host/EventSource.h"
#include "host/room/RoomCodes.h"

#include <string>
#include <vector>

namespace qx {

class GameTreeNode;
struct PlazaQuest;
struct RoomInfo;
class RoomSession;

class RoomController : public EventSource {
public:
    struct EventType {
        // Logged in to a room where players seat themselves; in a wealth room the listener picks the seat.
        static constexpr Event<> EVENT_SWITCH_TABLE_SCENE{};
        static constexpr Event<bool> EVENT_ROOM_PASSWORD{};  // whether a password was given, and wrong
        static constexpr Event<RoomInfo&, LoginResult, const std::string&> EVENT_ROOM_LOGIN_ERROR{};
        static constexpr Event<RoomInfo&, SitDownResult, const std::string&> EVENT_ROOM_SIT_DOWN{};
        static constexpr Event<> EVENT_ADD_RECHARGE_MESSAGE_LAYER{};
        static constexpr Event<> EVENT_ADD_UPDATA_ACCOUNT_LAYER{};
        static constexpr Event<RoomInfo&> EVENT_SYS_PROPERTY_BIND{};
        static constexpr Event<const std::string&> EVENT_REAL_AUTH_NAME{};
        static constexpr Event<> EVENT_ROOM_NO_WEALTH_RIGHT{};
        static constexpr Event<> EVENT_CONNECT_OFF{};
        static constexpr Event<PlazaQuest*, bool> EVENT_QUEST_UPDATE_PROGRESS{};
        static constexpr Event<GameBoxRoomErrCode, int> EVENT_ENTER_GAMEBOX_ERROR{};  // with its detail
    };

    RoomController();

    // A room node, or a fast-start station, of whose rooms the first open one that fits the user is taken.
    void TryEnterRoom(const GameTreeNode* node, int stageId = 0);
    void EnterRoom(RoomInfo* room);
    // Enters the richest room under the node that fits the user.
    void FastStartGame(const GameTreeNode* node);
    // Leaves the room.
    void Reset();

    // The room being entered, or entered; it is kept after a refusal, for the retry with a password.
    RoomInfo* GetRoomInfo() const;
    RoomSession* GetRoomSession() const { return _session; }
    int stageId() const { return _stageId; }

    // Reasons for being put out of the room that the running game deals with itself.
    void setIgnoreKickedReasons(std::vector<KickedOutRoomReason> reasons) { _ignoredKicks = std::move(reasons); }

private:
    void enter(const RoomInfo* room, int stageId);
    void listenTo(RoomSession& session);
    void closeSession();
    bool gameRuns() const;
    void startGame();
    void giveUp(const std::string& text);

    void onLoginError(LoginResult code, const std::string& text, int detail);
    void onRoomReady();
    void onSitDown(SitDownResult result);
    void onConnectionLost();
    void onKickedOut(KickedOutRoomReason reason, const std::string& text);

    Owner _stay;
    Weak<RoomSession> _session;
    int _roomId = 0;
    int _stageId = 0;
    int _reconnects = 0;
    bool _entered = false;
    // A game has started and not exited, so its table is on the screen even while the user moves to another room.
    bool _tableOnScreen = false;
    std::vector<KickedOutRoomReason> _ignoredKicks;
};

inline Singleton<RoomController> theRoomController;

}  // namespace qx
