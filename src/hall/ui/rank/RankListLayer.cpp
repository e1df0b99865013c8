/*
 * Runs two rank pages over answers kept in QxApiRequest::ranks(), which outlive the layer.
 * Choosing a tab or finishing the enter animation either draws from a valid cached answer or
 * requests a new one, which comes back through the event bus to onAnswer. A good answer replaces
 * the cache, resets the page's counters, and then drawSelf and build fill the page. Reaching the
 * end of a list raises the wanted count and builds further rows from the same answer, without a
 * request. Both pages share one waiting layer, tracked by _busyOn.
 */
#include "hall/ui/rank/RankListLayer.h"

#include "base/Text.h"
#include "engine/FileUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/RankLists.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/routes/SocialRoutes.h"
#include "hall/ui/rank/RankEditProclaimLayer.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"

#include <algorithm>

namespace qx {

using namespace HallEventType;

namespace {

// These tables, like STATUS_FIELDS, RANK_TYPES and _pages, are indexed by the value of Page, so
// their entries must stay in its order: Active at 0, Score at 1.
constexpr const char* PANELS[] = {"top_active_panel", "day_score_panel"};
constexpr const char* SELF_ROWS[] = {"item_self_active", "item_self_winner"};
constexpr const char* LISTS[] = {"top_active_list", "day_score_list"};
constexpr const char* MARKS[] = {"top_active_list_btn", "score_list_btn"};
constexpr const char* LABELS[] = {"top_active_list_label", "score_list_label"};
// As the theme's tabs word themselves: white with an edge on the chosen one, brown on the sand of the other.
constexpr Color TAB_WORDS = Color::hex(0x8A6A43);
constexpr float CHOSEN_EDGE = 2;
// The status of the rank, as the two answers spell it.
constexpr const char* STATUS_FIELDS[] = {"RBStatus", "RbStatus"};
// The type sent with a status change: 1 for the activity page, 3 for the score page.
constexpr int RANK_TYPES[] = {1, 3};
constexpr int MEDALS = 3;

std::string medalOf(int place) { return format("images/Rank3/no{}_bg.png", place); }

// A score is written as the answer gives it, so that the day's rank reads the very numbers it is ranked by.
std::string score(const Json& value) { return value.asString(); }

void showFace(Node* row, const std::string& customFace, int faceId) {
    // An empty path leaves the picture that the row already has.
    const std::string path = theAppDelegateBase->loadFace(customFace, faceId);
    if (!path.empty()) seek<ImageView>(row, "face_img")->setPicture(path);
}

}  // namespace

int RankListLayer::rowsWanted(int wanted, int totalCount, int entries) {
    // With 9 wanted, a count of 100 and 7 entries the result is 7. A negative count gives 0, so
    // build's loop simply does not run.
    return std::max(0, std::min({wanted, totalCount, entries}));
}

// Returned by reference, so that onAnswer can store a new answer through it and setTakesPart can
// change the one held.
std::optional<QxApiResult>& RankListLayer::cache(Page page) {
    RankLists& ranks = QxApiRequest::ranks();
    return page == Page::Active ? ranks.rankActiveList : ranks.rankScoreList;
}

Node* RankListLayer::panel(Page page) { return child(PANELS[static_cast<int>(page)]); }

void RankListLayer::onMemberAsigned() {
    for (const Page page : {Page::Active, Page::Score}) {
        PageState& s = state(page);
        const int index = static_cast<int>(page);
        s.list = child<ListView>(LISTS[index]);
        // The list's first item in the layout serves as the model for the rows, so it has to be
        // taken before the list is emptied.
        s.row = takeTemplate(s.list->item(0));
        s.list->removeAllItems();
        s.list->onReachEnd({this, [this, page] { onScrolledToEnd(page); }});
    }
    select(Page::Active);
}

void RankListLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("back_btn", [this] { onClose(); });
    onClick("top_active_list_label", [this] { select(Page::Active); });
    onClick("score_list_label", [this] { select(Page::Score); });
    for (const Page page : {Page::Active, Page::Score}) {
        // Both panels hold buttons of the same names, so the search starts from the page's own row
        // and not from the whole dialog.
        Node* self = seek(panel(page), SELF_ROWS[static_cast<int>(page)]);
        onClick(seek<Widget>(self, "join_rank_btn"), [this, page] { setTakesPart(page, true); });
        onClick(seek<Widget>(self, "exit_rank_btn"), [this, page] { setTakesPart(page, false); });
    }
    onClick("change_proclaim_btn", [this] {
        auto* edit = create<RankEditProclaimLayer>();
        yieldClose("back_btn", edit);
        addChild(edit);
    });
    onClick("goto_game_btn", [] { UrlCommand::gotoGame(theConfigMgr->GetGameId()); });
}

void RankListLayer::registEvent() {
    // Each event is bound to its page here, so an answer fills the right page even when the other
    // one is being shown.
    listen(EVENT_USER_VIP_RANK, [this](bool ok, const QxApiResult& answer) { onAnswer(Page::Active, ok, answer); });
    listen(EVENT_RANK_USER_INTEGRAL, [this](bool ok, const QxApiResult& answer) { onAnswer(Page::Score, ok, answer); });
}

void RankListLayer::onEnter() {
    // The lists are filled only once the animation has ended. The waiting layer goes up before
    // prepare, since a valid cached answer is built at once and build takes the layer down again.
    showEnterAnimation(_rootNode, {this, [this] {
                                       busy(Page::Active, true);
                                       prepare(Page::Active);
                                       prepare(Page::Score);
                                   }});
}

void RankListLayer::onClose() {
    busy(Page::Active, false);
    dismiss();
}

void RankListLayer::busy(Page page, bool shown) {
    // Does nothing when the waiting layer is already in the asked state, so repeated calls do not
    // stack layers or hide one twice.
    if (shown == (_busyOn != nullptr)) return;
    _busyOn = shown ? panel(page) : nullptr;
    theGameClientLibUtil->showWaitingLayer(panel(page), shown);
}

void RankListLayer::select(Page page) {
    // Both pages are set on each call, so the result does not depend on which tab was chosen
    // before.
    for (const Page each : {Page::Active, Page::Score}) {
        setShown(PANELS[static_cast<int>(each)], each == page);
        setShown(MARKS[static_cast<int>(each)], each == page);
        auto* label = child<Text>(LABELS[static_cast<int>(each)]);
        TextStyle words = label->style();
        words.color = each == page ? WHITE : TAB_WORDS;
        words.outlineWidth = each == page ? CHOSEN_EDGE : 0;
        label->setStyle(words);
    }
    // The score rank is requested only when its tab is chosen and the cached answer is not valid.
    // The request for the activity rank is made by prepare.
    if (page == Page::Score && !RankLists::isValid(cache(Page::Score))) {
        busy(Page::Score, true);
        theQxApiRequest->requestUserScoreRank();
    }
}

void RankListLayer::prepare(Page page) {
    PageState& s = state(page);
    // The counters go back together with the emptied list: build starts at built + 1 and would
    // otherwise skip the first places.
    s.built = 0;
    s.wanted = PAGE_SIZE;
    s.loaded = true;
    s.list->removeAllItems();
    if (!RankLists::isValid(cache(page))) {
        // For the score page nothing is requested here; select does that when the tab is chosen.
        if (page == Page::Active) theQxApiRequest->requestUserVipRank();
        return;
    }
    drawSelf(page);
    build(page, false);
}

void RankListLayer::onAnswer(Page page, bool ok, const QxApiResult& answer) {
    // An answer replaces the cache only if it holds both ranked players and the player's own
    // entry. Otherwise the cached answer stays as it was, the own row is hidden and the tip is
    // shown in its place.
    if (ok && answer.IsSuccess && !answer["Rank"].empty() && !answer["Self"].empty()) {
        cache(page) = answer;
        state(page).built = 0;
        state(page).wanted = PAGE_SIZE;
        state(page).list->removeAllItems();
        drawSelf(page);
        build(page, false);
        return;
    }
    if (!answer.Message.empty()) showToast(answer.Message);
    showSelf(page, false);
    // The waiting layer may belong to the other page, whose answer is still awaited, so it is
    // lowered only if it stands on this one.
    if (_busyOn == panel(page)) busy(page, false);
}

// Without his own row the page gives its band to the list's well, so that the tip stands in the middle of the page
// and no blank band is left above it.
void RankListLayer::showSelf(Page page, bool shown) {
    Node* holder = panel(page);
    Node* row = seek(holder, SELF_ROWS[static_cast<int>(page)]);
    Node* well = seek(holder, "list_well");
    ListView* list = state(page).list;
    // The layout heights are noted once, at the first call from either page, before anything is
    // resized. Later calls reckon from them and not from the current size, so that hiding the row
    // twice does not grow the well twice. Both pages use the same two values, so their wells and
    // lists need equal heights in the layout.
    if (!_wellHeight) {
        _wellHeight = well->contentSize().height;
        _listHeight = list->contentSize().height;
    }
    // With a well of 400 and the row at y 480, hiding the row adds 80 to the well and to the list,
    // and showing it again brings both back to their layout heights.
    const float grown = shown ? 0 : row->position().y - _wellHeight;
    row->setVisible(shown);
    well->setContentSize({well->contentSize().width, _wellHeight + grown});
    list->setContentSize({list->contentSize().width, _listHeight + grown});
    Node* tip = seek(holder, "tip_text");
    tip->setVisible(!shown);
    tip->setPosition({tip->position().x, well->contentSize().height / 2});
}

// Reads the cached answer, so a caller has to put the new signature there first.
void RankListLayer::updateMineActiveItem() { drawSelf(Page::Active); }

void RankListLayer::drawSelf(Page page) {
    if (!cache(page)) return;
    const Json& self = (*cache(page))["Self"];
    Node* row = seek(panel(page), SELF_ROWS[static_cast<int>(page)]);
    // Also brings the well and the list back to their layout heights if an earlier failure had
    // stretched them.
    showSelf(page, true);
    const bool active = page == Page::Active;
    // The two answers name the same things differently: Nickname and MyRank in the activity rank,
    // NickName and Rank in the score rank.
    seek<qx::Text>(row, "nickname")->setText(self[active ? "Nickname" : "NickName"].asString());
    if (active) {
        seek<qx::Text>(row, "proclaim")->setText(self["SignATure"].asString());
    } else {
        seek<qx::Text>(row, "score")->setText(score(self["GameScore"]));
        seek<qx::Text>(row, "change_score")->setText(score(self["YesterdayScore"]));
    }
    // A place of 0 or less, which is also how a missing one would count if it reads as 0, shows
    // failed_img in place of the number.
    const int place = self[active ? "MyRank" : "Rank"].asInt();
    seek(row, "number")->setVisible(place > 0);
    seek(row, "failed_img")->setVisible(place <= 0);
    if (place > 0) seek<qx::Text>(row, "number")->setText(std::to_string(place));
    showFace(row, theMyself->GetCustomFace(), theMyself->GetFaceId());
    const bool takesPart = self[STATUS_FIELDS[static_cast<int>(page)]].asInt() == 1;
    seek(row, "join_rank_btn")->setVisible(!takesPart);
    seek(row, "exit_rank_btn")->setVisible(takesPart);
}

// Adds the rows from built + 1 up to the wanted count and leaves the earlier ones in place. The
// page's cache must hold an answer, which callers check or store beforehand.
void RankListLayer::build(Page page, bool byScroll) {
    PageState& s = state(page);
    const QxApiResult& answer = *cache(page);
    const Json& ranked = answer["Rank"];
    const int before = s.built;
    // Clamped and stored back, so that the next step counts from rows that can exist. With 5
    // built, 9 wanted and 7 entries, the loop adds places 6 and 7.
    s.wanted = rowsWanted(s.wanted, answer["TotalCount"].asInt(), static_cast<int>(ranked.size()));
    for (int place = s.built + 1; place <= s.wanted; ++place) {
        const Json& entry = ranked[static_cast<std::size_t>(place - 1)];
        Node* row = s.row.make();
        row->setName(format("rank_{}", place));
        // Places 1 to 3 get a medal picture, but only if its file exists; otherwise they show
        // their number like the others.
        const bool medal = place <= MEDALS && theFileUtils->isFileExist(medalOf(place));
        seek(row, "top_3_rank_bg")->setVisible(medal);
        seek(row, "number")->setVisible(!medal);
        if (medal) seek<ImageView>(row, "top_3_rank_bg")->setPicture(medalOf(place));
        seek<qx::Text>(row, "number")->setText(std::to_string(place));
        seek<qx::Text>(row, "nickname")->setText(entry["NickName"].asString());
        if (page == Page::Active) {
            seek<qx::Text>(row, "proclaim")->setText(entry["SignATure"].asString());
        } else {
            seek<qx::Text>(row, "score")->setText(score(entry["GameScore"]));
            seek<qx::Text>(row, "change_score")->setText(score(entry["YesterdayScore"]));
        }
        // The face id is read as text first, and as a number where that text does not parse.
        const int faceId = text::toInt(entry["FaceId"].asString()).value_or(entry["FaceId"].asInt());
        showFace(row, entry["CustomFaceId"].asString(), faceId);
        // The click handler keeps its own copy of the card, so it does not depend on the cached
        // answer, which a later one may replace.
        const PlayerCard card{.userId = static_cast<UserId>(entry["UserId"].asInt64()),
                              .nickname = entry["NickName"].asString(),
                              .customFaceId = entry["CustomFaceId"].asString(),
                              .faceId = faceId,
                              .motto = entry["SignATure"].asString()};
        onClick(seek<Widget>(row, "row_bg"), [card] { ROUTE_USER_CARD.open(card, {}); });
        s.list->insertItem(row, place - 1);
        s.built = place;
    }
    s.list->arrange();
    // Growing from 5 to 9 rows scrolls to 100 * 5 / 9, about 56 percent, near where the new rows
    // begin. The check on built avoids a division by zero.
    if (byScroll && s.built > 0)
        s.list->scrollToPercent(100.0f * static_cast<float>(before) / static_cast<float>(s.built));
    s.loaded = true;
    if (_busyOn) busy(page, false);
}

void RankListLayer::onScrolledToEnd(Page page) {
    PageState& s = state(page);
    // Ignores the end of the list while a build is running, without an answer, or once the wanted
    // count has reached TotalCount. On the activity page with a total of 12, wanted goes 5, 9,
    // then 13 cut to 12, and the next call stops here.
    if (!s.loaded || !cache(page) || s.wanted >= (*cache(page))["TotalCount"].asInt()) return;
    s.loaded = false;
    busy(page, true);
    s.wanted += page == Page::Active ? ACTIVE_STEP : SCORE_STEP;
    build(page, true);
}

// The buttons switch at once; a refusal puts them back, and a success changes only this page's status.
void RankListLayer::setTakesPart(Page page, bool takesPart) {
    Node* self = seek(panel(page), SELF_ROWS[static_cast<int>(page)]);
    seek(self, "join_rank_btn")->setVisible(!takesPart);
    seek(self, "exit_rank_btn")->setVisible(takesPart);
    theQxApiRequest->requestEditRBStatus(
        RANK_TYPES[static_cast<int>(page)], takesPart ? 1 : 0,
        {this, [this, page, takesPart](bool ok, const QxApiResult& answer) {
             if (!ok || !answer.IsSuccess) {
                 showToast(answer.messageOr(ClientString::STRING_RANK_EDIT_STATUS_FAILED));
                 // The cached status is written only on success, so drawing from it brings back
                 // the buttons as they were.
                 return drawSelf(page);
             }
             showToast(answer.messageOr(ClientString::STRING_RANK_EDIT_STATUS_SUCCESS));
             if (!cache(page)) return;
             // Changed on a copy and stored back whole, so that the other fields of the player's
             // entry are kept.
             Json self = (*cache(page))["Self"];
             self.set(STATUS_FIELDS[static_cast<int>(page)], takesPart ? 1 : 0);
             cache(page)->fields.set("Self", std::move(self));
         }});
}

}  // namespace qx
