/*
 * Holds the dialogs for a team's rules, for leaving it and for inviting people, and the banner
 * that shows an invitation received. The invite dialog first lists the friends online; their
 * number decides how many recommendations are requested and how much room these get. The
 * recommendations arrive later by event and are read from the shared contacts. Answers,
 * invitations and departures go out through the session, and the wish to match again reaches the
 * team panel as a hall event.
 */
#include "hall/ui/team/ContactTeamLayers.h"

#include "apisdk/MApiOutput.h"
#include "engine/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/tools/PlazaTeamHelper.h"
#include "hall/ui/contact/ContactRules.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr Color AWAY_COLOR{142, 144, 141};
constexpr Color ONLINE_COLOR{63, 208, 12};
constexpr const char* TIP_LAYOUT = "ui/ui_3/ContactTeam/invite_tip_layer.csb";
constexpr Vec2 TIP_HIDDEN{172, 768};
constexpr Vec2 TIP_SHOWN{172, 658};
constexpr double TIP_SLIDE_SECONDS = 1;
constexpr int PER_ROW = 2;
constexpr float GAP = 10;

// Looks in the present team's member list; the invite button of a friend found there is disabled.
bool inTeam(UserId userId) {
    const auto& members = PlazaTeamHelper::contactTeam().contactTeam.memberInfo;
    return std::ranges::find(members, userId, &ContactTeamMember::memberId) != members.end();
}

// The game whose room the friend was last seen in; empty outside a game.
std::string currentGame(const Contact& contact) {
    std::string name;
    // A location whose room or game is unknown is passed over. Where several are known, the last
    // in the map's order gives the name.
    for (const auto& [roomId, location] : contact.GetGameLocationMap())
        if (const RoomInfo* room = theObjectMgr->GetRoom(location.roomId))
            if (const GameInfo* game = theObjectMgr->GetGame(room->GetGameId())) name = game->GetName();
    return name;
}

}  // namespace

void ContactTeamRuleLayer::onLinkBtnCallBack() {
    closeOnTapOutside("panel_main");
    onClick("btn_close", [this] { onClose(); });
}

void ContactTeamExitTipLayer::onLinkBtnCallBack() {
    closeOnTapOutside("panel_main");
    onClick("btn_close", [this] { onClose(); });
    onClick("btn_exitAndAdd", [this] {
        // The members are read before the departure is sent, while the team record still lists
        // them.
        for (const ContactTeamMember& member : PlazaTeamHelper::contactTeam().contactTeam.memberInfo)
            thePlazaSession->SendAddFriend(member.memberId, theMyself->GetSignature());
        thePlazaSession->SendExitCurContactTeam();
        onClose();
    });
    onClick("btn_reMatchTeam", [this] {
        thePlazaSession->SendExitCurContactTeam();
        // TeamSeatsPanel keeps this as a flag and starts matching when it hears that the team has
        // been left.
        theHallEventMgr->sendUiHandler(EVENT_CONTACT_TEAM_RE_MATCH);
        onClose();
    });
}

int ContactTeamInviteLayer::recommendCount(int online) {
    // None online asks for 8 recommendations, one or two for 6, three or more for 4.
    // giveRecommendationsRoom uses the same limits for the space, so the two must change together.
    if (online == 0) return 8;
    return online <= 2 ? 6 : 4;
}

// A login later than the last logout means the player is here now.
std::pair<std::string, bool> ContactTeamInviteLayer::recommendedStatus(UnixTime login, std::optional<UnixTime> logout,
                                                                       UnixTime now) {
    // With neither time known there is nothing to count from, so the text is plain offline.
    if (logout.value_or(0) == 0 && login == 0) return {"离线状态", false};
    // A login at 100 and a logout at 200 give the time since 200; equal times count as away too. A
    // login without a logout falls through to online.
    if (logout && login <= *logout) return {contact::getLeaveTime(*logout, now), false};
    return {"在线", true};
}

void ContactTeamInviteLayer::onMemberAsigned() {
    _online = child<ScrollView>("scrollView_onLineFriend");
    _recommended = child<ScrollView>("scrollView_recommend");
    // The sample entries leave both lists here, so these start empty and are filled with copies.
    _onlineModel = takeTemplate(child("scrollView_onLineFriend/img_exampleBg"));
    _recommendModel = takeTemplate(child("scrollView_recommend/img_exampleBg"));
}

void ContactTeamInviteLayer::onLinkBtnCallBack() {
    closeOnTapOutside("panel_main");
    onClick("btn_close", [this] { onClose(); });
    onClick("btn_refrash", [this] { askRecommendations(); });
}

void ContactTeamInviteLayer::onEnter() {
    showEnterAnimation(_rootNode);
    // The listener is in place before the request goes out, so that its answer is not missed.
    listen(EVENT_GET_SYS_RECOMMEND_LIST, [this](bool ok, const MApiOutput& answer) {
        onRecommendations(ok && answer.success && !answer.data.isNull());
    });
    // Must come before the request, because it sets the number of recommendations to ask for.
    fillOnline();
    askRecommendations();
}

void ContactTeamInviteLayer::fillOnline() {
    _online->removeAllItems();
    int online = 0;
    for (const auto& [id, contact] : theMyself->GetContacts()) {
        if (!contact.IsOnLine()) continue;
        ++online;
        Node* entry = _onlineModel.make();
        seek<ImageView>(entry, "face_img")
            ->setPicture(theAppDelegateBase->loadFace(contact.GetCustomFace(), contact.GetFaceId()));
        seek<Text>(entry, "text_name")->setText(contact::shortName(contact.GetNickname()));
        const std::string game = currentGame(contact);
        seek<Text>(entry, "text_status")->setText(game.empty() ? "在线" : game + "游戏中");
        auto* invite = seek<Button>(entry, "btn_invite");
        invite->setEnabled(!inTeam(id));
        onClick(invite, [invite, friendId = id] {
            // Disabled at the first tap, so that one entry sends one invitation.
            invite->setEnabled(false);
            thePlazaSession->SendContactTeamInvite(friendId);
        });
        _online->addItem(entry);
    }
    // The first entry serves as the measure for the rows of two, so an empty list has to skip the
    // alignment.
    if (!_online->items().empty())
        GameClientLibUtil::alignItemsWithAverage(_online, _online->items().front(),
                                                 GameClientLibUtil::Direction::Horizontally, PER_ROW, GAP);
    _count = recommendCount(online);
    const bool none = online == 0;
    setShown("text_makeTeamTip", !none);
    _online->setVisible(!none);
    setShown("text_noMoreOnlineTip", none);
    giveRecommendationsRoom(online);
}

// Fewer online friends leave the recommendations more room: all of the online area with none, half of it with one
// or two. The online area keeps its top edge and the recommendations their bottom one.
void ContactTeamInviteLayer::giveRecommendationsRoom(int online) {
    const float height = _online->contentSize().height;
    // With a height of 300 and two friends online the shift is 150: the online area shrinks to 150
    // and its position rises by 75, the title and the refresh button rise by 150, and the
    // recommendations grow by 150 and rise by 75. The sizes are changed from their present values,
    // so a second call would shift everything again.
    const float shift = online == 0 ? height : online <= 2 ? height / 2 : 0;
    if (shift == 0) return;
    _online->setContentSize({_online->contentSize().width, height - shift});
    _online->setPositionY(_online->position().y + shift / 2);
    for (const char* name : {"text_recommendTitle", "btn_refrash"}) {
        Node* node = child(name);
        node->setPositionY(node->position().y + shift);
    }
    Node* area = _recommended->parent();
    area->setContentSize({area->contentSize().width, area->contentSize().height + shift});
    area->setPositionY(area->position().y + shift / 2);
}

void ContactTeamInviteLayer::askRecommendations() {
    // The old entries go at once, so a refresh that fails leaves the list empty.
    _recommended->removeAllItems();
    // Raised and lowered with the same _busy and the same parent, so onRecommendations ends just
    // what was begun here.
    WaitingLayer::embedWhile(true, _busy, _recommended->parent(), 10);
    theMicroServiceApi->requestGetSysRecommendList(_count);
}

// A failed request lowers the busy overlay too, and Refresh asks again.
void ContactTeamInviteLayer::onRecommendations(bool ok) {
    WaitingLayer::embedWhile(false, _busy, _recommended->parent(), 10);
    if (!ok) return;
    // Read once, so that the whole list is measured against the same moment.
    const UnixTime now = GameClientLibUtil::getServerTime();
    // The event tells just whether the request succeeded; the people come from the shared
    // contacts.
    for (const RecommendedUser& user : QxClientLogic::contacts().recommendUsers) {
        Node* entry = _recommendModel.make();
        seek<ImageView>(entry, "face_img")->setPicture(theAppDelegateBase->loadFace(user.custom_face_id, user.face_id));
        seek<Text>(entry, "text_name")->setText(contact::shortName(user.nick_name));
        const auto [status, online] = recommendedStatus(user.login_date, user.logout_date, now);
        auto* text = seek<Text>(entry, "text_status");
        text->setText(status);
        text->setTextColor(online ? ONLINE_COLOR : AWAY_COLOR);
        auto* add = seek<Button>(entry, "btn_add");
        onClick(add, [add, id = user.user_id] {
            showToast(ClientString::STRING_CONTACT_ADD_FRIEND);
            thePlazaSession->SendAddFriend(id, theMyself->GetSignature());
            // One request for each entry: the button stays disabled until a refresh makes new
            // entries.
            add->setEnabled(false);
        });
        _recommended->addItem(entry);
    }
    if (!_recommended->items().empty())
        GameClientLibUtil::alignItemsWithAverage(_recommended, _recommended->items().front(),
                                                 GameClientLibUtil::Direction::Horizontally, PER_ROW, GAP);
}

TeamInviteTipLayer::TeamInviteTipLayer(ContactTeamInvitation invitation)
    : QxBaseNode(TIP_LAYOUT), _invitation(std::move(invitation)) {
    setName(NAME);
}

void TeamInviteTipLayer::onLinkBtnCallBack() {
    onClick("btn_yes", [this] {
        removeFromParent();
        // A nonzero teamId means the user has a team already: a toast says so and no response goes
        // to the sender.
        if (PlazaTeamHelper::contactTeam().contactTeam.teamId != 0)
            return showToast(ClientString::STRING_CONTACT_TEAM_HAD_TEAM);
        thePlazaSession->SendRespondContactTeamInvite(_invitation.senderId, true);
    });
    onClick("btn_no", [this] {
        thePlazaSession->SendRespondContactTeamInvite(_invitation.senderId, false);
        removeFromParent();
    });
}

// Each invitation has a banner of its own, over those still shown at the same place.
Node* TeamInviteTipLayer::showInvite(UserId senderId, const std::string& name, const std::string& customFaceId,
                                     int faceId, double seconds) {
    Node* banner = create<TeamInviteTipLayer>(ContactTeamInvitation{senderId, name, customFaceId, faceId, seconds});
    // Hung on the running scene, so the banner does not depend on which dialog is open.
    theDirector->runningScene()->addChild(banner);
    return banner;
}

void TeamInviteTipLayer::onEnter() {
    child<ImageView>("img_masterHead/face_img")
        ->setPicture(theAppDelegateBase->loadFace(_invitation.customFaceId, _invitation.faceId));
    setText("text_name", contact::shortName(_invitation.name));
    // Placed at the hidden position first, as the slide starts from wherever the banner stands.
    setPosition(TIP_HIDDEN);
    // Slides 110 units in a second, waits for the invitation's time, slides back and removes
    // itself: an invitation of 10 seconds takes 12 in all. If it runs out unanswered, no response
    // is sent.
    runAction(act::sequence({act::moveTo(TIP_SLIDE_SECONDS, TIP_SHOWN), act::delay(_invitation.seconds),
                             act::moveTo(TIP_SLIDE_SECONDS, TIP_HIDDEN), act::removeSelf()}));
}

}  // namespace qx
