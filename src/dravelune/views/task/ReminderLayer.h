// Shown instead of the leave question while a recommended quest is open: what is still to do and what it gives,
// with leave and stay.
#pragma once

#include "dravelune/views/task/QuestItem.h"
#include "engine/ui/Layout.h"
#include "hall/common/PromotionGames.h"
#include "hall/ui/base/QxBaseLayer.h"

namespace qx {
class Node;
}

namespace qx::game {

class ReminderLayer : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/reminder_layer.csb";
    static constexpr float REWARD_HEIGHT = 110;

    ReminderLayer() : QxBaseLayer(RESOURCE_FILENAME) {}

    // Nothing happens without a quest.
    void setTask(QuestItem* quest);
    void setReward(const std::vector<PackageInfo>& rewards);
    void setTaskString(const std::string& text);
    // A fresh copy of the reward template, added to the row.
    Node* pushBackDefaultItem();

    // Of our other games, the banner beside the reminder advertises one to players who have played enough.
    static std::vector<PromotionGameInfo> getChannelPromotion(const std::vector<PromotionGameInfo>& games,
                                                              std::string_view channel);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void onLeave();
    void inItPromotionGame();
    void centreWithBanner();

    Node* _rewardRow = nullptr;
    std::optional<LayoutTemplate> _model;
};

}  // namespace qx::game
