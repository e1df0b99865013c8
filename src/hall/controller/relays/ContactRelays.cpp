// Friends: applications, removals, board messages and invitations into private rooms.
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/GameBoxGameList.h"
#include "hall/controller/relays/HostRelay.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/UserSearches.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/routes/NoticeRoutes.h"
#include "host/GameAppRuntime.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaSession.h"
#include "host/room/RoomSession.h"

namespace qx {

using namespace HallEventType;

namespace {

// An applicant's newest application takes the place of his earlier one.
void putFirst(std::vector<FriendApplication>& applications, const FriendApplication& newest) {
    std::erase_if(applications, [&](const FriendApplication& other) { return other.userId == newest.userId; });
    applications.insert(applications.begin(), newest);
}

void onContactUserVerify(const FriendApplication& application) {
    if (application.userId == 0) return;
    if (std::ssize(QxClientLogic::contacts().verifyContacts) >= theConfigMgr->_contactMaxApplyCount)
        return putFirst(QxClientLogic::contactsOfUser().expVerifyContacts, application);

    QxClientLogic::contactsOfUser().contactRepeatApply.push_back(application);
    putFirst(QxClientLogic::contacts().verifyContacts, application);
    theHallEventMgr->sendUiHandler(EVENT_CONTACT_USER_VERIFY, application.userId);
}

void onContactUserUpdate() {
    theHallEventMgr->sendUiHandler(EVENT_CONTACT_USER_UPDATE);
    std::erase_if(QxClientLogic::contacts().verifyContacts,
                  [](const FriendApplication& application) { return theMyself->FindContact(application.userId); });
    theHallEventMgr->sendUiHandler(EVENT_CONTACT_USER_VERIFY_RESULT);
    theHallEventMgr->sendUiHandler(EVENT_CONTACT_USER_VERIFY, std::nullopt);
}

void onContactUserRemove() {
    theHallEventMgr->sendUiHandler(EVENT_CONTACT_USER_REMOVE);
    showToast(ClientString::STRING_REMOVE_CONTACT_SCCUESS);
}

void createGameBoxInviteLayer(const ContactInvitation& invitation) {
    const RoomSession* session = theGameAppRuntime->GetRoomSession();
    if (session && session->GetGameRoom()) return;
    const Contact* inviter = theMyself->FindContact(invitation.contactId);
    if (!inviter || inviter->GetContactType() != USER_CONTACT_T_FRIEND) return;
    const RoomInfo* room = theObjectMgr->GetRoom(invitation.roomId);
    const GameInfo* game = room ? theObjectMgr->GetGame(room->GetGameId()) : nullptr;
    if (!game || std::ranges::count(GameBoxGameList::vaildGame, game->GetId()) == 0) return;

    const bool isNew = QxClientLogic::contacts().contactInviterList.emplace(invitation.contactId, invitation).second;
    if (isNew && !QxClientLogic::contacts().readingInvite)
        theQxClientLogic->showContactInviteLayer(*inviter, game->GetName(), invitation.boxId);
}

void onContactUserInvitePlay(UserId contactId, int roomId, int tableId, const std::string& password, int boxId) {
    const ContactInvitation invitation{contactId, roomId, tableId, password, boxId};
    theHallEventMgr->sendUiHandler(EVENT_CONTACT_USER_INVITE_PLAY, invitation);
    if (boxId != 0) createGameBoxInviteLayer(invitation);
}

}  // namespace

void registContactHandlers(const Owner* listener) {
    using Plaza = PlazaSession::EventType;
    const HostRelay plaza(*thePlazaSession, listener);
    plaza.on(Plaza::EVENT_CONTACT_USER_UPDATE, onContactUserUpdate);
    plaza.on(Plaza::EVENT_CONTACT_USER_VERIFY, onContactUserVerify);
    plaza.on(Plaza::EVENT_CONTACT_USER_REMOVE, onContactUserRemove);
    plaza.on(Plaza::EVENT_CONTACT_USER_INVITE_PLAY, onContactUserInvitePlay);
    plaza.on(Plaza::EVENT_USER_SEARCH_USER, [](const std::vector<UserSearchResult>& found) {
        UserSearches::beginAnswer();
        theHallEventMgr->sendUiHandler(EVENT_USER_SEARCH_USER, found);
        UserSearches::endAnswer();
    });
    plaza.relay(Plaza::EVENT_USER_CONTACT_MESSAGE, EVENT_USER_CONTACT_MESSAGE);
    // The card game hears the first of these, the friends screens the second.
    plaza.relay(Plaza::EVENT_CONTACT_USER_ADD_FRIEND, EVENT_CONTACT_USER_ADD_FRIEND);
    plaza.relay(Plaza::EVENT_CONTACT_USER_ADD_FRIEND, EVENT_ADD_FRIEND_RESULT);
}

}  // namespace qx
