/*
 * Fills two panels of the team invitations. The first lists the contacts who are online and in no
 * game, redraws itself when contacts change, and passes a pressed button on to the listeners its
 * owner has set. The second shows one received invitation at a time, taken from the queue in
 * PlazaTeamHelper, sends the answer through the session, and then moves to the next or closes.
 */
#include "hall/ui/team/HallFriendInviteLayer.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/AppShare.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/tools/PlazaTeamHelper.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace HallEventType;
namespace Team = PlazaTeamHelper;

HallFriendInviteLayer::HallFriendInviteLayer() : QxBaseLayer(HallUIDefine::Csb::HALL_FRIEND_INVITE_LAYER) {}

void HallFriendInviteLayer::onMemberAsigned() {
    _list = child<ListView>("listview");
    _listHeight = _list->contentSize().height;
    // Measured before the first fill, because fitRows changes the panel's height from then on.
    // With a panel of 600 and a list of 400, 200 stays around the list.
    _aroundList = child("img_bg")->contentSize().height - _listHeight;
    _cell = takeTemplate(child("panel_cell"));
    setShown("btn_invite_wechat", AppShare::hasAppShare() && theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_APP_SHARE));
    fillFriends();
}

void HallFriendInviteLayer::onLinkBtnCallBack() {
    onClick("pane_touch", [this] { removeFromParent(); });
    onClick("btn_invite_wechat", [this] { _onWechat(); });
}

void HallFriendInviteLayer::registEvent() {
    listen(EVENT_CONTACT_USER_UPDATE, [this] { fillFriends(); });
}

void HallFriendInviteLayer::fillFriends() {
    std::vector<const Contact*> free;
    for (const auto& [id, contact] : theMyself->GetContacts())
        if (contact.IsOnLine() && contact.GetGameLocationMap().empty()) free.push_back(&contact);
    _list->setVisible(!free.empty());
    setShown("noFriend", free.empty());
    fitRows(free.size());
    // The old rows stay in the hidden list until a fill that finds friends clears them.
    if (free.empty()) return;
    _list->removeAllItems();
    for (const Contact* contact : free) {
        Node* cell = _cell.make();
        seek<ImageView>(cell, "face_img")
            ->setPicture(theAppDelegateBase->loadFace(contact->GetCustomFace(), contact->GetFaceId()));
        seek<Text>(cell, "text_name")->setText(contact->GetNickname());
        auto* invite = seek<Button>(cell, "btn_invite");
        invite->setEnabled(true);
        seek(invite, "text_time")->setVisible(false);
        // The id is copied into the handler, so a later press does not depend on the contact
        // pointer, which served only this fill.
        onClick(invite, [this, invite, id = contact->GetId()] {
            _onFriend(id);
            startClock(invite);
        });
        _list->insertItem(cell, _list->itemCount());
    }
}

// A few friends make a shorter panel, not a tall one with empty paper under them; none leave room for the note.
void HallFriendInviteLayer::fitRows(std::size_t rows) {
    constexpr std::size_t NOTE_ROWS = 2;
    const auto shown = static_cast<float>(rows == 0 ? NOTE_ROWS : rows);
    // Three rows of 80 with a gap of 10 need 3 * 80 + 2 * 10 = 260. Beyond the layout's own list
    // height the panel stops growing and the list scrolls.
    const float needed = shown * _cell.size().height + (shown - 1) * _list->gap();
    Node* panel = child("img_bg");
    panel->setContentSize({panel->contentSize().width, _aroundList + std::min(needed, _listHeight)});
}

// Each button rests on its own, showing the seconds left in place of its word; a refill of the list makes new ones.
void HallFriendInviteLayer::startClock(Button* invite) {
    invite->setEnabled(false);
    invite->stopAllActions();
    auto* count = seek<Text>(invite, "text_time");
    count->setVisible(true);
    // The word is read before the title is blanked, as the timer has to put it back at the end.
    const std::string word = invite->title();
    invite->setTitle("");
    auto left = std::make_shared<int>(REST_SECONDS);
    count->setText(std::to_string(*left));
    // The timer's id is known only after every() returns, yet the callback needs it to cancel
    // itself, so both share it through a pointer.
    auto timer = std::make_shared<TimerId>();
    *timer = invite->every(1, [invite, count, left, timer, word] {
        // The count starts at 60 and the first tick shows 59; the sixtieth reaches zero, stops the
        // timer and gives the button back.
        count->setText(std::to_string(--*left));
        if (*left > 0) return;
        invite->cancel(*timer);
        invite->setEnabled(true);
        invite->setTitle(word);
        count->setVisible(false);
    });
}

PlazaTeamInvitaionLayer::PlazaTeamInvitaionLayer() : DialogBase(HallUIDefine::Csb::HALL_PLAZA_TEAM_INVITATION) {}

// The invitation leaves the queue as it is taken, so it is not offered twice. With an empty queue
// the one on show stays unchanged.
bool PlazaTeamInvitaionLayer::showInvitation() {
    const auto next = Team::popInvitation();
    if (!next) return false;
    _invitation = *next;
    updateInvitation();
    return true;
}

void PlazaTeamInvitaionLayer::onLinkBtnCallBack() {
    onClick("ignore_btn", [this] {
        thePlazaSession->SendUserPlazaTeamInviteAnswer(_invitation.teamId, false);
        nextInvitation();
    });
    onClick("goto_btn", [this] {
        // Too little currency sends no answer, so the invitation stays on show and can still be
        // accepted after a recharge.
        if (GameClientLibUtil::getGameCurrency() < Team::getLimitGameCurrency()) {
            MessageBoxLayer::show(std::string(ClientString::STRING_PLAZA_TEAM_CURRENCY_LOW), MSGBOX_TYPE_OK,
                                  {this, [](MessageBoxResult) { GameClientLibUtil::showPreRechargeLayer(); }});
            return;
        }
        // Noted before the answer is sent, so the team id is already in place when the reply
        // comes. The panel stays open meanwhile: an error leads to the next invitation, and team
        // info closes it.
        Team::lasting().plazaTeamInviteAnswerTeamId = _invitation.teamId;
        thePlazaSession->SendUserPlazaTeamInviteAnswer(_invitation.teamId, true);
    });
}

void PlazaTeamInvitaionLayer::onEnter() {
    Team::team().isInPlazaTeamInvitaionLayer = true;
    listen(EVENT_USER_PLAZA_TEAM_INVITE_ANSWER, [this](PlazaTeamErrorCode result) {
        if (result == PLAZA_TEAM_OPE_RES_SUCCESS) return;
        showToast(Team::getPlazaTeamError(result));
        nextInvitation();
    });
    listen(EVENT_USER_PLAZA_TEAM_INFO, [this] { removeFromParent(); });
    showEnterAnimation(_rootNode);
}

void PlazaTeamInvitaionLayer::onExit() {
    Team::team().isInPlazaTeamInvitaionLayer = false;
    hallEventBus().off(this);
}

// The sentence goes on after the app's name.
void PlazaTeamInvitaionLayer::updateInvitation() {
    auto* name = child<Text>("room_name_text");
    name->setText(theConfigMgr->getHallCfg().AppDisplayName);
    auto* rest = child<Text>("text_2");
    rest->setAnchorPoint({0, 0.5});
    // The name's right edge depends on its anchor: at x 100, 80 wide and anchored at 0.5, it ends
    // at 100 + 80 * 0.5 = 140, and the rest starts at 145.
    rest->setPosition(name->position().x + name->contentSize().width * (1 - name->anchorPoint().x) + 5,
                      name->position().y);
    const bool known = _invitation.inviterId > 0;
    setShown("nickname_text", known);
    setShown("face_img", known);
    if (!known) return;
    setText("nickname_text", _invitation.inviterNickname);
    child<ImageView>("face_img/face_pic")
        ->setPicture(theAppDelegateBase->loadFace(_invitation.inviterCustomFace, _invitation.inviterFaceId));
}

void PlazaTeamInvitaionLayer::nextInvitation() {
    if (Team::hasInvitaion() && showInvitation()) return showToast(ClientString::STRING_PLAZA_TEAM_NEXT_INVITATION);
    removeFromParent();
}

}  // namespace qx
