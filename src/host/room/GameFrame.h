// A game's view of its room session: the own table, the players at it, and the dealer's packets.
// The frame outlives a dropped connection (EVENT_FRAME_RESET, then EVENT_FRAME_REINIT) and even its session.
#pragma once

#include "host/room/RoomSession.h"

namespace qx {

class GameFrame : public EventSource {
public:
    struct EventType {
        static constexpr Event<const ClientPacket&> EVENT_GAME_OPCODE{};
        static constexpr Event<const ClientPacket&> EVENT_GAME_SCENE_OPCODE{};  // the scene code is already set
        static constexpr Event<> FRAME_INIT_COMPLETE{};
        static constexpr Event<GameUser&> EVENT_USER_COME{};
        static constexpr Event<GameUser&> EVENT_USER_SIT{};  // back to plain sitting, after a hand or on another chair
        static constexpr Event<GameUser&> EVENT_USER_LEFT{};
        static constexpr Event<GameUser&> EVENT_USER_READY{};
        static constexpr Event<GameUser&> EVENT_USER_OFFLINE{};
        static constexpr Event<GameUser&> EVENT_USER_RECONNECTED{};
        static constexpr Event<> EVENT_FRAME_RESET{};
        static constexpr Event<> EVENT_FRAME_REINIT{};
        static constexpr Event<bool, int, int> EVENT_SEAT_EXCHANGE_ANS{};  // agreed, answering chair, asking chair
        // Result, thrower, target, item. Both users are there on success.
        static constexpr Event<UseItemResult, GameUser*, GameUser*, int> EVENT_INTERACTIVE_ITEM2{};
        static constexpr Event<BuyItemResult> EVENT_BUY_ITEM{};
        static constexpr Event<UseItemResult, int> EVENT_USE_ITEM{};  // result, item
        static constexpr Event<KickedOutTableReason> EVENT_KICKED_BY_SYSTEM{};
        static constexpr Event<GameUser*, GameUser*> EVENT_KICKED_BY_USER{};  // kicked, kicker
        static constexpr Event<bool> EVENT_SAFE_STAND_UP{};
        // A private table's vote to end early: caller, his text, seconds left, the answers so far by chair.
        static constexpr Event<GameUser*, const std::string&, int, const StandUpAnswers&> EVENT_STAND_UP_REQ{};
        static constexpr Event<StandUpAnswerCode, GameUser*> EVENT_STAND_UP_ANS{};  // and who refused
        static constexpr Event<> EVENT_GAME_DISMISS{};
    };

    explicit GameFrame(RoomSession& session);
    virtual ~GameFrame() = default;

    // Null once the session is gone.
    RoomSession* GetRoomSession() const { return _session; }
    GameUser* GetMyself() const;
    // Null while the user stands.
    GameTable* GetTable() const;

    int GetGameScene() const { return _scene; }
    void SetGameScene(int scene) { _scene = scene; }
    // Hands finished at this table, as of the last snapshot and since.
    int GetCurrentRound() const { return _round; }

    // Asks for the table's snapshot; nothing answers while the user stands.
    void SendFrameInit(std::optional<ClientPacket> packet = {});
    void SendGetReady();
    void SendGamePacket(ClientPacket packet);
    void SendBuyItem(int itemId, int count, bool useAtOnce = false);
    void SendUseInteractiveItem(int itemId, UserId userId, bool buy);
    void SendSafeStandUp();
    void SendSeateExchangeReq(int chairId);
    void SendStandUpReq(std::string text);
    void SendStandUpAns(int callerChair, bool agree);

    // Detaches the frame: it hears and sends nothing more.
    void Purge();

private:
    void send(RoomRequest request);
    void receive(const RoomNotice& notice);
    void onUserStatus(GameUser& user);
    void onStatusAtTable(GameUser& user);

    Weak<RoomSession> _session;
    Owner _attachment;
    bool _purged = false;
    int _scene = 0;
    int _round = 0;
};

}  // namespace qx
