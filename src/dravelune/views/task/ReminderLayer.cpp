#include "dravelune/views/task/ReminderLayer.h"

#include "base/Text.h"
#include "dravelune/models/core/GameClient.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/task/QuestManager.h"
#include "engine/FileUtils.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "host/room/RoomCodes.h"

namespace qx::game {
namespace {

constexpr const char* DEFAULT_ICON = "images/Package3/default.png";

}  // namespace

void ReminderLayer::onMemberAsigned() {
    _rewardRow = child<Node>("reward_layout");
    if (Node* model = child<Node>("model_layout")) _model = takeTemplate(model);
    setShown("node_ani", false);  // no promoted game is installed beside this one
}

void ReminderLayer::onLinkBtnCallBack() {
    onClick("left_btn", [this] { onLeave(); });
    onClick("cancel_btn", [this] { removeFromParent(); });
    onClick("close_btn", [this] { removeFromParent(); });
}

void ReminderLayer::onNodeLoaded() {
    if (theQuestManager) setTask(theQuestManager->getNextRecommendItem());
}

void ReminderLayer::setTask(QuestItem* quest) {
    if (!quest) return;
    setReward(quest->getRewards());
    const int left = quest->getTotalEventCount() - quest->getCurrentEventCount();
    std::string words;
    if (theGameConfigMgr)
        for (const RecommendQuest& entry : theGameConfigMgr->recommendQuests())
            if (entry.id == quest->getQuestId()) words = text::replaceAll(entry.text, "%d", std::to_string(left));
    setTaskString(words);
}

void ReminderLayer::setTaskString(const std::string& words) { setText("task_text", words); }

void ReminderLayer::setReward(const std::vector<PackageInfo>& rewards) {
    if (!_rewardRow || !_model) return;
    std::vector<Node*> shown;
    for (const PackageInfo& reward : rewards) {
        if (reward.count <= 0) continue;
        Node* cell = _model->make();
        auto* count = seek<AtlasText>(cell, "num_atlas");
        count->setText("." + std::to_string(reward.count));
        const bool found = reward.icon && theFileUtils && theFileUtils->isFileExist(*reward.icon);
        seek<ImageView>(cell, "icon_img")->setPicture(found ? *reward.icon : DEFAULT_ICON);
        cell->setContentSize({std::max(cell->contentSize().width, count->boundingBox().right()), REWARD_HEIGHT});
        _rewardRow->addChild(cell);
        shown.push_back(cell);
    }
    const float width = _rewardRow->contentSize().width;
    const float y = _rewardRow->contentSize().height / 2;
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
    if (client && client->GetTable() && data->getKickedOutRoomReason() != KICKED_OUT_NOVICE_EXPERIENCE_ROUND_FULL) {
        data->setAllowUserLeave(true);
        data->setIsAllowQuit(true);
        client->SendSafeStandUp();
    } else {
        data->destory();
    }
}

}  // namespace qx::game
