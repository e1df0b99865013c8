/*
 * Answers the table views' questions by reading theGameData and theGameAppRuntime afresh on each
 * call, keeping no copy here. Without them the answers fall back to false, zero, null, an empty
 * list or a default option. The ranking and the round list join seats to scores by user id through
 * getByRound, and stay empty unless isSitFull holds.
 */
#include "dravelune/views/models/GameCache.h"

#include "host/GameAppRuntime.h"
#include "host/room/GameRoom.h"

#include <algorithm>

namespace qx::game {

namespace {

GameClient* client() { return theGameData ? theGameData->getClient() : nullptr; }

}  // namespace

bool GameCache::isReplay() { return theGameAppRuntime && theGameAppRuntime->IsStarted() && theGameAppRuntime->WasReplay(); }

bool GameCache::isFriendRoom() { return client() && client()->GetBoxMode(); }

bool GameCache::isFriendRoomByLobby() {
    const RoomSession* session = theGameAppRuntime ? theGameAppRuntime->GetRoomSession() : nullptr;
    return session && session->GetGameRoom() && session->GetGameRoom()->HasRoomOption(ROOM_OPT_GAMEBOX_TABLE);
}

// True while no round is counted and the player is not in play; an unknown player counts as not in
// play, but missing game data gives false.
bool GameCache::isFirstFriendRoom() {
    const GameUser* me = theGameData ? theGameData->getMyself() : nullptr;
    return theGameData && theGameData->getCurRound() == 0 && !(me && me->InPlay());
}

int GameCache::getCardDeal() {
    const GameClient* game = client();
    if (!game) return three;
    const int deal = game->GetPlayRasCal();
    // Only 1 to 3, the enum's range, counts as the room's own choice: 2 comes back as six, while 0
    // or 4 falls through to the play mode.
    if (deal >= three && deal <= nine) return deal;
    return game->GetPlayMode() == GameMode::LaiZi ? nine : three;
}

int GameCache::getCardRasCal() {
    const GameClient* game = client();
    // Without a client the mode reads as JingDian, which has no case of its own and so ends at
    // NoKing.
    switch (game ? game->GetPlayMode() : GameMode::JingDian) {
    case GameMode::HuoPin: return BigKing;
    case GameMode::QianBian: return AllKings;
    case GameMode::LaiZi: return WildRank;
    default: return NoKing;
    }
}

Amount GameCache::getBaseScore() { return client() ? client()->GetBaseScore() : 0; }

bool GameCache::isFriendComplete() { return theGameData && theGameData->getCurRound() >= theGameData->getBoxRound(); }

bool GameCache::isSitFull() {
    if (!theGameData) return false;
    return std::all_of(ALL_VIEWS.begin(), ALL_VIEWS.end(),
                       [](ViewSeat view) { return theGameData->getGameUser(view) != nullptr; });
}

bool GameCache::isOwner(ViewSeat view) {
    const GameUser* user = theGameData && isFriendRoom() ? theGameData->getGameUser(view) : nullptr;
    return user && user->GetChairId() == theGameData->ownerChair();
}

bool GameCache::isOwnerByChairId(Chair chair) {
    return theGameData && isFriendRoom() && chair == theGameData->ownerChair();
}

const UserRoundScoreInfo* GameCache::getByRound(int round, UserId userId) {
    // Rounds count from 1 and the list from 0, so round 3 reads index 2. Round 0 would pass the
    // size test and then index out of range, hence the separate lower bound.
    if (!theGameData || round < 1 || static_cast<std::size_t>(round) > theGameData->scoreList().size()) return nullptr;
    for (const UserRoundScoreInfo& entry : theGameData->scoreList()[static_cast<std::size_t>(round - 1)])
        if (entry.userId == userId) return &entry;
    return nullptr;
}

const UserAllRoundInfo* GameCache::getByGameInfo(UserId userId) {
    if (!theGameData) return nullptr;
    for (const UserAllRoundInfo& entry : theGameData->allRoundInfo())
        if (entry.userId == userId) return &entry;
    return nullptr;
}

std::vector<ScoreRankItem> GameCache::getUserScoreRank() {
    std::vector<ScoreRankItem> rank;
    if (!theGameData || theGameData->getCurRound() < 1 || !isSitFull()) return rank;
    for (ViewSeat view : ALL_VIEWS) {
        GameUser* user = theGameData->getGameUser(view);
        if (!user) continue;
        ScoreRankItem item;
        for (int round = 1; round <= theGameData->getCurRound(); ++round)
            if (const UserRoundScoreInfo* entry = getByRound(round, user->GetId())) {
                item.score += entry->roundScore;
                // Set once the player was banker in at least one round; unlike isOwner(), it has
                // nothing to do with the room owner's chair.
                item.isOwner = item.isOwner || entry->bankerId == entry->userId;
            }
        if (const UserAllRoundInfo* all = getByGameInfo(user->GetId())) {
            item.maxRound = all->userGamingRoundInBoxMode;
            item.wincount = all->userWinRoundInBoxMode;
        }
        const UserData& seat = theGameData->getSeatUser(view);
        item.nicName = seat.nickName;
        item.customFace = seat.customFace;
        item.faceId = seat.faceId;
        item.user = user;
        rank.push_back(std::move(item));
    }
    // Highest total first; stable, so equal totals keep the order of ALL_VIEWS.
    std::stable_sort(rank.begin(), rank.end(),
                     [](const ScoreRankItem& a, const ScoreRankItem& b) { return a.score > b.score; });
    return rank;
}

std::vector<RoundScoreItem> GameCache::getAchList() {
    std::vector<RoundScoreItem> rows;
    if (!theGameData || !isSitFull()) return rows;
    for (int round = 1; round <= theGameData->getCurRound(); ++round) {
        RoundScoreItem row;
        bool any = false;
        for (ViewSeat view : ALL_VIEWS) {
            const GameUser* user = theGameData->getGameUser(view);
            const UserRoundScoreInfo* entry = user ? getByRound(round, user->GetId()) : nullptr;
            // The seat's score stays unset rather than 0, so a missing entry can be told from a
            // round that scored nothing.
            if (!entry) continue;
            row.score[view] = entry->roundScore;
            row.nickName[view] = entry->userName;
            any = true;
        }
        // A round without entries gets no row, so a row's index need not match its round: with
        // only rounds 1 and 3 recorded, the second row is round 3.
        if (any) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qx::game
