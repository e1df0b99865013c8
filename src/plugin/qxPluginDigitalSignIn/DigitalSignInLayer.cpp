/*
 * Draws the sign-in dialog and the button that opens it, leaving the digits and their requests to
 * theDigitalSignInModule. For those, a click sends a request through the module, which stores a
 * successful answer before it calls back, and the page is redrawn from the module's getters. Quest
 * claims and ticket exchanges take another path: their answers come back as hall events that
 * registEvent subscribes to. Once the final reward is found claimed, EVENT_SIGNIN_FIN makes the
 * button check whether it should still be shown.
 */
#include "plugin/qxPluginDigitalSignIn/DigitalSignInLayer.h"
#include "plugin/qxPluginDigitalSignIn/OldDigitalSignIn.h"

#include "base/Text.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ProgressBar.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/routes/AccountRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/prize/PrizeDetailLayer.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaQuest.h"
#include "host/WaitingLayer.h"

#include <algorithm>

namespace qx {

namespace {

constexpr const char* PLUGIN = "DigitalSignIn";
constexpr PopEvent POP_UP_EVENT = PopEvent::DigitalSignIn;
// Added to the sort number of a rewarded quest so that it sinks below the open ones. It works
// while sort numbers lie less than 1000 apart: a rewarded quest with sort 3 counts as 1003 and
// follows an open one with sort 20.
constexpr int REWARDED_LAST = 1000;

std::string res(std::string_view path) { return std::string(DigitalSignInModule::RES) + std::string(path); }

bool succeeded(bool ok, const MApiOutput& output) { return ok && output.success; }

}  // namespace

// Takes the row pattern now, because initNewWelfare clears the list before it fills it. The list's
// first item serves; if the list reports no items, the node named quest_row is looked up instead.
void NewDigitalSignInLayer::onMemberAsigned() {
    auto* list = child<ListView>("newWelfare_panel/listView");
    _questRow = takeTemplate(list->items().empty() ? seek(list, "quest_row") : list->items().front());
    setShown("panel_rule", false);
}

void NewDigitalSignInLayer::onLinkBtnCallBack() {
    onClick("img_close", [this] { onClose(); });
    onClick("btn_five_bags", [this] { onTitleBtnClick(true); });
    onClick("btn_new_welfare", [this] { onTitleBtnClick(false); });
    onClick("panel_rule", [this] { showRules(false); });
    onClick("fiveBags_panel/btn_rule", [this] { showRules(true); });
    onClick("fiveBags_panel/btn_receive", [this] { onReceiveRewardsClicked(); });
    onClick("newWelfare_panel/btn_exchange", [this] { onExchangeTicketBtnClick(); });
    for (int slot = 1; slot <= DigitalSignInModule::SLOT_COUNT; ++slot)
        onClick(seek<Widget>(tile(slot), "img_day_bg"), [this, slot] { onSignInClicked(slot); });
    onTitleBtnClick(true);
}

// The clouds hang over the frame's lower edge, below the paper that the rules cover: they go with the page.
void NewDigitalSignInLayer::showRules(bool shown) {
    setShown("panel_rule", shown);
    setShown("fiveBags_panel/node_spine_yunduo", !shown);
}

// Connects the answers that do not come back through a callback. requestQuestReward and
// requestAwardTicket2 are called without one, so handleQuestReward and handleRequestAwardTicket
// are where their results are shown.
void NewDigitalSignInLayer::registEvent() {
    listen(HallEventType::EVENT_RECEIVE_REWARD_BTN_CLICK, [this] { handleReceiveReward(); });
    listen(HallEventType::EVENT_QUEST_REWARD,
           [this](bool ok, const MApiOutput& output, const RequestInfo&) { handleQuestReward(ok, output); });
    listen(HallEventType::EVENT_QUEST_UPDATE_PROGRESS, [this](PlazaQuest*, bool) { onUpdateQuestProgress(); });
    listen(HallEventType::EVENT_EXCHANGE_PRIZE_TEMPLATE_DETAIL_EXCHANGE_BTN_CLICKED,
           [this](int templateId) { onExchangeBtnClickedCallBack(templateId); });
    listen(HallEventType::EVENT_AWARD_TICKET_EXCHANGE_FORM,
           [this](bool ok, const QxApiResult& answer) { handleRequestAwardTicket(ok, answer); });
}

void NewDigitalSignInLayer::onEnter() {
    showEnterAnimation(child("img_bg"),
                       {this, [this] {
                            for (const auto& [holder, animation] : {std::pair{"node_spine_xingxing", "xingx"},
                                                                    std::pair{"node_spine_yunduo", "yunduo"}}) {
                                Layout* spine = loadLayout(res("anim/spine/libao.json"));
                                child(holder)->addChild(spine);
                                spine->loop(animation);
                            }
                        }});
}

// Stops listening before the dismissal starts, so that hall events arriving while the dialog
// closes do not redraw it.
void NewDigitalSignInLayer::onClose() {
    unregistEvent();
    dismiss({this, [] { theHallEventMgr->removePopUpHandler(POP_UP_EVENT); }});
}

Node* NewDigitalSignInLayer::tile(int slot) { return child("fiveBags_panel/node_day_" + std::to_string(slot)); }

// Switches tabs, from a click or from code. The button of the shown tab is disabled, leaving the
// other one to press. A switch loads its page afresh, so changes that happen while a page is
// hidden need no handling.
void NewDigitalSignInLayer::onTitleBtnClick(bool fiveDays) {
    _fiveDays = fiveDays;
    child<Button>("btn_five_bags")->setEnabled(!fiveDays);
    child<Button>("btn_new_welfare")->setEnabled(fiveDays);
    setShown("fiveBags_panel", fiveDays);
    setShown("newWelfare_panel", !fiveDays);
    if (fiveDays)
        requestSignInInfo();
    else
        initNewWelfare();
}

void NewDigitalSignInLayer::showFailure(bool ok, const MApiOutput& output) {
    if (ok && output.msg && !output.msg->empty()) showToast(*output.msg);
}

void NewDigitalSignInLayer::requestSignInInfo() {
    WaitingLayer::show(true);
    theDigitalSignInModule.requestSignInInfo({this, [this](bool ok, const MApiOutput& output) {
                                                  WaitingLayer::show(false);
                                                  if (!succeeded(ok, output)) return showFailure(ok, output);
                                                  updateSignInInfo();
                                                  if (theDigitalSignInModule.hasReceiveFinalReward())
                                                      theHallEventMgr->sendUiHandler(
                                                          DigitalSignInModule::EVENT_SIGNIN_FIN);
                                              }});
}

// Redraws the tiles and the controls from the module's state. With three digits drawn and none
// today, getCurrentDay is 4: tiles 1 to 3 show digits, tile 4 gets the hand, and the today tip
// replaces the button. After today's draw there are four digits, the day stays 4, tile 4 counts as
// drawn and the button appears.
void NewDigitalSignInLayer::updateSignInInfo() {
    const DigitalSignInModule& module = theDigitalSignInModule;
    const int current = module.getCurrentDay();
    auto* receive = child<Button>("fiveBags_panel/btn_receive");
    if (module.canReceiveFinalReward() && !module.hasReceiveFinalReward()) {
        receive->setPicture(res("images/fiveDaySigin/btn_recive.png"));
        setShown("fiveBags_panel/img_txt_tip", false);
    }
    for (int slot = 1; slot <= DigitalSignInModule::SLOT_COUNT; ++slot) {
        Node* day = tile(slot);
        seek<AtlasText>(day, "atlas_num")->setText(std::to_string(module.getSignInNumberByIdx(slot)));
        Node* finger = seek(day, "node_sz");
        // A redraw would otherwise add a second hand on top of the earlier one, and the hand would
        // stay after the draw.
        finger->removeAllChildren();
        const bool drawn = slot < current || (slot == current && module.isTodaySignedIn());
        seek(day, "img_show_reward")->setVisible(drawn);
        seek(day, "img_day_bg")->setVisible(!drawn);
        if (slot != current) continue;
        const bool waiting = !module.isTodaySignedIn();
        if (waiting) {
            Layout* hand = loadLayout(res("anim/spine/libao.json"));
            finger->addChild(hand);
            hand->loop("shouzhi");
        }
        setShown("fiveBags_panel/img_txt_tip", !waiting);
        receive->setVisible(!waiting);
        setShown("fiveBags_panel/today_tip_text", waiting);
    }
    // Once the fifth digit is turned there is no digit left for tomorrow: the tip gives way to the claim.
    if (module.canReceiveFinalReward()) setShown("fiveBags_panel/img_txt_tip", false);
    // Comes last so that it overrules what the loop set: on the day of the fifth draw the loop
    // shows the button, and after the claim this hides it again.
    if (module.hasReceiveFinalReward()) {
        setShown("fiveBags_panel/img_txt_tip", false);
        setShown("fiveBags_panel/today_tip_text", false);
        receive->setVisible(false);
    }
}

// Turns the tile of the current day; a click on another tile is ignored without a message. The
// redraw waits for the animation's end, because it would bring back the tile pictures that
// showSigInResultAnim hides.
void NewDigitalSignInLayer::onSignInClicked(int slot) {
    if (slot != theDigitalSignInModule.getCurrentDay()) return;
    theDigitalSignInModule.requestSignIn(slot, {this, [this, slot](bool ok, const MApiOutput& output) {
                                                    if (!succeeded(ok, output)) return showFailure(ok, output);
                                                    showSigInResultAnim(
                                                        slot, theDigitalSignInModule.getSignInNumberByIdx(slot),
                                                        {this, [this] {
                                                             updateSignInInfo();
                                                             showRewardAni(theDigitalSignInModule.getSignInRewards());
                                                         }});
                                                }});
}

// Plays the reveal on one tile and calls then at the animation's event_end. The tile's own
// pictures and hand are taken away meanwhile; nothing here restores the pictures, so then has to,
// as updateSignInInfo does.
void NewDigitalSignInLayer::showSigInResultAnim(int slot, int digit, Callback<> then) {
    Layout* cloud = loadLayout(res("anim/yun/Node.csb"));
    seek<ImageView>(cloud, "img_bg")->setPicture(res(format("images/fiveDaySigin/d{}.png", slot)));
    seek<AtlasText>(cloud, "atlas_num")->setText(std::to_string(digit));
    Node* day = tile(slot);
    seek(day, "node_anim")->removeAllChildren();
    seek(day, "node_anim")->addChild(cloud);
    seek(day, "img_day_bg")->setVisible(false);
    seek(day, "img_show_reward")->setVisible(false);
    seek(day, "node_sz")->removeAllChildren();
    // The handler is set before play, so that an early event is not missed. The cloud is held
    // weakly, as clearing node_anim may have removed it by then.
    cloud->onFrameEvent("event_end", {this, [then, weak = Weak<Layout>(cloud)] {
                                          if (weak) weak->removeFromParent();
                                          then();
                                      }});
    cloud->play();
    theAudioMgr->playEffect(res("music/fp.mp3"));
}

// Only a reward of something opens the reward dialog.
void NewDigitalSignInLayer::showRewardAni(std::int64_t wealth) {
    if (wealth <= 0) return;
    RewardList rewards;
    GameClientLibUtil::rewardConfig(rewards, wealth, HallUIDefine::Images::WEALTH_ICON, "金蛋");
    ReceiveRewardsLayer::show(std::move(rewards));
}

// One button with two uses: before the fifth digit or after the claim it leads to the welfare tab,
// in between it asks for the final reward.
void NewDigitalSignInLayer::onReceiveRewardsClicked() {
    DigitalSignInModule& module = theDigitalSignInModule;
    if (!module.canReceiveFinalReward() || module.hasReceiveFinalReward()) return onTitleBtnClick(false);
    WaitingLayer::show(true);
    module.requestFinalRewards({this, [this](bool ok, const MApiOutput& output) {
                                    WaitingLayer::show(false);
                                    if (!succeeded(ok, output)) return showFailure(ok, output);
                                    // Has to precede updateSignInInfo, which hides the button by
                                    // hasReceiveFinalReward; the request itself stores the amount
                                    // but not the claimed flag.
                                    theDigitalSignInModule.recordFinishedSignin();
                                    _isReceiveFinalReward = true;
                                    showRewardAni(theDigitalSignInModule.getFinalRewards().value_or(0));
                                    updateSignInInfo();
                                    theHallEventMgr->sendUiHandler(DigitalSignInModule::EVENT_SIGNIN_FIN);
                                }});
}

// The event does not say which reward was received, so the flag tells the final one from a day's
// draw: after the final claim the player moves on to the welfare tab, otherwise he stays.
void NewDigitalSignInLayer::handleReceiveReward() {
    if (_fiveDays && _isReceiveFinalReward) onTitleBtnClick(false);
}

// Rebuilds the welfare page on a tab switch, on quest progress and after an exchange. The old rows
// go first, or they would appear twice.
void NewDigitalSignInLayer::initNewWelfare() {
    auto* list = child<ListView>("newWelfare_panel/listView");
    list->removeAllItems();
    QuestList quests = thePlazaQuestMgr->getQuestsByCategoryId(theDigitalSignInModule.getQuestCategoryId());
    const auto order = [](const PlazaQuest* quest) {
        return quest->GetSort() + (quest->IsRewarded() ? REWARDED_LAST : 0);
    };
    std::ranges::stable_sort(quests, {}, order);
    for (const PlazaQuest* quest : quests) fillQuestRow(list->addItem(_questRow.make()), *quest);
    const Money tickets = theMyself->GetAwardTicket();
    setText("newWelfare_panel/atlas_ticket", std::to_string(tickets));
    // Uses the same limit as onExchangeTicketBtnClick, so the picture agrees with where the click
    // leads; the two tests have to change together.
    child<Button>("newWelfare_panel/btn_exchange")
        ->setPicture(res(tickets >= theDigitalSignInModule.getExchangeTicketLimitCount()
                             ? "images/newWelfare/btn_exchange.png"
                             : "images/newWelfare/btn_goto_game.png"));
}

void NewDigitalSignInLayer::fillQuestRow(Node* row, const PlazaQuest& quest) {
    seek<Text>(row, "txt_task_name")->setText(quest.GetTitle());
    // At least 1, because the bar's width is divided by it below: a requirement of 0 would be a
    // division by zero.
    const int required = std::max(1, quest.GetReqEventCount(0));
    int progress = quest.GetEventCount(0);
    const auto rewards = PlazaQuestMgr::getRewardsByQuest(&quest);
    std::string icon;
    if (!rewards.empty()) {
        icon = rewards.front().icon;
        seek<Text>(row, "txt_count")->setText(std::to_string(rewards.front().count));
    }
    seek<ImageView>(row, "img_reard")->setPicture(quest.GetLogo().empty() ? icon : quest.GetLogo());
    auto* go = seek<Button>(row, "btn_goto");
    const int questId = quest.GetId();
    // Rewarded is tested before complete, so a quest already paid out gets no claim button. Both
    // cases show the requirement as progress, which fills the bar whatever the counter says.
    if (quest.IsRewarded()) {
        seek(row, "img_wancheng")->setVisible(true);
        go->setVisible(false);
        progress = required;
    } else if (quest.IsComplete()) {
        go->setPicture(res("images/newWelfare/btn_recive.png"));
        onClick(go, [this, questId] { onGetRewardBtnClick(questId); });
        progress = required;
    } else {
        go->setPicture(res("images/newWelfare/btn_goto.png"));
        onClick(go, [this, url = quest.GetDoQuestUrl(), questId] { onGotoPlayBtnClick(url, questId); });
    }
    seek<Text>(row, "atlas_process")->setText(format("{}/{}", progress, required));
    Node* track = seek(row, "process_bg");
    Node* bar = seek(row, "process");
    const float full = track->contentSize().width;
    // The bar is clamped to the track. With a track 200 wide, 3 of 5 gives 120; 7 of 5 would give
    // 280 and is cut to 200.
    bar->setContentSize({std::min(full, full * static_cast<float>(progress) / static_cast<float>(required)),
                         bar->contentSize().height});
}

// Only a completed quest that is not yet rewarded gets a claim button.
void NewDigitalSignInLayer::onGetRewardBtnClick(int questId) {
    WaitingLayer::show(true);
    theMicroServiceApi->requestQuestReward(questId);
}

// The dialog stays open under what the address opens.
void NewDigitalSignInLayer::onGotoPlayBtnClick(const std::string& doQuestUrl, int questId) {
    if (doQuestUrl.empty()) return;
    theQxClientLogic->processAppUrl(doQuestUrl + "&questId=" + std::to_string(questId));
}

void NewDigitalSignInLayer::onUpdateQuestProgress() {
    if (!_fiveDays) initNewWelfare();
}

// The rows are not touched here; they change when initNewWelfare next runs, for example on a
// progress event. An empty package opens no dialog.
void NewDigitalSignInLayer::handleQuestReward(bool ok, const MApiOutput& output) {
    WaitingLayer::show(false);
    if (!ok || !output.succeeded()) return showToast(MicroServiceApi::getErrorMsg(output));
    RewardList rewards =
        GameClientLibUtil::parsePackageItems(GivePkgItem::listFromJson(output.data["givepkg"]["givepkg_items"]));
    if (!rewards.empty()) addChild(create<ReceiveRewardsLayer>(std::move(rewards)));
}

// With tickets enough the configured prize's page opens; without, the configured way into the game.
void NewDigitalSignInLayer::onExchangeTicketBtnClick() {
    if (theMyself->GetAwardTicket() < theDigitalSignInModule.getExchangeTicketLimitCount())
        return void(theQxClientLogic->processAppUrl(theDigitalSignInModule.getGotoGameUrl()));
    const DigitalPrize prize = theDigitalSignInModule.getPrizeInfo();
    auto* detail = create<PrizeDetailLayer>(std::nullopt, prize.prizeTemplateId);
    detail->showWithAward();
    detail->setPrizeTicket(prize.ticketCount);
    yieldClose("img_close", detail);
    addChild(detail);
}

// Checks in order for a template id, enough tickets and a bound mobile, then asks for consent. The
// tickets are tested again because the balance can have changed since the page was opened. After
// binding a mobile the player has to press exchange again, as nothing here resumes the request.
void NewDigitalSignInLayer::onExchangeBtnClickedCallBack(int templateId) {
    if (templateId == 0) return;
    if (theMyself->GetAwardTicket() < theDigitalSignInModule.getExchangeTicketLimitCount())
        return showToast(ClientString::STRING_AWARD_TICKET_NOT_ENOUGH);
    if (!theMyself->IsBindMobile()) {
        MessageBoxLayer::confirm(ClientString::STRING_TIP_BIND_MOBILE,
                                 {this, [] { ROUTE_BIND_MOBILE_FOR_EXCHANGE.open(); }});
        return;
    }
    // The question names the prize's ticketCount, while the test above uses
    // exchangeTicketLimitCount; they are separate config entries, so a change to one needs a look
    // at the other.
    const DigitalPrize prize = theDigitalSignInModule.getPrizeInfo();
    std::string question = text::replaceAll(ClientString::STRING_WHETHER_EXCHANGE_AWARD, "$awardCount$",
                                            std::to_string(prize.ticketCount));
    question = text::replaceAll(question, "$awardName$", prize.name);
    MessageBoxLayer::confirm(question, {this, [templateId] { theQxApiRequest->requestAwardTicket2(templateId); }});
}

void NewDigitalSignInLayer::handleRequestAwardTicket(bool ok, const QxApiResult& answer) {
    WaitingLayer::show(false);
    if (ok && answer.IsSuccess) {
        showToast(ClientString::STRING_EXCHANGE_SUCCEED);
        const DigitalPrize prize = theDigitalSignInModule.getPrizeInfo();
        RewardList rewards;
        GameClientLibUtil::rewardConfig(rewards, 1, prize.img, prize.name);
        addChild(create<ReceiveRewardsLayer>(std::move(rewards)));
        return initNewWelfare();
    }
    showToast(answer.messageOr(ClientString::STRING_REQUEST_AWARD_FAID));
}

// The button

bool DigitalSignInBtnLayer::isShowBtn() {
    // Loads the config first, for without an itemId isInActiveTime answers false and the button
    // would not be placed. Repeated calls are cheap, as initModule loads once.
    theDigitalSignInModule.initModule();
    return theDigitalSignInModule.isInActiveTime();
}

void DigitalSignInBtnLayer::onMemberAsigned() {
    child<Button>("btn")->setPicture(res("digital_signin_btn.png"));
    setContentSize(_rootNode->contentSize());
}

void DigitalSignInBtnLayer::onLinkBtnCallBack() {
    auto* button = child<Button>("btn");
    button->onClick({this, [] {
                         // The dialog is built by name through the factory registered below, so
                         // the two names have to match. If no node comes back, the click does
                         // nothing.
                         if (Node* dialog = requirePlugin(PLUGIN, "NewDigitalSignInLayer"))
                             theDirector->runningScene()->addChild(dialog);
                     }});
}

void DigitalSignInBtnLayer::registEvent() {
    // A claimed reward alone does not hide the button: it goes when the item is no longer held or
    // the end time has passed. The visibility test keeps a second event from asking for another
    // resort once the button is hidden.
    listen(DigitalSignInModule::EVENT_SIGNIN_FIN, [this] {
        if (theDigitalSignInModule.isInActiveTime() || !isVisible()) return;
        setVisible(false);
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLUGIN_RESORT, PLUGIN);
    });
}

void registerDigitalSignIn() {
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "DigitalSignInBtnLayer"),
                                      [] { return static_cast<Node*>(create<DigitalSignInBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "NewDigitalSignInLayer"),
                                      [] { return static_cast<Node*>(create<NewDigitalSignInLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "DigitalSignInLayer"),
                                      [] { return static_cast<Node*>(create<DigitalSignInLayer>()); });
    // The pop-up's question: the activity is open for this player.
    theModules->add<PluginCheck>(pluginModuleName(PLUGIN, "DigitalSignInModule"), [] {
        theDigitalSignInModule.initModule();
        return theDigitalSignInModule.isInActiveTime();
    });
    ConfigMgr::addPluginFile(res("plugin.json"));
}

}  // namespace qx
