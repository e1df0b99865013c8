/*
 * Runs a panel on which adverts earn the steps of a reward ladder, and decides whether the button
 * that opens it is shown. A tap plays an advert, its success sends a quest event through the
 * session, and the ladder is redrawn only when that quest comes back as rewarded. Two flags guard
 * this path: _adPlaying from the tap to the next report, _questDoing from the event to the
 * rewarded quest. Chances, progress and steps are read from theAdvertisingModule, which onInit
 * prepares first.
 */
#include "plugin/qxPluginAdvertising/AdvertisingLayer.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ProgressBar.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/AppAds.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/PlazaSession.h"
#include "plugin/qxPluginAdvertising/AdvertisingModule.h"

#include <algorithm>

namespace qx {

namespace {

constexpr const char* PLUGIN = "Advertising";
constexpr const char* AD_ID = "7";
constexpr const char* ENTER_ID = "0";
constexpr const char* ENTER_BY_HAND = "adVideo";
constexpr const char* PROGRESS = "img_progress";

}  // namespace

// Makes the panel by the same plugin and layer name that registerAdvertising registers; when no
// node comes back, nothing opens.
void AdvertisingLayer::approachTo() {
    if (Node* ladder = requirePlugin(PLUGIN, "AdvertisingLayer")) theDirector->runningScene()->addChild(ladder);
}

void AdvertisingLayer::onInit() {
    theAdvertisingModule.initModule();
    setTag(GAME_TAG);
    const Json config = GameClientLibUtil::readJsonToTable(AdvertisingModule::CONFIG);
    _actInfo = config["actInfo"];
    _errmsg = config["errmsg"];
}

void AdvertisingLayer::onLinkBtnCallBack() {
    // The whole picture starts an advert, not just its button; both taps meet the same guard in
    // watch().
    onClick("bg_img", [this] { watch(); });
    onClick("bg_img/watch_btn", [this] { watch(); });
    onClick("bg_img/close_btn", [this] { onClose(); });
    onClick("bg_img/rule_btn", [this] { showRules(true); });
    onClick("rule_img", [this] { showRules(false); });
}

// The rules cover the panel whole, and a tap anywhere on them closes them: the panel's own close hides meanwhile.
void AdvertisingLayer::showRules(bool shown) {
    setShown("rule_img", shown);
    setShown("bg_img/close_btn", !shown);
}

void AdvertisingLayer::registEvent() {
    listen(HallEventType::EVENT_QUEST_UPDATE_PROGRESS,
           [this](PlazaQuest* quest, bool) { takeRewardedQuest(quest); });
}

void AdvertisingLayer::onEnter() {
    // Entering again must not run the rest: drawLadder would add a second set of balls and rewards
    // to the bar.
    if (std::exchange(_entered, true)) return;
    showEnterAnimation(child("bg_img"));
    drawLadder();
    // Has to follow drawLadder, which leaves every highlight visible; this call hides those not
    // yet reached.
    updateLadder();
    theAnalyticsHelper->logAdVideoIn(ENTER_ID, _enterName.value_or(ENTER_BY_HAND));
}

// The handlers are gone by now; the queue goes on, and the card game shows its advert button again.
void AdvertisingLayer::onExit() {
    theHallEventMgr->removePopUpHandler(POP_UP_EVENT);
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_ADPLUGIN_CLOSED_CALL_BACK);
}

void AdvertisingLayer::drawLadder() {
    Node* bar = child(PROGRESS);
    const float width = bar->contentSize().width;
    const LayoutTemplate ball = takeTemplate(child(std::string(PROGRESS) + "/ball_bg_example"));
    const LayoutTemplate highlight = takeTemplate(child(std::string(PROGRESS) + "/ball_highlight_example"));
    const LayoutTemplate reward = takeTemplate(child(std::string(PROGRESS) + "/reward_example"));
    const std::vector<LadderReward>& rewards = theAdvertisingModule.getQuestRewardList();
    const int steps = static_cast<int>(rewards.size());
    for (int position = 1; position <= steps; ++position) {
        // Only big rewards get a ball and a picture; the steps between them still count towards
        // the spacing.
        if (!theAdvertisingModule.isBigRewardByIdx(position)) continue;
        // Positions start at 1, so the last step lands on the bar's right end: with 10 steps on a
        // bar 400 wide, step 5 stands at 200 and step 10 at 400.
        const float x = static_cast<float>(position) / static_cast<float>(steps) * width;
        for (const LayoutTemplate* model : {&ball, &highlight}) {
            Node* made = model->make();
            made->setVisible(true);
            made->setPositionX(x);
            bar->addChild(made);
            // Kept by ladder position so that updateLadder can light it later; the plain ball
            // beneath needs no record, as it never changes.
            if (model == &highlight) _highlights[position] = made;
        }
        const LadderReward& step = rewards[static_cast<std::size_t>(position - 1)];
        auto* shown = static_cast<ImageView*>(reward.make());
        shown->setVisible(true);
        shown->setPositionX(x);  // a step's reward stands over the ball that lights when it is paid
        seek<AtlasText>(shown, "atlas_count")->setText(std::to_string(step.rewardCount));
        // Only this reward type swaps the picture; the others keep the one in the template.
        if (step.rewardType == GIVE_ITEM_TYPE_HB)
            shown->setPicture(std::string(AdvertisingModule::RES) + "img/hpbean_img.png");
        bar->addChild(shown);
    }
}

void AdvertisingLayer::updateLadder() {
    child<ProgressBar>(std::string(PROGRESS) + "/loadingbar")->setPercent(theAdvertisingModule.getProgress());
    const int left = theAdvertisingModule.getLeftChance();
    child<AtlasText>("img_left_times/atlas_left_times")->setText(std::to_string(left));
    setShown("img_left_times", left > 0);
    setShown("img_no_choise", left <= 0);
    const int reached = theAdvertisingModule.getLastRewardedIdx();
    // With big rewards at 3 and 6 and step 4 as the last one paid, ball 3 is lit and ball 6 stays
    // dark.
    for (const auto& [position, ball] : _highlights)
        if (ball) ball->setVisible(reached >= position);
}

void AdvertisingLayer::watch() {
    if (_adPlaying) return;
    // Set before the call, so that a report arriving while playAds still runs clears the flag and
    // is not overwritten afterwards.
    _adPlaying = true;
    AppAds::playAds(kAdsTypeIncentive, {this, [this](PlayResult result) { takeAdResult(result); }});
    theAnalyticsHelper->logAdVideoShow(AD_ID, "", true);
}

// Every report ends the wait, the ones before the last as well.
void AdvertisingLayer::takeAdResult(PlayResult result) {
    _adPlaying = false;
    if (result == kPointsSpendSucceed) {
        // A further success while a quest event is still unanswered sends no second event and logs
        // nothing.
        if (_questDoing) return;
        // The chances are checked here and not in watch(), so an advert can play with none left;
        // it then earns only the toast.
        if (theAdvertisingModule.getLeftChance() > 0) {
            _questDoing = true;
            thePlazaSession->SendQuestEventTriggeredByName(theAdvertisingModule.eventName());
        } else {
            showToast(NO_CHANCE_LEFT);
        }
        return theAnalyticsHelper->logAdVideoOut(AD_ID, true);
    }
    // A result without words in the config shows no toast.
    if (const std::string words = errorText(result); !words.empty()) showToast(words);
    if (result == kAdsDismissed) theAnalyticsHelper->logAdVideoIn(AD_ID, "");
    if (result == kPointsSpendFailed) theAnalyticsHelper->logAdVideoOut(AD_ID, false);
}

// The config keys its messages by the result's number in decimal, so renumbering PlayResult would
// pick the wrong words.
std::string AdvertisingLayer::errorText(PlayResult result) const {
    return _errmsg[std::to_string(static_cast<int>(result))].asString();
}

void AdvertisingLayer::takeRewardedQuest(const PlazaQuest* quest) {
    // The event also reports other quests and mere progress; only an advert quest already rewarded
    // releases _questDoing.
    if (!theAdvertisingModule.checkAdQuest(quest) || !quest->IsRewarded()) return;
    _questDoing = false;
    updateLadder();
    // Keeps the id and not the pointer, since the quest object may be gone when the delay ends;
    // the rewards are looked up only then.
    after(REWARD_DELAY, [questId = quest->GetId()] {
        const auto rewards = thePlazaQuestMgr->getRewardsByQuestId(questId);
        if (rewards.empty()) return showToast(ClientString::STRING_QUEST_PROTOTYPY_MISS);
        RewardList list;
        // Only the first reward of the quest is shown, even if it has several.
        const QuestRewardItem& first = rewards.front();
        GameClientLibUtil::rewardConfig(list, first.count, first.icon, first.name, false);
        theDirector->runningScene()->addChild(create<ReceiveRewardsLayer>(std::move(list)), REWARD_Z);
    });
}

// The button

bool AdvertisingBtnLayer::isSupportAd() { return AppAds::isSupportAd(); }

bool AdvertisingBtnLayer::isShowBtn() {
    // Reads the config itself, so it works before any panel has set up the module; only the first
    // actInfo entry counts.
    const Json config = GameClientLibUtil::readJsonToTable(AdvertisingModule::CONFIG);
    return showsFor(config["actInfo"][0]["channels"], theQxAppHelper->getAppChannel(), isSupportAd());
}

// "channels" entries are plain parts of the channel's name, not patterns; "all" shows the button even where no
// advert can play.
bool AdvertisingBtnLayer::showsFor(const Json& channels, std::string_view channel, bool supported) {
    if (channels.asString() == "all") return true;
    // An entry "droid" would match a channel "android_2"; case matters, and an empty list hides
    // the button.
    return supported && std::ranges::any_of(channels.items(), [channel](const Json& entry) {
               return channel.find(entry.asString()) != std::string_view::npos;
           });
}

// Takes over the layout's size, so whoever places the button can measure it.
void AdvertisingBtnLayer::onMemberAsigned() { setContentSize(_rootNode->contentSize()); }

void AdvertisingBtnLayer::onLinkBtnCallBack() {
    onClick("btn", [] { AdvertisingLayer::approachTo(); });
}

// Has to run before approachTo, which asks for the panel by name; each factory call makes a new
// layer.
void registerAdvertising() {
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "AdvertisingBtnLayer"),
                                      [] { return static_cast<Node*>(create<AdvertisingBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "AdvertisingLayer"),
                                      [] { return static_cast<Node*>(create<AdvertisingLayer>()); });
    ConfigMgr::addPluginFile(std::string(AdvertisingModule::RES) + "plugin.json");
}

}  // namespace qx
