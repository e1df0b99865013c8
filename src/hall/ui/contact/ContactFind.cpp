// The find-friends tab of the friends page: a batch of recommended players, a search by id or nickname, and
// applications to one player or to all shown.
#include "base/Text.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/ui/contact/ContactCards.h"
#include "hall/ui/contact/ContactLayer.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

// Rows are tagged from 1, so these are the fourth and fifth recommendations, which give way while
// a search result shows.
constexpr int FIRST_HIDDEN_ROW = 4;
constexpr int LAST_HIDDEN_ROW = 5;
constexpr const char* MAY_LIKE = "images/newContact/sysRecommend/maylike.png";
constexpr const char* RECOMMENDED = "images/newContact/sysRecommend/img_sysRec.png";

bool isContact(UserId id) { return theMyself->FindContact(id) != nullptr; }

std::string faceOf(const std::string& customFace, int faceId) {
    return theAppDelegateBase->loadFace(customFace, faceId);
}

}  // namespace

void ContactLayer::prepareSearchBox() {
    _searchBox = child<EditBox>("textField_findName");
    _searchBox->setMaxLength(contact::MAX_INPUT_CHARACTERS);
    _searchBox->setCapitalizeWords(true);
    // Only the search button searches: the box ends its editing at any touch beside it, the button's among them,
    // which would search twice, or tell of an empty box that the player only left.
    _searchBox->onEdit({this, [this](EditBox::EditEvent event) {
                            // Starting to type clears the box, which removes the hint that
                            // onClickFindFriends puts there as ordinary text, and any earlier
                            // search with it.
                            if (event == EditBox::EditEvent::Began) _searchBox->setText("");
                        }});
}

// Two marker nodes in the layout give the block's top without and with a search result. They are
// read into fields that CalculationRelativePosition uses, so this has to come first.
void ContactLayer::getRelativeHeightPrcent() {
    _blockTopBefore = child("node_beforeFindPoint")->position().y;
    _blockTopAfter = child("node_afterFindPoint")->position().y;
}

// The recommendations fill the panel below the search box, and make room for a search result when one shows.
void ContactLayer::CalculationRelativePosition(bool withResult) {
    const float top = withResult ? _blockTopAfter : _blockTopBefore;
    // The same number serves as height and as position: if the markers stand at 600 and 420, a
    // result lowers the block's top by 180 and shortens it by as much.
    _sysRecBlock->setContentSize({_sysRecBlock->contentSize().width, top});
    _sysRecBlock->setPosition(_sysRecBlock->position().x, top);
}

void ContactLayer::onClickFindFriends() {
    // The waiting sign stays until setSysRecommendFriends takes it away with the new batch.
    WaitingLayer::show(true);
    _searchBox->setText(contact::newContactCnf.defaultFindTip);
    child<ImageView>("img_cutLine")->setPicture(MAY_LIKE);
    // Hidden before the batch arrives, because setSysRecommendFriends looks at the result panel to
    // decide how many rows to show.
    for (const char* name : {"img_FindResultBg", "img_noFindTip"}) setShown(name, false);
    switchTab(Tab::FindFriends);
    theMicroServiceApi->requestGetSysRecommendList(RecommendCnt);
    CalculationRelativePosition(false);
    bindActions({this, [this] { onAddAllSysRec(); }}, {this, [this] { onChangeBatch(); }});
}

void ContactLayer::setSysRecommendFriends() {
    WaitingLayer::show(false);
    _recommendList->removeAllItems();
    int tag = 0;
    for (const RecommendedUser& user : QxClientLogic::contacts().recommendUsers) {
        Node* row = makeRow(_egSysRecommend, _recommendList);
        // The tag is the player's place in recommendUsers plus one; onAddAllSysRec goes back from
        // the row to the player by it.
        row->setTag(++tag);
        fillRecommendRow(row, user);
        _recommendList->insertItem(row, _recommendList->itemCount());
    }
    // New rows are visible, so the fourth and fifth have to be hidden again if a search result is
    // still on show.
    setSysRecommendNum(!child("img_FindResultBg")->isVisible());
}

void ContactLayer::fillRecommendRow(Node* row, const RecommendedUser& user) {
    seek<Text>(row, "text_name")->setText(text::replaceAll(user.nick_name, "\r", ""));
    // A negative level is shown as 0.
    seek<Text>(row, "text_nobleTip")->setText(std::to_string(std::max(user.user_aristocrat_level, 0)));
    // A missing logout time means the player is online, but only if there was a login. Login 1000
    // without a logout is online, login 1000 with logout 2000 shows the time since leaving, and
    // zero for both shows plain offline.
    const bool neverSeen = user.login_date == 0 && user.logout_date.value_or(0) == 0;
    const bool online = !neverSeen && !user.logout_date;
    seek(row, "text_online")->setVisible(online);
    auto* away = seek<Text>(row, "text_outline");
    away->setVisible(!online);
    if (neverSeen)
        away->setText("离线状态");
    else if (user.logout_date)
        away->setText(contact::getLeaveTime(*user.logout_date, GameClientLibUtil::getServerTime()));
    seek<Text>(row, "text_motto")
        ->setText(user.signature == contact::UNWRITTEN_SIGNATURE ? std::string(contact::newContactCnf.defaultMotto)
                                                                 : user.signature);
    seek<ImageView>(row, "face_img")->setPicture(faceOf(user.custom_face_id, user.face_id));
    auto* add = seek<Button>(row, "btn_add");
    add->setVisible(!isContact(user.user_id));
    onClick(add, [this, add, id = user.user_id] { onAddFriendBtnClicked(add, id); });
    onClick(seek<Widget>(row, "img_head"), [this, add, user] {
        // The card receives a callback that disables this row's button, so that a player asked
        // from the card is passed over by onAddAllSysRec.
        onOpenUserInfo(contact::cardOf(user), {add, [add] { add->setEnabled(false); }});
    });
}

// The disabled button is also the only mark that this player has been asked; onAddAllSysRec reads
// it.
void ContactLayer::onAddFriendBtnClicked(Button* button, UserId userId) {
    thePlazaSession->SendAddFriend(userId, theMyself->GetSignature());
    button->setEnabled(false);
}

// Every shown player who is not a friend yet and has not been asked gets an application: the recommended ones with
// the user's own signature as its text, the search result with the motto its panel shows.
void ContactLayer::onAddAllSysRec() {
    int sent = 0;
    const auto offer = [&](Button* add, UserId id, const std::string& words) {
        // Friends are tested again here, since someone may have become one after the row was built
        // with its button visible.
        if (!add->isEnabled() || isContact(id)) return;
        thePlazaSession->SendAddFriend(id, words);
        add->setEnabled(false);
        ++sent;
    };
    const auto& users = QxClientLogic::contacts().recommendUsers;
    for (Node* row : _recommendList->items()) {
        // A tag of 0 would turn into a huge index here and fail the range test below, as does a
        // row beyond the end of a list that has become shorter.
        const std::size_t index = static_cast<std::size_t>(row->tag() - 1);
        if (index < users.size()) offer(seek<Button>(row, "btn_add"), users[index].user_id, theMyself->GetSignature());
    }
    if (child("img_FindResultBg")->isVisible())
        offer(child<Button>("img_FindResultBg/btn_add"), _searchUserId, _searchUserMotto);
    // The count only chooses the message: with nobody left to ask, the player is told that
    // everyone has been asked already.
    showToast(sent > 0 ? ClientString::STRING_CONTACT_ALLADD : ClientString::STRING_CONTACT_HAVE_ALLADD);
}

// The old rows stay until the new batch arrives. Hiding the search result first lets that batch
// show all its rows.
void ContactLayer::onChangeBatch() {
    for (const char* name : {"img_FindResultBg", "img_noFindTip"}) setShown(name, false);
    theMicroServiceApi->requestGetSysRecommendList(RecommendCnt);
    CalculationRelativePosition(false);
}

void ContactLayer::onClickSeachFriend() {
    const std::string raw = _searchBox->text();
    const std::string typed(text::trim(raw));
    // Spaces alone count as empty. The earlier result is dropped, and the hidden rows and the full
    // height of the block come back.
    if (typed.empty()) {
        for (const char* name : {"img_FindResultBg", "img_noFindTip"}) setShown(name, false);
        setSysRecommendNum(true);
        showToast(ClientString::STRING_INPUT_EMPTY);
        return CalculationRelativePosition(false);
    }
    // Digits alone are searched as an id, anything else as a nickname. The user's own id or
    // nickname is turned away before a request is sent.
    const bool digits = text::isDigits(typed);
    if ((digits && text::toInt64(typed) == theMyself->GetId()) || typed == theMyself->GetNickname())
        return showToast(ClientString::STRING_ADD_SELF);
    _searchTicket = UserSearches::send(typed, digits ? SEARCH_TEXT_TYPE_USER_ID : SEARCH_TEXT_TYPE_NICKNAME);
    WaitingLayer::show(true);
}

void ContactLayer::onHandleSearch(const std::vector<UserSearchResult>& found) {
    _recommendList->scrollToStart();
    for (const char* name : {"img_FindResultBg", "img_noFindTip"}) setShown(name, false);
    WaitingLayer::show(false);
    // The room is made even when nobody was found, because the tip that says so stands in the same
    // place.
    CalculationRelativePosition(true);
    // A record with the id 0 is no player, so a list holding nothing else is treated like an empty
    // one.
    const auto real = std::ranges::find_if(found, [](const UserSearchResult& user) { return user.userId != 0; });
    if (real == found.end()) {
        setSysRecommendNum(true);
        child<ImageView>("img_cutLine")->setPicture(MAY_LIKE);
        setShown("img_noFindTip", true);
        return showToast(ClientString::STRING_SEARCH_NO_USER);
    }
    child<ImageView>("img_cutLine")->setPicture(RECOMMENDED);
    setSysRecommendNum(false);
    // All results share one panel, so with the ids 0, 7 and 9 the panel ends up showing 9.
    for (const UserSearchResult& user : found)
        if (user.userId != 0) showSearchResult(user);
}

void ContactLayer::showSearchResult(const UserSearchResult& user) {
    Node* panel = child("img_FindResultBg");
    panel->setVisible(true);
    // The id and the motto are kept for onAddAllSysRec, which asks the panel's player long after
    // this record is gone. The motto is kept whole, while the panel shows it shortened.
    _searchUserId = user.userId;
    _searchUserMotto = user.signature.empty() ? std::string(contact::newContactCnf.defaultMotto) : user.signature;
    seek<Text>(panel, "text_name")->setText(contact::shortName(user.name));
    seek<Text>(panel, "text_nobleTip")->setText(std::to_string(user.aristocratLevel));
    contact::fitMotto(panel);
    seek<Text>(panel, "text_motto")
        ->setText(user.signature.empty() ? std::string(contact::newContactCnf.defaultMotto)
                                         : contact::shortMotto(user.signature));
    auto* add = seek<Button>(panel, "btn_add");
    add->setVisible(!isContact(user.userId));
    // The panel is used again for each search, and its button may still be disabled from the
    // player found before.
    add->setEnabled(true);
    onClick(add, [this, add, id = user.userId] { onAddFriendBtnClicked(add, id); });
    seek<ImageView>(panel, "face_img")->setPicture(faceOf(user.customFaceId, user.faceId));
    onClick(seek<Widget>(panel, "img_head"), [this, add, user] {
        onOpenUserInfo(contact::cardOf(user), {add, [add] { add->setEnabled(false); }});
    });
}

// Shows or hides only the fourth and fifth rows; a sixth would stay as it is. With fewer than five
// rows nothing changes, so a batch of four keeps its fourth row even beside a search result.
void ContactLayer::setSysRecommendNum(bool all) {
    if (_recommendList->itemCount() < LAST_HIDDEN_ROW) return;
    for (Node* row : _recommendList->items())
        if (row->tag() >= FIRST_HIDDEN_ROW && row->tag() <= LAST_HIDDEN_ROW) row->setVisible(all);
}

}  // namespace qx
