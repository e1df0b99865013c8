// The wheel's two panels: the ways to earn chances for the free wheel, with the quest that a way advances followed
// to its reward, and the rules of the kind on screen.
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/AppAds.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/PlazaQuest.h"
#include "plugin/qxPluginNewLottery/LotteryRules.h"
#include "plugin/qxPluginNewLottery/NewLotteryLayer.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr int ADVERT_WAY = 2;
constexpr double CLAIM_DELAY = 0.2;
constexpr float RULE_SCROLL_SECONDS = 0.1f;

const char* ruleModule(LotteryType type) {
    switch (type) {
    case LotteryType::Normal: return NORMAL_RULE;
    case LotteryType::Collection: return COLLECTION_RULE;
    case LotteryType::Surprised: break;
    }
    return SURPRISED_RULE;
}

}  // namespace

LotteryApproach LotteryApproach::fromJson(const Json& source) {
    return {.approachId = source["approachId"].asInt(),
            .sortId = source["sortId"].asInt(),
            .way = source["way"].asString(),
            .detail = source["detail"].asString(),
            .showBtn = source["showBtn"].asBool(),
            .btn_img = source["btn_img"].asString(),
            .type = source["type"].asInt(),
            .questId = source.has("questId") ? source["questId"].toInt() : std::nullopt};
}

// A way that needs adverts is listed only where adverts play.
void NewLotteryLayer::iniApproachLayer() {
    _approachView->removeAllItems();
    const bool adverts = AppAds::isSupportAd();
    for (const Json& entry : theConfigMgr->getApproachJson()) {
        const LotteryApproach approach = LotteryApproach::fromJson(entry);
        if (approach.type == ADVERT_WAY && !adverts) continue;
        Node* row = _approachRow.make();
        seek<Text>(row, "way_text")->setText(approach.way);
        seek<Text>(row, "detail_text")->setText(approach.detail);
        auto* button = seek<Button>(row, "approach_btn");
        button->setVisible(approach.showBtn);
        if (approach.showBtn) {
            if (!approach.btn_img.empty())
                button->setPicture(std::string(NewLotteryModule::RES) + "images/" + approach.btn_img + ".png");
            onClick(button, [this, approach] { onToApproachBtnClick(approach); });
        }
        _approachView->addItem(row);
    }
    _approachView->scrollToStart();
    shortenBy("approach_panel", _approachFit.shortening(_approachView->items().size(), _approachRow.size().height));
}

// A few ways, or short rules, make a shorter dialog: their paper keeps its margins within the frame, under the title.
void NewLotteryLayer::shortenBy(std::string_view panel, float room) {
    child("img_bg")->setContentSize({_dialogSize.width, _dialogSize.height - room});
    Node* paper = child(panel);
    paper->setContentSize({_paperSize.width, _paperSize.height - room});
    paper->setPositionY(_paperY - room / 2);
}

void NewLotteryLayer::onToApproachBtnClick(const LotteryApproach& approachInfo) {
    const std::string name = APPROACH_RULE_PREFIX + std::to_string(approachInfo.approachId);
    const auto* rule = theModules->find<LotteryApproachRule>(name);
    if (!rule) return;
    _curApproachInfo = approachInfo;
    rule->approachTo(approachInfo, this);
}

// A way's quest, once complete, is claimed; once rewarded, its rewards are shown and the chances asked again.
void NewLotteryLayer::onUpdateQuestProgress(const PlazaQuest* quest) {
    if (!quest || !_curApproachInfo || _curApproachInfo->questId != quest->GetId()) return;
    const int questId = quest->GetId();
    if (quest->IsRewarded()) {
        RewardList rewards;
        for (const QuestRewardItem& reward : thePlazaQuestMgr->getRewardsByQuestId(questId))
            GameClientLibUtil::rewardConfig(rewards, reward.count, reward.icon, reward.name);
        if (!rewards.empty()) ReceiveRewardsLayer::show(std::move(rewards));
        return requestLotteryInfo();
    }
    if (quest->IsComplete()) after(CLAIM_DELAY, [questId] { theMicroServiceApi->requestQuestReward(questId); });
}

// A panel stands in for the wheel while it is open.
void NewLotteryLayer::showPanel(std::string_view name, bool shown) {
    shortenBy(name, 0);
    setShown(name, shown);
    setShown("lottery_content", !shown);
    // The panel's own close stands just under the dialog's, which gives way to it.
    setShown("close_btn", !shown);
}

void NewLotteryLayer::onActivityRuleBtnClick() {
    showPanel("rule_panel", true);
    iniActivityRule();
}

bool NewLotteryLayer::iniActivityRule() {
    const auto* text = theModules->find<LotteryRuleText>(ruleModule(_lotteryType));
    if (!text) return false;
    child<ScrollView>("rule_scrollView")->scrollToStart(RULE_SCROLL_SECONDS);
    auto* words = child<Text>("rule_scrollView/rule_text");
    words->setText((*text)());
    shortenBy("rule_panel", _rulesFit.shortening(1, words->contentSize().height));
    return true;
}

}  // namespace qx
