// The bots of the world broadcast now and then, as players with horns do, so that the lobby's banner has a life.
#include "base/Loop.h"
#include "base/Random.h"
#include "local/World.h"
#include "local/lobby/Lobby.h"

namespace qx::local {

namespace {

constexpr double INTERVAL_SECONDS = 120;
constexpr double CHANCE = 0.5;

constexpr const char* LINES[] = {
    "今天手气不错，连赢三把！",   "有没有一起组队的朋友？", "刚打出一个六连炸，太爽了！",
    "比赛场马上开赛，快来报名！", "新手求带，谢谢各位大佬", "祝大家把把好牌！",
};

}  // namespace

void startBotBroadcasts(Lobby& lobby) {
    theLoop->every(&lobby, INTERVAL_SECONDS, [&lobby] {
        if (theWorld->bots.empty() || !theRandom->chance(CHANCE)) return;
        const UserProfile& bot = theRandom->pick(theWorld->bots);
        lobby.broadcast(MSG_TYPE_ITEM_USE, bot.nickname + "：" + theRandom->pick(LINES));
    });
}

}  // namespace qx::local
