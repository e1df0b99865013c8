/*
 * Draws the quest panel: a list of daily and VIP quests, a card for the next growth or play quest,
 * and the countdown of a recharge offer. Quest events lead, after a short gathering delay, to
 * updateQuestState, which rebuilds the list, chooses the card's quest and then settles which of
 * the two is seen. A claim's answer is gathered into _rewards and floated one by one, after which
 * the quests are requested again. The quest pointers held here belong to QuestManager, so onReset
 * drops them before the manager frees its store. While _isDisConnected is set, the refreshing and
 * claiming steps do nothing.
 */
#include "dravelune/views/task/TaskProgressNode.h"

#include "apisdk/GivePkgItem.h"
#include "base/Clock.h"
#include "dravelune/models/core/GameClient.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/TableZones.h"
#include "dravelune/views/utils/FileUtil.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "host/ObjectMgr.h"

#include <algorithm>
#include <fmt/format.h>

namespace qx::game {
namespace {

using namespace QuestCategory;

constexpr float ROW_GAP = 5;
constexpr float ROW_MARGIN = 30;
// Added to one row's height for the collapsed background; wholeRowsHeight takes it off again to
// recover the row.
constexpr float COLLAPSED_EXTRA = 13;
constexpr float EXPANDED_FACTOR = 2.2f;
constexpr float LIST_SHARE = 0.8f;
constexpr float LIST_DROP = 2;
constexpr float GLOW_PAD_X = 8;
constexpr float GLOW_PAD_Y = 6;
// Half the partner's name plate at the top centre, and a little air.
constexpr float PARTNER_CLEARANCE = 93;
constexpr float REWARD_RISE = 70;
constexpr double REWARD_RISE_SECONDS = 1;
constexpr double REWARD_PAUSE_SECONDS = 0.5;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr AppChannel NO_OFFER_CHANNEL = AppChannel::XiaoMi;
constexpr const char* TIP_NODE = "figer";
constexpr const char* DEFAULT_ICON = "images/Package3/default.png";

// Completed quests sort ahead of the others: a completed one with sort 30 gets -9970 and precedes
// an open one with sort 1. This holds while sort values lie less than 10000 apart.
int sortKey(const QuestItem* quest) { return quest->isCompleted() ? quest->getSort() - 10000 : quest->getSort(); }

void sortQuests(QuestList& quests) { std::ranges::sort(quests, {}, sortKey); }

// The call comes before the delay, so the first tick happens at once and not a second later.
Action ticking(Callback<> tick) { return act::forever(act::sequence({act::call(std::move(tick)), act::delay(1)})); }

// The id is padded to three digits, so item 7 looks for 007.png. A picture that is not on disk
// gives way to the default icon.
std::string packagedIcon(int itemId) {
    const std::string path = fmt::format("images/addin/package/{:03}.png", itemId);
    return theFileUtils && theFileUtils->isFileExist(path) ? path : std::string(DEFAULT_ICON);
}

}  // namespace

void GameTaskLayer::onCreate() {
    _panel = add<TaskProgressNode>();
    // Made after the panel because it is built around it; chat boxes reported later are passed on
    // to it.
    _givesWay = zones::GiveWay(_panel);
    place();
    addEvent(GameEvents::EVENT_CHAT_COVERS, this,
             [this](ViewSeat view, const Rect& box) { _givesWay.cover(view, box); });
}

// The panel keeps to the right edge, 200 under the top, at every window shape and in every sort: where the side
// seats rise beside the top seat, the right one steps down out of its way.
void GameTaskLayer::onScreenResized() {
    Layer::onScreenResized();
    place();
}

void GameTaskLayer::place() {
    const Size screen = theDirector->visibleSize();
    // The check lets a resize pass before onCreate has made the panel.
    if (_panel) _panel->setPosition({screen.width, screen.height - BELOW_TOP});
}

void TaskProgressNode::onMemberAsigned() {
    _questManager = theQuestManager.get();
    _list = child("node_bg");
    _bg = child("Img_bg");
    _listView = child<ListView>("ListView");
    _clickArea = child("imgClickArea");
    _arrow = child("btn_arrows");
    _taskButton = child("btn_task");
    _card = child("play_task_node");
    _countdown = child("timelimit_node");
    // The first row of the layout serves as the pattern for the others. It is measured before it
    // is taken as a template; without it updataListViewItem does nothing.
    if (Node* row = _listView->item(0)) {
        _itemCacheHeight = row->contentSize().height + COLLAPSED_EXTRA;
        _rowTemplate = takeTemplate(row);
    }
    _itemHeight = _itemCacheHeight;
    _listView->setScrollBarEnabled(false);
    _glow = loadLayout(GLOW_FILENAME);
    _glow->setAnchorPoint({0.5f, 0.5f});
    _glow->setVisible(false);
    _bg->addChild(_glow);
    // Kept because the reward animation moves the pictures upwards and does not bring them back.
    _rewardStartY = {child("reward_img")->position().y, child("reward_img_1")->position().y};
}

void TaskProgressNode::onLinkBtnCallBack() {
    onClick("btn_arrows", [this] { onBtnArrowsCallback(); });
    // touch_layer is moved onto the arrow by updateListViewState, so a tap on either turns the
    // list.
    onClick("touch_layer", [this] { onBtnArrowsCallback(); });
    onClick("imgClickArea", [this] { onNodeClicked(); });
    onClick("btn_task", [this] { onBtnTaskCallback(); });
    onClick("imgRedPackClickArea", [this] { onPlayTaskClick(); });
    onClick("imgTimelimitArea", [this] { onTimeLimitClick(); });
}

void TaskProgressNode::registEvent() {
    addEvent(GameEvents::E_EVENT_QUEST_STATE_UPDATE, this, [this] { onEvenQuestStateUpdate(); });
    addEvent(GameEvents::GAME_EVENT_GAME_START, this, [this] { onGameStart(); });
    // Ends the state set by onReset once the table frame is complete; onReinit ends it too.
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] { _isDisConnected = false; });
    addEvent(GameEvents::EVENT_RESET, this, [this] { onReset(); });
    addEvent(GameEvents::EVENT_REINIT, this, [this] { onReinit(); });
    addEvent(GameEvents::EVENT_TIMELIMIT_RECHARGE, this, [this] { onShowTimeLimitRecharge(); });
    addEvent(GameEvents::EVENT_GAME_RECHARGE_CALLBACK, this, [this] { onShowTimeLimitRecharge(); });
    addEvent(GameEvents::EVENT_GET_ALLTASK, this, [this] {
        filterQuests();
        updateQuestState();
    });
    addEvent(GameEvents::E_EVENT_WEB_TASK_REWARD, this,
             [this](const std::vector<QxApiResult>& answers) { onWebTaskReward(answers); });
}

// requestAllQuests copies the host's quests within the call, so the filter right after it already
// finds them. The lottery chances arrive later and come in through the quest event.
void TaskProgressNode::onEnter() {
    if (!_questManager) return;
    _questManager->requestLotteryOpportunities();
    _questManager->requestAllQuests();
    filterQuests();
    updateQuestState();
}

bool TaskProgressNode::inPlay() const {
    const GameData* data = theGameData.get();
    const GameClient* client = data ? data->getClient() : nullptr;
    // Without table data or a client this counts as not playing, and a claim is then reported
    // under the free scene.
    return client && client->GetGameScene() != GameShare::GAME_SCENE_FREE;
}

bool TaskProgressNode::buttonShown() const { return _taskButton->isVisible(); }

void TaskProgressNode::removeTip() {
    if (Node* tip = _bg->childByName(TIP_NODE)) tip->removeFromParent();
}

// Open daily quests, and the VIP ones for a VIP whose rights stand; claimable first.
void TaskProgressNode::filterQuests() {
    _quests.clear();
    if (!_questManager) return;
    const auto take = [this](int category) {
        // Timer quests stay out of the list, and rewarded ones have nothing left to claim.
        for (QuestItem* quest : _questManager->getQuestByCategory(category))
            if (!QuestManager::isTimerQuest(*quest) && !quest->isRewarded()) _quests.push_back(quest);
    };
    take(QUEST_CATEGORY_DAILY);
    const AristocratInfo vip = theGameData ? theGameData->getMyAristocraticInfo() : AristocratInfo{};
    if (vip.level >= AristocratQuestLevel && !vip.isFrozen) take(QUEST_CATEGORY_ARISTOCRAT);
    sortQuests(_quests);
    // Hiding the button matters beyond this step: updateQuestState shows the list according to
    // whether the button is visible.
    if (_quests.empty()) {
        _taskButton->setVisible(false);
        _list->setVisible(false);
    }
}

// firstOnly refreshes the top row from the quests already filtered. Otherwise the rows are thrown
// away and built again from a fresh filter.
void TaskProgressNode::updataListViewItem(bool firstOnly) {
    if (_isDisConnected || !_rowTemplate) return;
    if (firstOnly) {
        if (!_quests.empty() && _listView->itemCount() > 0) updateListItem(_listView->item(0), *_quests.front());
    } else {
        _listView->removeAllItems();
        filterQuests();
        // Rows are added in the order of _quests, so row 0 and _quests.front() are the same quest;
        // the first-row refresh depends on that.
        for (QuestItem* quest : _quests) {
            Node* row = _rowTemplate->make();
            _listView->addItem(row);
            updateListItem(row, *quest);
        }
    }
    updateListViewState();
}

void TaskProgressNode::updateListItem(Node* row, QuestItem& quest) {
    if (_isDisConnected) return;
    auto* icon = seek<ImageView>(row, "Img_reward");
    auto* count = seek<AtlasText>(row, "atl_rewardCount");
    auto* title = seek<Text>(row, "txt_Task");
    auto* progress = seek<AtlasText>(row, "atl_progress");
    Node* label = seek<Node>(row, "atl_label");
    Node* ok = seek<Node>(row, "Img_ok");
    // The row has room for one reward, so the first stands for the whole package.
    const auto& rewards = quest.getRewards();
    const bool hasReward = !rewards.empty();
    icon->setVisible(hasReward);
    count->setVisible(hasReward);
    if (hasReward) {
        icon->setPicture(rewards.front().icon.value_or(DEFAULT_ICON));
        count->setText("." + std::to_string(rewards.front().count));
    }
    title->setText(quest.getTitle());
    progress->setText(fmt::format(
        ".{}/{}", GameClientLibUtil::shownProgress(quest.getCurrentEventCount(), quest.getTotalEventCount()),
        quest.getTotalEventCount()));
    ok->setVisible(quest.isCompleted());
    // A provisional choice: with several completed rows the last one wins here, until
    // updateProgressNodeState, run after the rows, settles on the first quest.
    if (quest.isCompleted()) {
        _currentQuest = &quest;
        _list->setVisible(true);
        _clickArea->setVisible(true);
        _glow->setVisible(true);
        _glow->loop();
        _hasNomalTaskReward = true;
    }
    // Sets a node beside the right edge of the one before it. The texts must be set first, since
    // their widths decide where the next piece stands.
    const auto after = [](const Node* left, Node* right, float gap) {
        right->setPositionX(left->boundingBox().right() + gap);
    };
    after(title, progress, ROW_GAP);
    after(progress, label, 0);
    const Node* last = label;
    // The tick takes up room when shown; otherwise the reward follows the label directly.
    if (ok->isVisible()) {
        after(label, ok, 0);
        last = ok;
    }
    after(last, icon, ROW_GAP);
    after(icon, count, ROW_GAP);
    // From the title's left edge to the count's right edge, plus the margin: a title at 10 and a
    // count ending at 250 give 240 + 30 = 270.
    const float width = count->boundingBox().right() - title->boundingBox().x + ROW_MARGIN;
    row->setContentSize({width, row->contentSize().height});
    // The background takes the widest row. This can only grow the width, which is why
    // onBtnArrowsCallback sets it to 0 before measuring again.
    _bgSize = std::max(_bgSize, width);
}

void TaskProgressNode::updateListViewState() {
    // The background is sized first because the click area and the glow copy its size, and the
    // arrow is hung under it afterwards.
    _bg->setContentSize({_bgSize, _itemHeight});
    _clickArea->setContentSize(_bg->contentSize());
    _clickArea->setPosition(_bgSize / 2, _itemHeight / 2);
    placeGlow();
    _listView->setContentSize({_bgSize, wholeRowsHeight(_itemHeight * LIST_SHARE)});
    _listView->setPosition(_bgSize / 2, _itemHeight / 2 - LIST_DROP);
    // Half the list's width to the left and just below its bottom. With the background at (0, 0),
    // 300 wide and 53 high, an arrow 20 high stands at (-150, -63).
    _arrow->setPosition(_bg->position().x - _bgSize / 2,
                        _bg->position().y - _itemHeight - _arrow->contentSize().height / 2);
    child("touch_layer")->setPosition(_arrow->position());
    fitBesidePartner();
    updateProgressNodeState();
}

// The holder has already moved the panel to the new right edge.
void TaskProgressNode::onScreenResized() {
    QxBaseNode::onScreenResized();
    // A resize may come before the members are looked up; there is nothing to fit until then.
    if (_list) fitBesidePartner();
}

// The list shows whole rows: a row cut in half by the list's edge reads as a fault, not as more to scroll to.
float TaskProgressNode::wholeRowsHeight(float share) const {
    const float rowHeight = _itemCacheHeight - COLLAPSED_EXTRA;
    if (rowHeight <= 0) return share;
    return std::max(1.0f, std::floor(share / rowHeight)) * rowHeight;
}

// At a narrow table the list shrinks rather than run over the partner's name at the top.
void TaskProgressNode::fitBesidePartner() {
    // On a screen 1280 wide with the list's origin at 1100, the room is 1100 - (640 + 93) = 367. A
    // list 400 wide is scaled to about 0.92, one 300 wide stays at 1. With no room at all the
    // scale also stays 1.
    const float room = _list->convertToWorldSpace({}).x - (theDirector->visibleSize().width / 2 + PARTNER_CLEARANCE);
    _list->setScale(room > 0 && _bgSize > room ? room / _bgSize : 1);
}

// The glow frames the background, a little larger than it.
void TaskProgressNode::placeGlow() {
    const Size size = _bg->contentSize();
    _glow->setContentSize({size.width + GLOW_PAD_X, size.height + GLOW_PAD_Y});
    _glow->setPosition(size.width / 2, size.height / 2);
}

// A claimable first quest lights the list and brings the quest button back.
void TaskProgressNode::updateProgressNodeState() {
    if (_isDisConnected) return;
    const bool hasRows = _listView->itemCount() > 0;
    _arrow->setVisible(hasRows);
    _clickArea->setVisible(hasRows && _isShowFirstTask);
    QuestItem* first = _quests.empty() ? nullptr : _quests.front();
    // Looking at the first quest is enough, because sorting puts completed quests in front.
    if (first && first->isCompleted() && !first->isRewarded()) {
        _currentQuest = first;
        _glow->setVisible(true);
        _glow->loop();
        _list->setVisible(true);
        _taskButton->setVisible(true);
        if (theFileUtil && !theFileUtil->getBoolValue(TIP_KEY)) theFileUtil->setBoolValue(TIP_KEY, true);
        _hasNomalTaskReward = true;
        _clickArea->setVisible(true);
        // Must follow the flag set above: initOtherTask reads _hasNomalTaskReward and then hides
        // the card in favour of the list.
        if (_card->isVisible()) initOtherTask();
    } else {
        _currentQuest = nullptr;
        _glow->setVisible(false);
        _glow->stop();
        _hasNomalTaskReward = false;
        _clickArea->setVisible(false);
        removeTip();
    }
}

// The arrow's rotation holds the open or closed state. At 0 the tap expands the list and turns the
// arrow to 180; at 180 it collapses the list and turns it to 360, which the next tap reads as 0
// again.
void TaskProgressNode::onBtnArrowsCallback() {
    if (_isDisConnected) return;
    // Forgets the old width so that the list can become narrower when fewer rows are measured.
    _bgSize = 0;
    _itemHeight = _itemCacheHeight;
    const int turns = static_cast<int>(std::lround(_arrow->rotation()));
    if (turns % 360 == 0) {
        _itemHeight = EXPANDED_FACTOR * _itemCacheHeight + COLLAPSED_EXTRA;
        _isShowFirstTask = false;
    } else {
        _isShowFirstTask = true;
    }
    _arrow->setRotation((turns % 360) + 180);
    _bg->setContentSize({_bg->contentSize().width, _itemHeight});
    placeGlow();
    updataListViewItem(_isShowFirstTask);
}

void TaskProgressNode::onNodeClicked() {
    if (_isDisConnected || _quests.empty()) return;
    // A tap while rewards are still floating is ignored, so two animations do not run on the same
    // picture.
    if (_quests.front()->isCompleted() && !_playRewardAnim) goGetRewards();
}

void TaskProgressNode::goGetRewards() {
    if (_isDisConnected || !_currentQuest) return;
    claim(*_currentQuest, false);
}

// One claim at a time: a second tap while the first is answered asks nothing.
void TaskProgressNode::claim(QuestItem& quest, bool novice) {
    // The flag is shared by the list and the card, so a pending claim on one also holds back the
    // other.
    if (_claiming || !_questManager) return;
    _claiming = true;
    _questManager->requestForQuestReward(
        quest, inPlay(), {this, [this, novice](bool ok, const MApiOutput* service, const QxApiResult* legacy) {
                              // Cleared before the answer is handled, so a refused claim can be
                              // tried again at once.
                              _claiming = false;
                              onClaimAnswer(ok, service, legacy, novice);
                          }});
}

// A refusal is told as such; only a claim that the service grants floats rewards.
void TaskProgressNode::onClaimAnswer(bool ok, const MApiOutput* service, const QxApiResult* legacy, bool novice) {
    if (!ok || (!service && !legacy)) return showToast("领取失败，请稍后再试");
    // The analysing steps add to what is there, so rewards from an earlier claim must be gone
    // first.
    _rewards.clear();
    if (!analyzeRewards(service, legacy)) {
        const std::string message = service ? service->msg.value_or("") : legacy->Message;
        showToast(message.empty() ? "领取失败，请稍后再试" : message);
        // After a refusal the quests are read again from the host, so the panel does not go on
        // offering a state that has changed.
        if (_questManager) _questManager->requestAllQuests();
        return;
    }
    _isPlayNovice = novice;
    if (!novice) {
        updataListViewItem(_isShowFirstTask);
        return playRewardAnim();
    }
    // For the card's quest the opened pack takes the place of the closed one while the rewards
    // float. When its time is over, initOtherTask moves on to the next unrewarded quest.
    playRewardAnim();
    setShown("imgRedPackClickArea", false);
    setShown("fileNode_1", false);
    auto* opened = child<Layout>("fileNode_2");
    opened->setVisible(true);
    opened->play();
    after(OPENED_PACK_SECONDS, [this, opened] {
        opened->setVisible(false);
        initOtherTask();
    });
}

// Rewards claimed outside the panel float up together, as after a claim of the list's quest.
void TaskProgressNode::onWebTaskReward(const std::vector<QxApiResult>& answers) {
    updataListViewItem(_isShowFirstTask);
    _rewards.clear();
    // Granted answers are summed into one set of rewards, and failed ones add nothing.
    for (const QxApiResult& answer : answers)
        if (answer.IsSuccess) _analyzeRewards(answer);
    _isPlayNovice = false;
    playRewardAnim();
}

// False means the claim was refused and nothing was added. The caller must make sure that at least
// one of the two answers is not null; the service's is read first.
bool TaskProgressNode::analyzeRewards(const MApiOutput* service, const QxApiResult* legacy) {
    if (service) {
        if (!service->succeeded()) return false;
        _analyzeRewardsMAPI(*service);
        return true;
    }
    if (!legacy->IsSuccess) return false;
    _analyzeRewards(*legacy);
    return true;
}

void TaskProgressNode::addReward(const std::string& key, const std::string& name, const std::string& icon,
                                 Money count) {
    // A new key starts at 0 and then receives the count, so 50 and 50 of the same reward float
    // once as 100. The name and icon of the first one are kept.
    auto [entry, added] = _rewards.try_emplace(key, Reward{name, icon, 0});
    entry->second.count += count;
}

// Counts are read as the lobby reads every give package.
void TaskProgressNode::_analyzeRewardsMAPI(const MApiOutput& answer) {
    const auto items = GivePkgItem::listFromJson(answer.data["givepkg"]["givepkg_items"]);
    for (const RewardConfigItem& item : GameClientLibUtil::parsePackageItems(items))
        addReward(item.name, item.name, item.img, item.wealth);
}

void TaskProgressNode::_analyzeRewards(const QxApiResult& answer) {
    const struct {
        const char* field;
        const char* name;
        const char* icon;
    } counts[] = {{"DiamondCount", "钻石", "images/Task3/diamond.png"},
                  {"WealthCount", "金蛋", "images/Task3/wealth.png"},
                  {"TicketCount", "奖劵", "images/Task3/ticket.png"},
                  {"ActiveScore", "活跃积分", "images/Task3/star.png"}};
    // A field that is absent or zero adds no reward.
    for (const auto& kind : counts)
        if (const Money count = answer[kind.field].asInt64(); count > 0)
            addReward(kind.name, kind.name, kind.icon, count);
    // The lucky bag has no count of its own in the answer, so a lottery task adds one.
    if (QuestManager::isLotteryTask(answer["TaskId"].asInt(-1)))
        addReward("福袋", "福袋", "lottery/lucky_bag_img.png", 1);
    for (const Json& item : answer["Items"].items()) {
        const int itemId = item["ItemId"].asInt();
        const ItemPrototype* prototype = theObjectMgr ? theObjectMgr->FindItemPrototype(itemId) : nullptr;
        // Items are keyed by id and not by name, so two items with the same name stay apart. An
        // unknown id still floats, under a general name.
        addReward(std::to_string(itemId), prototype ? prototype->name : "道具", packagedIcon(itemId),
                  item["ItemCount"].asInt64());
    }
    // The package is read when nothing has been gathered by this point, so its contents are not
    // counted on top of the fields above.
    if (!_rewards.empty()) return;
    for (const Json& entry : answer["Package"]["PackageItem"].items()) {
        const GivePkgItem item = GivePkgItem::fromJson(entry);
        for (const RewardConfigItem& reward : GameClientLibUtil::parsePackageItems({item}))
            _rewards[reward.name] = {reward.name, reward.img, reward.wealth};
    }
}

// One picture shows the rewards in turn, 1 second rising and half a second of pause each, so three
// rewards take 4.5 seconds. With no rewards just the closing step runs.
void TaskProgressNode::playRewardAnim() {
    _playRewardAnim = true;
    playGameEffect(GameSoundMgr::Effect::BAOXIANG2);
    auto* image = child<ImageView>(_isPlayNovice ? "reward_img_1" : "reward_img");
    const float startY = _rewardStartY[_isPlayNovice ? 1 : 0];
    std::vector<Action> steps;
    for (const auto& [key, reward] : _rewards) {
        const std::string icon = reward.icon.empty() ? std::string(DEFAULT_ICON) : reward.icon;
        const Money count = reward.count;
        // Icon and count are copied into the step, because _rewards may be cleared for another
        // claim while the animation runs.
        steps.push_back(act::call(this, [image, startY, icon, count] {
            image->setPositionY(startY);
            image->setPicture(icon);
            seek<AtlasText>(image, "reward_atlas")->setText("/" + std::to_string(count));
        }));
        steps.push_back(act::show());
        steps.push_back(act::moveBy(REWARD_RISE_SECONDS, {0, REWARD_RISE}));
        steps.push_back(act::hide());
        steps.push_back(act::delay(REWARD_PAUSE_SECONDS));
    }
    // Taps on the list work again from here. The request posts a quest event, which redraws the
    // panel without the claimed quest once the host has it as rewarded.
    steps.push_back(act::call(this, [this] {
        _playRewardAnim = false;
        if (_questManager) _questManager->requestAllQuests();
    }));
    image->runAction(act::sequence(std::move(steps)));
}

void TaskProgressNode::initOtherTask() {
    _questOther = nullptr;
    // Gathered once and kept until onReset empties it; the manager updates quests in place, so the
    // pointers show their later progress. Growth quests come before play quests, and each group is
    // sorted by itself.
    if (_noviceQuest.empty() && _questManager) {
        for (const int category : {QUEST_CATEGORY_GROWTH, QUEST_CATEGORY_PLAY}) {
            QuestList quests = _questManager->getQuestByCategory(category);
            sortQuests(quests);
            _noviceQuest.insert(_noviceQuest.end(), quests.begin(), quests.end());
        }
    }
    const auto open = std::ranges::find_if(_noviceQuest, [](const QuestItem* quest) { return !quest->isRewarded(); });
    if (open == _noviceQuest.end()) {
        _card->setVisible(false);
        onShowTimeLimitRecharge();
        _hasOtherTask = false;
        return;
    }
    _hasOtherTask = true;
    _questOther = *open;
    const int left = _questOther->getLeftEventCount();
    std::string words = "立即开奖";
    if (_questOther->getQuestType() == QUEST_TYPE_NEW) {
        // Minutes are rounded up: 61 seconds left give (61 + 59) / 60 = 2, and 60 give 1. With 0
        // left the words stay at the immediate draw.
        const int minutes = (left + SECONDS_PER_MINUTE - 1) / SECONDS_PER_MINUTE;
        if (minutes > 0) words = std::to_string(minutes) + "分钟后开奖";
    } else if (left > 0) {
        words = std::to_string(left) + "局后开奖";
    }
    setText("txt_left", words);
    _hasNoviceTaskReward = _questOther->isCompleted();
    setShown("red_pack_state_1", !_hasNoviceTaskReward);
    setShown("imgRedPackClickArea", _hasNoviceTaskReward);
    auto* opening = child<Layout>("fileNode_1");
    opening->setVisible(_hasNoviceTaskReward);
    // A claimable card quest brings the card forward and puts the list away.
    if (_hasNoviceTaskReward) {
        opening->loop();
        _card->setVisible(true);
        _list->setVisible(false);
        onShowTimeLimitRecharge();
    }
    // Comes last so that a claimable list quest wins when both are ready: the card steps back for
    // it.
    if (_hasNomalTaskReward) {
        _card->setVisible(false);
        _list->setVisible(buttonShown());
        onShowTimeLimitRecharge();
    }
}

void TaskProgressNode::onPlayTaskClick() {
    // A tap on an unfinished card quest does nothing. The novice flag selects the opened pack and
    // the second reward picture.
    if (_questOther && _questOther->isCompleted()) claim(*_questOther, true);
}

// Keeps whichever of the card and the list was showing.
void TaskProgressNode::updateQuestState() {
    if (_isDisConnected || !_questManager) return;
    // Must be read before the rebuild, since the two calls below may show or hide the card
    // themselves.
    const bool cardShown = _card->isVisible();
    updataListViewItem(false);
    initOtherTask();
    // The card stays if it was up and a quest for it is still open; in other cases the list
    // appears, provided the quest button is shown.
    if (cardShown && _hasOtherTask) {
        _list->setVisible(false);
        removeTip();
        _card->setVisible(true);
    } else {
        _list->setVisible(buttonShown());
        _card->setVisible(false);
    }
    onShowTimeLimitRecharge();
}

// The first event starts the delay and those arriving during it are absorbed, so a burst of
// changes leads to one redraw. onReset stops the action and clears the flag together; with the
// flag left set, later events would be ignored.
void TaskProgressNode::onEvenQuestStateUpdate() {
    if (_isInDelayUpdate || _isDisConnected) return;
    _isInDelayUpdate = true;
    runAction(act::sequence({act::delay(DEBOUNCE_SECONDS), act::call(this,
                                                                     [this] {
                                                                         _isInDelayUpdate = false;
                                                                         updateQuestState();
                                                                     })})
                  .tagged(ACTION_TAG_UPDATE_QUEST));
}

void TaskProgressNode::onGameStart() {
    startTimerQuest();
    removeTip();
    // Play starts with the list put away, and the card takes its place when it has a quest.
    _list->setVisible(false);
    if (_hasOtherTask) {
        _card->setVisible(true);
        onShowTimeLimitRecharge();
    }
}

void TaskProgressNode::startTimerQuest() {
    // A timer already running is stopped first; two at once would count each second twice.
    stopActionByTag(ACTION_TAG_PLAY_TIMER);
    runAction(ticking({this, [this] { updateTimer(); }}).tagged(ACTION_TAG_PLAY_TIMER));
}

void TaskProgressNode::updateTimer() {
    if (!_questManager) return;
    const int last = _questManager->getLastTimerTick();
    QuestItem* current = _questManager->getCurTimerQuest();
    if (!current) return;
    // A later quest carries on from the last completed total: if 300 is done and the next quest
    // stands at 0, it is raised to 300 before counting on.
    if (current->getCurrentEventCount() < last) current->updateTimerProgress(last);
    // Near a timer tick the panel is refreshed, unless the first listed quest is claimable and
    // already on display. The refresh goes through the gathering delay, so the ticks do not pile
    // up redraws.
    if (!_quests.empty() && !_quests.front()->isCompleted() && _questManager->isTimerQuestActive())
        onEvenQuestStateUpdate();
    // One tick adds one second until the quest is completed; after that the count rests.
    if (current->isAccepted() && !current->isCompleted())
        current->updateTimerProgress(current->getCurrentEventCount() + 1);
}

void TaskProgressNode::onBtnTaskCallback() {
    if (_isDisConnected) return;
    if (!_list->isVisible()) removeTip();
    // List and card take turns: opening the list hides the card, and closing it brings the card
    // back if it has a quest.
    _list->setVisible(!_list->isVisible());
    if (_hasOtherTask) _card->setVisible(!_list->isVisible());
    onShowTimeLimitRecharge();
}

void TaskProgressNode::onShowTimeLimitRecharge() {
    // The lobby keeps the offer's window; without the lobby there is none.
    const LimitOfferState offer = theConfigMgr ? GameClientLibUtil::getGameLimitRechargeBool() : LimitOfferState{};
    const bool live = offer.active && !offer.bought;
    // The offer gives way to an open list, so callers set the list's visibility before coming
    // here.
    if (live && !_list->isVisible()) {
        _countdown->setVisible(true);
        setShown("imgTimelimitArea", true);
        _taskButton->setVisible(true);
        const UnixTime now = theClock ? theClock->now() : 0;
        // The time left is the offer's length less what has passed since it began, so an offer 100
        // seconds old has OFFER_SECONDS - 100 left. It is worked out from the clock at each call,
        // which corrects drift in the ticks.
        _limitCD = OFFER_SECONDS - static_cast<int>(now - GameClientLibUtil::getGameLimitTime());
        // The old countdown ends before a new one starts, as both would lower the same _limitCD.
        stopActionByTag(ACTION_TAG_LIMIT_CD);
        if (_limitCD <= 0) return _countdown->setVisible(false);
        runAction(ticking({this,
                           [this] {
                               --_limitCD;
                               setText("txt_lefttime", QuestManager::getTimeString(std::max(_limitCD, 0)));
                               if (_limitCD > 0) return;
                               _countdown->setVisible(false);
                               stopActionByTag(ACTION_TAG_LIMIT_CD);
                           }})
                      .tagged(ACTION_TAG_LIMIT_CD));
        return;
    }
    _countdown->setVisible(false);
    setShown("imgTimelimitArea", false);
    // The button was also held up by the offer, so it goes when neither the list nor the card
    // needs it.
    if (!_list->isVisible() && !_card->isVisible()) _taskButton->setVisible(false);
}

void TaskProgressNode::onTimeLimitClick() {
    if (!theConfigMgr || !theQxAppHelper || theQxAppHelper->isAppChannel(NO_OFFER_CHANNEL)) return;
    const GameData* data = theGameData.get();
    GameClientLibUtil::showGameLimitRechargeLayer("", false, data ? data->getScoreType() : ScoreType::WEALTH);
}

void TaskProgressNode::onReset() {
    // Set first so that refreshes and taps are turned away while there are no quests to show.
    _isDisConnected = true;
    _quests.clear();
    _noviceQuest.clear();
    _currentQuest = nullptr;
    _questOther = nullptr;
    // Comes after the pointers above are dropped, since this frees the quests they point to.
    if (_questManager) _questManager->reset();
    stopActionByTag(ACTION_TAG_REINIT);
    stopActionByTag(ACTION_TAG_UPDATE_QUEST);
    _isInDelayUpdate = false;
}

void TaskProgressNode::onReinit() {
    runAction(act::sequence({act::delay(REINIT_SECONDS), act::call(this,
                                                                   [this] {
                                                                       // Must be lifted before the refresh, because
                                                                       // updateQuestState returns at once while it is set.
                                                                       _isDisConnected = false;
                                                                       _questManager = theQuestManager.get();
                                                                       if (!_questManager) return;
                                                                       _questManager->requestAllQuests();
                                                                       filterQuests();
                                                                       updateQuestState();
                                                                       // When play is already going on, the seconds start
                                                                       // counting again here without waiting for a game
                                                                       // start event.
                                                                       if (inPlay()) startTimerQuest();
                                                                   })})
                  .tagged(ACTION_TAG_REINIT));
}

}  // namespace qx::game
