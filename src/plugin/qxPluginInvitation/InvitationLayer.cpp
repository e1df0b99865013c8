/*
 * Drives the invitation dialog, the help pager it opens and the bar button that leads to it. On
 * entering, the dialog shows the ticket balance and asks the module for the user's invite
 * information; an answer that he has not joined yet leads to a join request, whose answer brings
 * the code instead. A separate check decides whether the binding button appears. Afterwards the
 * module's refresh event and the lobby's item updates renew the balance. The code is held only in
 * its label, from which the share text reads it back, and the invitees are asked of the module
 * each time their panel opens.
 */
#include "plugin/qxPluginInvitation/InvitationLayer.h"

#include "base/Text.h"
#include "engine/Action.h"
#include "engine/Desktop.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "hall/common/Plugins.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxLayer.h"
#include "plugin/qxPluginInvitation/InvitationBindCode.h"
#include "plugin/qxPluginInvitation/InvitationExchange.h"
#include "plugin/qxPluginInvitation/InvitationModule.h"
#include "plugin/qxPluginInvitation/InvitationString.h"

#include <array>

namespace qx {

namespace {

constexpr const char* PLUGIN = "Invitation";
// Each row of the invitee list shows this same text; it is not taken from the answer.
constexpr const char* CONTRIBUTION = "2元";
// Room left under the last line of the rules, used only when they scroll.
constexpr float RULE_SPARE = 5;
// The button's own list. InvitationModule::isShowInvite checks a separate one, so a channel added
// here does not change that answer.
constexpr std::array BUTTON_CHANNELS{AppChannel::Vivo, AppChannel::Release, AppChannel::Oppo, AppChannel::HuaWei,
                                     AppChannel::MeiZu};

// The answer's msg, or the plug-in's failure where it has none.
std::string messageOf(const MApiOutput& output) {
    return output.msg && !output.msg->empty() ? *output.msg : std::string(InvitationString::STRING_FAILED_TO_GET_DATA);
}

// The ok flag of a callback tells only that an answer came; what the service decided is in the
// code. Callers therefore test ok first and read the output only after it.
bool answered(const MApiOutput& output, int code) { return output.code == code; }

}  // namespace

void InvitationLayer::onInit() { theInvitationModule.initModule(); }

void InvitationLayer::onMemberAsigned() {
    _inviteList = child<ListView>("invite_list_panel/invite_list");
    _rowTemplate = takeTemplate(child("invite_list_panel/invite_list/item_panel"));
    // Hidden until checkBind hears from the service that binding is possible, so a failed check at
    // opening leaves no button.
    setShown("btn_binding", false);
    setShown("invite_list_panel", false);
    setShown("invite_rule_panel", false);
}

void InvitationLayer::onLinkBtnCallBack() {
    onClick("img_close", [this] { onClose(); });
    onClick("invite_num_click_panel", [this] {
        theAppDelegateBase->copyToClipboard(getCopyToClipboardString());
        showToast(ClientString::STRING_COPY_RIGHT);
    });
    onClick("btn_copy_and_invite", [this] { copyAndInvite(); });
    onClick("panel_phone_fate_click", [this] { showInviteList(); });
    // What opens over the invitation is nearly its size: the invitation's panel hides meanwhile.
    onClick("btn_extract", [this] { yieldPanel("bg_img", add<InvitationExchangeLayer>()); });
    onClick("btn_binding", [this] { addChild(create<InvitationBindCode>()); });
    onClick("btn_rule", [this] { showRules(); });
    // The step is captured by value, so each picture opens the pager at its own number: the third
    // picture starts it at step 3.
    for (int step = 1; step <= STEP_COUNT; ++step)
        onClick("img_setp_" + std::to_string(step), [this, step] { yieldPanel("bg_img", add<InvitationStepLayer>(step)); });
    onClick("invite_list_panel", [this] { showInvitees(false); });
    onClick("invite_list_panel/img_close", [this] { showInvitees(false); });
    onClick("invite_rule_panel", [this] { setShown("invite_rule_panel", false); });
    onClick("invite_rule_panel/img_close", [this] { setShown("invite_rule_panel", false); });
}

void InvitationLayer::registEvent() {
    listen(InvitationModule::EVENT_INVITE_ITEM_REFRESH, [this] {
        showBalance();
        // A check made here can only hide the button, so it is worth a request only while the
        // button is visible.
        if (child("btn_binding")->isVisible()) checkBind(true);
    });
    // The tickets that a join or a bind pays arrive with the lobby's update of the user's items.
    listen(HallEventType::EVENT_ITEM_UPDATE, [this](int itemId) {
        if (itemId == theInvitationModule.getItemTemplatesId()) showBalance();
    });
}

void InvitationLayer::onEnter() {
    // Entering the scene again must not repeat the requests, the join they may lead to, or the
    // animation; the exchange sets the flag and tests its old value in one step.
    if (std::exchange(_entered, true)) return;
    // Clears the layout's own text, so that neither the user nor the share text takes it for a
    // code before the answer comes.
    setText("txt_invite_num", "");
    showBalance();
    theInvitationModule.requestInviteInfo(
        {this, [this](bool ok, const MApiOutput& output) { takeInviteInfo(ok, output); }});
    checkBind(false);
    showEnterAnimation(_rootNode);
}

void InvitationLayer::showBalance() {
    setText("txt_own", InvitationModule::yuanText(theInvitationModule.getPhoneFate()));
}

void InvitationLayer::takeInviteInfo(bool ok, const MApiOutput& output) {
    if (!ok) return showToast(InvitationString::STRING_FAILED_TO_GET_DATA);
    if (answered(output, InvitationModule::REQUEST_SUCCESS_CODE)) {
        if (output.data.has("invite_code")) setText("txt_invite_num", output.data["invite_code"].asString());
        return;
    }
    // Of the codes other than success, only "not joined" is an expected state and goes on to join;
    // the rest end in a toast, with the code label left empty.
    if (!answered(output, InvitationModule::REQUEST_JOIN_INVITE_NOT)) return showToast(messageOf(output));
    // Joining pays the first ticket gift, which the balance shows in advance.
    setText("txt_own", "1");
    join();
}

void InvitationLayer::join() {
    theInvitationModule.requestInviteJoin({this, [this](bool ok, const MApiOutput& output) {
                                               if (!ok) return showToast(InvitationString::STRING_FAILED_TO_GET_DATA);
                                               if (!answered(output, InvitationModule::REQUEST_SUCCESS_CODE))
                                                   return showToast(messageOf(output));
                                               // The join's data is the code itself, while the
                                               // information request wraps it in an object under
                                               // "invite_code".
                                               setText("txt_invite_num", output.data.asString());
                                               showBalance();
                                           }});
}

// hideOnly: after a refresh the button may only go; a failed request changes nothing.
void InvitationLayer::checkBind(bool hideOnly) {
    // With hideOnly false the answer sets the button either way: success shows it, another code
    // hides it. With hideOnly true a success leaves the button as it is, and only another code
    // changes it, by hiding it.
    theInvitationModule.requestInviteBindCheck({this, [this, hideOnly](bool ok, const MApiOutput& output) {
                                                    if (!ok) return;
                                                    const bool may =
                                                        answered(output, InvitationModule::REQUEST_SUCCESS_CODE);
                                                    if (!may || !hideOnly) setShown("btn_binding", may);
                                                }});
}

std::string InvitationLayer::getCopyToClipboardString() {
    const std::string link = theConfigMgr->getHallCfg().getChannelShareInfo().share.url;
    return format(InvitationString::STRING_INVITE_SHARE_TIP, InvitationString::STRING_INVITE_SHARE_LABLE,
                  child<Text>("txt_invite_num")->text(), link);
}

void InvitationLayer::copyAndInvite() {
    MessageBoxLayer::show(InvitationString::STRING_INVITE_OPEN_WEIXIN_TIP, MSGBOX_TYPE_OK);
    // The message box is seen for half a second before the app may be left. The text is copied
    // just before the link opens, so it is ready to paste there, and it takes the code shown at
    // that moment, not at the tap.
    after(WEIXIN_DELAY, [this] {
        theAppDelegateBase->copyToClipboard(getCopyToClipboardString());
        if (!theDesktop->openUrl("weixin://")) showToast(InvitationString::STRING_OPEN_WEIXIN_FAILED);
    });
}

// The list of invitees is a panel nearly as large as the invitation, which hides while it shows.
void InvitationLayer::showInvitees(bool shown) {
    setShown("invite_list_panel", shown);
    setShown("bg_img", !shown);
}

void InvitationLayer::showInviteList() {
    showInvitees(true);
    _inviteList->removeAllItems();
    theInvitationModule.requestInviteInfo({this, [this](bool ok, const MApiOutput& output) {
                                               // Rows from an earlier opening go at once, so that
                                               // they are not seen while a request is under way or
                                               // after it fails. The answer clears the list again
                                               // before filling it, because two openings in quick
                                               // succession can bring two answers, which would
                                               // otherwise list each friend twice.
                                               if (!ok || !answered(output, InvitationModule::REQUEST_SUCCESS_CODE))
                                                   return showToast(InvitationString::STRING_FAILED_TO_GET_DATA);
                                               _inviteList->removeAllItems();
                                               for (const Json& invitee : output.data["user_invitees"].items()) {
                                                   Node* row = _rowTemplate.make();
                                                   seek<Text>(row, "txt_name")->setText(invitee["nickname"].asString());
                                                   seek<Text>(row, "txt_id")->setText(invitee["invitee_id"].asString());
                                                   seek<Text>(row, "txt_contribution")->setText(CONTRIBUTION);
                                                   _inviteList->addItem(row);
                                               }
                                               setShown("invite_list_panel/empty_panel", _inviteList->itemCount() == 0);
                                               fitRows(_inviteList->itemCount());
                                           }});
}

// A few invitees make a shorter panel, not a tall one with empty paper under them; none leave it whole for the
// empty list's picture and words.
void InvitationLayer::fitRows(std::size_t rows) {
    Node* panel = child("invite_list_panel/list_bg");
    // Zero means not measured yet. Both heights must be taken before the first resize below: later
    // the panel has the fitted height, and measuring it then would give a wrong margin. A list of
    // 400 in a panel of 460 leaves 60 around it, which holds for all later calls.
    if (_fullListHeight == 0) {
        _fullListHeight = _inviteList->contentSize().height;
        _aroundList = panel->contentSize().height - _fullListHeight;
    }
    // Gaps lie only between rows, hence one fewer than the rows. With rows of 80, a gap of 10 and
    // a full height of 400, three rows need 3 * 80 + 2 * 10 = 260, while five need 440 and are cut
    // to 400, so the list scrolls. The count is made a float first because an unsigned 0 - 1 would
    // wrap round.
    const auto shown = static_cast<float>(rows);
    const float needed = shown * _rowTemplate.size().height + (shown - 1) * _inviteList->gap();
    const float list = rows == 0 ? _fullListHeight : std::min(needed, _fullListHeight);
    panel->setContentSize({panel->contentSize().width, _aroundList + list});
}

// The rules wrap at the view's width, and scroll when they are taller than it.
void InvitationLayer::showRules() {
    setShown("invite_rule_panel", true);
    auto* view = child<ScrollView>("invite_rule_panel/scrollView");
    auto* words = child<Text>("invite_rule_panel/scrollView/txt_content");
    words->setText(InvitationString::InviteRuleString);
    // The text must be set before it is measured. With a frame 300 high, words of 500 scroll: the
    // inner height is 505 and they stand at 5, so their top meets the inner top. Words of 200 do
    // not scroll: the inner height stays 300 and they stand at 100, which again puts their top at
    // 300 instead of leaving them at the bottom.
    const Size frame = view->contentSize();
    const float height = words->textSize().height;
    const bool scrolls = height > frame.height;
    view->setInnerSize({frame.width, scrolls ? height + RULE_SPARE : frame.height});
    words->setAnchorPoint({0, 0});
    words->setPosition(0, scrolls ? RULE_SPARE : frame.height - height);
    view->scrollToStart();
}

// The pager

void InvitationStepLayer::onLinkBtnCallBack() {
    closeOnTapOutside("img_content");
    onClick("btn_left", [this] { go(-1); });
    onClick("btn_right", [this] { go(1); });
    // Puts up the first picture and arrows for the step given to the constructor; go() does so
    // only after a change.
    showStep();
}

void InvitationStepLayer::go(int by) {
    // The clamp keeps the step between 1 and STEP_COUNT, so the picture's file name stays in
    // range: going on from step 6 gives 6 again, and nothing is reloaded.
    const int next = std::clamp(_step + by, 1, InvitationLayer::STEP_COUNT);
    if (next == _step) return;
    _step = next;
    showStep();
}

void InvitationStepLayer::showStep() {
    child<ImageView>("img_content")->setPicture(format("{}images/step/step_{}.png", InvitationModule::RES, _step));
    setShown("btn_left", _step > 1);
    setShown("btn_right", _step < InvitationLayer::STEP_COUNT);
}

// The button

bool InvitationBtnLayer::isShowBtn() {
    return std::ranges::any_of(BUTTON_CHANNELS,
                               [](AppChannel channel) { return theQxAppHelper->isAppChannel(channel); });
}

void InvitationBtnLayer::onMemberAsigned() {
    child<Button>("btn")->setPicture(std::string(InvitationModule::RES) + "plugin_btn.png");
    setContentSize(_rootNode->contentSize());
}

void InvitationBtnLayer::onLinkBtnCallBack() {
    child<Button>("btn")->onClick({this, [] {
                                       // The dialog is asked for by the name that
                                       // registerInvitation gives it. It joins the running scene,
                                       // not the button, and a null result leaves the tap without
                                       // effect.
                                       if (Node* dialog = requirePlugin(PLUGIN, "InvitationLayer"))
                                           theDirector->runningScene()->addChild(dialog);
                                   }});
}

void registerInvitation() {
    // The factory is a plain function pointer that returns Node*, so the lambdas below may capture
    // nothing and must cast to exactly that type; a lambda returning a derived pointer would not
    // convert.
    const auto add = [](const char* name, Node* (*make)()) {
        theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, name), make);
    };
    add("InvitationBtnLayer", [] { return static_cast<Node*>(create<InvitationBtnLayer>()); });
    add("InvitationLayer", [] { return static_cast<Node*>(create<InvitationLayer>()); });
    add("InvitationBindCode", [] { return static_cast<Node*>(create<InvitationBindCode>()); });
    ConfigMgr::addPluginFile(std::string(InvitationModule::RES) + "plugin.json");
}

}  // namespace qx
