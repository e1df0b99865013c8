// The users' progress in the world's quests. Every user holds every quest but those of a chain, which he holds once
// the one before is claimed; daily ones begin anew each day.
#pragma once

#include "host/PlazaQuest.h"

#include <string_view>

namespace qx::local {

// What the quests of the world file count. A feature may count events of its own.
namespace quest_event {
inline constexpr std::string_view LOGIN = "login";
inline constexpr std::string_view PLAY = "play";
inline constexpr std::string_view WIN = "win";
inline constexpr std::string_view BOMB = "bomb";
inline constexpr std::string_view MATCH = "match";
inline constexpr std::string_view PROP = "prop";
inline constexpr std::string_view PLAY_SECONDS = "play_seconds";
inline constexpr std::string_view SHARE = "share";
inline constexpr std::string_view BIND_MOBILE = "bind_mobile";
inline constexpr std::string_view REAL_NAME = "real_name";
// Reported by a client that has updated to the version its update prompt offered.
inline constexpr std::string_view UPDATE_APP = "update_app";
// A recharge paid for money and delivered.
inline constexpr std::string_view RECHARGE = "recharge";
// A friendship made, a text left on a friend's board, and a hand played or won while in a friend team.
inline constexpr std::string_view FRIEND = "friend";
inline constexpr std::string_view BOARD = "board";
inline constexpr std::string_view TEAM_PLAY = "team_play";
inline constexpr std::string_view TEAM_WIN = "team_win";
// The partner's web game opened through the lobby's sign-in, and a hand played at a table of another of the lobby's
// games: what the promoted games' quests count.
inline constexpr std::string_view PARTNER_GAME = "partner_game";
inline std::string playIn(int gameId) { return "play_in_" + std::to_string(gameId); }
// Not counted: a liveness quest reaches its threshold with the day's liveness points.
inline constexpr std::string_view LIVENESS = "liveness";
}  // namespace quest_event

enum class ClaimResult { Success, Unknown, NotComplete, AlreadyRewarded, NeedsVip, Failed };

class Quests {
public:
    Quests();

    std::map<int, PlazaQuest> of(UserId userId);
    std::optional<PlazaQuest> find(UserId userId, int questId);

    // Advances the unfinished quests that count this event, or only the one named, and gives the ids of those moved.
    std::vector<int> count(UserId userId, std::string_view event, int times = 1, int onlyQuestId = 0);
    // A quest that waits to be accepted is listed from then on; false for any other, or one accepted already.
    bool accept(UserId userId, int questId);
    // Pays the reward of a completed quest, once.
    ClaimResult claim(UserId userId, int questId);
    void setProgress(UserId userId, int questId, const QuestProgress& progress);
};

inline Singleton<Quests> theQuests;

}  // namespace qx::local
