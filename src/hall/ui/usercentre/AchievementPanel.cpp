/*
 * Shows the player's achievements as a grid of cells and the point boxes as a ladder, of which the
 * first unopened box is on offer. Both parts are redrawn from the records that QxApiRequest keeps:
 * initAchievementInfo draws the grid and initMyAchievementRewardInfo the box with its rewards. The
 * latter also stores the box's id in _boxId, on which canOpen, the click and the opening rely. A
 * click on a box within reach requests its reward; onBoxReward then plays the opening, marks the
 * box opened and redraws the ladder, which moves on to the next box.
 */
#include "hall/ui/usercentre/AchievementPanel.h"

#include "engine/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxApiResult.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/usercentre/AchievementDialogs.h"
#include "hall/ui/usercentre/UserInfoLayer.h"

namespace qx {

namespace {

constexpr const char* READY_BOX = "animation/achievementRewardStart.csb";
constexpr const char* OPENING_BOX = "animation/achievementRewardOpen.csb";
constexpr const char* OPENED_EVENT = "ac_rw_end";


}  // namespace

// Walks the boxes in list order and stops at the first unopened one, so the list has to run from
// the lowest box up. With 10 and 30 opened and 60 not, current is the box of 60 and passedPoints
// is 30. When all are opened, current stays null and passedPoints is that of the last. The pointer
// leads into the given list and holds only while that list is unchanged.
AchievementPanel::Ladder AchievementPanel::ladderOf(const std::vector<AchievementBoxRecord>& boxes) {
    Ladder ladder;
    for (const AchievementBoxRecord& box : boxes) {
        if (!box.IsOpened) {
            ladder.current = &box;
            return ladder;
        }
        ladder.passedPoints = box.ReqPoint;
    }
    return ladder;
}

// The count is part of the file name, 3 giving "animation/achievement_3.csb", so each count from
// GLOWING_STEPS up needs its own animation.
std::string AchievementPanel::glowOf(std::size_t finished) {
    return fmt::format("animation/achievement_{}.csb", finished);
}

// Takes the step finished last, or the first step while none is finished: with steps 11, 12, 13
// and 11, 12 finished it is 12. An achievement without steps gives 0.
int AchievementPanel::iconOf(const AchievementRecord& record) {
    if (record.UserFinishedChildIds.empty())
        return record.ChildAchievementIds.empty() ? 0 : record.ChildAchievementIds.front();
    return record.UserFinishedChildIds.back();
}

void AchievementPanel::onMemberAsigned() {
    setName(NAME);
    // The templates are taken once here and copied at each redraw.
    _cellTemplate = takeTemplate(child("achievement_cell"));
    _rewardTemplate = takeTemplate(child("reward_cell"));
    // The layout's own width is remembered, because the border is widened for each further reward
    // and has to start again from here.
    _borderWidth = child("reward_border")->contentSize().width;
    GameClientLibUtil::setProcessPercent(child<Widget>("point_bar"), 0);
    setText("point_text", "0/0");
    child<Widget>("box_img")->onClick({this, [this] { onBoxClick(); }});
}

void AchievementPanel::initAchievementInfo() {
    auto* list = child<ScrollView>("achievement_scroll");
    list->removeAllItems();
    const auto& records = QxApiRequest::achievements().achievementMainList;
    // The old cells are already gone at this point, so an empty list leaves an empty grid; the
    // layout below needs a first cell to measure.
    if (records.empty()) return;
    for (const AchievementRecord& record : records) addCell(record);
    // Rows that stand whole in the view take no room to scroll, and a row or two stand in the middle of the well.
    const Node* model = list->innerContainer()->children().front();
    const float gap = model->contentSize().height / ROW_GAP_PART;
    GameClientLibUtil::alignItemsWithAverage(list, model, GameClientLibUtil::Direction::Horizontally, COLUMNS, gap,
                                             GameClientLibUtil::factorForWholeRows(*list, model, COLUMNS, gap));
    GameClientLibUtil::centreItemsAcross(list);
    GameClientLibUtil::centreItemsDown(list);
}

void AchievementPanel::addCell(const AchievementRecord& record) {
    Node* cell = child<ScrollView>("achievement_scroll")->addItem(_cellTemplate->make());
    cell->setName(fmt::format("achievement_{}", record.Id));
    const std::size_t finished = record.UserFinishedChildIds.size();
    const std::size_t total = record.ChildAchievementIds.size();
    // The id is copied into the handler, since the record is only a reference into a list that may
    // change before the click.
    const auto open = [this, id = record.Id] {
        auto* dialog = create<AchievementSubLayer>();
        dialog->setAchievementId(id);
        if (UserInfoLayer* centre = UserInfoLayer::of(this)) {
            centre->addChild(dialog);
            // The centre's panel gives way to the dialog, as it does for the list of boxes.
            centre->yieldPanel("bg_img", dialog);
        }
    };
    onClick(seek<Widget>(cell, "cell_btn"), open);
    onClick(seek<Widget>(cell, "detail_btn"), open);
    auto* icon = seek<ImageView>(cell, "icon_img");
    const std::string picture = GameClientLibUtil::getAchievementImg(iconOf(record));
    // From this many finished steps on, an animation with the same picture stands in the place of
    // the plain icon, which is only hidden because its position is still needed.
    if (finished >= GLOWING_STEPS) {
        icon->setVisible(false);
        Layout* glow = loadLayout(glowOf(finished));
        glow->setPosition(icon->position());
        seek<ImageView>(glow, "achievement_img")->setPicture(picture);
        cell->addChild(glow);
        glow->loop();
    } else {
        icon->setPicture(picture);
    }
    seek<Text>(cell, "name_text")->setText(record.Name);
    const bool done = record.Status == 1;
    seek<Node>(cell, "bar_bg")->setVisible(!done);
    seek<Node>(cell, "done_img")->setVisible(done);
    GameClientLibUtil::setProcessPercent(
        seek<Widget>(cell, "bar_img"),
        GameClientLibUtil::calProcessPercent(static_cast<double>(finished), static_cast<double>(total)));
    const auto shown =
        GameClientLibUtil::shownProgress(static_cast<std::int64_t>(finished), static_cast<std::int64_t>(total));
    // A finished achievement shows the time it was received in place of its count.
    seek<Text>(cell, "progress_text")->setText(done ? record.ReceivedTime : fmt::format("{}/{}", shown, total));
}

void AchievementPanel::initMyAchievementRewardInfo() {
    const auto& boxes = QxApiRequest::achievements().achievementBoxReward;
    // Without any boxes the row keeps what it showed before.
    if (boxes.empty()) return;
    Node* row = child("reward_row");
    row->removeAllChildren();
    auto* border = child<Widget>("reward_border");
    // Back to the layout's width before the rewards are added, or the border would grow with every
    // redraw.
    border->setContentSize({_borderWidth, border->contentSize().height});
    const Ladder ladder = ladderOf(boxes);
    setShown("box_img", ladder.current != nullptr);
    setShown("reward_border", ladder.current != nullptr);
    setShown("reward_title", ladder.current != nullptr);
    const int points = QxApiRequest::achievements().myAchivementPt;
    const int needed = ladder.current ? ladder.current->ReqPoint : 0;
    GameClientLibUtil::setProcessPercent(child<Widget>("point_bar"),
                                         GameClientLibUtil::calProcessPercent(points, needed));
    // With every box opened the last box's points stand as the goal, so 75 points after a last box
    // of 60 read "75/60".
    setText("point_text", fmt::format("{}/{}", points, ladder.current ? needed : ladder.passedPoints));
    // Set before canOpen is asked below, which judges the box by this id.
    _boxId = ladder.current ? std::optional(ladder.current->Id) : std::nullopt;
    if (!ladder.current) return removeReadyBox();
    float x = 0;
    for (const AchievementPackageItem& item : ladder.current->PackageItems) {
        Node* cell = _rewardTemplate->make();
        const RewardIcon reward = GameClientLibUtil::getPackagesIconAndName(item.Type, item.Id, item.Name);
        seek<ImageView>(cell, "icon_img")->setPicture(reward.img);
        seek<Text>(cell, "count_text")->setText(std::to_string(item.Count));
        cell->setAnchorPoint({0, 0});
        cell->setPosition({x + REWARD_GAP, 0});
        row->addChild(cell);
        // The border's own width covers the first reward, so only later ones widen it. With cells
        // 80 wide and a gap of 10 the cells stand at 10 and 100, and the second adds 90 to the
        // border.
        if (x > 0)
            border->setContentSize(
                {border->contentSize().width + cell->contentSize().width + REWARD_GAP, border->contentSize().height});
        x += cell->contentSize().width + REWARD_GAP;
    }
    // Decided anew at each redraw, as points or boxes may have changed since the last one.
    if (canOpen())
        showReadyBox();
    else
        removeReadyBox();
}

// Looks the box up afresh by its id, so it follows the current records and not the state of the
// last redraw. Points equal to the requirement are enough.
bool AchievementPanel::canOpen() const {
    if (!_boxId) return false;
    const AchievementBoxRecord* box = QxApiRequest::achievements().getAcPtRewardInfo(*_boxId);
    return box && !box->IsOpened && box->ReqPoint <= QxApiRequest::achievements().myAchivementPt;
}

// A box that cannot be opened yet shows what the boxes still hold.
void AchievementPanel::onBoxClick() {
    // An id of 0 counts as no box, and the click does nothing.
    if (!_boxId || *_boxId == 0) return;
    if (canOpen()) return theQxApiRequest->requestGetAchievementBoxReward(*_boxId);
    theDirector->runningScene()->add<AchievementRewardListLayer>();
}

void AchievementPanel::showReadyBox() {
    // Removes an animation left from an earlier redraw, so that two never lie on each other.
    removeReadyBox();
    Node* box = child("box_img");
    Layout* ready = loadLayout(READY_BOX);
    // The animation joins the parent of box_img, so the same position puts it exactly over the
    // box.
    ready->setPosition(box->position());
    box->parent()->addChild(ready);
    // box_img is hidden below and takes no more clicks, so the same handler is set here.
    child<Widget>("box_click_img")->onClick({this, [this] { onBoxClick(); }});
    ready->loop();
    box->setVisible(false);
    _readyBox = ready;
}

// Can be called with no animation present. It does not bring box_img back;
// initMyAchievementRewardInfo shows that before it decides on the animation.
void AchievementPanel::removeReadyBox() {
    if (_readyBox) _readyBox->removeFromParent();
    _readyBox = nullptr;
}

void AchievementPanel::onBoxReward(bool ok, const QxApiResult& answer) {
    // On a failure the ready box stays as it is, so the player can click again, and a message is
    // shown if the answer has one.
    if (!ok || !answer.present() || !answer.IsSuccess) {
        if (!answer.Message.empty()) showToast(answer.Message);
        return;
    }
    removeReadyBox();
    Node* box = child("box_img");
    box->setVisible(false);
    Layout* opening = loadLayout(OPENING_BOX);
    opening->setPosition(box->position());
    box->parent()->addChild(opening);
    // The box is marked opened only at this frame, and before the redraw: ladderOf would otherwise
    // find the same box again and offer it once more.
    opening->onFrameEvent(OPENED_EVENT, {this, [this, opening] {
                                             if (_boxId) QxApiRequest::achievements().setAcPtRewardInfo(*_boxId, true);
                                             opening->removeFromParent();
                                             setShown("box_img", true);
                                             initMyAchievementRewardInfo();
                                         }});
    // Started after the frame handler is set, so that its event cannot be missed.
    opening->play();
    // The rewards are read from this answer, not from the stored box, and are shown at once
    // without waiting for the animation to end.
    RewardList rewards;
    for (const Json& item : answer["Package"]["PackageItems"].items()) {
        const RewardIcon reward = GameClientLibUtil::getPackagesIconAndName(item["Type"].asInt(), item["Id"].asInt(),
                                                                            item["Name"].asString());
        GameClientLibUtil::rewardConfig(rewards, item["Count"].asInt64(), reward.img, reward.name);
    }
    // An answer without items opens no reward dialog, though the box still opens.
    if (!rewards.empty()) ReceiveRewardsLayer::show(std::move(rewards));
}

}  // namespace qx
