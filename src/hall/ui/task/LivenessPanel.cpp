/*
 * Draws the liveness bar and its five boxes from the day's points and the state of the quests.
 * setQuests must come first, because updateLivenessInfo compares the points with its thresholds;
 * onLivenessInfoCallBack then corrects the boxes by what the quests themselves report and
 * remembers claimed ones in _claimed for the next refresh. A click on a box either requests its
 * reward or opens the tip with its contents. Boxes count from 1, the containers behind them from
 * 0.
 */
#include "hall/ui/task/LivenessPanel.h"

#include "base/Text.h"
#include "engine/Action.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/ui/task/QuestRewardImage.h"
#include "host/WaitingLayer.h"

#include <cmath>

namespace qx {

namespace {

constexpr const char* SMALL_BOX = "images/Task3/box_btn_1.png";
constexpr const char* SMALL_BOX_OPEN = "images/Task3/box_open_btn_1.png";
constexpr const char* BIG_BOX = "images/Task3/box_btn_2.png";
constexpr const char* BIG_BOX_OPEN = "images/Task3/box_open_btn_2.png";

// Serves both as the fraction that the bar moves in one step and as the seconds between two steps,
// so changing it alters the stride and the pace together.
constexpr double BAR_STEP = 0.05;
constexpr double BAR_DELAY = 0.5;
constexpr float SHAKE_ANGLE = 10;
constexpr double SHAKE_SECONDS = 0.3;
constexpr int SHAKES = 5;
constexpr double SHAKE_PAUSE = 1;
constexpr float FULL_TURN = 360;
// The tip: so wide for each reward and its margins, standing so far above the box, and opening to the left by its
// whole width from box 4 on; it hangs so far left of the nearer boxes.
constexpr float TIP_PER_REWARD = 150;
constexpr float TIP_MARGINS = 40;
constexpr float TIP_ABOVE_BOX = 20;
constexpr float TIP_LEFT_OF_NEAR_BOX = 50;
constexpr std::size_t FIRST_LEFTWARD_BOX = 4;

// Keeps two decimals: 0.3333 becomes 0.33.
double rounded(double fraction) { return std::round(fraction * 100) / 100; }

}  // namespace

// Counts the thresholds at or below the points, so an exact hit is reached: with 30, 60 and 90, 60
// points give 2. The list must be in ascending order, or the binary search fails. Zero or negative
// points reach nothing, not even a threshold of 0.
std::size_t LivenessPanel::reachedCount(const std::vector<int>& sortedThresholds, Money points) {
    if (points <= 0) return 0;
    return static_cast<std::size_t>(std::ranges::upper_bound(sortedThresholds, points) - sortedThresholds.begin());
}

std::vector<double> LivenessPanel::barSteps(double from, double to) {
    // The small addend keeps a quotient such as 0.15 / 0.05, which can come out just below 3, from
    // losing a step. A gap smaller than one step gives an empty list.
    const auto count = static_cast<int>(std::floor(std::abs(to - from) / BAR_STEP + 1e-9));
    std::vector<double> steps;
    double at = from;
    for (int step = 1; step <= count; ++step) {
        // The last step jumps to the target and takes up the remainder: from 0.2 to 0.47 the steps
        // are 0.25, 0.3, 0.35, 0.4 and 0.47.
        if (step == count || std::abs(to - at) <= BAR_STEP)
            at = to;
        else
            at += to > at ? BAR_STEP : -BAR_STEP;
        steps.push_back(at);
    }
    return steps;
}

void LivenessPanel::onMemberAsigned() {
    for (std::size_t index = 1; index <= BOXES; ++index) {
        onClick(box(index), [this, index] { onLivenessBoxClick(index); });
        closeBox(index);
        seek<Text>(child(format("site_{}", index)), "site_text")->setText("");
    }
    GameClientLibUtil::setProcessPercent(child<Widget>("liveness_process"), 0);
    setText("liveness_total_num", "0");
    // The tip's picture node becomes the pattern from which showRewards makes one item for each
    // reward.
    _rewardTemplate = takeTemplate(seek(_tip, "img"));
}

Button* LivenessPanel::box(std::size_t index) const {
    return const_cast<LivenessPanel*>(this)->child<Button>(format("box_btn_{}", index));
}

void LivenessPanel::updateLivenessInfo(Money points) {
    setText("liveness_total_num", std::to_string(points));
    // 75 points fill half the bar; from 150 on it stays full.
    moveBar(points <= 0 ? 0 : std::min(static_cast<double>(points) / FULL_SCALE, 1.0));
    // A sorted copy is used because _thresholds itself stays in the order of the quests.
    std::vector<int> sorted = _thresholds;
    std::ranges::sort(sorted);
    const std::size_t reached = reachedCount(sorted, points);
    for (std::size_t index = 1; index <= BOXES; ++index) {
        const bool passed = index <= reached;
        child<Widget>(format("site_{}", index))->setEnabled(!passed);
        // A box passed by points alone shakes until its claim is known; onLivenessInfoCallBack,
        // running later, opens it if the quest was already rewarded.
        if (!passed)
            closeBox(index);
        else if (_claimed[index - 1])
            openBox(index);
        else
            shakeBox(index);
    }
}

void LivenessPanel::setQuests(QuestList quests) {
    // Box n gets the nth quest by sort key, and equal keys keep the order they came in. The sites
    // are labelled by ascending threshold instead, so the keys must rise with the thresholds for a
    // box to stand at its own site.
    std::ranges::stable_sort(quests, {}, &PlazaQuest::GetSort);
    _quests.assign(quests.begin(), quests.end());
    _thresholds.clear();
    for (const PlazaQuest* quest : quests) _thresholds.push_back(quest->GetReqEventCount(0));
}

void LivenessPanel::onLivenessInfoCallBack() {
    for (std::size_t index = 1; index <= std::min(BOXES, _quests.size()); ++index) {
        const PlazaQuest* held = _quests[index - 1].get();
        if (!held) continue;
        const PlazaQuest& quest = *held;
        // An unfinished quest leaves its box as the points drew it.
        if (!quest.IsComplete()) continue;
        if (!quest.IsRewarded()) {
            shakeBox(index);
        } else {
            // Remembered so that the next updateLivenessInfo draws the box open straight away.
            _claimed[index - 1] = true;
            openBox(index);
        }
    }
    std::vector<int> sorted = _thresholds;
    std::ranges::sort(sorted);
    for (std::size_t index = 1; index <= std::min(BOXES, sorted.size()); ++index)
        seek<Text>(child(format("site_{}", index)), "site_text")->setText(std::to_string(sorted[index - 1]));
}

void LivenessPanel::closeBox(std::size_t index) {
    Button* button = box(index);
    button->stopAllActions();
    button->setPicture(index == BOXES ? BIG_BOX : SMALL_BOX);
    seek(button, "check_img")->setVisible(false);
}

void LivenessPanel::openBox(std::size_t index) {
    Button* button = box(index);
    button->stopAllActions();
    // Stopping the shake may have caught the box at a tilt.
    button->setRotation(0);
    button->setPicture(index == BOXES ? BIG_BOX_OPEN : SMALL_BOX_OPEN);
    seek(button, "check_img")->setVisible(true);
}

void LivenessPanel::shakeBox(std::size_t index) {
    // This also stops a shake in progress, so the two calls that one refresh can make do not stack
    // their rotations.
    closeBox(index);
    Button* button = box(index);
    // Upright again: a full turn counts as none.
    button->setRotation(std::fmod(button->rotation() + (FULL_TURN - button->rotation()), FULL_TURN));
    // Each wobble turns 10 degrees and back, so it ends where it began. Five of them take 3
    // seconds, and with the pause the cycle repeats every 4.
    const Action wobble =
        act::sequence({act::rotateBy(SHAKE_SECONDS, SHAKE_ANGLE), act::rotateBy(SHAKE_SECONDS, -SHAKE_ANGLE)});
    button->runAction(act::forever(act::sequence({act::repeat(wobble, SHAKES), act::delay(SHAKE_PAUSE)})));
}

void LivenessPanel::moveBar(double target) {
    // An earlier run would otherwise go on setting the bar's width against the new one.
    stopActionByTag(BAR_ACTION);
    auto* bar = child<Widget>("liveness_process");
    const float whole = bar->parent()->contentSize().width;
    // The start is read from the width drawn now, so a run that was cut short continues from where
    // it stopped. A parent without width counts as an empty bar and avoids dividing by zero.
    const double current = whole > 0 ? rounded(bar->contentSize().width / whole) : 0;
    const std::vector<double> steps = barSteps(current, target);
    if (steps.empty()) return;
    std::vector<Action> sequence{act::delay(BAR_DELAY)};
    // From 0 to 0.5 this queues ten steps, about half a second of movement after the opening
    // delay.
    for (const double step : steps) {
        sequence.push_back(act::call(this, [bar, step] { GameClientLibUtil::setProcessPercent(bar, step); }));
        sequence.push_back(act::delay(BAR_STEP));
    }
    runAction(act::sequence(std::move(sequence)).tagged(BAR_ACTION));
}

// The index must lie between 1 and BOXES, as it is used on _claimed without a check. Any click
// first drops a pending surprise offer, so only a claim made by the latest click can lead to it.
void LivenessPanel::onLivenessBoxClick(std::size_t index) {
    _surprise = false;
    PlazaQuest* quest = index <= _quests.size() ? _quests[index - 1].get() : nullptr;
    // A claimed box, one without a quest and one whose quest no longer exists ignore the click.
    if (_claimed[index - 1] || !quest) return;
    if (quest->IsComplete() && !quest->IsRewarded()) {
        WaitingLayer::show(true);
        AppErrorChecker::checkQuest(*quest, "TaskLayer:getReward");
        theMicroServiceApi->requestQuestReward(quest->GetId());
        if (index == SurpriseRechargeTipIndex) _surprise = true;
        return;
    }
    showRewards(index, *quest);
}

void LivenessPanel::showRewards(std::size_t index, const PlazaQuest& quest) {
    auto* list = seek<ListView>(_tip, "box_reward_listview");
    // The tip is shared by all boxes, so the items of the one shown before must go first.
    list->removeAllItems();
    const auto rewards = PlazaQuestMgr::getRewardsByQuest(&quest);
    for (const QuestRewardItem& reward : rewards) {
        Node* item = list->addItem(_rewardTemplate.make());
        seek<ImageView>(item, "reward_img")->setPicture(questRewardImage(reward));
        seek<Text>(item, "count")->setText("x" + std::to_string(reward.count));
    }
    // One reward makes the tip 190 wide, three make it 490.
    const float width = TIP_PER_REWARD * static_cast<float>(rewards.size()) + TIP_MARGINS;
    _tip->setContentSize({width, _tip->contentSize().height});
    Button* pressed = box(index);
    // The tip and the box may have different parents, so the box's position is taken through world
    // space into the tip's own.
    const Vec2 at = _tip->parent()->convertToNodeSpace(pressed->parent()->convertToWorldSpace(pressed->position()));
    const bool leftward = index >= FIRST_LEFTWARD_BOX;
    if (auto* bubble = dynamic_cast<ImageView*>(_tip)) bubble->setFlippedX(leftward);
    // With a box at x 600 and one reward, box 4 puts the tip at 410, while box 2 puts it at 550.
    _tip->setPosition({at.x - (leftward ? width : TIP_LEFT_OF_NEAR_BOX), at.y + TIP_ABOVE_BOX});
    _tip->setVisible(true);
}

void LivenessPanel::checkSurprise() {
    // Reading the flag also clears it, so one claim opens the offer at most once.
    if (!std::exchange(_surprise, false)) return;
    UrlCommand::checkSurprisedRecharge();
}

}  // namespace qx
