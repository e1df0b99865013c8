/*
 * Works out how far the player is with the real-name quest and takes him through it by a bar
 * button, a dialog and a help page. The module stores no progress: getState derives it on each
 * call from the invitation flag, the quest record and the verification status. A tap in the dialog
 * leads through gotoRealName to tryCollect, which claims at once or reports the quest and leaves
 * the claim to the progress event. The update that marks the quest rewarded disables the dialog's
 * button and lets the bar button check itself again.
 */
#include "plugin/qxPluginRealNameTask/RealNameTask.h"

#include "apisdk/GivePkgItem.h"
#include "apisdk/MApiClient.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/Button.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/Helpers.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/PlazaController.h"
#include "host/PlazaQuest.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"
#include "plugin/signin/SignInButton.h"

namespace qx {

namespace {

constexpr AppChannel RELEASE_CHANNEL = AppChannel::Release;
constexpr const char* NO_TASK = "未成功获取到任务信息";

}  // namespace

// The module

bool RealNameTaskModule::isInvited() const {
    // A user whose settings hold no flag counts as not invited.
    return theConfigMgr->getUserCfg(true).GetBoolDefault(HallConstants::KEY_BOOL_REAL_NAME_INVITED, false);
}

std::optional<int> RealNameTaskModule::getQuestId() const { return theConfigMgr->getHallCfg().RealNameQuestId; }

PlazaQuest* RealNameTaskModule::getQuest() const {
    const std::optional<int> id = getQuestId();
    return id ? thePlazaQuestMgr->getQuestById(*id) : nullptr;
}

// The order of the tests matters. A quest already rewarded reads HAS_RECEIVED even while the
// verification status is unknown, and INVALIDATE stands for three cases alike: no invitation, no
// quest, or no status yet. An invited player with an unrewarded quest and isRealName false gets
// WAITING_REAL_NAME.
RealNameTaskModule::State RealNameTaskModule::getState() const {
    if (!isInvited()) return State::INVALIDATE;
    const PlazaQuest* quest = getQuest();
    if (!quest) return State::INVALIDATE;
    if (quest->IsRewarded()) return State::HAS_RECEIVED;
    const auto& status = MicroServiceApi::realName().realNameInfo;
    if (!status) return State::INVALIDATE;
    return status->isRealName ? State::WAITING_RECEIVE : State::WAITING_REAL_NAME;
}

bool RealNameTaskModule::isNoticeActive() const {
    const State state = getState();
    return state == State::WAITING_REAL_NAME || state == State::WAITING_RECEIVE;
}

void RealNameTaskModule::gotoRealName(Callback<> callback) {
    // The callback is dropped on this branch; the dialog goes on through its own listener for the
    // form's answer.
    if (theQxAppHelper->isAppChannel(RELEASE_CHANNEL))
        return void(theQxClientLogic->processAppUrl("rodive://open_certification_layer?"));
    theQxClientLogic->queryRealNameChannel({this, [callback](bool verified) {
                                                if (verified) callback();
                                            }});
}

void RealNameTaskModule::receiveRewards(MApiCallback callback) {
    const std::optional<int> id = getQuestId();
    // Answers at once with a failure instead of staying silent, because collect relies on the
    // callback to hide the waiting layer and clear its flag.
    if (!id) return callback(false, MApiOutput{});
    theMApiClient->requestQuestReward(std::move(callback), *id);
}

// The dialog

void RealNameTaskLayer::onLinkBtnCallBack() {
    onClick("img_bg/btn_close", [this] { onClose(); });
    onClick("img_bg/btn_help", [this] {
        // The rules are a page nearly as large as the dialog, whose frame and title would read doubled round them:
        // the dialog's panel hides while they show.
        auto* help = create<RealNameTaskHelpLayer>();
        yieldPanel("img_bg", help);
        addChild(help);
    });
    onClick("img_bg/btn_receive", [this] {
        // A tap counts in this one state. When the player is already verified, the claim starts by
        // itself from onEnter.
        if (theRealNameTaskModule.getState() != RealNameTaskModule::State::WAITING_REAL_NAME) return;
        theRealNameTaskModule.gotoRealName({this, [this] { tryCollect(); }});
    });
}

void RealNameTaskLayer::registEvent() {
    listen(HallEventType::EVENT_AUTH_REAL_NAME, [this](bool ok, const MApiOutput& answer) {
        if (ok && answer.succeeded()) tryCollect();
    });
    listen(HallEventType::EVENT_QUEST_UPDATE_PROGRESS, [this](PlazaQuest* quest, bool) { onQuestProgress(quest); });
}

void RealNameTaskLayer::onEnter() {
    showEnterAnimation(child("img_bg"));
    // checkState raises the flag while the dialog loads; exchange clears it as it is read, so
    // entering again does not start a second claim.
    if (std::exchange(_collectWhenShown, false)) after(COLLECT_DELAY, [this] { tryCollect(); });
}

// Whoever opened it, the pop-up queue goes on once it has gone.
void RealNameTaskLayer::onExit() {
    unregistEvent();
    theHallEventMgr->removePopUpHandler(POP_UP_EVENT);
}

void RealNameTaskLayer::checkState() {
    using State = RealNameTaskModule::State;
    switch (theRealNameTaskModule.getState()) {
    case State::HAS_RECEIVED: child<Button>("img_bg/btn_receive")->setEnabled(false); break;
    // The claim is just marked here and starts in onEnter, so the waiting layer and the rewards
    // come up over a dialog that is already shown.
    case State::WAITING_RECEIVE: _collectWhenShown = true; break;
    case State::WAITING_REAL_NAME: break;
    case State::INVALIDATE: showToast(NO_TASK); break;
    }
}

// A quest that the server has not yet seen completed is first reported, and its progress update brings the claim.
void RealNameTaskLayer::tryCollect() {
    const PlazaQuest* quest = theRealNameTaskModule.getQuest();
    if (!quest || quest->IsRewarded()) return;
    if (quest->IsComplete()) return collect();
    thePlazaSession->SendQuestShareWechat(quest->GetId());
}

void RealNameTaskLayer::collect() {
    // One claim at a time: a progress update for a complete quest can arrive while the first
    // request is still out, and it returns here.
    if (std::exchange(_collecting, true)) return;
    WaitingLayer::show(true, true, WAIT_SECONDS);
    theRealNameTaskModule.receiveRewards(
        {this, [this](bool ok, const MApiOutput& answer) {
             WaitingLayer::show(false);
             // Cleared before the answer is judged, so a failed claim can be tried again.
             _collecting = false;
             if (!ok || !answer.succeeded()) return showToast(MicroServiceApi::getErrorMsg(answer));
             const GivePkg package = GivePkg::fromJson(answer.data["givepkg"]);
             addChild(create<ReceiveRewardsLayer>(GameClientLibUtil::parsePackageItems(package.givepkg_items)));
         }});
}

void RealNameTaskLayer::onQuestProgress(const PlazaQuest* quest) {
    // An empty optional differs from every int, so with no quest configured each update is dropped
    // here, like one for another quest.
    if (!quest || quest->GetId() != theRealNameTaskModule.getQuestId()) return;
    if (quest->IsRewarded()) {
        checkState();
        if (_received) _received();
    } else if (quest->IsComplete()) {
        collect();
    }
}

void RealNameTaskHelpLayer::onLinkBtnCallBack() {
    onClick("panel_main/btn_close", [this] { onClose(); });
}

// The button

bool RealNameTaskBtnLayer::isShowBtn() {
    if (!compareVersion(RealNameTaskModule::FIRST_VERSION, thePlazaController->getVersion())) return false;
    const PlazaQuest* quest = theRealNameTaskModule.getQuest();
    return !quest || !quest->IsRewarded();
}

void RealNameTaskBtnLayer::onMemberAsigned() {
    auto* button = child<Button>("btn");
    button->setPicture(std::string(RealNameTaskModule::RES) + "RealNameTask.png");
    setContentSize(_rootNode->contentSize());
}

void RealNameTaskBtnLayer::onLinkBtnCallBack() {
    onClick("btn", [this] {
        // The plug-in registry hands out plain nodes, so the cast restores the type that has
        // setReceivedCallback; a null result opens nothing.
        auto* dialog = dynamic_cast<RealNameTaskLayer*>(requirePlugin(RealNameTaskModule::PLUGIN, RealNameTaskLayer::NAME));
        if (!dialog) return;
        dialog->setReceivedCallback({this, [this] { checkState(); }});
        theDirector->runningScene()->addChild(dialog);
        theAnalyticsHelper->logOpenActivPage(RealNameTaskLayer::NAME, "Hall");
    });
}

void RealNameTaskBtnLayer::registEvent() {
    // Until the verification status is there, getState gives INVALIDATE and the button stays
    // hidden; this event brings the second look.
    listen(HallEventType::EVENT_REALNAME_STATE_QUERID, [this] { checkState(); });
}

void RealNameTaskBtnLayer::onEnter() {
    theRealNameTaskModule.initModule();
    checkState();
}

void RealNameTaskBtnLayer::checkState() {
    if (theRealNameTaskModule.isNoticeActive())
        validatePlugin();
    else
        invalidatePlugin();
}

// Shown and wobbling, one wobble at a time.
void RealNameTaskBtnLayer::validatePlugin() {
    setVisible(true);
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLUGIN_RESORT, RealNameTaskModule::PLUGIN);
    Node* button = child("btn");
    button->stopAllActions();
    button->setRotation(0);
    wobble(button);
}

void RealNameTaskBtnLayer::invalidatePlugin() {
    setVisible(false);
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLUGIN_RESORT, RealNameTaskModule::PLUGIN);
    Node* button = child("btn");
    button->stopAllActions();
    button->setRotation(0);
}

void registerRealNameTask() {
    constexpr const char* PLUGIN = RealNameTaskModule::PLUGIN;
    // The click handler asks requirePlugin for the dialog by plug-in and class name, so the names
    // registered here must stay in step with it.
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "RealNameTaskBtnLayer"),
                                      [] { return static_cast<Node*>(create<RealNameTaskBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "RealNameTaskLayer"),
                                      [] { return static_cast<Node*>(create<RealNameTaskLayer>()); });
    ConfigMgr::addPluginFile("plugin/qxPluginRealNameTask/res/plugin.json");
}

}  // namespace qx
