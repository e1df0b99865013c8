/*
 * Shows one match's rewards and details on two tabs and signs the user up or takes him out through
 * the match's daemon. Setup takes the row templates, sizes the dialog from both tabs and then
 * picks the reward tab; the rows and the text view are filled by the callback given to the enter
 * animation. One parser serves both the row count and the rows themselves, so the height agrees
 * with the list. The daemon is held weakly and tested before use: without it the texts stay empty
 * and the sign button is disabled.
 */
#include "hall/ui/room/MatchInfoLayer.h"

#include "engine/FileUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RowsFit.h"
#include "hall/config/ClientString.h"
#include "hall/core/MatchRoomDaemon.h"
#include "hall/mgrs/HallEventType.h"
#include "host/room/GameRoom.h"
#include "host/room/GameUser.h"
#include "host/room/RoomSession.h"

namespace qx {

namespace {

// Looked up by a reward's tag; a tag not listed here is tried as a package picture instead.
constexpr std::pair<std::string_view, const char*> REWARD_ICONS[]{{"wealth", "images/Misc3/wealth_img.png"},
                                                                  {"ticket", "images/Misc3/ticket_img.png"},
                                                                  {"diamond", "images/Misc3/diamond_img.png"}};
constexpr float ITEM_PADDING = 50;
constexpr float ITEM_GAP = 16;  // the item list's gap in the layout
// Up to this many rewards share the row as equal columns, and one more makes the row scroll.
constexpr int FEW_REWARDS = 2;
constexpr double SCROLL_WAIT_FIRST = 1, SCROLL_MOVE = 3, SCROLL_WAIT = 2;

// Empty parts are dropped, so "a  b" split at blanks gives "a" and "b", and an empty text gives no
// parts. The parts are views into the text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= text.size();) {
        // Without a further separator find returns npos, which min turns into the text's end;
        // start then passes the size and the loop stops.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// "<name>" with letters and then digits, taken out of the word.
MatchInfoLayer::Reward readReward(std::string_view word) {
    // For "5000<wealth>" open is 4 and close is 11, so the tag is "wealth" and the text "5000". A
    // word without a closed pair of brackets stays whole, with an empty tag.
    const std::size_t open = word.find('<');
    const std::size_t close = open == std::string_view::npos ? open : word.find('>', open);
    if (close == std::string_view::npos) return {{}, std::string(word)};
    const std::string_view name = word.substr(open + 1, close - open - 1);
    const auto digits = std::ranges::find_if(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    // Letters must come first and digits last: "abc12" passes, but "a1b" fails at the "b" and the
    // word is shown as written, brackets included. The name later becomes part of a picture's
    // path, so no dot or slash gets through.
    const bool wellFormed =
        std::all_of(name.begin(), digits, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) &&
        std::all_of(digits, name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (!wellFormed) return {{}, std::string(word)};
    return {std::string(name), std::string(word.substr(0, open)) + std::string(word.substr(close + 1))};
}

}  // namespace

MatchInfoLayer::MatchInfoLayer(MatchRoomDaemon& daemon) : _daemon(&daemon) {}

// "1st 5000<wealth> 2<ticket>" gives the label "1st" and two rewards, 5000 with the tag "wealth"
// and 2 with "ticket". The results own their strings, so the detail text may go once this returns.
std::vector<MatchInfoLayer::RewardLine> MatchInfoLayer::parseRewards(std::string_view detail) {
    std::vector<RewardLine> lines;
    for (const std::string_view line : split(detail, '\n')) {
        const auto words = split(line, ' ');
        // A line of blanks alone has no words, and front() below needs one.
        if (words.empty()) continue;
        RewardLine& made = lines.emplace_back(RewardLine{std::string(words.front()), {}});
        for (std::size_t k = 1; k < words.size(); ++k) made.rewards.push_back(readReward(words[k]));
    }
    return lines;
}

void MatchInfoLayer::onInit() {
    loadRoot("ui/ui_3/match_info_layer.csb");
    // Both templates must be taken before fitToTabs, which reads the row's height.
    _row = takeTemplate(child("templates/reward_row"));
    _item = takeTemplate(child("templates/reward_item"));
    closeOnTapOutside("bg_img");
    setText("match_title_text", _daemon ? _daemon->getMatchName() : "");
    onClick("close_btn", [this] { onClose(); });
    onClick("reward_tab_btn", [this] { selectTab(true); });
    onClick("info_tab_btn", [this] { selectTab(false); });
    onClick("sign_btn", [this] {
        if (MatchRoomDaemon* daemon = _daemon) daemon->sign();
        dismiss();
    });
    onClick("quit_btn", [this] {
        if (MatchRoomDaemon* daemon = _daemon) daemon->quit();
        dismiss();
    });
    showButtons();
    // Measured before a tab is chosen, since the height must suit both of them.
    fitToTabs();
    selectTab(true);
}

// The dialog is as tall as the fuller of its tabs, so that it keeps its size as the player changes tabs: a few reward
// rows and a short text make a shorter one.
void MatchInfoLayer::fitToTabs() {
    Node* dialog = child("bg_img");
    const RowsFit fit(dialog, child<ListView>("reward_list"));
    const std::size_t rows = _daemon ? parseRewards(_daemon->getRewardDetail()).size() : 0;
    // Without reward rows the details alone decide the height.
    const float rewards = rows == 0 ? 0 : fit.heightFor(rows, _row.size().height);
    dialog->setContentSize({dialog->contentSize().width, std::max(rewards, fit.heightForContent(detailsHeight()))});
}

void MatchInfoLayer::onEnter() {
    // The subscription ends in onClose and again in onExit, because the sign and quit buttons
    // dismiss the dialog without passing through onClose.
    hallEventBus().on(HallEventType::EVENT_MATCH_CAN_SIGN, this, [this](bool canSign) { onCanSign(canSign); });
    showEnterAnimation(_rootNode, {this, [this] {
                                       buildRewards();
                                       buildDetails();
                                   }});
}

void MatchInfoLayer::onClose() {
    // Taken off before the dismissal, so that no sign-up answer reaches a dialog that is on its
    // way out.
    hallEventBus().off(this);
    dismiss();
}

void MatchInfoLayer::showButtons() {
    const MatchRoomDaemon* daemon = _daemon;
    const bool signedUp = daemon && daemon->isSignedMatch();
    setShown("sign_btn", !signedUp);
    setShown("quit_btn", signedUp);
    // With the daemon gone the sign button is the one shown, but it cannot be pressed.
    child<Widget>("sign_btn")->setEnabled(daemon && daemon->canSignMatch());
}

void MatchInfoLayer::selectTab(bool rewards) {
    // The open tab's own button is disabled, so only the other tab can be chosen.
    child<Widget>("reward_tab_btn")->setEnabled(!rewards);
    child<Widget>("info_tab_btn")->setEnabled(rewards);
    child<ImageView>("reward_tab_img")
        ->setPicture(rewards ? "images/Match3/reward_text_1.png" : "images/Match3/reward_text_2.png");
    child<ImageView>("info_tab_img")
        ->setPicture(rewards ? "images/Match3/match_info_text_2.png" : "images/Match3/match_info_text_1.png");
    setShown("reward_list", rewards);
    setShown("detail_scroll", !rewards);
}

void MatchInfoLayer::buildRewards() {
    auto* list = child<ListView>("reward_list");
    // Emptied first, so that a second build would not double the rows.
    list->removeAllItems();
    if (const MatchRoomDaemon* daemon = _daemon)
        for (const RewardLine& line : parseRewards(daemon->getRewardDetail())) addRewardRow(list, line);
}

void MatchInfoLayer::addRewardRow(ListView* list, const RewardLine& line) {
    Node* row = list->addItem(_row.make());
    seek<Text>(row, "rank_text")->setText(line.label);
    auto* items = seek<ListView>(row, "item_list");
    const float itemWidth = _item.size().width;
    const int count = static_cast<int>(line.rewards.size());
    // A few rewards stand in columns that share the row, so that every row's first reward begins at one place.
    const float column = (items->contentSize().width - ITEM_GAP * (FEW_REWARDS - 1)) / FEW_REWARDS;
    // Set when a single reward, its text and one item's width together, is wider than the whole
    // list.
    std::optional<float> overflow;
    for (const Reward& reward : line.rewards) {
        Node* item = _item.make();
        // The columns must not be narrower than the template. In a list 400 wide each is (400 -
        // 16) / 2 = 192.
        if (count <= FEW_REWARDS) item->setContentSize({std::max(column, itemWidth), item->contentSize().height});
        items->addItem(item);
        auto* icon = seek<ImageView>(item, "icon_img");
        std::string shown = reward.text;
        const auto known =
            std::ranges::find(REWARD_ICONS, reward.tag, &std::pair<std::string_view, const char*>::first);
        if (known != std::end(REWARD_ICONS)) {
            icon->setPicture(known->second);
        } else if (!reward.tag.empty()) {
            // The tag names a package picture. If there is no such file, the icon is left as the
            // template has it and words are added after the amount instead.
            const std::string package = "images/addin/package/" + reward.tag + ".png";
            if (theFileUtils->isFileExist(package))
                icon->setPicture(package);
            else
                shown += ClientString::STRING_SCORE_TYPE_REWARD;
        }
        auto* amount = seek<Text>(item, "amount_text");
        amount->setText(shown);
        // The text is measured after it is set, as its size depends on what it shows.
        const float needed = amount->textSize().width + itemWidth;
        if (items->contentSize().width < needed) overflow = needed;
    }
    // Two rewards or fewer that fit stand still; the rest of the method makes the row scroll.
    if (!overflow && count <= FEW_REWARDS) return;
    const float gap = ITEM_GAP;
    // The last item has no gap after it, hence the subtraction: four items 100 wide make (100 + 50
    // + 16) * 4 - 16 = 648, which in a list 400 wide moves by 248.
    const float total = overflow ? *overflow : (itemWidth + ITEM_PADDING + gap) * count - gap;
    const float distance = total - items->contentSize().width;
    // The two moves cancel out, so each round starts from the same place however long it repeats.
    // Both waits meet where the rounds join, which makes the pause at the start 3 and the one at
    // the far end 2.
    items->innerContainer()->runAction(act::forever(
        act::sequence({act::delay(SCROLL_WAIT_FIRST), act::moveBy(SCROLL_MOVE, {-distance, 0}), act::delay(SCROLL_WAIT),
                       act::moveBy(SCROLL_MOVE, {distance, 0}), act::delay(SCROLL_WAIT)})));
}

// The details' text laid out as wide as its view; the view's content is as high as the text and 70 more.
float MatchInfoLayer::detailsHeight() {
    auto* text = child<Text>("detail_text");
    // The width is fixed and the height left open, so that the text wraps and its measured height
    // is the true one. This also undoes the fixed height that buildDetails sets.
    text->setFixedSize(child("detail_scroll")->contentSize().width, std::nullopt);
    text->setText(_daemon ? _daemon->getMatchDetail() : "");
    return text->textSize().height + 70;
}

// A text shorter than the view that the rewards' rows size takes a view only as high as itself, under the well's top
// edge: at the foot of a view of the well's whole height it would stand under an empty space.
void MatchInfoLayer::buildDetails() {
    auto* scroll = child<ScrollView>("detail_scroll");
    auto* text = child<Text>("detail_text");
    const float width = scroll->contentSize().width;
    // Takes off the margin that detailsHeight adds, to get the height of the text alone.
    const float height = detailsHeight() - 70;
    const float content = height + 70;
    if (const float view = scroll->contentSize().height; content < view) {
        // The top edge is worked out from the anchor and kept while the height shrinks. With y 20,
        // anchor 0, a view of 300 and content of 200, the top is 320 and the new y is 120.
        const float top = scroll->position().y + (1 - scroll->anchorPoint().y) * view;
        scroll->setContentSize({width, content});
        scroll->setPositionY(top - (1 - scroll->anchorPoint().y) * content);
    }
    // The text's box is 50 higher than the text and 20 lower than the content; standing at the
    // bottom, it leaves those 20 free at the top.
    text->setFixedSize(width, height + 50);
    scroll->setInnerSize({width, content});
    text->setPosition(0, 0);
}

// The event names no match, so the dialog asks its own match rather than take another's answer.
void MatchInfoLayer::onCanSign(bool) {
    MatchRoomDaemon* daemon = _daemon;
    if (!daemon) return;
    // Redrawn whatever the event says, from the daemon's present state.
    showButtons();
    const RoomSession* session = daemon->getRoomSession();
    const GameUser* me = session ? session->GetMyself() : nullptr;
    const MatchInstance* own = me ? me->GetMatchInstance() : nullptr;
    // The game starts at once only if the user's own match is already in the matching stage; a
    // missing session, user or match instance means no start.
    if (own && own->GetMatchStage() == MATCH_STATUS_STAGE_MATCHING) daemon->startApp();
}

}  // namespace qx
