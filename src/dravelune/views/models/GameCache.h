// What the table's views ask about a friend room: whether the table is one, its owner, its options, its rounds and
// the ranking of its players.
#pragma once

#include "dravelune/views/GameData.h"

namespace qx::game {

struct ScoreRankItem {
    Amount score = 0;
    int wincount = 0;
    int maxRound = 0;
    std::string nicName;
    std::string customFace;
    int faceId = 0;
    bool isOwner = false;
    Weak<GameUser> user;
};

struct RoundScoreItem {
    PerView<std::optional<Amount>> score;
    PerView<std::string> nickName;
};

class GameCache {
public:
    enum GameCradDeal { three = 1, six = 2, nine = 3 };
    // WildRank: all jokers and the hand's wild rank, the rule that a room created on 百变 plays.
    enum GameCradRasCal { NoKing = 1, BigKing = 2, AllKings = 3, WildRank = 4 };

    static bool isFriendRoom();
    // Whether the table plays a recorded hand back: it then shows only what a watcher needs.
    static bool isReplay();
    static bool isFriendRoomByLobby();
    static bool isFirstFriendRoom();
    static void setFirstFrendRoom(bool) {}
    static int getCardDeal();
    static int getCardRasCal();
    static Amount getBaseScore();
    static bool isFriendComplete();
    static bool isSitFull();
    static bool isOwner(ViewSeat view);
    static bool isOwnerByChairId(Chair chair);
    static const UserRoundScoreInfo* getByRound(int round, UserId userId);
    static const UserAllRoundInfo* getByGameInfo(UserId userId);
    static std::vector<ScoreRankItem> getUserScoreRank();
    static std::vector<RoundScoreItem> getAchList();

    void setGameBoxDismmShowResult(bool flag) { _dismissShowsResult = flag; }
    bool isGameBoxDismmShowResult() const { return _dismissShowsResult; }

    // When the player card last sent a friend request: the spacing between requests outlives each card.
    std::optional<UnixTime> lastFriendRequest;

private:
    bool _dismissShowsResult = false;
};

// Lives for one launch of the card game.
inline Singleton<GameCache> theGameCache;

}  // namespace qx::game
