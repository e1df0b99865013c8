/*
 * Fills a player card and lets it act on one player, with isOwn() deciding throughout which half
 * of it applies. The card data is fixed at construction, the handlers are bound in
 * onLinkBtnCallBack, and onEnter fills the texts and subscribes to updates. Requests go out
 * through the session without waiting for an answer; the profile and contact events later refresh
 * the name and the buttons. The motto box must be bound before onEnter, which writes into it.
 */
#include "hall/ui/contact/UserCardLayer.h"

#include "base/Text.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/contact/ContactRules.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr float BUTTON_ROOM = 100;  // the row of the add or remove button under the motto
constexpr const char* ABOVE_BUTTONS[] = {"img_playerHead", "text_playerName", "btn_changeName", "text_playerId",
                                         "btn_copyId",     "text_mottoLabel", "img_mottoBg"};

// Replaces just the exact marker text. An empty motto passes through unchanged and is turned into
// the greeting by onEnter.
std::string greetingFor(std::string motto) {
    return motto == contact::UNWRITTEN_SIGNATURE ? std::string(UserCardLayer::GREETING) : motto;
}

}  // namespace

UserCardLayer::UserCardLayer(PlayerCard card, Callback<> onApply)
    : DialogBase(RESOURCE_FILENAME), _card(std::move(card)), _onApply(std::move(onApply)) {
    _card.motto = greetingFor(std::move(_card.motto));
}

void UserCardLayer::onInit() { setName(NAME); }

bool UserCardLayer::isOwn() const { return _card.userId == theMyself->GetId(); }

void UserCardLayer::onLinkBtnCallBack() {
    closeOnTapOutside("panel_main");
    onClick("btn_close", [this] { onClose(); });
    onClick("btn_copyId", [this] {
        theAppDelegateBase->copyToClipboard(std::to_string(_card.userId));
        showToast(ClientString::STRING_COPY_RIGHT);
    });
    onClick("btn_changeName", [] { ROUTE_RENAME.open(); });
    onClick("btn_add", [this] {
        // The caller's callback runs before the request is sent, and closing comes last because
        // the request still reads the card.
        _onApply();
        thePlazaSession->SendAddFriend(_card.userId, _card.motto);
        onClose();
    });
    onClick("btn_delete", [this] { askToRemove(); });
    _motto = child<EditBox>("textField_motto");
    _motto->setMaxLength(contact::MAX_INPUT_CHARACTERS);
    _motto->setCapitalizeWords(true);
    // The box edits the whole motto, though it shows a shortened one while it rests.
    _motto->onEdit({this, [this](EditBox::EditEvent event) {
                        // Loading the full signature matters for submitMotto too: it compares the
                        // box with the signature, and a shortened text would count as a change and
                        // overwrite the full one.
                        if (event == EditBox::EditEvent::Began) _motto->setText(theMyself->GetSignature());
                        if (event == EditBox::EditEvent::Return) submitMotto();
                    }});
    fitOwnCard();
}

// The player's own card offers no button: it ends under the motto instead of keeping the button's empty row.
void UserCardLayer::fitOwnCard() {
    if (!isOwn()) return;
    // Positions count from the panel's bottom, so a lower panel needs its children moved down
    // equally to keep their distance from the top. A node at 300 in a panel of 400 goes to 200 in
    // one of 300, still 100 below the top edge.
    Node* panel = child("panel_main");
    panel->setContentSize({panel->contentSize().width, panel->contentSize().height - BUTTON_ROOM});
    for (const char* name : ABOVE_BUTTONS) {
        Node* node = child(name);
        node->setPositionY(node->position().y - BUTTON_ROOM);
    }
}

void UserCardLayer::onEnter() {
    showEnterAnimation(_rootNode);
    listen(EVENT_USER_UPDATE, [this] { onUserUpdate(); });
    listen(EVENT_CONTACT_USER_UPDATE, [this] { showFriendship(); });
    // Carriage returns go first, so that the shortening works on the text that is shown.
    setText("text_playerName", contact::shortName(text::replaceAll(_card.nickname, "\r", "")));
    setText("text_playerId", "ID：" + std::to_string(_card.userId));
    child<ImageView>("img_playerHead/face_img")
        ->setPicture(theAppDelegateBase->loadFace(_card.customFaceId, _card.faceId));
    _motto->setText(_card.motto.empty() ? std::string(GREETING) : GameClientLibUtil::getShortName(_card.motto, 32, 30));
    const bool own = isOwn();
    setShown("img_editMotto", own);
    setShown("btn_changeName", own);
    _motto->setEnabled(own);
    showFriendship();
}

// Looks the player up in the contacts afresh at each call, so a contact event swaps the add and
// remove buttons while the card stays open. The user's own card shows neither.
void UserCardLayer::showFriendship() {
    _isFriend = theMyself->FindContact(_card.userId) != nullptr;
    setShown("btn_add", !isOwn() && !_isFriend);
    setShown("btn_delete", !isOwn() && _isFriend);
}

// Only a changed motto goes to the server.
void UserCardLayer::submitMotto() {
    if (!isOwn()) return;
    const std::string typed(_motto->text());
    if (typed == theMyself->GetSignature()) return;
    PropertyData properties;
    properties.SetPropertyString(USER_ATTR_SIGNATURE, typed);
    thePlazaSession->SendModifyProfile(std::move(properties));
}

void UserCardLayer::onUserUpdate() {
    // The event reports the user's own profile. Without this check, another player's card would
    // take over the user's nickname and motto.
    if (!isOwn()) return;
    if (theMyself->IsFieldUpdate(USER_FIELD_SIGNATURE)) showToast(ClientString::STRING_RANK_PROCLAIM_EDIT_SUCCESS);
    setText("text_playerName", theMyself->GetNickname());
    _card.motto = greetingFor(theMyself->GetSignature());
}

// Nothing changes until the user confirms. Then the messages kept for this contact are dropped
// locally, the removal is requested and the card closes.
void UserCardLayer::askToRemove() {
    const std::string question =
        text::replaceAll(ClientString::STRING_CONFIRM_DEL_CONTACT, "$UserName$", _card.nickname);
    MessageBoxLayer::confirm(question, {this, [this] {
                                            QxClientLogic::contactsOfUser().contactMsgForOther.erase(_card.userId);
                                            thePlazaSession->SendAddRemoveContactUser(_card.userId);
                                            onClose();
                                        }});
}

}  // namespace qx
