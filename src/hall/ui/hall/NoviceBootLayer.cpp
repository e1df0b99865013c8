/*
 * Runs the beginner's guide: two pages of text and buttons, and the claim of the novice quest's
 * reward. _stage steers it: 1 is the first page, 2 the second, and 3 means the claim has
 * succeeded. Entering asks for the quest; an answer on stage 2 may send the claim, whose success
 * sets stage 3 and asks again, and that next answer opens the rewards dialog. The buttons leave
 * for the tutorial, a game or the lobby, and each removes the guide as its last step.
 */
#include "hall/ui/hall/NoviceBootLayer.h"

#include "engine/ui/RichText.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsEventDefine.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/controller/RoomEntry.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/PlazaController.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* LAYOUT = "ui/ui_3/novice_boot_layer.csb";
constexpr std::array FIRST_PAGE{"panel_1", "start_btn", "goto_hall_btn"};
constexpr std::array SECOND_PAGE{"panel_2", "start_game_btn", "again_btn"};
// Package types whose amount is in param1; for all others rewardCount() reads param2. With param1
// = 500 and param2 = 3, type 4 counts 500 and type 5 counts 3.
constexpr std::array PARAM1_TYPES{0, 4, 11, 13};

}  // namespace

std::int64_t NoviceBootLayer::rewardCount(const Reward& reward) {
    const bool first = std::find(PARAM1_TYPES.begin(), PARAM1_TYPES.end(), reward.packageType) != PARAM1_TYPES.end();
    return first ? reward.param1 : reward.param2;
}

NoviceBootLayer::NoviceBootLayer() : QxBaseLayer(LAYOUT) {}

void NoviceBootLayer::onInit() { setTouchEnabled(true); }

void NoviceBootLayer::onMemberAsigned() {
    placeRichText("panel_1", ClientString::STRING_NOVICE_BOOT_TEXT1);
    placeRichText("panel_2", ClientString::STRING_NOVICE_BOOT_TEXT2);
}

// The layout's plain label serves as a template: the rich text takes its style, size, anchor and
// position, raised by TEXT_RAISE. The label is removed last, as everything before reads from it,
// so this works once per page.
void NoviceBootLayer::placeRichText(const char* page, std::string_view markup) {
    auto* label = child<Text>(std::string(page) + "/boot_text");
    auto* rich = create<RichText>(markup, label->style());
    rich->setContentSize(label->contentSize());
    rich->setAnchorPoint(label->anchorPoint());
    rich->setPosition(label->position().x, label->position().y + TEXT_RAISE);
    label->parent()->addChild(rich);
    label->removeFromParent();
}

void NoviceBootLayer::onLinkBtnCallBack() {
    onClick("start_btn", [this] { startTutorial(); });
    onClick("again_btn", [this] { startTutorial(); });
    onClick("start_game_btn", [this] { startGame(); });
    onClick("goto_hall_btn", [this] { gotoHall(); });
}

// Any stage but 1 shows the second page.
void NoviceBootLayer::showPage(int stage) {
    _stage = stage;
    const bool first = stage == 1;
    for (const char* name : FIRST_PAGE) setShown(name, first);
    for (const char* name : SECOND_PAGE) setShown(name, !first);
}

void NoviceBootLayer::registEvent() {
    listen(EVENT_SINGLE_TASK, [this](bool ok, const QxApiResult& answer) { onQuestAnswer(ok, answer); });
    listen(EVENT_QUEST_REWARD, [this](bool ok, const MApiOutput& answer, const RequestInfo& info) {
        // Other reward claims raise this event too, so just the answer to the guide's own pending
        // request is taken.
        if (_claim == RequestId::None || info.requestId != _claim) return;
        // Cleared before the result is checked, so that after a failed claim a later quest answer
        // can claim again.
        _claim = RequestId::None;
        if (!ok || !answer.success) return showToast(MicroServiceApi::getErrorMsg(answer));
        // Set before the request, since onQuestAnswer() shows the rewards on stage 3 alone.
        _stage = 3;
        theQxApiRequest->requestSingleTaskInfo(theConfigMgr->getNoviceBootTaskId());
    });
}

void NoviceBootLayer::onEnter() { theQxApiRequest->requestSingleTaskInfo(theConfigMgr->getNoviceBootTaskId()); }

// The answer does not name its quest: whatever comes while the guide is up is taken as the novice quest's.
void NoviceBootLayer::onQuestAnswer(bool ok, const QxApiResult& answer) {
    if (!ok || !answer.present() || !answer.IsSuccess) return;
    // Each good answer replaces the whole list, so the dialog shows the rewards of the latest one.
    _rewards = answer["Package"]["PackageItem"].map([](const Json& item) {
        return Reward{item["PackageType"].asInt(), item["Param1"].asInt64(), item["Param2"].asInt64()};
    });
    if (_stage == 3 && answer["Rewarded"].asBool()) showRewards();
    // The second page says that the beginner's reward is ready: a finished tutorial's quest is claimed here, since
    // no other screen lists it, and its rewards then show as the rewarded page's do.
    if (_stage == 2 && answer["Status"].asInt() == QUEST_STATUS_SUCCESS && !answer["Rewarded"].asBool() &&
        _claim == RequestId::None)
        _claim = theMicroServiceApi->requestQuestReward(theConfigMgr->getNoviceBootTaskId());
}

void NoviceBootLayer::showRewards() {
    RewardList list;
    for (const Reward& reward : _rewards) {
        // The icon lookup gets param1 for every type, even where param1 is also the amount.
        const RewardIcon icon =
            GameClientLibUtil::getRewardIconPathAndName(reward.packageType, static_cast<int>(reward.param1));
        GameClientLibUtil::rewardConfig(list, rewardCount(reward), icon.img, icon.name, true);
    }
    auto* dialog = create<ReceiveRewardsLayer>(std::move(list));
    dialog->setColor(BLACK);
    dialog->setOpacity(REWARDS_OPACITY);
    addChild(dialog);
}

// Logs by stage: the first page records entering the tutorial, the second records a repeat, and
// stage 3 logs neither.
void NoviceBootLayer::startTutorial() {
    theAudioMgr->playClick();
    if (_stage == 1) theAnalyticsHelper->logEnterNoviceBoot(true);
    if (_stage == 2) theAnalyticsHelper->logNoviceBootGuide("again");
    UrlCommand::gotoBootRoom();
    removeFromParent();
}

void NoviceBootLayer::startGame() {
    theAudioMgr->playClick();
    const int gameId = theConfigMgr->GetGameId();
    // Without a tree node for the game nothing is started, but the guide still closes.
    if (GameTreeNode* node = GameClientLibUtil::getMainTreeNode(gameId)) {
        theAnalyticsHelper->beginQuickStart(AnalyticsEventDefine::QUICK_START_IN_NOVICE_BOOT);
        // The game is selected before the quick start is asked for; a refusal shows its reason and
        // does not keep the guide open.
        thePlazaController->setSelectGameId(gameId);
        // A refused quick start says why, as the lobby's own quick start does, rather than only closing the guide.
        if (const auto refused = theRoomEntry->QueryFastStartGame2(node, {}, gameId))
            GameClientLibUtil::fastQueryRoomError(*refused, gameId, "hall");
    }
    if (_stage == 2) theAnalyticsHelper->logNoviceBootGuide("game");
    removeFromParent();
}

void NoviceBootLayer::gotoHall() {
    theAudioMgr->playClick();
    if (_stage == 1) theAnalyticsHelper->logEnterNoviceBoot(false);
    theHallEventMgr->PopUpEvent();
    // Kept last because removal may free the page, after which its members must not be touched.
    removeFromParent();
}

}  // namespace qx
