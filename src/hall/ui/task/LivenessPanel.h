// The task centre's liveness bar: the day's points on a scale of 150 and five boxes, one for each liveness quest,
// that shake when their reward waits, open once it is claimed and otherwise show what they hold.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/ui/base/QxBaseNode.h"

#include <array>

namespace qx {

class LivenessPanel : public QxBaseNode {
public:
    static constexpr std::size_t BOXES = 5;
    static constexpr double FULL_SCALE = 150;
    // Claiming this box (counted from 1) leads on to the surprise-recharge offer.
    static constexpr std::size_t SurpriseRechargeTipIndex = 2;

    // The reward tip lies over the whole task centre, so that it may open beyond the panel.
    LivenessPanel(Node* panel, Node* tip) : QxBaseNode(panel), _tip(tip) {}

    // From the task centre's refresh: the liveness quests it found, then the look by the points, then by the quests.
    void setQuests(QuestList quests);
    void updateLivenessInfo(Money points);
    void onLivenessInfoCallBack();
    void onLivenessBoxClick(std::size_t index);

    bool isTipShown() const { return _tip->isVisible(); }
    Node* tip() const { return _tip; }
    void hideTip() { _tip->setVisible(false); }
    // After a reward dialog's last page closes.
    void checkSurprise();

    // The number of thresholds, sorted, that the points reach.
    static std::size_t reachedCount(const std::vector<int>& sortedThresholds, Money points);
    // The bar's steps from one fraction to another, the last one exactly on the target.
    static std::vector<double> barSteps(double from, double to);

private:
    static constexpr int BAR_ACTION = 7;

    void onMemberAsigned() override;
    Button* box(std::size_t index) const;
    void closeBox(std::size_t index);
    void openBox(std::size_t index);
    void shakeBox(std::size_t index);
    void moveBar(double target);
    void showRewards(std::size_t index, const PlazaQuest& quest);

    Node* _tip;
    LayoutTemplate _rewardTemplate;
    std::vector<Weak<PlazaQuest>> _quests;  // by box, in order of their sort key
    std::vector<int> _thresholds;
    std::array<bool, BOXES> _claimed{};
    bool _surprise = false;
};

}  // namespace qx
