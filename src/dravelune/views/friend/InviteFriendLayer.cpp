/*
 * Fills the invitation list from the game data's contacts and sends an invitation when a row's
 * button is clicked. The opening binds the named widgets, keeps the row template, then draws the
 * list once; after that each friend update event rebuilds it through the same method. Every row's
 * button carries its own contact's id, and a sent invitation puts only that button into its
 * countdown. Sharing is a separate path that builds a link from the box id and the app's channel.
 */
#include "dravelune/views/friend/InviteFriendLayer.h"

#include "base/Text.h"
#include "dravelune/models/core/GameClient.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/friend/FriendReadyLayer.h"
#include "engine/Action.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/config/HallCfg.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/AppShare.h"
#include "host/AppDelegateBase.h"
#include "host/ConfigStore.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"
#include "host/Social.h"
#include "host/room/RoomSession.h"

namespace qx::game {

namespace {

// Marks the countdown among a button's actions, so that startClock can stop an earlier run without
// touching other actions.
constexpr int COOL_DOWN_TAG = 3301;

}  // namespace

std::vector<InviteFriendLayer::Binding> InviteFriendLayer::RESOURCE_BINDING() {
    return {{"listview", "listview"},
            {"imageNoFriend", "image_nofriend"},
            {"btnWechatInvite", "btn_wechatInvite", &InviteFriendLayer::onBtnWechatInvite}};
}

void InviteFriendLayer::Events() {
    addEvent(GameEvents::EVENT_FRIEND_UPDATA, this, [this] { updateFriendList(); });
}

void InviteFriendLayer::init() {
    setName("InviteFriendLayer");
    if (auto* around = seek<Widget>(csLayer, "pane_touch")) around->onClick({this, [this] { onClickClose(); }});
    if (auto* list = dynamic_cast<ListView*>(field("listview"))) {
        // The template is sought inside the list, so it must be taken before removeAllItems
        // empties the list. If the list widget is missing, _cell stays unset and updateFriendList
        // returns at once.
        _cell = LayoutTemplate(seek(list, "panel_cell"));
        _fit = RowsFit(csNode, list);
        list->removeAllItems();
        list->setScrollBarEnabled(true);
    }
    if (Widget* share = field("btnWechatInvite"))
        share->setVisible(theConfigStore->GetBoolConfig(CONFIG_BOOL_SHOW_APP_SHARE));
    updateFriendList();
}

int InviteFriendLayer::rowCount() const {
    // Counts the items held, not the friends on show: after an empty update the hidden list still
    // reports its earlier rows.
    const auto* list = dynamic_cast<ListView*>(field("listview"));
    return list ? list->itemCount() : 0;
}

// An empty result leaves the earlier rows in the hidden list; the panel then keeps the room of its notice, and no
// more.
void InviteFriendLayer::updateFriendList() {
    constexpr float NOTICE_ROOM = 220;
    auto* list = dynamic_cast<ListView*>(field("listview"));
    // Without the game data nothing is touched, neither the rows nor the notice.
    if (!list || !_cell || !theGameData) return;
    const std::vector<const Contact*> contacts = theGameData->getInviteList();
    if (!contacts.empty()) {
        list->removeAllItems();
        for (std::size_t index = 0; index < contacts.size(); ++index)
            tableUpdateIndex(list->addItem(_cell.make()), index, *contacts[index]);
    }
    list->setVisible(!contacts.empty());
    // The notice is fitted as a single row 220 high; otherwise the fit gets one row of the
    // template's height for each contact.
    if (contacts.empty())
        _fit.fit(1, NOTICE_ROOM);
    else
        _fit.fit(contacts.size(), _cell.size().height);
    if (Widget* none = field("imageNoFriend")) none->setVisible(contacts.empty());
}

void InviteFriendLayer::tableUpdateIndex(Node* row, std::size_t index, const Contact& contact) {
    seek<ImageView>(row, "img_head")
        ->setPicture(theAppDelegateBase->loadFace(contact.GetCustomFace(), contact.GetFaceId()));
    seek<Text>(row, "text_name")->setText(contact.GetNickname());
    auto* button = seek<Button>(row, "btn_invite");
    button->setTag(static_cast<int>(index));
    auto* count = seek<Text>(button, "text_time");
    // A fresh row starts with its countdown hidden, so rebuilding the list also drops any
    // countdown that the old rows were showing.
    count->setText("0");
    count->setVisible(false);
    const RoomSession* session = theGameData->getRoomSession();
    const GameClient* client = theGameData->getClient();
    // With no room or table the row is still drawn, but its button gets no click handler until a
    // later update builds the row again.
    if (!session || !session->GetGameRoom() || !client || !client->GetTable()) return;
    const UserId contactId = contact.GetId();
    // The handler keeps the contact's id and not the reference, which is only known to be good
    // during this call. Room and table are looked up again at the click, since either may have
    // gone since the row was built.
    button->onClick({this, [this, button, contactId] {
                         const RoomSession* room = theGameData ? theGameData->getRoomSession() : nullptr;
                         const GameClient* frame = theGameData ? theGameData->getClient() : nullptr;
                         if (!room || !room->GetGameRoom() || !frame || !frame->GetTable()) return;
                         thePlazaSession->SendInviteContactPlay(contactId, room->GetGameRoom()->GetId(),
                                                                frame->GetTable()->GetId(), "",
                                                                thePlazaController->getBoxId());
                         startClock(button);
                     }});
}

// The button is unusable for 3 s, and counts them down.
void InviteFriendLayer::startClock(Button* button) {
    button->setEnabled(false);
    button->stopActionByTag(COOL_DOWN_TAG);
    auto* count = seek<Text>(button, "text_time");
    count->setVisible(true);
    count->setText(std::to_string(COOL_DOWN_SECONDS));
    std::vector<Action> steps;
    // Each step waits 1 s and then shows its number. With 3 s the text reads 3 at once, 2 after 1
    // s and 1 after 2 s; the step for 0 enables the button and hides the text after 3 s.
    for (int left = COOL_DOWN_SECONDS - 1; left >= 0; --left)
        steps.push_back(act::sequence({act::delay(1), act::call(button, [button, count, left] {
                                           count->setText(std::to_string(left));
                                           if (left > 0) return;
                                           button->setEnabled(true);
                                           count->setVisible(false);
                                       })}));
    button->runAction(act::sequence(std::move(steps)).tagged(COOL_DOWN_TAG));
}

void InviteFriendLayer::onBtnWechatInvite() {
    if (!theGameData) return;
    const int code = thePlazaController->getBoxId();
    const std::string channel = FriendReadyLayer::getUrlChannel(theQxAppHelper->getAppChannel());
    // The box id goes into the link as a number and into the message as text, so the two name the
    // same room.
    const std::string link = text::fill(theGameConfigMgr->text("FRIENDROOM_URL"), code, channel);
    ShareInfo info;
    info.imagePath = APP_LOGO_IMAGE;
    info.platform = SharePlatform::Friend;
    info.title = GameShare::GAME_CN_NAME;
    info.titleUrl = info.site = info.siteUrl = info.url = link;
    info.text =
        text::fill(theGameConfigMgr->text("FRIENDROOM_COPYCONTEXT"), std::to_string(code), theGameData->getBoxRound());
    AppShare::share(info);
}

}  // namespace qx::game
