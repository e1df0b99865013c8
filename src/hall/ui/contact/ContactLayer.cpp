/*
 * Runs the friends page: it binds the widgets of the loaded layout, fills the user's own panel and
 * switches between three tabs that share one title area, one pair of action buttons and one sort
 * menu. Entering registers the listeners first and then opens a tab; from there, button taps and
 * hall events lead back into the same fill methods. Each tab switch goes through switchTab, which
 * resets the shared widgets, so a tab's own content and button states must be set after it. Friend
 * rows are built from a list of ids, and friends are looked up again when a row is made or tapped.
 */
#include "hall/ui/contact/ContactLayer.h"

#include "apisdk/MApiOutput.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/SocialRoutes.h"
#include "hall/ui/contact/ClearFriendsLayer.h"
#include "hall/ui/contact/ContactCards.h"
#include "hall/ui/contact/ContactQuestLayer.h"
#include "hall/ui/contact/MsgBoardLayer.h"
#include "hall/ui/contact/NobleLayer.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* MY_FRIENDS_TITLE = "images/newContact/myFriends/titleMyFriend.png";
constexpr const char* NO_FRIENDS_TIP = "images/newContact/myFriends/img_noFriendsTip.png";

struct TabButton {
    ContactLayer::Tab tab;
    const char* name;
};
// Each Tab value needs a row here, because buttonOf dereferences the search result without a check
// for the end. The name is both the widget to find and the stem of the tab's action button
// pictures.
constexpr TabButton TAB_BUTTONS[] = {{ContactLayer::Tab::MyFriends, "btn_myFriends"},
                                     {ContactLayer::Tab::FindFriends, "btn_findFriends"},
                                     {ContactLayer::Tab::Applications, "btn_applyFriends"}};

const char* buttonOf(ContactLayer::Tab tab) { return std::ranges::find(TAB_BUTTONS, tab, &TabButton::tab)->name; }

}  // namespace

void ContactLayer::onInit() {
    setName(NAME);
    setTag(TAG);
    loadRoot(RESOURCE_FILENAME);
}

void ContactLayer::onMemberAsigned() {
    _friendList = child<ListView>("scroll_mainView");
    _recommendList = child<ListView>("scrollView_sysRecommend");
    _applyList = child<ListView>("listView_apply");
    _findPanel = child("panel_recommend");
    _sysRecBlock = child("panel_sysRec");
    // The example rows are taken out of the layout as models for makeRow, so the lists start
    // without a sample entry.
    _egMyFriend = takeTemplate(child("example_myFriend"));
    _egSysRecommend = takeTemplate(child("example_bg"));
    _egApply = takeTemplate(child("listView_apply/example"));
    _isHaveNobleSystem = theSettings->flag("contact.noble_system");
    const bool quests = theSettings->flag("contact.friend_quests");
    // The quest button and the text_myInfo label are alternatives: the setting shows exactly one
    // of them.
    setShown("btn_friendReward", quests);
    setShown("text_myInfo", !quests);
    if (_isHaveNobleSystem) placeNobleBar();
    setShown("img_selectWayBg", false);
    prepareSearchBox();
}

void ContactLayer::onLinkBtnCallBack() {
    onClick("btn_close", [this] { onClose(); });
    child<Widget>("panel_top")->onClick({this, [this] { setShown("img_selectWayBg", false); }});
    for (const char* name : {"btn_addWealth", "wealth_bg", "btn_addVc", "vc_bg"})
        onClick(name, [] { theHallEventMgr->sendUiHandler(EVENT_HALL_OPEN_RECHARGE, HallConstants::SHOP_WEALTH); });
    onClick("btn_personInfo", [this] { onOpenUserInfo(contact::cardOf(*theMyself)); });
    onClick("btn_playerMessage", [this] { onOpMsgBoard(nullptr); });
    onClick("btn_friendReward", [this] { openQuests(); });
    for (const TabButton& button : TAB_BUTTONS) {
        // The tab is copied into the callback, since the loop variable is gone by the time the
        // button is tapped.
        onClick(button.name, [this, tab = button.tab] {
            switch (tab) {
            case Tab::MyFriends: return onClickMyFriends();
            case Tab::FindFriends: return onClickFindFriends();
            case Tab::Applications: return onClickApplyFriends();
            }
        });
    }
    onClick("btn_selectWay", [this] { toggleSortMenu(); });
    onClick("btn_loadSelect", [this] { onClickSelectLoad(); });
    onClick("btn_findName", [this] { onClickSeachFriend(); });
}

// A tap that ends on the page itself folds the sort menu away; panel_top takes its own clicks and
// so has the same action bound separately.
void ContactLayer::onTouchEnded(const Touch&) { setShown("img_selectWayBg", false); }

void ContactLayer::onEnter() {
    // Listening comes before the mail request, so that its answer, which arrives as
    // EVENT_MAIL_LIST_DETAIL, finds a handler. onExit takes the listeners off again, which keeps a
    // second entry from doubling them.
    listenAll();
    theMicroServiceApi->requestMailListDetail(MsgBoardLayer::MAIL_TYPE);
    getRelativeHeightPrcent();
    switchInitUI();
    initNewTipImg();
    initMyselfInfo();
    checkIsFirstOpen();
}

// A player with one friend or none is shown how to find more.
void ContactLayer::switchInitUI() {
    if (getMyFriendNum() >= 2)
        onClickMyFriends();
    else
        onClickFindFriends();
}

void ContactLayer::initNewTipImg() { setShown("img_newApplyTip", !QxClientLogic::contacts().verifyContacts.empty()); }

void ContactLayer::listenAll() {
    listen(EVENT_USER_UPDATE, [this] { initMyselfInfo(); });
    listen(EVENT_ADD_FRIEND_RESULT, [](AddFriendResult result) { onAddFriendResult(result); });
    listen(EVENT_CONTACT_USER_VERIFY, [this] { onContactReceiveApply(); });
    listen(EVENT_CONTACT_USER_UPDATE, [this] { onContactUserUpdate(); });
    listen(EVENT_CONTACT_USER_REMOVE, [this] { onContactUserUpdate(); });
    listen(EVENT_USER_SEARCH_USER, [this](const std::vector<UserSearchResult>& found) {
        // Ticket 0 means that no search of this page is pending. Answers to other searches are
        // dropped, and the ticket is cleared before the result is handled, so one search is
        // answered at most once.
        if (_searchTicket == 0 || UserSearches::answering() != _searchTicket) return;
        _searchTicket = 0;
        onHandleSearch(found);
    });
    listen(EVENT_UNREAD_LETTER_COUNT, [this] { receiveNewMsg(); });
    listen(EVENT_GET_CLEAR_FRIENDS_DAYS, [this](int days) { handleClearMyFriends(days); });
    listen(EVENT_MODIFY_NICKNAME, [this](ModifyNicknameResult result) { handleModifyNickName(result); });
    listen(EVENT_MAIL_LIST_DETAIL, [this](bool ok, const MApiOutput& answer) { onMailListUpdate_MS(ok, answer); });
    listen(EVENT_GET_SYS_RECOMMEND_LIST, [this] { setSysRecommendFriends(); });
}

// Uses no page state, hence static. A request still waiting for its answer and a full request list
// give the same toast; results not named here, success included, pass silently.
void ContactLayer::onAddFriendResult(AddFriendResult result) {
    switch (result) {
    case ADD_FRIEND_ERR_VERIFING:
    case ADD_FRIEND_ERR_REQ_FULL: return showToast(ClientString::STRING_SEND_APPLY_TO_CONTACT);
    case ADD_FRIEND_ERR_FULL: return showToast(ClientString::STRING_CONTACT_HAVE_MAX_FRIENDS_NUM);
    case ADD_FRIEND_ERR_CONTACT_FULL: return showToast(ClientString::STRING_CONTACT_OTHER_CONTACT_FULL);
    default: return;
    }
}

// An own board that is open reloads with the new message.
void ContactLayer::receiveNewMsg() {
    setShown("img_newMsgTip", true);
    theHallEventMgr->sendUiHandler(EVENT_UPDATE_MSG_BOARD);
}

void ContactLayer::handleModifyNickName(ModifyNicknameResult result) {
    if (result == MODIFY_NICKNAME_ERR_SUCCESS) initMyselfInfo();
}

void ContactLayer::onExit() {
    // The marks are read as they stand at the moment of leaving. Whatever turns one off earlier,
    // such as opening the board or the quests, also decides whether the callback is run.
    const bool marked = child("img_newApplyTip")->isVisible() || child("img_newMsgTip")->isVisible() ||
                        child("img_finishTaskTip")->isVisible();
    if (marked) _callBack();
    hallEventBus().off(this);
}

void ContactLayer::onClose() {
    theAudioMgr->playClick();
    removeFromParent();
}

// Counts the session's contacts and not the rows on screen, which may still be in the making.
int ContactLayer::getMyFriendNum() const { return static_cast<int>(theMyself->GetContacts().size()); }

void ContactLayer::setHaveNum(int count) { child<Text>("atlas_haveNum")->setText(std::to_string(count)); }

void ContactLayer::initMyselfInfo() {
    setHaveNum(getMyFriendNum());
    setText("text_playerName", contact::shortName(theMyself->GetNickname()));
    setCustomFace();
    setText("atlas_allNum", "/" + std::to_string(theConfigMgr->_contactMaxCount));
    setWealth();
}

void ContactLayer::setCustomFace() {
    child<ImageView>("spr_playerHead/face_img")
        ->setPicture(theAppDelegateBase->loadFace(theMyself->GetCustomFace(), theMyself->GetFaceId()));
}

// The bar takes the place of its placeholder under the user's face.
void ContactLayer::placeNobleBar() {
    Node* placeholder = child("node_noble");
    auto* bar = create<NobleLayer>();
    bar->setAnchorPoint({0.5F, 0.5F});
    bar->setPosition(placeholder->position());
    placeholder->parent()->addChild(bar);
    // The placeholder goes last, because its position and its parent are both needed to put the
    // bar in place.
    placeholder->removeFromParent();
}

void ContactLayer::openQuests() {
    setShown("img_finishTaskTip", false);
    // The callback lets the quest dialog send the player to the find friends tab of this page,
    // which lies beneath it.
    auto* quests = create<ContactQuestLayer>(Callback<>{this, [this] { onClickFindFriends(); }});
    quests->setTag(QUEST_TAG);
    addChild(quests);
}

void ContactLayer::setWealth() {
    // Writes one balance as a short number with a unit picture beside it. Both pictures are set
    // every time, so a balance that falls from hundreds of millions to tens of thousands loses the
    // yi picture and gains the wan one; a plain amount shows neither.
    const auto show = [this](Money amount, const char* digits, const char* wan, const char* yi) {
        const ShortAmount shown = GameClientLibUtil::wealthConvertion(amount);
        setText(digits, shown.text);
        setShown(wan, shown.unit == ShortAmount::TenThousand);
        setShown(yi, shown.unit == ShortAmount::HundredMillion);
    };
    show(theMyself->GetWealth(), "wealth_atlas", "wan_img", "yi_img");
    show(theMyself->GetGold(), "vc_atlas", "vc_wan_img", "vc_yi_img");
}

void ContactLayer::checkIsFirstOpen() {
    if (theUserDefault->get(FIRST_OPEN_KEY).asInt() != 0) return;
    // The mark is stored before the greeting is created, so a route that yields no node is not
    // tried again at the next opening.
    theUserDefault->set(FIRST_OPEN_KEY, 1);
    if (Node* greeting = ROUTE_FIRST_RECOMMEND.create()) addChild(greeting);
}

void ContactLayer::switchTab(Tab tab) {
    // The button of the current tab is disabled so it can't be tapped again. The former one must
    // be enabled before the pointer moves on, or its tab could not be reopened; on the first call
    // there is none.
    if (_curentItem) _curentItem->setEnabled(true);
    _curentItem = child<Button>(buttonOf(tab));
    _curentItem->setEnabled(false);
    _tab = tab;
    // The menu's pictures depend on the tab, so it is closed here and gets new ones when
    // toggleSortMenu opens it.
    setShown("img_selectWayBg", false);
    matchBtnShow(tab, buttonOf(tab));
    setShown("btn_selectWay", tab != Tab::FindFriends);
    const bool lists = tab == Tab::MyFriends;
    _friendList->setVisible(lists);
    _applyList->setVisible(tab == Tab::Applications);
    _findPanel->setVisible(tab == Tab::FindFriends);
    setShown("img_viewTitleBg", tab != Tab::FindFriends);
    // The notice for an empty list is shared between tabs. It starts hidden, and the tab's fill
    // method shows it again if there is nothing to list.
    setShown("img_noApplyTipBg", false);
}

// The two action buttons wear the tab's pictures; my friends has only the first.
void ContactLayer::matchBtnShow(Tab tab, const std::string& name) {
    // The pictures follow from the tab button's name: btn_applyFriends gives
    // images/newContact/btn_applyFriends_1.png and the same with _2. A new tab needs both files
    // under that pattern.
    child<Button>("btn_1")->setPicture("images/newContact/" + name + "_1.png");
    child<Button>("btn_2")->setPicture("images/newContact/" + name + "_2.png");
    setShown("btn_1", true);
    setShown("btn_2", tab != Tab::MyFriends);
    // Undoes a disabling left by the tab before, for instance by my friends with an empty list.
    child<Button>("btn_1")->setEnabled(true);
    child<Button>("btn_2")->setEnabled(true);
}

void ContactLayer::bindActions(Callback<> first, Callback<> second) {
    child<Widget>("btn_1")->onClick(std::move(first));
    child<Widget>("btn_2")->onClick(std::move(second));
    child<Widget>("btn_1")->setClickSound(true);
    child<Widget>("btn_2")->setClickSound(true);
}

// Takes the width from the list and keeps the model's own height. The motto is fitted after the
// row has its final width.
Node* ContactLayer::makeRow(const LayoutTemplate& model, const ListView* list) {
    Node* row = model.make();
    row->setContentSize({list->contentSize().width, row->contentSize().height});
    contact::fitMotto(row);
    return row;
}

void ContactLayer::onClickMyFriends() {
    // Has to precede initMyFriends: switchTab enables btn_1 and hides the empty notice, which
    // would wipe out what initMyFriends sets for a player without friends.
    switchTab(Tab::MyFriends);
    child<ImageView>("img_viewTitle")->setPicture(MY_FRIENDS_TITLE);
    initMyFriends();
    bindActions({this, [this] { onClickClearFriends(); }}, {});
}

// A long list opens as fast as a short one: its later rows follow a batch a frame.
void ContactLayer::initMyFriends() {
    setShown("img_noApplyTipBg", false);
    auto& boards = QxClientLogic::contactsOfUser().contactMsgForOther;
    // Holds ids and not contact pointers, since rows are made over later frames and a friend may
    // be removed in between. Any change to this list must be followed by a new fill, because the
    // row maker indexes into it.
    _rowsToMake.clear();
    for (const Contact* contact : contact::loadSelect(theMyself->GetContacts(), _indexSelectWay)) {
        _rowsToMake.push_back(contact->GetId());
        // Gives each friend an entry for board messages; try_emplace leaves an entry that already
        // exists as it is.
        boards.try_emplace(contact->GetId());
    }
    setHaveNum(static_cast<int>(_rowsToMake.size()));
    child<Button>("btn_1")->setEnabled(!_rowsToMake.empty());  // nobody to clear away
    if (_rowsToMake.empty()) {
        setShown("img_noApplyTipBg", true);
        child<ImageView>("img_noApplyTipBg/img_detail")->setPicture(NO_FRIENDS_TIP);
    }
    _friendRows.fill(_friendList, _rowsToMake.size(),
                     [this](std::size_t index) { return makeFriendRow(_rowsToMake[index]); });
}

Node* ContactLayer::makeFriendRow(UserId id) {
    const Contact* contact = theMyself->FindContact(id);
    // The friend may have gone since the ids were collected, in which case there is no row to
    // make.
    if (!contact) return nullptr;
    Node* row = makeRow(_egMyFriend, _friendList);
    fillFriendRow(row, *contact);
    return row;
}

void ContactLayer::fillFriendRow(Node* row, const Contact& contact) {
    seek<Text>(row, "text_name")->setText(contact::shortName(contact.GetNickname()));
    seek<ImageView>(row, "face_img")
        ->setPicture(theAppDelegateBase->loadFace(contact.GetCustomFace(), contact.GetFaceId()));
    seek<Text>(row, "text_nobleTip")->setText(std::to_string(contact.GetAristocratLevel()));
    seek<Text>(row, "text_motto")->setText(contact::rowMotto(contact.GetSignature()));
    seek(row, "text_online")->setVisible(contact.IsOnLine());
    auto* away = seek<Text>(row, "text_outline");
    away->setVisible(!contact.IsOnLine());
    // The time since logout is worked out only for friends who are offline; the label is hidden
    // for the others.
    if (!contact.IsOnLine())
        away->setText(contact::getLeaveTime(contact.GetLogoutTime(), GameClientLibUtil::getServerTime()));
    // The click handlers keep the id alone and look the friend up at each tap. A row that outlasts
    // its friend then does nothing, where a kept reference would dangle.
    const UserId id = contact.GetId();
    onClick(seek<Widget>(row, "img_head"), [this, id] {
        if (const Contact* found = theMyself->FindContact(id)) onOpenUserInfo(contact::cardOf(*found));
    });
    onClick(seek<Widget>(row, "btn_delete"), [this, id] {
        if (const Contact* found = theMyself->FindContact(id)) onRemoveFriend(*found);
    });
    onClick(seek<Widget>(row, "btn_editMsg"), [this, id] {
        if (const Contact* found = theMyself->FindContact(id)) onOpMsgBoard(found);
    });
}

void ContactLayer::onRemoveFriend(const Contact& contact) {
    const std::string question =
        text::replaceAll(ClientString::STRING_CONFIRM_DEL_CONTACT, "$UserName$", contact.GetNickname());
    // The answer comes after this method has returned, so the callback holds a copy of the id. The
    // row is not touched here; the list is rebuilt by onContactUserUpdate once the contact event
    // arrives.
    MessageBoxLayer::confirm(question, {this, [id = contact.GetId()] {
                                            QxClientLogic::contactsOfUser().contactMsgForOther.erase(id);
                                            thePlazaSession->SendAddRemoveContactUser(id);
                                        }});
}

void ContactLayer::onClickClearFriends() {
    // Only opens the dialog. The removal itself is done by handleClearMyFriends when
    // EVENT_GET_CLEAR_FRIENDS_DAYS brings the number of days.
    if (getMyFriendNum() == 0) return;
    add<ClearFriendsLayer>();
}

void ContactLayer::handleClearMyFriends(int days) {
    // The count is read before any removal is sent, so that the subtraction below can't count a
    // friend twice. With 20 friends of whom 3 are inactive, the page shows 17 at once, without
    // waiting for the contact events.
    const int count = getMyFriendNum();
    const auto inactive = contact::inactiveFriends(theMyself->GetContacts(), days, GameClientLibUtil::getServerTime());
    for (const UserId id : inactive) thePlazaSession->SendAddRemoveContactUser(id);
    setHaveNum(count - static_cast<int>(inactive.size()));
    if (inactive.empty()) showToast(ClientString::STRING_CONTACT_NO_MATCH_FRIENDS);
}

void ContactLayer::onContactUserUpdate() {
    setHaveNum(getMyFriendNum());
    // Goes through the whole tab switch, so an open sort menu closes and the action buttons are
    // set anew. On the other tabs just the number changes.
    if (_tab == Tab::MyFriends) onClickMyFriends();
}

void ContactLayer::toggleSortMenu() {
    Node* menu = child("img_selectWayBg");
    menu->setVisible(!menu->isVisible());
    if (menu->isVisible()) bindTipImgWithSelectWay();
}

void ContactLayer::onClickSelectLoad() {
    _indexSelectWay =
        _indexSelectWay == contact::Order::OnlineFirst ? contact::Order::OfflineFirst : contact::Order::OnlineFirst;
    bindTipImgWithSelectWay();
    // The else branch can only mean the applications: switchTab hides the sort control and closes
    // its menu on find friends.
    if (_tab == Tab::MyFriends)
        initMyFriends();
    else
        initApplyFriends();
}

// The tip shows the order in force and the button the one a tap would bring. With OnlineFirst on
// my friends, the tip is load_true.png and the button load_false.png; applications use the same
// value with the time_ pictures.
void ContactLayer::bindTipImgWithSelectWay() {
    const std::string family =
        _tab == Tab::Applications ? "images/newContact/noble/time_" : "images/newContact/noble/load_";
    const bool first = _indexSelectWay == contact::Order::OnlineFirst;
    child<ImageView>("img_selectTip")->setPicture(family + (first ? "true" : "false") + ".png");
    child<Button>("btn_loadSelect")->setPicture(family + (first ? "false" : "true") + ".png");
}

void ContactLayer::onOpenUserInfo(const PlayerCard& card, Callback<> onApply) {
    if (Node* shown = ROUTE_USER_CARD.create(card, std::move(onApply))) addChild(shown);
}

// A null contact opens the user's own board. Only that one gets a callback to put out the message
// mark, which receiveNewMsg may light again while the board is open.
void ContactLayer::onOpMsgBoard(const Contact* friendContact) {
    setShown("img_newMsgTip", false);
    WaitingLayer::show(true);
    MsgBoardLayer* board = nullptr;
    if (friendContact)
        board = create<MsgBoardLayer>(*friendContact);
    else
        board = create<MsgBoardLayer>(std::nullopt, Callback<>{this, [this] { setShown("img_newMsgTip", false); }});
    addChild(board);
    // boardOpen finds the board by this tag; without it, onMailListUpdate_MS would light the mark
    // over an open board.
    board->setTag(MSG_BOARD_TAG);
}

bool ContactLayer::boardOpen() { return childByTag(MSG_BOARD_TAG) != nullptr; }

void ContactLayer::onMailListUpdate_MS(bool ok, const MApiOutput& answer) {
    // The waiting cover is lifted before the result is looked at, so a failed request doesn't
    // leave the page covered.
    WaitingLayer::show(false);
    if (!ok) return showToast(ClientString::STRING_CONTACT_CAN_NOT_GET_LEAVEMSG);
    // A total of zero leaves the mark as it is and doesn't put it out. Any open board, a friend's
    // as well, keeps it from being lit here.
    if (answer.others["total_count"].asInt() != 0 && !boardOpen()) setShown("img_newMsgTip", true);
}

}  // namespace qx
