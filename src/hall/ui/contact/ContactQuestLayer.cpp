/*
 * Shows the friend quests in a dialog and lets the player claim their rewards. The list is rebuilt
 * from the player's quests at opening and at each progress event, and every row is tagged with its
 * quest id. A claim stores that id, raises the waiting cover and sends the request; the reward
 * event then uses the id to recognise the claim, mark the row and show the items.
 */
#include "hall/ui/contact/ContactQuestLayer.h"

#include "apisdk/GivePkgItem.h"
#include "apisdk/MApiOutput.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/routes/AccountRoutes.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/task/QuestRewardImage.h"
#include "host/Myself.h"
#include "host/PlazaQuest.h"
#include "host/WaitingLayer.h"

namespace qx {

using namespace HallEventType;

void ContactQuestLayer::onMemberAsigned() {
    _list = child<ListView>("listView_quest");
    // The model must be taken before fillList, which makes its rows from it.
    _row = takeTemplate(child("questExample"));
    fillList();
}

void ContactQuestLayer::onLinkBtnCallBack() {
    closeOnTapOutside("panel_main");
    onClick("btn_close", [this] { onClose(); });
}

void ContactQuestLayer::registEvent() {
    listen(EVENT_QUEST_UPDATE_PROGRESS, [this](PlazaQuest* quest, bool) {
        if (quest) fillList();
    });
    listen(EVENT_QUEST_REWARD,
           [this](bool ok, const MApiOutput& answer, const RequestInfo&) { onRewardAnswer(ok, answer); });
}

void ContactQuestLayer::fillList() {
    _list->removeAllItems();
    // A copy of the map, so the quests found in it stay put while the rows are filled. Ids without
    // a quest are skipped.
    const QuestMap quests = theMyself->GetQuests();
    for (const int id : theQxClientLogic->getContactQuestIds(theConfigMgr->getNewContactJson(), quests)) {
        const auto found = quests.find(id);
        if (found == quests.end() || !found->second) continue;
        Node* row = _row.make();
        row->setTag(id);
        fillRow(row, *found->second);
        _list->addItem(row);
    }
    fitRows();
}

// A short list makes a shorter dialog; past three rows the list scrolls.
void ContactQuestLayer::fitRows() {
    const auto rows = static_cast<float>(std::clamp(_list->itemCount(), 1, MOST_ROWS));
    Node* dialog = child("panel_main");
    const float above = dialog->contentSize().height - _list->contentSize().height;
    // There is one gap fewer than there are rows: three rows of height 100 with a gap of 10 take
    // 320. An empty list counts as one row, which keeps the dialog from collapsing.
    const float list = rows * _row.size().height + (rows - 1) * _list->gap();
    dialog->setContentSize({dialog->contentSize().width, above + list});
}

void ContactQuestLayer::fillRow(Node* row, const PlazaQuest& quest) {
    seek<Text>(row, "text_questInfo")->setText(quest.GetTitle());
    // Every item is written in turn, so the last one's amount is what shows.
    const auto rewards = PlazaQuestMgr::getRewardsByQuest(&quest);
    for (const QuestRewardItem& reward : rewards) {
        seek<Text>(row, "reward_count")->setText(std::to_string(reward.count));
        seek<ImageView>(row, "img_reward")->setPicture(questRewardImage(reward));
    }
    const int reached = quest.GetEventCount(0);
    const int required = quest.GetReqEventCount(0);
    seek<Text>(row, "finish_cont")->setText(std::to_string(GameClientLibUtil::shownProgress(reached, required)));
    seek<Text>(row, "sum_count")->setText("/" + std::to_string(required));
    // A quest with a target of zero or less gets a fixed value, so calProcessPercent is never
    // asked to measure against such a target.
    GameClientLibUtil::setProcessPercent(seek<Widget>(row, "load_quest"),
                                         required <= 0 ? 1 : GameClientLibUtil::calProcessPercent(reached, required));
    auto* go = seek<Widget>(row, "btn_gotoFinish");
    auto* claimButton = seek<Widget>(row, "btn_getReward");
    const bool ready = quest.GetStatus() == QUEST_STATUS_SUCCESS;
    // The row shows one of three states: go while the quest is unfinished, claim once it has
    // succeeded, and the finished picture after the reward was taken.
    go->setVisible(!quest.IsRewarded() && !ready);
    claimButton->setVisible(!quest.IsRewarded() && ready);
    if (quest.IsRewarded()) showClaimed(row);
    onClick(go, [this] {
        // The callback runs first, while the dialog that owns it is still there.
        _toFindFriends();
        onClose();
    });
    // Only the id goes into the handler; the quest belongs to the map of the fill that made this
    // row, and claim looks it up afresh.
    const int id = quest.GetId();
    onClick(claimButton, [this, id] { claim(id); });
}

void ContactQuestLayer::showClaimed(Node* row) {
    seek(row, "img_haveFinish")->setVisible(true);
    auto* claimButton = seek<Widget>(row, "btn_getReward");
    claimButton->setVisible(false);
    claimButton->setEnabled(false);
}

void ContactQuestLayer::claim(int questId) {
    // Without a bound mobile number the tap leads to the binding dialog and ends there; the player
    // has to tap again to claim.
    if (!theMyself->IsBindMobile()) {
        if (Node* binding = ROUTE_BIND_MOBILE.create()) addChild(binding);
        return;
    }
    const QuestMap quests = theMyself->GetQuests();
    const auto found = quests.find(questId);
    if (found == quests.end() || !found->second) return;
    const PlazaQuest& quest = *found->second;
    // Checked again at the tap, as the row may be older than the quest's state.
    if (quest.GetStatus() <= QUEST_STATUS_ACCEPT || quest.IsRewarded()) return;
    WaitingLayer::show(true);
    // Set before the request goes out, so the answer always finds the id it belongs to.
    _claimedQuestId = questId;
    theMicroServiceApi->requestQuestReward(questId);
}

// Only the answer to this dialog's own claim is taken: another screen's claim opens no rewards here.
void ContactQuestLayer::onRewardAnswer(bool ok, const MApiOutput& answer) {
    // Reading and zeroing in one step makes a repeated answer stop at the next line. A failed
    // claim clears the id too, and its button stays, so the player can try again.
    const int questId = std::exchange(_claimedQuestId, 0);
    if (questId == 0) return;
    WaitingLayer::show(false);
    if (!ok || !answer.succeeded()) return showToast(MicroServiceApi::getErrorMsg(answer));
    // The list may have been refilled since the claim, so the row is found by its tag and may be
    // absent; the rewards are shown either way.
    if (Node* row = _list->innerContainer()->childByTag(questId)) showClaimed(row);
    const Json& items = answer.data["givepkg"]["givepkg_items"];
    const auto rewards = GameClientLibUtil::parsePackageItems(GivePkgItem::listFromJson(items));
    if (!rewards.empty()) addChild(create<ReceiveRewardsLayer>(rewards));
}

}  // namespace qx
