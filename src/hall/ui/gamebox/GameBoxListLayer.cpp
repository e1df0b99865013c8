/*
 * Keeps one row for each open room of the user and follows the host's updates. Rows are first
 * built from the rooms already known locally; after the entry animation a fresh list is requested,
 * and its answers arrive as update events. A row's tag holds its room code, which is how updates
 * find their row, and the taps carry the code as well. Changes in the number of rows pass through
 * showCount(), which also resizes the dialog.
 */
#include "hall/ui/gamebox/GameBoxListLayer.h"

#include "base/Clock.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/FileUtils.h"
#include "engine/ui/ListView.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallCfg.h"
#include "hall/core/AppShare.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/gamebox/GameBoxLayerJoin.h"
#include "host/ConfigStore.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaSession.h"

namespace qx {

namespace {

constexpr const char* COUNT_MARK = "$count$";

// Gives null for a game that is not known; a row then shows the client's name instead, and sharing
// does nothing.
const char* gameNameOf(int gameId) {
    const GameInfo* game = theObjectMgr->GetGame(gameId);
    return game ? game->GetName().c_str() : nullptr;
}

std::string shareSite() { return theConfigStore->expandUrl(theSettings->string("plugins.share_site")); }

}  // namespace

ShareInfo GameBoxListLayer::shareInfo(const GameBoxInfo& box, const std::string& gameName) {
    const std::string site = shareSite();
    ShareInfo info;
    info.site = info.siteUrl = info.titleUrl = site;
    info.title = format("Qx<{}> 包厢号：【{}】<点击加入>", gameName, box.GetBoxCode());
    // The path is joined directly to the site, so the site address has to end with a slash.
    info.url = format("{}wx/wx_fx.html?gameid={}&appid={}&boxid={}&command=entergamebox", site,
                      theConfigMgr->GetGameId(), theConfigMgr->GetAppId(), box.GetBoxCode());
    info.text = format("Hi，我在玩{}, 开了一个{}场包厢，快来一起玩吧！", gameName, box.GetSettleContent());
    // If the logo is not found, its bare name is passed on as the path.
    info.imagePath = theFileUtils->find(APP_LOGO_IMAGE).value_or(Path(APP_LOGO_IMAGE)).string();
    return info;
}

void GameBoxListLayer::onMemberAsigned() {
    _list = child<ListView>("box_list");
    _fit = RowsFit(child("bg_img"), _list.get());
    Node* model = child("box_list/box_item");
    // Both state texts are kept from the layout before the list is emptied. The waiting one is a
    // pattern whose mark is replaced for each row, so it must be preserved unfilled.
    _waitingText = seek<Text>(model, "waiting_text")->text();
    _startedText = seek<Text>(model, "started_text")->text();
    _model = LayoutTemplate(model);
    _list->removeAllItems();
}

void GameBoxListLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("back_btn", [this] { onClose(); });
}

void GameBoxListLayer::onNodeLoaded() {
    int ordinal = 0;
    // Rows start in the order of the map; a room reported later is put on top.
    for (const auto& [code, box] : theMyself->GetGameboxInfoMap())
        setListItem(_list->addItem(_model.make()), ++ordinal, box, true);
    showCount();
    setShown("share_img", !theConfigMgr->HasSwitchOption(SWITCH_OPT_GAME_BOX_SHARE_HIDE));
}

void GameBoxListLayer::registEvent() {
    listen(HallEventType::EVENT_UPDATE_GAMEBOXINFO,
           [this](const GameBoxInfo& info, bool added) { onUpdateGameBoxInfo(info, added); });
}

// The host's fresh state comes as updates, once the dialog stands.
void GameBoxListLayer::onEnter() {
    showEnterAnimation(_rootNode, {this, [] { thePlazaSession->SendUpdateBoxList(); }});
}

Node* GameBoxListLayer::rowOf(int code) const {
    for (Node* row : _list->items())
        if (row->tag() == code) return row;
    return nullptr;
}

std::vector<int> GameBoxListLayer::codes() const {
    std::vector<int> found;
    for (const Node* row : _list->items()) found.push_back(row->tag());
    return found;
}

// Sets the tag, number and background in either case, and the room's own texts and taps when full
// is true. The tag has to be set before rowOf() or renumber() can match the row to its room.
void GameBoxListLayer::setListItem(Node* row, int ordinal, const GameBoxInfo& box, bool full) {
    row->setTag(box.GetBoxCode());
    seek<Text>(row, "index_text")->setText(format("{}.", ordinal));
    // Backgrounds alternate with the position: rows 1, 2, 3 take pictures 2, 1, 2. A row that
    // moves by one place therefore needs its picture changed too.
    seek<ImageView>(row, "item_bg")->setPicture(format(ROW_BACKGROUND, ordinal % 2 == 1 ? 2 : 1));
    if (!full) return;
    const int code = box.GetBoxCode();
    const char* game = gameNameOf(box.GetGameId());
    seek<Text>(row, "code_text")->setText(std::to_string(code));
    seek<Text>(row, "game_text")->setText(game ? game : ClientString::STRING_CLIENT_NAME);
    seek<Text>(row, "settle_text")->setText(box.GetSettleContent());
    seek<Text>(row, "time_text")->setText(formatTime(box.GetCreateTime(), "%X"));
    const bool waiting = box.GetTableFlag() == BOX_TABLE_STATE_WAITING;
    // With three users in a waiting room, the mark in the pattern becomes 3. In other states the
    // started text is shown as it stands.
    seek<Text>(row, "state_text")
        ->setText(waiting ? text::replaceAll(_waitingText, COUNT_MARK, std::to_string(box.GetUserCount()))
                          : _startedText);
    // The handlers keep the code, not a reference to the box, which may be gone by the time of the
    // tap.
    onClick(static_cast<Widget*>(row), [code] { tryEnterGameBoxByCode(code); });
    onClick(seek<Widget>(row, "share_btn"), [this, code] { onShareBtnClick(code); });
}

// Each row from its position down takes its ordinal and background again.
void GameBoxListLayer::renumber() {
    int ordinal = 0;
    for (Node* row : _list->items()) {
        ++ordinal;
        // A row whose room is no longer found keeps its old content but still takes up a number,
        // so the rows below count on correctly.
        if (const GameBoxInfo* box = theMyself->FindGameBoxInfo(row->tag())) setListItem(row, ordinal, *box, true);
    }
}

// Handles three cases: a report of a room already listed refreshes its row in place, a new room is
// inserted at the top, and a removed one loses its row. Removing a room that has no row does
// nothing.
void GameBoxListLayer::onUpdateGameBoxInfo(const GameBoxInfo& info, bool added) {
    Node* row = rowOf(info.GetBoxCode());
    const std::size_t before = _list->items().size();
    if (added) {
        if (row) {
            // A repeated report without an update mask changes nothing. Otherwise the ordinal is
            // the row's index plus one, so the row at index 2 is numbered 3.
            if (info.HasUpdateMask())
                setListItem(row, static_cast<int>(std::ranges::find(_list->items(), row) - _list->items().begin()) + 1,
                            info, true);
            return;
        }
        Node* made = _model.make();
        _list->insertItem(made, 0);
        // Filled from the report itself, because the new row has no room code as its tag yet and
        // renumber() could not look it up.
        setListItem(made, 1, info, true);
        renumber();
    } else {
        if (!row) return;
        _list->removeItem(static_cast<int>(std::ranges::find(_list->items(), row) - _list->items().begin()));
        renumber();
    }
    if (_list->items().size() != before) showCount();
}

// A short list makes a shorter dialog, up to the four rows of its layout; an empty one keeps the room of its picture.
void GameBoxListLayer::fitRows(std::size_t count) {
    constexpr float EMPTY_HEIGHT = 220;
    if (count == 0) {
        _fit.fitContent(EMPTY_HEIGHT);
    } else {
        _fit.fit(count, _model.size().height);
    }
}

// Keeps the dialog's height, the count, the empty picture and the list's visibility in agreement,
// so it must follow each change in the number of rows.
void GameBoxListLayer::showCount() {
    const std::size_t count = _list->items().size();
    fitRows(count);
    setText("count_text", std::to_string(count));
    setShown("empty_img", count == 0);
    _list->setVisible(count > 0);
}

void GameBoxListLayer::onShareBtnClick(int code) {
    // Looked up at the tap, so the card carries the room's present data. If the room or its game
    // is unknown, nothing is shared.
    const GameBoxInfo* box = theMyself->FindGameBoxInfo(code);
    const char* game = box ? gameNameOf(box->GetGameId()) : nullptr;
    if (!game) return;
    const ShareInfo info = shareInfo(*box, game);
    // The time serves as an id that ties the logged showing to its later result.
    const std::int64_t shareId = theClock->now();
    // The card is copied into the callback, since the result may arrive after this function has
    // returned.
    AppShare::share(info, {this, [info, shareId](ShareResult result) {
                               showToast(AppShare::resultText(result));
                               theAnalyticsHelper->logShareOut(shareId, info.title, info.platform, result);
                           }});
    theAnalyticsHelper->logShareShow(shareId, info.title, false, SharePlatform::Friend);
}

}  // namespace qx
