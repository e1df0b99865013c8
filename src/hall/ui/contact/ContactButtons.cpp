/*
 * Decides when each shortcut button appears, when its red dot is lit and what a click opens. A dot
 * starts dark, gets its first state when the button enters, and afterwards follows the events the
 * button listens to. The friends buttons hold back most new lights while the friends page is open,
 * since the player is already there. Pages are reached through routes, and the shared account and
 * contact data tell what still waits.
 */
#include "hall/ui/contact/ContactButtons.h"

#include "apisdk/MApiOutput.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxApiResult.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/base/SceneBase.h"
#include "hall/ui/contact/ContactLayer.h"
#include "hall/ui/contact/MsgBoardLayer.h"
#include "host/Myself.h"
#include "host/PlazaQuest.h"
#include "host/WaitingLayer.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* BOTTOM_TIP = "plugin/ui/bottom_tip_ui.csb";
constexpr AppChannel EXCLUDED_CHANNEL = AppChannel::XiaoMi;
// Once the lobby has been shown for so long, the friends page's backdrop is made ready.
constexpr double PREPARE_SECONDS = 0.5;

constexpr std::array SHARE_CHANNELS{AppChannel::Vivo, AppChannel::Release, AppChannel::Oppo, AppChannel::HuaWei,
                                    AppChannel::MeiZu};

bool applicationsWait() { return !QxClientLogic::contacts().verifyContacts.empty(); }
bool boardHasNews(const MApiOutput& answer) { return answer.others["total_count"].asInt() != 0; }

int dayOfMonth(UnixTime time) { return toLocalTime(time).day; }

}  // namespace

void FriendsBtnLayer::onMemberAsigned() {
    ShortcutBtnLayer::onMemberAsigned();
    _dot = child<ImageView>("tip_flag_img");
    _dot->setVisible(false);
    after(PREPARE_SECONDS, [] { SceneBase::prepareBackdrop(); });
}

void FriendsBtnLayer::showDot(bool lit) { _dot->setVisible(lit); }

// The page is recognised by its tag among the running scene's direct children; without a scene it
// counts as closed.
bool FriendsBtnLayer::friendsPageOpen() {
    const Node* scene = theDirector->runningScene();
    return scene && scene->childByTag(ContactLayer::TAG) != nullptr;
}

void FriendsBtnLayer::openFriends() {
    // The route may give no page, in which case nothing is added. The callback handed to the page
    // lets it light this button's dot again.
    if (Node* page = ROUTE_CONTACT.create({this, [this] { showDot(true); }}))
        theDirector->runningScene()->addChild(page);
}

ContactBtnLayer::ContactBtnLayer() : FriendsBtnLayer(BOTTOM_TIP, "plugin/qxPluginContact/res/contact_btn.png", true) {}

bool ContactBtnLayer::isShowBtn() { return !theQxAppHelper->isAppChannel(EXCLUDED_CHANNEL); }

void ContactBtnLayer::onEnter() {
    showDot(applicationsWait());
    // The two application events set the dot both ways, so it goes dark when the last application
    // is answered. Board news below can only light it.
    listen(EVENT_CONTACT_USER_VERIFY, [this] { showDot(applicationsWait()); });
    listen(EVENT_CONTACT_USER_VERIFY_RESULT, [this] { showDot(applicationsWait()); });
    listen(EVENT_MAIL_LIST_DETAIL, [this](bool, const MApiOutput& answer) {
        if (boardHasNews(answer) && !friendsPageOpen()) showDot(true);
    });
}

void ContactBtnLayer::onBtnClicked() {
    openFriends();
    announceClick();
}

NewContactBtnLayer::NewContactBtnLayer()
    : FriendsBtnLayer(BOTTOM_TIP, "plugin/qxPluginNewContact/res/btn_contact.png", false) {
    theMicroServiceApi->requestMailListDetail(MsgBoardLayer::MAIL_TYPE);
}

bool NewContactBtnLayer::questToClaim() {
    const auto quests = theMyself->GetQuests();
    for (const int id : theQxClientLogic->getContactQuestIds(theConfigMgr->getNewContactJson(), quests)) {
        // Relies on getContactQuestIds naming only quests from the map it was given, since at()
        // has no fallback for a missing id.
        const PlazaQuest* quest = quests.at(id);
        // A finished quest keeps its success status after the claim, so the reward flag is needed
        // to tell the two apart.
        if (quest->GetStatus() == QUEST_STATUS_SUCCESS && !quest->IsRewarded()) return true;
    }
    return false;
}

void NewContactBtnLayer::onEnter() {
    const int today = dayOfMonth(GameClientLibUtil::getServerTime());
    // With 14 stored and the server's day at 15 the dot is lit; a click stores 15, and entering
    // again that day no longer lights it for this reason.
    const bool firstToday = theUserDefault->get(LAST_CLICK_DAY_KEY).asInt() != today;
    showDot(firstToday || questToClaim() || applicationsWait());
    // Only lights the dot, never puts it out: that is left to a click and to the state worked out
    // on entering.
    const auto light = [this] {
        if (!friendsPageOpen()) showDot(true);
    };
    listen(EVENT_MAIL_LIST_DETAIL, [light](bool, const MApiOutput& answer) {
        WaitingLayer::show(false);
        if (boardHasNews(answer)) light();
    });
    listen(EVENT_CONTACT_USER_VERIFY, light);
    listen(EVENT_UNREAD_LETTER_COUNT, light);
    listen(EVENT_QUEST_UPDATE_PROGRESS, [light](PlazaQuest* quest) {
        // The event can come without a quest, so the pointer is tested first.
        if (quest && quest->GetStatus() == QUEST_STATUS_SUCCESS) light();
    });
}

void NewContactBtnLayer::onBtnClicked() {
    theUserDefault->set(LAST_CLICK_DAY_KEY, dayOfMonth(GameClientLibUtil::getServerTime()));
    // Put out before the page is made, because the page is given a callback that can light the dot
    // again.
    showDot(false);
    openFriends();
}

DailyShareBtnLayer::DailyShareBtnLayer()
    : ShortcutBtnLayer("plugin/ui/bottom_normal_ui.csb", "plugin/qxPluginShare/res/share_btn.png", false) {}

bool DailyShareBtnLayer::isShowBtn() {
    return std::ranges::any_of(SHARE_CHANNELS,
                               [](AppChannel channel) { return theQxAppHelper->isAppChannel(channel); });
}

void DailyShareBtnLayer::onBtnClicked() {
    ROUTE_DAILY_SHARE.open();
    announceClick();
}

RecommendBtnLayer::RecommendBtnLayer()
    : FriendsBtnLayer(BOTTOM_TIP, "plugin/qxPluginRecommend/res/recommend_btn.png", true) {}

bool RecommendBtnLayer::isShowBtn() { return !theConfigMgr->HasSwitchOption(SWITCH_OPT_RECOMMEND); }

void RecommendBtnLayer::onEnter() {
    auto& data = QxClientLogic::account();
    // The bound state has three values: yes, no and not known yet. The server is asked only when
    // nothing is known, and the answer is kept in the account data, so entering again needs no new
    // request.
    if (!data.inviteCodeInfo && !data.bindedInviteCode)
        theQxApiRequest->requestCheckBindInviteCode();
    else if (data.bindedInviteCode)
        showDot(!*data.bindedInviteCode);
    listen(EVENT_CHECK_BIND_INVITE_CODE, [this](bool, const QxApiResult& answer) {
        auto& data = QxClientLogic::account();
        if (answer.present()) data.inviteCodeInfo = InviteCodeInfo{answer.IsSuccess, answer.Message};
        // A successful check means that no code is bound yet; a failed one means there is one. No
        // answer at all counts as not bound, so the dot is lit.
        data.bindedInviteCode = answer.present() && !answer.IsSuccess;
        showDot(!*data.bindedInviteCode);
    });
}

void RecommendBtnLayer::onBtnClicked() {
    // A state not known yet counts as not bound and opens the page.
    if (QxClientLogic::account().bindedInviteCode.value_or(false))
        showToast(ClientString::STRING_BINDED_INVITE_CODE);
    else
        ROUTE_INVITE_CODE.open();
    announceClick();
}

}  // namespace qx
