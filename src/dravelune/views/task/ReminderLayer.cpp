/*
 * Shows the next recommended quest's words and rewards beside the leave and stay buttons, and may
 * add a banner for another game. The reward cells must be in place before the banner, because the
 * centring step measures both and moves them together. Leaving goes through the client's stand-up
 * when there is a table to leave, and otherwise ends the table data directly.
 */
#include "dravelune/views/task/ReminderLayer.h"

#include "base/Random.h"
#include "base/Text.h"
#include "dravelune/models/core/GameClient.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/task/QuestManager.h"
#include "engine/FileUtils.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/PromotionGames.h"
#include "hall/config/QxAppHelper.h"
#include "host/GameAppRuntime.h"
#include "host/room/GameUser.h"
#include "host/room/RoomCodes.h"

#include <algorithm>

namespace qx::game {
namespace {

constexpr const char* DEFAULT_ICON = "images/Package3/default.png";
constexpr int DRAW_SPAN = 100;

struct PromotionBanner {
    std::string_view key;
    std::string_view path;
    std::string_view animation;
};

// The key is the promotion's plugin name without "Layer": "PromotionGameTorvaneLayer" finds the
// second entry.
constexpr PromotionBanner BANNERS[] = {
    {"PromotionGameMerrowick", "dravelune/spine/reminder/merrowick", "idle"},
    {"PromotionGameTorvane", "dravelune/spine/reminder/torvane", "idle"},
    {"PromotionGamePellastry", "dravelune/spine/reminder/pellastry", "idle"},
};

// Fled and broken-off rounds count as played too.
int roundsPlayed(const GameUser& user) {
    return user.GetWinRound() + user.GetLostRound() + user.GetDrawRound() + user.GetFleeRound() + user.GetBreakRound();
}

}  // namespace

void ReminderLayer::onMemberAsigned() {
    _rewardRow = child<Node>("reward_layout");
    if (Node* model = child<Node>("model_layout")) _model = takeTemplate(model);
}

void ReminderLayer::onLinkBtnCallBack() {
    onClick("left_btn", [this] { onLeave(); });
    onClick("cancel_btn", [this] { removeFromParent(); });
    onClick("close_btn", [this] { removeFromParent(); });
}

void ReminderLayer::onNodeLoaded() {
    if (theQuestManager) setTask(theQuestManager->getNextRecommendItem());
    inItPromotionGame();
}

std::vector<PromotionGameInfo> ReminderLayer::getChannelPromotion(const std::vector<PromotionGameInfo>& games,
                                                                  std::string_view channel) {
    return promotionGamesOn(games, channel);
}

// The banner leaves the table for the other game, whose address runs once the lobby is back.
void ReminderLayer::inItPromotionGame() {
    Node* holder = child<Node>("node_ani");
    // Hidden first, so that each early return below leaves no empty banner holder on screen.
    holder->setVisible(false);
    if (!theFileUtils || !theFileUtils->isFileExist(PROMOTION_GAMES_FILE)) return;
    const std::string channel = theQxAppHelper ? theQxAppHelper->getAppChannel() : std::string();
    const auto games = getChannelPromotion(readPromotionGames(), channel);
    if (games.empty()) return;
    const int n = static_cast<int>(games.size());
    // The span is a multiple of n, so the draw is even: with 3 games, 1 to 300 modulo 3 gives each
    // index 100 times.
    const PromotionGameInfo& game = n == 1 ? games.front() : games[theRandom->between(1, DRAW_SPAN * n) % n];
    const GameData* data = theGameData.get();
    const GameUser* me = data ? data->getMyself() : nullptr;
    if (!me || roundsPlayed(*me) < game.firstShowTimes) return;
    const std::string key = text::replaceAll(game.pluginName, "Layer", "");
    const auto banner = std::ranges::find(BANNERS, std::string_view(key), &PromotionBanner::key);
    if (banner == std::end(BANNERS)) return;
    Layout* skeleton = loadLayout(std::string(banner->path) + ".json");
    if (!skeleton) return;
    holder->addChild(skeleton, -1);
    skeleton->loop(banner->animation);
    holder->setVisible(true);
    centreWithBanner();
    // The address is copied into the handler, since game refers into a local list that is gone
    // when the tap comes.
    onClick("click_area", [url = game.url] {
        GameData* table = theGameData.get();
        GameClient* client = table ? table->getClient() : nullptr;
        if (client) {
            client->SendSafeStandUp();
            client->Purge();
        }
        if (theGameAppRuntime) theGameAppRuntime->Exit();
        GameClientLibUtil::processAppUrl(url, true);
    });
}

// The rewards and the banner beside them stand in the middle of the paper as one group, not the rewards alone.
void ReminderLayer::centreWithBanner() {
    Node* holder = child("node_ani");
    Node* paper = child("reminder_img");
    const Rect banner = child("click_area")->worldBox();
    float left = banner.x;
    float right = banner.right();
    for (const Node* cell : _rewardRow->children()) {
        if (!cell->isVisible()) continue;
        left = std::min(left, cell->worldBox().x);
        right = std::max(right, cell->worldBox().right());
    }
    const float middle = paper->convertToNodeSpace({(left + right) / 2, 0}).x;
    const float shift = paper->contentSize().width / 2 - middle;
    for (Node* node : {_rewardRow, holder}) node->setPositionX(node->position().x + shift);
}

void ReminderLayer::setTask(QuestItem* quest) {
    if (!quest) return;
    setReward(quest->getRewards());
    // Done 2 of 5, the quest has 3 left, and "%d" in the configured text becomes 3. A quest
    // without a configured entry leaves the text empty.
    const int left = quest->getTotalEventCount() - quest->getCurrentEventCount();
    std::string words;
    if (theGameConfigMgr)
        for (const RecommendQuest& entry : theGameConfigMgr->recommendQuests())
            if (entry.id == quest->getQuestId()) words = text::replaceAll(entry.text, "%d", std::to_string(left));
    setTaskString(words);
}

void ReminderLayer::setTaskString(const std::string& words) { setText("task_text", words); }

Node* ReminderLayer::pushBackDefaultItem() {
    Node* cell = _model->make();
    _rewardRow->addChild(cell);
    return cell;
}

void ReminderLayer::setReward(const std::vector<PackageInfo>& rewards) {
    if (!_rewardRow || !_model) return;
    std::vector<Node*> shown;
    for (const PackageInfo& reward : rewards) {
        // Rewards without a positive count get no cell and so take no share of the row's width.
        if (reward.count <= 0) continue;
        Node* cell = pushBackDefaultItem();
        auto* count = seek<AtlasText>(cell, "num_atlas");
        count->setText("." + std::to_string(reward.count));
        const bool found = reward.icon && theFileUtils && theFileUtils->isFileExist(*reward.icon);
        seek<ImageView>(cell, "icon_img")->setPicture(found ? *reward.icon : DEFAULT_ICON);
        // Measured after the count is set, so that a long number widens its cell.
        cell->setContentSize({std::max(cell->contentSize().width, count->boundingBox().right()), REWARD_HEIGHT});
        shown.push_back(cell);
    }
    const float width = _rewardRow->contentSize().width;
    const float y = _rewardRow->contentSize().height / 2;
    // Spreads the cells with equal gaps, the ends included: 3 cells in a row 400 wide stand at
    // 100, 200 and 300. Tags count from 1.
    for (std::size_t k = 1; k <= shown.size(); ++k) {
        shown[k - 1]->setTag(static_cast<int>(k));
        shown[k - 1]->setPosition(static_cast<float>(k) * width / static_cast<float>(shown.size() + 1), y);
    }
}

// A player put out for using up the novice rounds has no table to stand up from.
void ReminderLayer::onLeave() {
    GameData* data = theGameData.get();
    if (!data) return;
    GameClient* client = data->getClient();
    // Leaving and quitting are both allowed before the stand-up is sent, so the permission is
    // already there when the answer comes. Without a client or a table there is no one to ask.
    if (client && client->GetTable() && data->getKickedOutRoomReason() != KICKED_OUT_NOVICE_EXPERIENCE_ROUND_FULL) {
        data->setAllowUserLeave(true);
        data->setIsAllowQuit(true);
        client->SendSafeStandUp();
    } else {
        data->destory();
    }
}

}  // namespace qx::game
