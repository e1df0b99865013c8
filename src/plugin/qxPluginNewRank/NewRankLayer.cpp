/*
 * Shows the ranking as a panel that slides in from the left, with the player's own place and a
 * card for a touched row. The table's cells are copies of one example row from the layout and are
 * filled by index from _rows, which the card and the player's line read too. A touch on a row
 * fills the single card and remembers its user for the friend button. Closing slides everything
 * out and then removes the layer.
 */
#include "plugin/qxPluginNewRank/NewRankLayer.h"

#include "base/Text.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/HallEventType.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"

#include <algorithm>

namespace qx {

namespace {

constexpr int DIM_OPACITY = 191;
constexpr double SLIDE_IN_SECONDS = 0.3;
constexpr float SLIDE_IN_RATE = 0.3f;
constexpr double SLIDE_OUT_SECONDS = 0.5;
constexpr float SLIDE_OUT_RATE = 0.5f;
// The card's name is shortened again, from the name as it arrived.
constexpr int CARD_NAME_WIDTH = 12;
// Places beyond the cups share the fourth look.
constexpr int PLAIN_LOOK = 4;

std::string picture(std::string_view name, int number) {
    return format("{}images/{}{}.png", NewRankModule::RES, name, number);
}

// Rounds to a whole number instead of cutting: 12.6 gives "13".
std::string scoreText(double score) { return format("{:.0f}", score); }

bool isContact(UserId userId) { return theMyself->GetContacts().contains(userId); }

}  // namespace

// The cell

void RankListCell::updateCellTables(const RankRow& row, int index) {
    // The index counts from 0 and the place from 1. Index 0 gets cup_1.png and item_bg_1.png;
    // index 9, past the cups, gets the text "10" and item_bg_4.png.
    const int place = index + 1;
    const bool cup = place <= NewRankLayer::CUP_PLACES;
    const int look = cup ? place : PLAIN_LOOK;
    // Both are set on each fill, so a cell that showed a cup before is right for a plain row as
    // well.
    setShown("img_rank", cup);
    setShown("txt_rank", !cup);
    if (cup) child<ImageView>("img_rank")->setPicture(picture("cup_", place));
    else setText("txt_rank", std::to_string(place));
    // The cast relies on the layout's example row being an image view itself.
    static_cast<ImageView*>(_rootNode)->setPicture(picture("item_bg_", look));
    child<ImageView>("img_head_mask")->setPicture(picture("head_bg_", look));
    child<ImageView>("img_head")->setPicture(row.headerImg);
    setText("txt_name", row.nickname);
    setText("txt_rank_score", scoreText(row.score));
}

// The list

std::optional<int> NewRankLayer::placeOf(const std::vector<RankRow>& rows, UserId userId) {
    // The first match wins if a user is listed twice. A user in the third row is 2 steps from the
    // start, which gives place 3.
    const auto found = std::ranges::find(rows, userId, &RankRow::userId);
    if (found == rows.end()) return std::nullopt;
    return static_cast<int>(found - rows.begin()) + 1;
}

void NewRankLayer::onInit() {
    setOpacity(DIM_OPACITY);
    setTouchEnabled(true);
}

void NewRankLayer::onMemberAsigned() {
    _list = child<TableView>("rank_bg/rank_panel");
    Node* example = child("rank_bg/rank_panel/example");
    // Taken before the table is set up, since the cells get both their size and their content from
    // it.
    _rowModel = takeTemplate(example);
    _list->setCells(_rowModel.size(),
                    {this, [this] {
                        // The model is hidden in the layout, and so is each copy of it.
                        Node* cell = create<RankListCell>(_rowModel);
                        cell->setVisible(true);
                        return cell;
                    }},
                    {this, [this](Node* cell, int index) {
                         static_cast<RankListCell*>(cell)->updateCellTables(_rows[static_cast<std::size_t>(index)],
                                                                            index);
                     }});
    _list->onCellClick({this, [this](int index) { touchRow(index); }});
    // Rows past the cap are not listed but stay in _rows, so showMine can still find the player's
    // place among them.
    _list->reload(static_cast<int>(std::min(_rows.size(), MAX_RANK_USER_COUNT)));
    showMine();
    setShown("userInfo_node", false);
}

void NewRankLayer::onLinkBtnCallBack() {
    onClick("rank_bg/img_arrow", [this] { close(); });
    onClick("click_area_panel", [this] { close(); });
    onClick("userInfo_node", [this] { setShown("userInfo_node", false); });
    // The card takes touches itself; otherwise a tap on it would count for userInfo_node behind it
    // and hide the card.
    child<Widget>("userInfo_node/userInfo_bg")->setTouchEnabled(true);
    onClick("userInfo_node/userInfo_bg/img_close", [this] { setShown("userInfo_node", false); });
    onClick("userInfo_node/userInfo_bg/btn_add_friend", [this] { addFriend(); });
}

void NewRankLayer::registEvent() {
    listen(HallEventType::EVENT_ADD_FRIEND_RESULT, [](AddFriendResult result) {
        switch (result) {
        // These two codes share one message; a code not named in the switch passes without a
        // toast.
        case ADD_FRIEND_ERR_REQ_FULL:
        case ADD_FRIEND_ERR_VERIFING: return showToast(ClientString::STRING_SEND_APPLY_TO_CONTACT);
        case ADD_FRIEND_ERR_CONTACT_FULL: return showToast(ClientString::STRING_CONTACT_OTHER_CONTACT_FULL);
        case ADD_FRIEND_ERR_FULL: return showToast(ClientString::STRING_CONTACT_HAVE_MAX_FRIENDS_NUM);
        default: return;
        }
    });
}

// The panel comes from the left, from the mirror image of its place.
void NewRankLayer::onEnter() {
    // The slide runs on the first entry only. A panel placed at x 200 starts from -200; a second
    // run in mid-slide would take a passing position for its place.
    if (std::exchange(_entered, true)) return;
    Node* panel = child("rank_bg");
    const Vec2 place = panel->position();
    panel->setPosition(-place.x, place.y);
    panel->runAction(act::moveTo(SLIDE_IN_SECONDS, place).eased(Ease::In, SLIDE_IN_RATE));
}

bool NewRankLayer::onBackKey() {
    // One press undoes one step: an open card is hidden first, and the next press closes the list.
    if (child("userInfo_node")->isVisible()) setShown("userInfo_node", false);
    else close();
    return true;
}

void NewRankLayer::showMine() {
    child<ImageView>("rank_bg/img_user_info/img_head")
        ->setPicture(theAppDelegateBase->loadFace(theMyself->GetCustomFace(), theMyself->GetFaceId()));
    setText("rank_bg/img_user_info/txt_name", theMyself->GetNickname());
    const auto place = placeOf(_rows, theMyself->GetId());
    // Exactly one of the two shows: the picture for a player without a place, the number for one
    // with it.
    setShown("rank_bg/img_user_info/img_rank", !place);
    setShown("rank_bg/img_user_info/txt_rank", place.has_value());
    if (place) setText("rank_bg/img_user_info/txt_rank", std::to_string(*place));
    // Back from place to index: place 4 reads _rows[3]. Without a place the score is "0".
    setText("rank_bg/img_user_info/txt_rank_score",
            place ? scoreText(_rows[static_cast<std::size_t>(*place - 1)].score) : "0");
}

void NewRankLayer::touchRow(int index) {
    // While the card is open, a touch on a row only hides it; another touch is needed to open the
    // next one.
    if (child("userInfo_node")->isVisible()) return setShown("userInfo_node", false);
    const RankRow& row = _rows.at(static_cast<std::size_t>(index));
    const std::string card = "userInfo_node/userInfo_bg/";
    setText(card + "txt_user_id", std::to_string(row.userId));
    setText(card + "txt_user_nick", NewRankModule::GetShortName(row.nickname, CARD_NAME_WIDTH));
    setText(card + "txt_user_charm", scoreText(row.score));
    child<ImageView>(card + "img_head")->setPicture(row.headerImg);
    // Kept for addFriend, which runs later and is not told the row.
    _cardUser = row.userId;
    setShown(card + "btn_add_friend", row.userId != theMyself->GetId() && !isContact(row.userId));
    setShown("userInfo_node", true);
}

void NewRankLayer::addFriend() {
    // Asked again because the contacts may have changed since the card was filled.
    if (isContact(_cardUser)) return;
    thePlazaSession->SendAddFriend(_cardUser, theMyself->GetSignature());
}

// The dim goes at once, and the whole panel leaves to the left.
void NewRankLayer::close() {
    // The arrow, the area beside the panel and the back key all lead here, and a second call
    // during the slide must not start another.
    if (std::exchange(_closing, true)) return;
    setOpacity(0);
    const float width = theDirector->visibleSize().width;
    // Removal is the last step of the sequence, so the layer lives until the slide is over.
    _rootNode->runAction(act::sequence({act::moveBy(SLIDE_OUT_SECONDS, {-width, 0}).eased(Ease::Out, SLIDE_OUT_RATE),
                                        act::call(this, [this] { removeFromParent(); })}));
}

}  // namespace qx
