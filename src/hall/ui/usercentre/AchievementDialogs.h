// The two dialogs of the achievements: the steps of one achievement as a row of cards, and the point boxes that are
// not yet opened with what each holds.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/DialogBase.h"

#include <optional>

namespace qx {

class AchievementSubLayer : public DialogBase {
public:
    static constexpr const char* NAME = "AchievementSubLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/achievement_sub_layer.csb";
    static constexpr float CARD_GAP = 25;

    // Asks for the achievement's steps; the cards follow the answer.
    void setAchievementId(int achievementId);
    // A step's reward count in the atlas's text: "." and the count.
    static std::string rewardText(std::int64_t count);
    void onClose() override { runCloseAnimationAndRemove(_rootNode); }

private:
    void onInit() override;
    void onEnter() override;
    void onExit() override;
    void showCards();

    int _achievementId = 0;
    std::optional<LayoutTemplate> _cardTemplate;
};

class AchievementRewardListLayer : public DialogBase {
public:
    static constexpr const char* NAME = "AchievementRewardListLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/achievement_reward_layer.csb";
    void onClose() override { runCloseAnimationAndRemove(_rootNode); }

private:
    void onInit() override;
    void onEnter() override;
    void fitRows(float rowHeight);
};

}  // namespace qx
