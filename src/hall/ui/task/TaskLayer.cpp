/*
 * Shows quests by category and sends the player either to claim a reward or to the place where a
 * quest is done. Quests flow from the quest manager through updateTaskContents, which groups them
 * by category, to onQuestInfoCallBack, which orders the chosen group and builds its rows. Tabs are
 * made first and choose a category, but the groups are filled when the enter animation ends, so
 * the list has no quest rows until then. Later progress events run the same refresh. Quests are
 * held weakly and tapped rows carry ids, because the manager may replace its quests while the
 * layer is open.
 */
#include "hall/ui/task/TaskLayer.h"

#include "apisdk/GivePkgItem.h"
#include "apisdk/MApiOutput.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/AristocratHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/task/LivenessPanel.h"
#include "hall/ui/task/QuestRewardImage.h"
#include "hall/ui/task/TeamSeatsPanel.h"
#include "host/GameAppRuntime.h"
#include "host/Myself.h"
#include "host/WaitingLayer.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr Color TAB_NORMAL{172, 100, 24};
constexpr Color TAB_SELECTED{255, 250, 218};
// Added to the sort key of a rewarded quest, which puts it behind the unrewarded ones as long as
// their keys differ by less than this.
constexpr int REWARDED_WEIGHT = 1000;
constexpr float QUEST_HEIGHT = 384;
constexpr float TEAM_QUEST_HEIGHT = 280;
constexpr const char* CLAIM_BUTTON = "images/Dialog/btn_rect_b_s.png";
constexpr const char* CLAIM_LABEL = "images/Task3/get_text.png";
constexpr const char* GO_BUTTON = "images/Dialog/btn_rect_y_s.png";
constexpr const char* GO_LABEL = "images/Task3/goto_text.png";
constexpr const char* SIGN_IN_IMAGE = "images/Task3/signin.png";
constexpr const char* SIGN_IN_TITLE = "每日签到";

// The types whose quests the refresh reads, in its order; liveness quests go to the bar.
const std::vector<QuestType> REFRESHED_TYPES{QUEST_TYPE_LEVEL,  QUEST_TYPE_DAILY,    QUEST_TYPE_VIP,
                                             QUEST_TYPE_MATCH,  QUEST_TYPE_HONOR,    QUEST_TYPE_ACHIEVE,
                                             QUEST_TYPE_ACTIVE, QUEST_TYPE_ACTIVITY, QUEST_TYPE_NEW};

// The top group in rowOrder and the last check in claim share this test, so a change here moves
// rows and alters what may be requested.
bool claimable(const PlazaQuest& quest) { return quest.IsComplete() && !quest.IsRewarded(); }

}  // namespace

bool TaskLayer::isInGame() { return theGameAppRuntime->IsStarted(); }

QuestList TaskLayer::rowOrder(QuestList quests) {
    const auto key = [](const PlazaQuest* quest) {
        return quest->GetSort() + (quest->IsRewarded() ? REWARDED_WEIGHT : 0);
    };
    // Keys 1 and 5 claimable, 2 and 3 running, 4 and 6 claimed are walked as 1006, 1004, 5, 3, 2,
    // 1 and come out as 1, 5, 2, 3, 6, 4. Equal keys keep their incoming order among claimed rows
    // and are reversed in the other two groups, since those insert at the front.
    std::ranges::stable_sort(quests, std::greater<>(), key);
    // Walked from the largest key, each claimable row goes on top and each running one below the claimable ones.
    QuestList rows;
    std::size_t claimables = 0;
    for (PlazaQuest* quest : quests) {
        if (claimable(*quest)) {
            rows.insert(rows.begin(), quest);
            ++claimables;
        } else if (quest->IsComplete()) {
            rows.push_back(quest);
        } else {
            // The index is the number of claimable rows so far, so a running row lands just below
            // them and pushes earlier running rows down. A quest that is rewarded but not complete
            // also comes here, and its added weight leaves it under the other running ones.
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(claimables), quest);
        }
    }
    return rows;
}

void TaskLayer::onInit() {
    // During a game the quests come from a separate set, which is prepared here before makeTabs
    // asks which categories have any.
    if (isInGame()) thePlazaQuestMgr->initGameQuests();
    const AristocratStatus vip = AristocratHelper::getAristocratInfo();
    // blockedByVip later works from these two stored values and does not ask for the status again.
    _vip = vip.level >= AristocratQuestLevel;
    _frozen = vip.isFrozen;
}

void TaskLayer::onMemberAsigned() {
    _list = child<ListView>("quest_list");
    _tabs = child<ListView>("btn_type_list");
    // The three samples are taken out of the layout to be copied later: rows and tabs are made
    // from them, not from the nodes themselves.
    _openRow = takeTemplate(child("quest_item"));
    _claimedRow = takeTemplate(child("quest_item_complete"));
    _tab = takeTemplate(child("btn_item"));
    Node* top = child("top_panel");
    Node* tip = child("box_reward_tip");
    _liveness = create<LivenessPanel>(top, tip);
    child("quest_bg_img")->addChild(_liveness);
    _liveness->setVisible(false);
    _team = create<TeamSeatsPanel>(child("panel_bottom"), this, Callback<>{this, [this] { onClose(); }});
    child("quest_bg_img")->addChild(_team);
    _team->setVisible(false);
    // Comes last because choosing the first tab switches both panels and fills the list, and the
    // tabs and the sign-in row are copied from the templates taken above.
    makeTabs();
}

void TaskLayer::onLinkBtnCallBack() {
    onClick("back_btn", [this] { onClose(); });
    onClick("img_introduce", [this] {
        if (_current && !_current->url.empty()) theQxClientLogic->processAppUrl(_current->url);
    });
}

// Sorts a copy of the configured categories by sortId, with ties in configured order, and makes
// tabs for those that are to be shown and have quests now. The first tab is then chosen as if it
// had been tapped.
void TaskLayer::makeTabs() {
    std::vector<TaskCategory> entries = theConfigMgr->getHallCfg().TaskCfg;
    std::ranges::stable_sort(entries, {}, &TaskCategory::sortId);
    for (const TaskCategory& entry : entries) {
        if (!entry.showCategory || questsOfCategory(entry.categoryId).empty()) continue;
        _tabEntries.push_back(entry);
        auto* tab = static_cast<Button*>(_tabs->addItem(_tab.make()));
        // onQuestCategoryBtnClick finds the button again by this name, so the two formats must
        // stay the same.
        tab->setName(format("btn_item_{}", entry.categoryId));
        auto* title = seek<Text>(tab, "text_title");
        title->setText(entry.categoryName);
        title->setTextColor(TAB_NORMAL);
        // The entry is captured by value, since the vector it comes from ends with this method
        // while the button lives on.
        onClick(tab, [this, entry] { onQuestCategoryBtnClick(entry); });
    }
    if (_tabEntries.empty())
        addSignInRow();
    else
        onQuestCategoryBtnClick(_tabEntries.front());
}

void TaskLayer::registEvent() {
    listen(EVENT_QUEST_REWARD,
           [this](bool ok, const MApiOutput& output, const RequestInfo&) { onRewardAnswer(ok, output); });
    // The quest that changed is ignored: progress can move a row to another group or fill the
    // liveness bar, so everything is read again.
    listen(EVENT_QUEST_UPDATE_PROGRESS, [this](PlazaQuest*, bool) { updateTaskContents(); });
    listen(EVENT_RECEIVE_REWARD_BTN_CLICK, [this] { _liveness->checkSurprise(); });
}

void TaskLayer::onEnter() {
    // Rows and the liveness bar are filled once the animation has ended.
    showEnterAnimation(child("quest_bg_img"), {this, [this] { updateTaskContents(); }});
}

void TaskLayer::onClose() { handleCloseCallBack(true); }

void TaskLayer::handleCloseCallBack(bool withSound) {
    // The back button, an outside touch and the team panel can all ask to close, so a request
    // during a closing already under way is dropped.
    if (isClosing()) return;
    // Unsubscribed before the animation starts, so that a late hall event does not rebuild rows in
    // a layer on its way out.
    hallEventBus().off(this);
    // The pop-up entry is released when the animation is done, not when it starts.
    const auto done = Callback<>{this, [] { theHallEventMgr->removePopUpHandler(POP_EVENT); }};
    if (withSound)
        dismiss(done);
    else
        runCloseAnimationAndRemove(_rootNode, done);
}

// A touch that ends outside the reward tip closes it, wherever it lands.
bool TaskLayer::interceptTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended && _liveness->isTipShown() &&
        !_liveness->tip()->worldBox().contains(touch.location))
        _liveness->hideTip();
    return false;
}

void TaskLayer::onTouchEnded(const Touch& touch) {
    // If the tip is still shown here, the touch concerns the tip alone and the layer stays open.
    // Otherwise a touch outside the background closes the layer.
    if (_liveness->isTipShown()) {
        if (!_liveness->tip()->worldBox().contains(touch.location)) _liveness->hideTip();
        return;
    }
    if (!child("quest_bg_img")->worldBox().contains(touch.location)) onClose();
}

// The game and the lobby have separate quest sets. Both lookups make the same choice, so tabs and
// rows come from the same source.
QuestList TaskLayer::questsOfCategory(int categoryId) const {
    return isInGame() ? thePlazaQuestMgr->getGameQuestsByCategoryId(categoryId)
                      : thePlazaQuestMgr->getQuestsByCategoryId(categoryId);
}

QuestList TaskLayer::questsOfTypes(const std::vector<QuestType>& types) const {
    return isInGame() ? thePlazaQuestMgr->getGameQuestsByTypeList(types) : thePlazaQuestMgr->getQuestsByTypeList(types);
}

// Makes the category current: marks its tab, arranges the space above the list and fills the list
// from the groups already held. It reads no new quests from the manager.
void TaskLayer::onQuestCategoryBtnClick(const TaskCategory& entry) {
    for (const TaskCategory& tab : _tabEntries) {
        auto* button = child<Button>(format("btn_item_{}", tab.categoryId));
        const bool chosen = tab.categoryId == entry.categoryId;
        // The chosen tab is disabled, so it cannot be tapped again until another one is chosen.
        button->setEnabled(!chosen);
        seek<Text>(button, "text_title")->setTextColor(chosen ? TAB_SELECTED : TAB_NORMAL);
    }
    // One of the three is shown: the team goes before the picture, and the liveness bar appears
    // when there is neither. An entry with both showTeam and a picture shows just the team.
    const bool team = entry.showTeam;
    const bool picture = !team && !entry.showIntroduceImg.empty();
    _team->setVisible(team);
    // The friend team's panel is taller than the others, with its weekly boxes under the seats.
    Node* quests = child("quest_panel");
    quests->setContentSize({quests->contentSize().width, team ? TEAM_QUEST_HEIGHT : QUEST_HEIGHT});
    setShown("img_introduce", picture);
    _liveness->setVisible(!team && !picture);
    if (picture) child<ImageView>("img_introduce")->setPicture(entry.showIntroduceImg);
    // Set before the list is filled, because the picture's link and blockedByVip go by the current
    // category.
    _current = entry;
    _currentId = entry.categoryId;
    onQuestInfoCallBack(_currentId);
}

void TaskLayer::updateTaskContents() {
    _categoryQuests.clear();
    QuestList liveness;
    for (PlazaQuest* quest : questsOfTypes(REFRESHED_TYPES)) {
        // Quests whose status is below QUEST_STATUS_ACCEPT appear neither in the list nor in the
        // bar.
        if (quest->GetStatus() < QUEST_STATUS_ACCEPT) continue;
        if (quest->GetQuestType() == QUEST_TYPE_ACTIVE)
            liveness.push_back(quest);
        else
            _categoryQuests[quest->GetCategoryId()].push_back(quest);
    }
    // The bar gets its quests before the score and the final redraw. The list comes last, since it
    // reads the groups built above.
    _liveness->setQuests(std::move(liveness));
    _liveness->updateLivenessInfo(theMyself->GetActiveScore());
    _liveness->onLivenessInfoCallBack();
    onQuestInfoCallBack(_currentId);
}

// The rows that the list shows at first come at once and the others a batch a frame. A login after a lost connection
// replaces the lobby's quests without a word about each; the lists are then made again from the quests held now.
void TaskLayer::onQuestInfoCallBack(int categoryId) {
    const auto found = _categoryQuests.find(categoryId);
    const auto gone = [](const Weak<PlazaQuest>& quest) { return quest.get() == nullptr; };
    // updateTaskContents fills the groups with quests held now and calls this method again for the
    // current category, so the inner call builds the list and this one has nothing left to do.
    if (found != _categoryQuests.end() && std::ranges::any_of(found->second, gone)) return updateTaskContents();
    _rowQuests.clear();
    QuestList held;
    if (found != _categoryQuests.end())
        for (const Weak<PlazaQuest>& quest : found->second) held.push_back(quest);
    // Rows are built from this stored order, because the row maker is still called in later
    // frames, after this method has returned.
    for (PlazaQuest* quest : rowOrder(std::move(held))) _rowQuests.emplace_back(quest);
    _rows.fill(_list, _rowQuests.size(), [this](std::size_t index) -> Node* {
        const PlazaQuest* quest = _rowQuests[index];
        // A quest can vanish between the frame that set the order and the one that builds its row;
        // its index then yields no row.
        if (!quest) return nullptr;
        return quest->IsComplete() && quest->IsRewarded() ? makeClaimedRow(*quest) : makeOpenRow(*quest);
    });
}

Node* TaskLayer::makeOpenRow(const PlazaQuest& quest) {
    Node* row = _openRow.make();
    row->setName(format("quest_{}", quest.GetId()));
    fillRow(row, quest);
    auto* button = seek<Button>(row, "item_get_reward");
    const bool ready = quest.IsComplete();
    button->setPicture(ready ? CLAIM_BUTTON : GO_BUTTON);
    seek<ImageView>(button, "text")->setPicture(ready ? CLAIM_LABEL : GO_LABEL);
    // The handler keeps the id and not the quest, which may be gone by the time of the tap. claim
    // and go both look it up again.
    const int questId = quest.GetId();
    if (ready)
        onClick(button, [this, questId] { claim(questId); });
    else
        onClick(button, [this, questId] { go(questId); });
    return row;
}

Node* TaskLayer::makeClaimedRow(const PlazaQuest& quest) {
    Node* row = _claimedRow.make();
    row->setName(format("quest_{}", quest.GetId()));
    fillRow(row, quest);
    return row;
}

// A required count of 0 reads as a full bar rather than a division by nothing.
void TaskLayer::fillRow(Node* row, const PlazaQuest& quest) {
    seek<Text>(row, "item_name_text")->setText(quest.GetTitle());
    const int reached = quest.GetEventCount(0);
    const int required = quest.GetReqEventCount(0);
    seek<Text>(row, "num_sum")->setText(format("/{}", required));
    seek<Text>(row, "num_process")->setText(std::to_string(reached));
    GameClientLibUtil::setProcessPercent(seek<Widget>(row, "process"),
                                         required <= 0 ? 1 : GameClientLibUtil::calProcessPercent(reached, required));
    auto* liveness = seek<Text>(row, "liveness_num");
    liveness->setText("0");
    // Rows start without the star and its number; the loop below brings them back for a reward of
    // active score.
    liveness->setVisible(false);
    seek(row, "star")->setVisible(false);
    const auto rewards = PlazaQuestMgr::getRewardsByQuest(&quest);
    std::string image;
    // The first reward gives the picture and the count beside it, and a logo of the quest's own
    // replaces the picture. With 50 diamonds followed by 10 active score, the row shows the
    // diamond with 50 and the star with 10. With neither reward nor logo, the template's picture
    // stays.
    if (!rewards.empty()) {
        image = questRewardImage(rewards.front());
        seek<Text>(row, "item_info_text")->setText(std::to_string(rewards.front().count));
    }
    if (!quest.GetLogo().empty()) image = quest.GetLogo();
    if (!image.empty()) seek<ImageView>(row, "item_img")->setPicture(image);
    for (const QuestRewardItem& reward : rewards) {
        if (reward.giftType != GIVE_ITEM_TYPE_ACTIVE_SCORE) continue;
        liveness->setText(std::to_string(reward.count));
        liveness->setVisible(true);
        seek(row, "star")->setVisible(true);
    }
}

// Borrows the open row's template for an entry that is no quest, so the parts that show progress
// and rewards are hidden.
void TaskLayer::addSignInRow() {
    Node* row = _openRow.make();
    row->setName("quest_signin");
    seek<ImageView>(seek(row, "item_bg"), "item_img")->setPicture(SIGN_IN_IMAGE);
    for (const char* hidden :
         {"item_info_bg", "item_info_text", "liveness_num", "star", "num_sum", "num_process", "process_bg"})
        seek(row, hidden)->setVisible(false);
    seek<Text>(row, "item_name_text")->setText(SIGN_IN_TITLE);
    auto* button = seek<Button>(row, "item_get_reward");
    button->setPicture(GO_BUTTON);
    seek<ImageView>(button, "text")->setPicture(GO_LABEL);
    onClick(button, [this] {
        Node* signIn = GameClientLibUtil::requireSignIn();
        // Without a sign-in dialog the task centre stays open.
        if (!signIn) return;
        // Added to the scene and not to this layer, which is removed two lines below. This path
        // does not go through handleCloseCallBack, so it releases the pop-up entry itself.
        theDirector->runningScene()->addChild(signIn);
        theHallEventMgr->removePopUpHandler(POP_EVENT);
        removeFromParent();
    });
    _list->insertItem(row, 0);
}

bool TaskLayer::blockedByVip() {
    // Nothing is blocked in an ordinary category, nor for a player of at least
    // AristocratQuestLevel who is not frozen. A player of level 3 whose status is frozen is
    // blocked and sees the recharge layer, as is one of level 1.
    if (!_current || !_current->isAristocratQuest || (_vip && !_frozen)) return false;
    GameClientLibUtil::showAristocratRechargeLayer(AristocratQuestLevel,
                                                   std::string(ClientString::STRING_ARISTOCRAT_QUEST));
    return true;
}

void TaskLayer::claim(int questId) {
    if (blockedByVip()) return;
    const PlazaQuest* quest = thePlazaQuestMgr->getQuestById(questId);
    // The quest may have been claimed or replaced since its row was drawn, so its state is checked
    // again before a request goes out.
    if (!quest || !claimable(*quest)) return;
    // Stays up until onRewardAnswer takes it down.
    WaitingLayer::show(true);
    AppErrorChecker::checkQuest(*quest, "TaskLayer:getReward");
    theMicroServiceApi->requestQuestReward(questId);
}

void TaskLayer::go(int questId) {
    if (blockedByVip()) return;
    const PlazaQuest* quest = thePlazaQuestMgr->getQuestById(questId);
    if (!quest || quest->GetDoQuestUrl().empty()) return;
    // The id is joined with an ampersand, so the quest's address must already carry a query: one
    // ending in ?a=1 becomes ?a=1&questId=12 for quest 12.
    theQxClientLogic->processAppUrl(quest->GetDoQuestUrl() + "&questId=" + std::to_string(questId));
    handleCloseCallBack(false);
}

void TaskLayer::onRewardAnswer(bool ok, const MApiOutput& output) {
    // Lowered before the result is looked at, so that a failed request does not leave the screen
    // waiting.
    WaitingLayer::show(false);
    if (!ok || !output.succeeded()) return showToast(MicroServiceApi::getErrorMsg(output));
    const Json& items = output.data["givepkg"]["givepkg_items"];
    if (!items.isNull()) {
        auto* rewards =
            create<ReceiveRewardsLayer>(GameClientLibUtil::parsePackageItems(GivePkgItem::listFromJson(items)));
        addChild(rewards);
    }
    // In a game the list is read again half a second after the answer. In the lobby this method
    // does not refresh it; that is left to the progress event.
    if (isInGame()) after(IN_GAME_REFRESH_DELAY, [this] { updateTaskContents(); });
}

}  // namespace qx
