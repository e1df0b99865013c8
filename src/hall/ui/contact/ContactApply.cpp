// The applications tab of the friends page: the applications the user has not answered, each agreed or refused, or
// all at once.
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/contact/ContactCards.h"
#include "hall/ui/contact/ContactLayer.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* APPLY_TITLE = "images/newContact/apply/titleDetail.png";
constexpr const char* NO_APPLICATIONS = "images/newContact/apply/img_noApplyDetail.png";

// Gives the shared list itself, not a copy: what is erased or inserted through it changes what the
// friends buttons see too.
std::vector<FriendApplication>& pending() { return QxClientLogic::contacts().verifyContacts; }

// True once the limit is reached, not only when it is passed: with a limit of 200, 199 friends
// leave room for one more and 200 leave none.
bool checkMaxContactCnt(int count) { return count >= theConfigMgr->_contactMaxCount; }

// Agreeing takes two messages: the answer to the applicant, and the user's own application back to
// them, with an empty text.
void agree(UserId applicant) {
    thePlazaSession->SendAddFriendAnswer(applicant, CONTACT_VERIFY_R_AGREED);
    thePlazaSession->SendAddFriend(applicant, "");
}

}  // namespace

void ContactLayer::onClickApplyFriends() {
    switchTab(Tab::Applications);
    setShown("img_newApplyTip", false);
    child<ImageView>("img_viewTitle")->setPicture(APPLY_TITLE);
    // Set before the list is built, because initApplyFriends reads it to choose the order of the
    // rows.
    _indexSelectWay = contact::Order::OnlineFirst;
    initApplyFriends();
    bindActions({this, [this] { onClickAllAgree(); }}, {this, [this] { onClickAllDelete(); }});
}

// With nobody asking, there is nothing to agree to or refuse.
void ContactLayer::showNoApplications() {
    child<Button>("btn_1")->setEnabled(false);
    child<Button>("btn_2")->setEnabled(false);
    setShown("img_noApplyTipBg", true);
    child<ImageView>("img_noApplyTipBg/img_detail")->setPicture(NO_APPLICATIONS);
}

// Rebuilds the whole list from pending(), so it can be called after any change to the
// applications. The buttons are enabled again here because showNoApplications may have disabled
// them.
void ContactLayer::initApplyFriends() {
    _applyList->removeAllItems();
    if (pending().empty()) return showNoApplications();
    child<Button>("btn_1")->setEnabled(true);
    child<Button>("btn_2")->setEnabled(true);
    setShown("img_noApplyTipBg", false);
    // A copy, so that reversing the rows leaves the stored order alone.
    std::vector<FriendApplication> shown = pending();
    if (_indexSelectWay == contact::Order::OfflineFirst) std::ranges::reverse(shown);
    _curApplyCount = 0;
    for (const FriendApplication& application : shown) {
        // The check itself counts the row, which is why the counter is reset before the loop: with
        // a limit of 50 the 50th application passes and the 51st ends the loop.
        if (!checkMaxApplyCount()) break;
        Node* row = makeRow(_egApply, _applyList);
        row->setTag(application.userId);
        setApplyItem(row, application);
        _applyList->insertItem(row, _applyList->itemCount());
    }
}

// At most the application limit of rows show.
bool ContactLayer::checkMaxApplyCount() { return ++_curApplyCount <= theConfigMgr->_contactMaxApplyCount; }

void ContactLayer::setApplyItem(Node* row, const FriendApplication& application) {
    seek<Text>(row, "text_name")->setText(contact::shortName(application.name));
    seek<ImageView>(row, "face_img")
        ->setPicture(theAppDelegateBase->loadFace(application.customFaceId, application.faceId));
    seek<Text>(row, "text_motto")->setText(contact::rowMotto(application.verifyText));
    seek<Text>(row, "text_nobleTip")->setText(std::to_string(application.aristocratLevel));
    seek(row, "text_online")->setVisible(application.isOnline);
    auto* away = seek<Text>(row, "text_outline");
    away->setVisible(!application.isOnline);
    away->setText("离线");
    // The handlers hold copies of the application or its id, since the list's own record may be
    // erased while the row still exists.
    onClick(seek<Widget>(row, "img_head"), [this, application] { onOpenUserInfo(contact::cardOf(application)); });
    onClick(seek<Widget>(row, "btn_yes"),
            [this, id = application.userId] { onBtnYesOrNoClicked(id, CONTACT_VERIFY_R_AGREED); });
    onClick(seek<Widget>(row, "btn_no"),
            [this, id = application.userId] { onBtnYesOrNoClicked(id, CONTACT_VERIFY_R_REFUSED); });
}

void ContactLayer::onBtnYesOrNoClicked(UserId applicant, ContactVerifyAnswer answer) {
    const bool agreed = answer == CONTACT_VERIFY_R_AGREED;
    // Tested before anything is removed, so with a full friend list the application stays and can
    // be answered later. A refusal needs no room and skips the test.
    if (agreed && checkMaxContactCnt(getMyFriendNum()))
        return showToast(ClientString::STRING_CONTACT_HAVE_MAX_FRIENDS_NUM);
    deleteApplyById(applicant, agreed);
    if (agreed)
        agree(applicant);
    else
        thePlazaSession->SendAddFriendAnswer(applicant, CONTACT_VERIFY_R_REFUSED);
    if (pending().empty()) {
        setShown("img_newApplyTip", false);
        _applyList->removeAllItems();
        return showNoApplications();
    }
    initApplyFriends();
    checkCanInsertExpApply();
}

// Oldest first as the list is shown, until the friend list is full.
void ContactLayer::onClickAllAgree() {
    // The loop runs over a copy because deleteApplyById erases from pending() on the way.
    std::vector<FriendApplication> waiting = pending();
    // Either order is worked from the bottom row up. OnlineFirst shows the stored order, so the
    // copy is reversed; OfflineFirst already shows it reversed, so the stored order fits.
    if (_indexSelectWay == contact::Order::OnlineFirst) std::ranges::reverse(waiting);
    // Counted here from one reading, so the limit holds without waiting for the contact list to
    // change. With a limit of 200, 198 friends and three applications, two are agreed and the
    // third stays.
    int count = getMyFriendNum();
    for (const FriendApplication& application : waiting) {
        if (checkMaxContactCnt(count)) {
            showToast(ClientString::STRING_CONTACT_HAVE_MAX_FRIENDS_NUM);
            // The queue moves up before the list is rebuilt, so the applications it brings in get
            // rows at once.
            checkCanInsertExpApply();
            return initApplyFriends();
        }
        agree(application.userId);
        deleteApplyById(application.userId, true);
        theHallEventMgr->sendUiHandler(EVENT_CONTACT_USER_VERIFY_RESULT);
        ++count;
    }
    checkCanInsertExpApply();
    initApplyFriends();
    setShown("img_newApplyTip", false);
    setHaveNum(count);
}

// Each applicant still waiting gets one refusal, those moved in from the queue included; those already answered
// get none.
// Each application still waiting is refused, one answer for each time its applicant applied; those already answered
// one by one keep the answer the player gave them.
void ContactLayer::onClickAllDelete() {
    _applyList->removeAllItems();
    // Looks the applicant up in pending() as it is at that moment, so pending() may be cleared
    // only after both loops.
    const auto waiting = [this](UserId id) {
        return std::ranges::find(pending(), id, &FriendApplication::userId) != pending().end();
    };
    const auto refuse = [](UserId id) {
        thePlazaSession->SendAddFriendAnswer(id, CONTACT_VERIFY_R_REFUSED);
        theHallEventMgr->sendUiHandler(EVENT_CONTACT_USER_VERIFY_RESULT);
    };
    // Remembers who was answered in the first loop, so that the second does not answer them again.
    // With A and B pending and A, A, C in the repeat list, A is refused twice, C is skipped and B
    // is refused once.
    std::vector<UserId> refused;
    for (const FriendApplication& application : QxClientLogic::contactsOfUser().contactRepeatApply) {
        if (!waiting(application.userId)) continue;
        refuse(application.userId);
        refused.push_back(application.userId);
    }
    for (const FriendApplication& application : pending())
        if (std::ranges::find(refused, application.userId) == refused.end()) refuse(application.userId);
    QxClientLogic::contactsOfUser().contactRepeatApply.clear();
    pending().clear();
    setShown("img_newApplyTip", false);
    showNoApplications();
}

// The same event comes without an application when the contact list changes, so that the views refresh: away from
// the applications the mark tells only of applications that wait.
void ContactLayer::onContactReceiveApply() {
    if (_tab != Tab::Applications) return initNewTipImg();
    setShown("img_newApplyTip", false);
    initApplyFriends();
}

// Erases every application of this player, not just the first. Agreeing also clears the player's
// queued applications, which would otherwise ask again for someone already accepted; a refusal
// leaves the queue alone.
void ContactLayer::deleteApplyById(UserId applicant, bool agreed) {
    const auto of = [applicant](const FriendApplication& application) { return application.userId == applicant; };
    std::erase_if(pending(), of);
    if (agreed) std::erase_if(QxClientLogic::contactsOfUser().expVerifyContacts, of);
}

// Moves applications from the queue's front to the front of pending() until the limit is reached.
// With a limit of 50, 48 pending and X, Y, Z queued, X goes in first and Y before it, while Z
// keeps waiting.
void ContactLayer::checkCanInsertExpApply() {
    auto& queue = QxClientLogic::contactsOfUser().expVerifyContacts;
    // A signed difference: when more are pending than the limit allows, it is negative and nothing
    // moves.
    std::ptrdiff_t room = theConfigMgr->_contactMaxApplyCount - std::ssize(pending());
    while (room-- > 0 && !queue.empty()) {
        pending().insert(pending().begin(), queue.front());
        queue.erase(queue.begin());
    }
}

}  // namespace qx
