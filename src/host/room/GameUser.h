// A player as a room sees him. The object lasts as long as its session, also after the player has left,
// and keeps its identity across a reconnection.
#pragma once

#include "base/Owner.h"
#include "host/Codes.h"

#include <string>

namespace qx {

class GameRoom;
class MatchInstance;

inline constexpr int NO_SEAT = 65535;

enum class UserGameFields { WEALTH, SCORE, CHARM, FACE_ID, CUSTOMFACE, MATCH_INST_INDEX, TICKET = 20 };
inline constexpr auto USER_GAME_FIELD_MATCH_INST_INDEX = UserGameFields::MATCH_INST_INDEX;

// What the room server tells about a player.
struct RoomUserInfo {
    UserId id = 0;
    std::string nickName;
    GenderType gender{};
    int faceId = 0;
    std::string customFace;
    Money wealth = 0;
    Money score = 0;  // in the room's own currency
    Money charm = 0;
    Money ticket = 0;
    int winRound = 0;
    int lostRound = 0;
    int drawRound = 0;
    int fleeRound = 0;
    int breakRound = 0;
    int matchInstIndex = INVALID_MATCH_INST_INDEX;
    std::uint32_t matchFlags = 0;
    UserStatus status = UserStatus::Free;
    int tableId = NO_SEAT;
    int chairId = NO_SEAT;

    bool operator==(const RoomUserInfo&) const = default;
};

class GameUser : public Owner {
public:
    explicit GameUser(RoomUserInfo info, const GameRoom* room = nullptr);

    UserId GetId() const { return _info.id; }
    const std::string& GetNickName() const { return _info.nickName; }
    GenderType GetGender() const { return _info.gender; }
    int GetFaceId() const { return _info.faceId; }
    const std::string& GetCustomFace() const { return _info.customFace; }
    Money GetWealth() const { return _info.wealth; }
    Money GetScore() const { return _info.score; }
    Money GetCharm() const { return _info.charm; }
    Money GetTicket() const { return _info.ticket; }

    int GetWinRound() const { return _info.winRound; }
    int GetLostRound() const { return _info.lostRound; }
    int GetDrawRound() const { return _info.drawRound; }
    int GetFleeRound() const { return _info.fleeRound; }
    int GetBreakRound() const { return _info.breakRound; }
    // Hundredths of a percent.
    int GetWinRate() const { return shareOfRounds(_info.winRound); }
    int GetFleeRate() const { return shareOfRounds(_info.fleeRound); }

    // NO_SEAT while standing. The last values are those from before the latest change of seat or status.
    int GetTableId() const { return _info.tableId; }
    int GetChairId() const { return _info.chairId; }
    UserStatus GetStatus() const { return _info.status; }
    int GetLastTableId() const { return _last.tableId; }
    int GetLastChairId() const { return _last.chairId; }
    UserStatus GetLastStatus() const { return _last.status; }

    bool InFree() const { return _info.status == UserStatus::Free; }
    bool InSit() const { return _info.status == UserStatus::Sit; }
    bool InReady() const { return _info.status == UserStatus::Ready; }
    bool InLookon() const { return _info.status == UserStatus::Lookon; }
    // A player who lost his connection is still in his hand.
    bool InPlay() const { return _info.status == UserStatus::Play || IsOffLine(); }
    bool IsOffLine() const { return _info.status == UserStatus::Offline; }

    int GetMatchInstIndex() const { return _info.matchInstIndex; }
    MatchInstance* GetMatchInstance() const;
    bool HasMatchFlags(std::uint32_t flags) const { return (_info.matchFlags & flags) != 0; }

    // Whether the latest update changed the field.
    bool IsFieldUpdate(UserGameFields field) const;

    struct Change {
        bool fields = false;
        bool seat = false;  // table, chair or status
    };
    Change update(const RoomUserInfo& info);
    const RoomUserInfo& info() const { return _info; }

private:
    struct Seat {
        int tableId = NO_SEAT;
        int chairId = NO_SEAT;
        UserStatus status = UserStatus::Away;
    };

    int shareOfRounds(int rounds) const;

    const GameRoom* _room;
    RoomUserInfo _info;
    RoomUserInfo _before;
    Seat _last;
};

}  // namespace qx
