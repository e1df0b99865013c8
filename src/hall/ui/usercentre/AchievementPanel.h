// The user centre's achievements: a grid of the app's achievements with their progress over their steps, and below
// it the ladder of point boxes, whose next box opens once the points reach it. It draws only from the data store.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/QxBaseNode.h"

#include <optional>

namespace qx {

struct AchievementRecord;
struct AchievementBoxRecord;
struct QxApiResult;

class AchievementPanel : public QxBaseNode {
public:
    static constexpr const char* NAME = "AchievementPanel";
    static constexpr int COLUMNS = 4;
    static constexpr float ROW_GAP_PART = 11;  // the gap between rows is this small a part of a cell
    static constexpr float REWARD_GAP = 5;
    // From this many finished steps on, a medal glows.
    static constexpr std::size_t GLOWING_STEPS = 3;

    explicit AchievementPanel(Node* adopted) : QxBaseNode(adopted) {}

    void initAchievementInfo();
    void initMyAchievementRewardInfo();
    void onBoxReward(bool ok, const QxApiResult& answer);

    // The first box not yet opened, and the points of the last one opened before it.
    struct Ladder {
        const AchievementBoxRecord* current = nullptr;
        int passedPoints = 0;
    };
    static Ladder ladderOf(const std::vector<AchievementBoxRecord>& boxes);
    static int iconOf(const AchievementRecord& record);
    // The glowing medal of an achievement with this many steps done, one file for each count that a step list reaches.
    static std::string glowOf(std::size_t finished);

private:
    void onMemberAsigned() override;
    void addCell(const AchievementRecord& record);
    bool canOpen() const;
    void onBoxClick();
    void showReadyBox();
    void removeReadyBox();

    std::optional<LayoutTemplate> _cellTemplate;
    std::optional<LayoutTemplate> _rewardTemplate;
    std::optional<int> _boxId = 0;
    float _borderWidth = 0;
    Weak<Node> _readyBox;
};

}  // namespace qx
