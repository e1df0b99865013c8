/*
 * Draws the four seats of a table and keeps them in step with the game's events. onMemberAsigned
 * must run first: it finds and stores each seat's nodes, which the later methods use without
 * checking them. Event handlers registered in registEvent then either redraw a whole seat through
 * updatePlayer or change one part of it, reading the shared GameData through table(), which may be
 * null. Some state lives only in the nodes, such as whether the offline mark is visible, so the
 * order of a few updates matters. Kicks run across several events: the kick is stored first and
 * played when the player leaves.
 */
#include "dravelune/views/seats/PlayerLayer.h"

#include "base/Random.h"
#include "base/Text.h"
#include "dravelune/views/ConstDef.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/TableZones.h"
#include "dravelune/views/models/GameCache.h"
#include "dravelune/views/seats/ChatLayer.h"
#include "dravelune/views/seats/ResultNewLayer.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Picture.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "host/AppDelegateBase.h"
#include "host/room/GameRoom.h"
#include "host/room/GameUser.h"
#include "host/room/RoomSession.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace qx::game {

namespace {

// How far over the middle of a face the place stands where it moves over it.
constexpr float PLACE_OVER_FACE = 80;

constexpr const char* IMG_YI = "dravelune/images/player/jinbishuzi_yi.png";
constexpr const char* IMG_WAN = "dravelune/images/player/jinbishuzi_wan.png";
// The mark beside a seat's amount says what it counts: eggs, silver eggs, or a match's own score.
constexpr std::pair<ScoreType, const char*> AMOUNT_ICONS[] = {
    {ScoreType::WEALTH, "dravelune/images/player/egg.png"},
    {ScoreType::HAPPYBEAN, "dravelune/images/player/bean.png"},
    {ScoreType::MATCH, "dravelune/images/player/score.png"}};
// Indexed by the numeric DoubleChoice. The empty first entry keeps the indices aligned and is not
// read, since updateDoubleState returns for anything outside 1 and 2.
constexpr const char* DOUBLE_MARKS[] = {"", "dravelune/images/doubleBtn/double_1.png",
                                        "dravelune/images/doubleBtn/double_2.png"};
constexpr int SHORT_NAME_WIDTH = 10;
constexpr int SHORT_NAME_KEEP = 7;
// In a scene below this number onFrameInitComplete stops before it restores the marks of a running
// hand.
constexpr int SCENE_PLAYING = 100;
// A level above this is treated as no VIP at all, not lowered to the maximum: 10 shows a badge, 11
// shows none.
constexpr int MAX_VIP_LEVEL = 10;
constexpr float POPUP_SCALE = 0.7F;
constexpr float POPUP_RISE = 50;
constexpr float ENTRANCE_SCALE = 1.5F;
constexpr double KICK_WALK = 0.5;
constexpr int SHOP_Z = 100;
// The frame width at which an animated head frame is drawn at scale 1; updateUserFrame divides by
// it.
constexpr float SIDE_FRAME_SIZE = 104;

struct Unit {
    std::uint64_t size;
    const char* word;
    const char* image;
};
// Largest unit first, because seatAmount takes the first one that fits. The other way round,
// 250,000,000 would be caught by 万 and read 25000万 instead of 2.5亿.
constexpr Unit UNITS[] = {{100'000'000, "亿", IMG_YI}, {10'000, "万", IMG_WAN}};

struct RankFile {
    const char* layout;
    const char* child;
    const char* frame;
};
constexpr const char* TOU_YOU = "dravelune/animation/you/07touyou.csb";
constexpr const char* SAN_YOU = "dravelune/animation/you/08sanyou.csb";
// Indexed by place minus one. The first two places share a layout and differ only in the picture
// put into it; the last has no picture of its own, so its layout is shown as it was made.
constexpr RankFile RANK_FILES[] = {
    {TOU_YOU, "touyou", "dravelune/animation/you/touyou.png"},
    {TOU_YOU, "touyou", "dravelune/animation/you/eryou.png"},
    {SAN_YOU, "sanyou", "dravelune/animation/you/sanyou.png"},
    {SAN_YOU, "", ""},
};

// Looked up afresh on each call and owned elsewhere. It may be null, so callers test it, or, like
// drawOccupied, rely on a caller that has.
GameData* table() { return theGameData.get(); }

std::string seatName(std::string_view name) {
    return GameClientLibUtil::getShortName(name, SHORT_NAME_WIDTH, SHORT_NAME_KEEP);
}

}  // namespace

// The quotient of an amount by a unit as its exact decimal text, cut to four characters (its sign among them) and
// read back as a number, so that neither a trailing point nor a zero at the end of its decimals is left. Cut, never
// rounded. A whole part longer than four characters stays whole: cutting it would write a tenth of the amount.
std::string seatQuotient(bool loss, std::uint64_t size, std::uint64_t unit) {
    constexpr std::size_t KEPT_CHARACTERS = 4;
    std::string text = format("{}{}", loss ? "-" : "", size / unit);
    // Remembers the length of sign and whole part before any decimals are added, as the cut below
    // must not go under it.
    const std::size_t wholeLength = text.size();
    if (std::uint64_t rest = size % unit; rest > 0) {
        text += '.';
        // Long division, one decimal a turn, which needs the unit to be a power of ten. For 12,345
        // by 10,000 the whole part is 1 and the rest 2345, which gives 2, 3, 4 and 5, so the text
        // is 1.2345. It ends early once nothing is left.
        for (std::uint64_t digit = unit / 10; digit > 0 && rest > 0; digit /= 10) {
            text += static_cast<char>('0' + rest / digit);
            rest %= digit;
        }
    }
    // 1.2345 is cut to 1.23. For -99,990,000 by 10,000 the text is -9999, five characters with its
    // sign, and the outer maximum keeps all five where a plain cut would leave -999.
    text.resize(std::max(wholeLength, std::min(text.size(), KEPT_CHARACTERS)));
    // Only text with a point may lose zeros, or 100 would shrink to 1. For 10,050 the cut leaves
    // 1.00, which becomes "1." here.
    if (text.find('.') != std::string::npos) {
        while (text.ends_with('0')) text.pop_back();
        // Both 1.00 without its zeros and 123.4567 cut to four characters end in a bare point.
        if (text.ends_with('.')) text.pop_back();
    }
    return text;
}

SeatAmount seatAmount(Money value) {
    // The negation is done on the unsigned value, because the lowest signed number has no positive
    // counterpart and negating it directly would overflow.
    const std::uint64_t size = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    for (const Unit& unit : UNITS)
        if (size >= unit.size) return {seatQuotient(value < 0, size, unit.size), unit.word, unit.image};
    // Amounts below 10,000 are written in full with their own minus sign, and the empty image
    // tells updateUserCurrency to hide the unit picture.
    return {std::to_string(value), "", ""};
}

// Null for a view that is not a seat; the light is also null for the local player's seat, so
// callers have to test both.
Node* PlayerLayer::cardsImage(ViewSeat view) const { return isView(view) ? _seats[view].cards : nullptr; }
Node* PlayerLayer::cardsLight(ViewSeat view) const { return isView(view) ? _seats[view].light : nullptr; }

// Prepares every seat hidden and with its marks off, so that nothing from the layout file shows
// before updatePlayer has data to draw.
void PlayerLayer::onMemberAsigned() {
    _sitPanel = child("Panel_sit");
    for (ViewSeat view : ALL_VIEWS) {
        Seat& seat = _seats[view];
        seat.panel = child(format("player_{}_layout", number(view)));
        seat.face = seek<Node>(seat.panel, "face_img");
        seat.frame = seek<Node>(seat.panel, "frame_img");
        // updateUserFrame makes this frame fully transparent while an animated frame hangs on it
        // as a child. With cascading on, the child would vanish too.
        seat.frame->setCascadeOpacityEnabled(false);
        seat.rankHolder = seek<Node>(seat.panel, "you_node");
        // The layout's own spot is kept because placeByScreen may move the right seat's holder
        // over the face and has to be able to put it back.
        seat.rankSpot = seat.rankHolder->position();
        // The local player's cards sit under a node of another name, and his seat has no light,
        // hence the null tests on it.
        seat.cards = seek<Node>(seat.panel, view == MY_VIEW ? "node_cardImg" : "cards_img");
        seat.light = view == MY_VIEW ? nullptr : seek<Node>(seat.cards, "shengyu_img");
        seat.panel->setVisible(false);
        seat.cards->setVisible(false);
        if (seat.light) seat.light->setVisible(false);
        seek<AtlasText>(seat.cards, "cards_count_atlas")->setText("0");
        for (const char* mark : {"double_state", "delegate_img", "offline_img", "ready_img", "img_fang",
                                 "img_aristocrat", "img_aristocrat_frozen", "img_forbid"})
            showMark(view, mark, false);
        for (const char* popup : {"win_atlas", "lose_atlas"}) {
            Node* atlas = seatChild(view, popup);
            atlas->setVisible(false);
            atlas->setScale(POPUP_SCALE);
        }
        seek<Node>(_sitPanel, format("img_sit{}", number(view)))->setVisible(false);
    }
    placeByScreen();
    // Loaded here and not used, ahead of the first arrival that loadAniWithUserCome has to show.
    loadLayout(ENTRANCE_ANI_PATH);
    // The places' marks grow through every size as the hand ends, in the frames that build its result.
    for (const RankFile& file : RANK_FILES) {
        theLayouts->get(file.layout);
        // What the decoding returns is kept in a member, so it lives as long as the layer.
        // updateGameUserRank later swaps in a place's picture only if it can be found by then.
        if (*file.frame) _placesAhead.push_back(thePictures->decodeEverySizeAhead(file.frame));
    }
    std::ranges::move(ResultNewLayer::readAhead(), std::back_inserter(_placesAhead));
}

void PlayerLayer::onScreenResized() {
    QxBaseLayer::onScreenResized();
    after(0, [this] { placeByScreen(); });  // once the seats have followed the new shape
}

// What depends on where the seats lie on the screen and on the sort: the side seats' height, the faces that flights
// aim at, and the partner's ready mark.
void PlayerLayer::placeByScreen(bool glide) {
    const bool stacked = theGameData && theGameData->isStackType();
    PerView<Vec2> from{};
    for (ViewSeat view : {ViewSeat{2}, ViewSeat{4}}) {
        Node* panel = _seats[view].panel;
        from[view] = panel->position();
        // A glide still running from an earlier sort change would go on moving the panel after it
        // has been placed here.
        panel->stopActionByTag(zones::SORT_GLIDE_TAG);
        panel->setPositionY(zones::sideSeatY(view, stacked));
    }
    // Stepped down beside the hand, the right seat's place would lie on the hand's last cards: it stands over the face
    // instead, under the row's end.
    Seat& right = _seats[zones::RIGHT_SEAT];
    // The holder and the face share the panel's coordinates, so the face's position can be used
    // for the holder directly.
    const Node* rightFace = right.face;
    right.rankHolder->setPosition(zones::rightSeatLowered(stacked)
                                      ? Vec2{rightFace->position().x, rightFace->position().y + PLACE_OVER_FACE}
                                      : right.rankSpot);
    // Flights aim at where the faces come to rest.
    for (ViewSeat view : ALL_VIEWS) {
        const Node* face = _seats[view].face;
        // Valid as a resting place only because the panels already stand at their targets, even
        // when a glide is about to start.
        if (theConstDef) theConstDef->POS_FACE_IMG[view] = face->convertToWorldSpace(face->contentSize().center());
    }
    for (ViewSeat view : {ViewSeat{2}, ViewSeat{4}}) {
        Node* panel = _seats[view].panel;
        const Vec2 to = panel->position();
        // Back to where the player last saw it, so that a glide starts there and not at its own
        // end.
        panel->setPosition(from[view]);
        zones::placeForSort(panel, to, glide);
    }
    // The partner's ready mark stands at the middle of the table, wherever his seat is drawn.
    Node* partnerReady = seatChild(PARTNER_VIEW, "ready_img");
    // Only the horizontal place is set. The table's centre is converted into the parent's
    // coordinates because the mark hangs inside a seat panel.
    if (Node* parent = partnerReady->parent())
        partnerReady->setPositionX(parent->convertToNodeSpace(theDirector->center()).x);
}

void PlayerLayer::onLinkBtnCallBack() {
    for (ViewSeat view : ALL_VIEWS) {
        // A tap on the frame opens the player card, while the sit image of the same view asks to
        // change seats; both carry the view by value, since the loop variable is gone when the tap
        // comes.
        static_cast<Widget*>(_seats[view].frame)->onClick({this, [this, view] { onSeatTapped(view); }});
        seek<Widget>(_sitPanel, format("img_sit{}", number(view)))->onClick({this, [this, view] {
                                                                                 onSitTapped(view);
                                                                             }});
    }
    onClick(seek<Widget>(_seats[MY_VIEW].panel, "btn_ticket"), [] { ROUTE_EXCHANGE.open(ExchangePage::Award); });
    onClick(seek<Widget>(_seats[MY_VIEW].panel, "bnt_add_wealth"), [this] { openShop(); });
}

void PlayerLayer::onEnter() {
    applySafeArea();
    placeAddWealth();
}

void PlayerLayer::applySafeArea() {
    const float x = theQxAppHelper ? theQxAppHelper->getSafeOffset().x : 0;
    if (x <= 0) return;
    // Seat 2 moves left and seat 4 right by the same offset. The sit image moves along with its
    // panel, or the empty place would no longer lie where the player is drawn.
    for (const auto& [view, shift] : {std::pair{ViewSeat{2}, -x}, std::pair{ViewSeat{4}, x}}) {
        for (Node* node : {_seats[view].panel, seek<Node>(_sitPanel, format("img_sit{}", number(view)))})
            node->setPositionX(node->position().x + shift);
    }
}

// A shop made for the table is preferred and laid over this layer as its sibling, so the player
// stays at the table. If the route is filled but creates nothing, no other shop is opened; the
// scene route serves only when the table route is empty.
void PlayerLayer::openShop() {
    if (ROUTE_TABLE_RECHARGE.isFilled()) {
        if (Node* shop = ROUTE_TABLE_RECHARGE.create()) parent()->addChild(shop, SHOP_Z);
    } else if (theQxClientLogic) {
        ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_WEALTH);
    }
}

void PlayerLayer::forEachSeat(void (PlayerLayer::*step)(ViewSeat)) {
    for (ViewSeat view : ALL_VIEWS) (this->*step)(view);
}

// Seat redraw

void PlayerLayer::resetView() { forEachSeat(&PlayerLayer::updatePlayer); }

// Decides between three looks: a known player is drawn from his data, an unknown one gets a filler
// while the local player is in play, and otherwise the panel is hidden.
void PlayerLayer::updatePlayer(ViewSeat view) {
    GameData* data = table();
    if (!data || !isView(view)) return;
    GameUser* user = data->getGameUser(view);
    // Set before the branches below, so the image goes away when a player takes the seat. Its
    // parent panel has its own condition in updateSitPanel, and both must hold for it to be seen.
    seek<Node>(_sitPanel, format("img_sit{}", number(view)))->setVisible(!user && GameCache::isFriendRoom());
    if (user) return drawOccupied(view, *user);
    const GameUser* me = data->getMyself();
    if (!me) setUserReadyImg(MY_VIEW, false);
    if (me && me->InPlay()) {
        drawFiller(view);
    } else {
        _seats[view].panel->setVisible(false);
    }
}

void PlayerLayer::drawFiller(ViewSeat view) {
    updateUserFace(view, FILLER_FACE);
    updateUserName(view, theGameConfigMgr ? theGameConfigMgr->text("GAME_DEFULT_USERNAME") : std::string());
    // A new random amount is drawn at each redraw, and it reaches the seat only where wealth is
    // the score type, as updateUserWealth filters it.
    updateUserWealth(view, FILLER_WEALTH + theRandom->between(1, FILLER_WEALTH_SPREAD));
    _seats[view].panel->setVisible(true);
}

// Dereferences table() without a test: updatePlayer, which calls it, has already checked it and
// found the user.
void PlayerLayer::drawOccupied(ViewSeat view, GameUser& user) {
    GameData& data = *table();
    const UserData& seat = data.getSeatUser(view);
    updateUserFace(view, theAppDelegateBase ? theAppDelegateBase->loadFace(seat.customFace, seat.faceId) : FILLER_FACE);
    updateUserName(view, user.GetNickName());
    // Wealth and score share one display. Both calls are made, and the table's score type lets
    // exactly one of them through.
    updateUserWealth(view, user.GetWealth());
    updateUserScore(view, user.GetScore());
    setUserReadyImg(view, user.InReady());
    // Must come before the auto-play mark, because updateGameUserDelegate looks at whether the
    // offline mark is visible.
    updateUserOffline(view, user.IsOffLine());
    updateGameUserDelegate(view, data.isTrustee(view));
    // No animation on a redraw: the mark appears in its finished state, so a refresh in mid-hand
    // does not replay it.
    updateGameUserRank(view, data.rank(view), false);
    updateUserFrame(view, data.getUserFrameId(view, GameShare::EquipType::HeadFrame));
    _seats[view].panel->setVisible(true);
    updateOwner(view);
    updataAristocratInfo(view);
    if (view == MY_VIEW) updateUserTicket(user.GetTicket());
}

// What a seat shows

void PlayerLayer::updateUserCurrency(ViewSeat view, Money value) {
    // The text is built once and shown in two ways: other seats get plain text such as 1.23万 for
    // 12,345, while the local seat gets digit pictures followed by a picture of the unit.
    const SeatAmount amount = seatAmount(value);
    const ScoreType kind = table() ? table()->getScoreType() : ScoreType::WEALTH;
    // A score type without an entry leaves the icon as it was.
    for (const auto& [type, icon] : AMOUNT_ICONS)
        if (type == kind) seek<ImageView>(_seats[view].panel, "wealth_icon")->setPicture(icon);
    if (view != MY_VIEW) {
        seek<Text>(_seats[view].panel, "wealth_text")->setText(amount.text + amount.unit);
        return;
    }
    auto* atlas = seek<AtlasText>(_seats[view].panel, "wealth_atlas");
    // The amount's own "-" is passed over by the atlas, so a "/" goes in front to be drawn as the
    // minus, as in contributionPopup: -500 is set as "/-500".
    atlas->setText(value < 0 ? "/" + amount.text : amount.text);
    auto* suffix = seek<ImageView>(atlas, "suffix_img");
    suffix->setVisible(!amount.unitImage.empty());
    if (!amount.unitImage.empty()) {
        suffix->setPicture(amount.unitImage);
        // The unit's ink follows the last digit's as one digit follows another, whatever room its picture leaves.
        const auto glyphs = atlas->glyphs();
        const float inkEnd = glyphs.empty() ? atlas->contentSize().width : glyphs.back().ink.right();
        // The gap is the one between the last two digits, zero for a single digit and never
        // negative. If the last ink ends at 60 after a gap of 4 and the unit's ink starts 3 into
        // its picture, the unit is placed at 61.
        const float gap = glyphs.size() < 2 ? 0 : std::max(0.F, glyphs.back().ink.x - glyphs[glyphs.size() - 2].ink.right());
        suffix->setPosition(inkEnd + gap - suffix->inkBox().x, atlas->contentSize().height / 2);
    }
    // Comes last, since the button's place is worked out from the unit picture's new position and
    // visibility.
    placeAddWealth();
}

// The add button stands close behind the amount, whatever its length; the chat layer's touch area over it follows.
void PlayerLayer::placeAddWealth() {
    Node* panel = _seats[MY_VIEW].panel;
    if (!panel) return;
    auto* atlas = seek<AtlasText>(panel, "wealth_atlas");
    const auto* suffix = seek<ImageView>(atlas, "suffix_img");
    // Measured in the atlas's own coordinates, where the unit picture is a child. That is why the
    // width is multiplied by the atlas's scale below: 80 wide at scale 0.5 takes up 40 in the
    // panel.
    const float inkWidth = suffix->isVisible() ? suffix->position().x + suffix->inkBox().right() : atlas->contentSize().width;
    auto* add = seek<Node>(panel, "wealth_frame_img/bnt_add_wealth");
    add->setPositionX(atlas->position().x + inkWidth * atlas->scaleX() + ADD_WEALTH_GAP +
                      add->contentSize().width * add->scaleX() / 2);
    if (!parent()) return;
    // The chat layer is a sibling with its own coordinates, so the button's place goes through
    // world space. Without this step, taps would land beside the button whenever the amount
    // changes length.
    const Vec2 world = add->parent()->convertToWorldSpace(add->position());
    for (Node* layer : parent()->children())
        if (dynamic_cast<PlayerChatLayer*>(layer))
            if (Node* area = tryFind(layer, "player_1_layout/wealth_frame_img/bnt_add_wealth"))
                area->setPositionX(area->parent()->convertToNodeSpace(world).x);
}

// This and updateUserScore are opposite filters on the score type, so handlers may pass on either
// value without knowing which one the table shows.
void PlayerLayer::updateUserWealth(ViewSeat view, Money value) {
    if (table() && table()->getScoreType() == ScoreType::WEALTH) updateUserCurrency(view, value);
}

void PlayerLayer::updateUserScore(ViewSeat view, Money value) {
    if (table() && table()->getScoreType() != ScoreType::WEALTH) updateUserCurrency(view, value);
}

void PlayerLayer::updateUserFace(ViewSeat view, const std::string& picture) {
    if (auto* face = dynamic_cast<ImageView*>(_seats[view].face)) face->setPicture(picture);
}

void PlayerLayer::updateUserName(ViewSeat view, std::string_view name) {
    seek<Text>(_seats[view].panel, "name_text")->setText(seatName(name));
}

void PlayerLayer::updateUserFrame(ViewSeat view, std::optional<int> frameItem) {
    Node* frame = _seats[view].frame;
    // The old animation is removed and the plain frame made visible first, so each early return
    // below leaves the plain frame and not an invisible one.
    frame->removeAllChildren();
    frame->setOpacity(255);
    if (!frameItem || !theGameConfigMgr) return;
    const std::optional<std::string> path = theGameConfigMgr->headFrame(*frameItem);
    if (!path || !layoutExists(*path)) return;
    Layout* animated = loadLayout(*path);
    animated->setPosition(frame->contentSize().center());
    // The frames are drawn for the side seats' rings; seat 1's is smaller.
    animated->setScale(frame->contentSize().width / SIDE_FRAME_SIZE);
    frame->addChild(animated);
    animated->loop();
    // Hides just the plain frame's picture; the animated child stays visible because opacity does
    // not cascade here.
    frame->setOpacity(0);
}

void PlayerLayer::updateUserTicket(Money count) {
    seek<AtlasText>(_seats[MY_VIEW].panel, "ticket_atlas")->setText(format("{}", count));
}

// For changes that may also affect whether seats can be swapped. setUserReadyImg alone changes the
// mark and leaves the sit panel as it is.
void PlayerLayer::updateUserReady(ViewSeat view, bool on) {
    setUserReadyImg(view, on);
    updateSitPanel();
}

void PlayerLayer::setUserReadyImg(ViewSeat view, bool on) { showMark(view, "ready_img", on); }

// Offline wins over auto-play. Coming back clears only the offline mark; the auto-play mark
// returns with the next auto-play event or redraw.
void PlayerLayer::updateUserOffline(ViewSeat view, bool on) {
    showMark(view, "offline_img", on);
    if (on) showMark(view, "delegate_img", false);
}

void PlayerLayer::updateGameUserDelegate(ViewSeat view, bool on) {
    // In a replay the recorded player's own auto-play is live play's business, as its banner is.
    const bool watched = view == MY_VIEW && GameCache::isReplay();
    showMark(view, "delegate_img", on && !watched && !seatChild(view, "offline_img")->isVisible());
}

// The old mark is always removed first, so a place outside 1 to 4 simply clears the seat.
void PlayerLayer::updateGameUserRank(ViewSeat view, int place, bool animate) {
    Node* holder = _seats[view].rankHolder;
    holder->removeAllChildren();
    if (place < 1 || place > static_cast<int>(std::size(RANK_FILES))) return;
    const RankFile& file = RANK_FILES[place - 1];
    Layout* mark = loadLayout(file.layout);
    // If the picture cannot be found, the layout keeps the one it came with.
    if (*file.frame && thePictures->find(file.frame))
        if (auto* picture = tryFind<ImageView>(mark, file.child)) picture->setPicture(file.frame);
    holder->addChild(mark);
    if (animate) {
        mark->play();
    } else {
        mark->showEnd();
    }
}

void PlayerLayer::updateOwner(ViewSeat view) { showMark(view, "img_fang", GameCache::isOwner(view)); }

void PlayerLayer::updataAristocratInfo(ViewSeat view) {
    GameData* data = table();
    if (!data) return;
    const AristocratInfo vip = data->getUserAristocratic(data->viewToChair(view));
    // At level 0 both badges are hidden; otherwise exactly one of them shows, depending on whether
    // the level is frozen.
    const int level = vip.level > MAX_VIP_LEVEL ? 0 : vip.level;
    for (const auto& [name, shown] : {std::pair{"img_aristocrat", level > 0 && !vip.isFrozen},
                                      std::pair{"img_aristocrat_frozen", level > 0 && vip.isFrozen}}) {
        Node* badge = seatChild(view, name);
        badge->setVisible(shown);
        seek<AtlasText>(badge, "atl_level")->setText(format("{}", level));
    }
}

void PlayerLayer::updataImgForbid(ViewSeat view) {
    GameData* data = table();
    if (data) showMark(view, "img_forbid", !data->getUserAristocratic(data->viewToChair(view)).isTalk);
}

// Values other than 1 and 2 leave the present mark alone and do not clear it; onGameStart and
// resetUI take it away.
void PlayerLayer::updateDoubleState(ViewSeat view, DoubleChoice choice) {
    const int index = static_cast<int>(choice);
    if (index < 1 || index > 2) return;
    auto* mark = seek<ImageView>(_seats[view].panel, "double_state");
    mark->setPicture(DOUBLE_MARKS[index]);
    mark->setVisible(true);
}

// The marks of the hand end with it. A seat that is still on auto-play is told so again as the next hand starts.
void PlayerLayer::resetUI() {
    for (ViewSeat view : ALL_VIEWS)
        for (const char* mark : {"img_aristocrat", "img_aristocrat_frozen", "img_forbid", "double_state", "delegate_img"})
            showMark(view, mark, false);
}

void PlayerLayer::loadAniWithUserCome(ViewSeat view) {
    Node* face = _seats[view].face;
    // The tag lets a quick second arrival replace the first, so animations do not pile up on one
    // face.
    if (Node* earlier = face->childByTag(ENTRANCE_TAG)) earlier->removeFromParent();
    Layout* arrival = loadLayout(ENTRANCE_ANI_PATH);
    arrival->setScale(ENTRANCE_SCALE);
    arrival->setTag(ENTRANCE_TAG);
    arrival->setPosition(face->contentSize().center());
    face->addChild(arrival);
    arrival->play();
}

// Friend rooms

void PlayerLayer::updateSitPanel() {
    // Seats can be swapped only in a friend room and only until the local player is ready or in
    // play, so this has to be worked out again whenever one of these changes.
    const GameUser* me = table() ? table()->getMyself() : nullptr;
    _sitPanel->setVisible(GameCache::isFriendRoom() && me && !me->InReady() && !me->InPlay());
}

void PlayerLayer::onSitTapped(ViewSeat view) {
    GameData* data = table();
    const GameUser* me = data ? data->getMyself() : nullptr;
    // The same conditions are tested again at the tap, and a seat that has been taken meanwhile is
    // refused.
    if (!me || me->InReady() || data->getGameUser(view)) return;
    data->setSwapSit(true);
    if (GameClient* client = data->getClient()) client->SendSeateExchangeReq(data->viewToChair(view));
}

void PlayerLayer::onSeatTapped(ViewSeat view) {
    GameData* data = table();
    // A filler seat has no user behind it, so tapping it does nothing.
    if (!data || !data->getGameUser(view) || data->getIsUserLeave()) return;
    playGameEffect(GameSoundMgr::Effect::CLICK);
    ROUTE_INFO_LAYER.open(view);
}

// Events

void PlayerLayer::registEvent() {
    addEvent(GameEvents::EVENT_DATA_INIT_COMPLETE, this, [this] {
        updatePlayer(MY_VIEW);
        placeByScreen();
    });
    // A change of sort is seen by the player, so the side seats glide; the other callers place
    // them without a glide.
    addEvent(GameEvents::EVENT_SORT_CHANGE, this, [this] { placeByScreen(true); });
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] { onFrameInitComplete(); });
    addEvent(GameEvents::EVENT_USER_COME, this, [this](ViewSeat view) {
        playGameEffect(GameSoundMgr::Effect::COME);
        updatePlayer(view);
        loadAniWithUserCome(view);
    });
    addEvent(GameEvents::EVENT_USER_LEFT, this, [this](ViewSeat view, GameUser*) { onUserLeft(view); });
    addEvent(GameEvents::EVENT_USER_OFFLINE, this, [this](ViewSeat view) { updateUserOffline(view, true); });
    addEvent(GameEvents::EVENT_USER_RECONNECTED, this, [this](ViewSeat view) { updateUserOffline(view, false); });
    addEvent(GameEvents::EVENT_USER_READY, this, [this](ViewSeat view) {
        playGameEffect(GameSoundMgr::Effect::READY);
        // The local player's own ready redraws all seats, while another player's changes only that
        // player's mark.
        if (view == MY_VIEW) return resetView();
        setUserReadyImg(view, true);
    });
    addEvent(GameEvents::EVENT_MATCH_TABLE_SUCCESS, this, [this] {
        // Goes through updateUserReady so that the sit panel follows; the show-start handler below
        // changes the marks alone.
        for (ViewSeat view : ALL_VIEWS) updateUserReady(view, false);
    });
    addEvent(GameEvents::EVENT_SHOW_START, this, [this] {
        for (ViewSeat view : ALL_VIEWS) setUserReadyImg(view, false);
    });
    addEvent(GameEvents::GAME_EVENT_GAME_START, this, [this] { onGameStart(); });
    addEvent(GameEvents::EVENT_UPDATE_ALL_USER, this, [this] { resetView(); });
    addEvent(GameEvents::EVENT_CLEAR_VIEW, this, [this] { resetView(); });
    addEvent(GameEvents::GAME_EVENT_TUO_GUAN, this,
             [this](ViewSeat view, bool on) { updateGameUserDelegate(view, on); });
    addEvent(GameEvents::GAME_EVENT_CONTRIBUTE_SCORE, this,
             [this](ViewSeat, const PerView<int>& changes) { showContribution(changes); });
    addEvent(GameEvents::GAME_EVENT_UPDATE_RANK, this, [this](ViewSeat view, int place) { onRankUpdate(view, place); });
    addEvent(GameEvents::EVENT_DOUBLE_TIMES_RESULT, this, [this] {
        GameClient* client = table() ? table()->getClient() : nullptr;
        if (!client) return;
        for (ViewSeat view : ALL_VIEWS)
            updateDoubleState(view, client->getUserDoubleTimesResult(client->viewToChair(view)));
    });
    addEvent(GameEvents::EVENT_FORBID_TALK, this, [this](ViewSeat forbidder, ViewSeat forbidden) {
        // All seats are read again from the table state, not just the one named in the event.
        forEachSeat(&PlayerLayer::updataImgForbid);
        // The table state names the seats in plain chair order; the tea flies between the seats as drawn.
        postEvent(GameEvents::EVENT_INTERACTIVE_ITEM2, drawnSeat(forbidder), drawnSeat(forbidden), VIP_TEA_PROP);
    });
    addEvent(GameEvents::EVENT_ARISTOCRAT_INFO, this, [this] {
        for (ViewSeat view : ALL_VIEWS)
            if (_seats[view].panel->isVisible()) updataAristocratInfo(view);
    });
    addEvent(GameEvents::GAME_EVENT_ALL_USE_TOOL, this, [this] {
        if (!table()) return;
        for (ViewSeat view : OTHER_VIEWS)
            updateUserFrame(view, table()->getUserFrameId(view, GameShare::EquipType::HeadFrame));
    });
    addEvent(GameEvents::EVENT_USER_FACE, this, [this] {
        if (!table() || !theAppDelegateBase) return;
        for (ViewSeat view : OTHER_VIEWS)
            if (const GameUser* user = table()->getGameUser(view))
                updateUserFace(view, theAppDelegateBase->loadFace(user->GetCustomFace(), user->GetFaceId()));
    });
    addEvent(GameEvents::EVENT_USER_UPDATE_WEALTH, this,
             [this](ViewSeat view, Money wealth) { updateUserWealth(view, wealth); });
    addEvent(GameEvents::EVENT_USER_UPDATE_SCORE, this,
             [this](ViewSeat view, Money score) { updateUserScore(view, score); });
    addEvent(GameEvents::EVENT_USER_UPDATE_SELF_INFO, this, [this] {
        GameClient* client = table() ? table()->getClient() : nullptr;
        const GameUser* me = client ? client->GetMyself() : nullptr;
        if (!me) return;
        updateUserWealth(MY_VIEW, me->GetWealth());
        updateUserTicket(me->GetTicket());
    });
    addEvent(GameEvents::EVENT_USER_UPDATE_TICKET, this, [this](ViewSeat view, Money count) {
        if (view == MY_VIEW) updateUserTicket(count);
    });
    addEvent(GameEvents::E_SEAT_EXCHANGE_ANS, this, [this](const SeatExchangeAnswer& answer) {
        resetView();
        // Every answer redraws the seats, but the tip goes only to the player whose chair gave the
        // answer, and only when it was a yes.
        if (answer.agree && table() && answer.resChairId == table()->getMyChairID() && theGameConfigMgr)
            postEvent(GameEvents::EVENT_SHOW_TIP, theGameConfigMgr->text("FRIENDROOM_SWAPSIT"));
    });
    addEvent(GameEvents::EVENT_KICK_PLAYER, this, [](UserId kicker, UserId kicked) {
        // Only stored for now: onUserLeft reads it when the player actually leaves, and clears it
        // after the animation.
        if (table()) table()->setKickOutInfo(kicker, kicked);
    });
    addEvent(GameEvents::EVENT_KICK_PLAYER_RESULT, this,
             [this](UserId kicker, UserId kicked, KickPlayerResult code) { onKickResult(kicker, kicked, code); });
    addEvent(GameEvents::EVENT_KICKED_BY_USER, this,
             [this](GameUser* kicked, GameUser* kicker) { onKickedByUser(kicked, kicker); });
    addEvent(GameEvents::GAME_EVENT_GAME_END, this, [this](const ResultData&) {
        if (table()) table()->setRechargeVipSuccess(false);
        resetUI();
    });
}

void PlayerLayer::onFrameInitComplete() {
    resetView();
    updateSitPanel();
    GameClient* client = table() ? table()->getClient() : nullptr;
    // Before a hand is under way there are no mute or double marks to bring back, and the redraw
    // above is enough.
    if (!client || client->GetGameScene() < SCENE_PLAYING) return;
    for (ViewSeat view : ALL_VIEWS) {
        updataAristocratInfo(view);
        // After a rejoin the marks of those muted earlier in the hand come back with the table.
        updataImgForbid(view);
        updateDoubleState(view, client->getUserDoubleTimesResult(client->viewToChair(view)));
    }
}

ViewSeat PlayerLayer::drawnSeat(ViewSeat plainView) const {
    const GameClient* client = table() ? table()->getClient() : nullptr;
    // Goes from the plain view to the real chair and from there to the view the client draws it
    // in. Without a client the view is returned unchanged.
    return client ? client->chairToView(client->viewToChairReal(plainView)) : plainView;
}

void PlayerLayer::onGameStart() {
    if (table()) table()->clearKickedOutRoom();
    for (ViewSeat view : ALL_VIEWS) {
        updataAristocratInfo(view);
        updateUserReady(view, false);
        updataImgForbid(view);
        showMark(view, "double_state", false);
    }
}

void PlayerLayer::onRankUpdate(ViewSeat view, int place) {
    if (!isView(view)) return;
    LiziAni sparks;
    sparks.from = theConstDef ? theConstDef->POS_OUT_CARD[view] : Vec2{};
    sparks.to = _seats[view].rankHolder->convertToWorldSpace({});
    // The place is drawn only when the sparks arrive, so sound and mark come together with them.
    // The seat and place travel by value in the callback.
    sparks.onArrive = {this, [this, view, place] {
                           playGameEffect(GameSoundMgr::Effect::RANK);
                           updateGameUserRank(view, place, true);
                       }};
    postEvent(GameEvents::EVENT_PLAY_ANI, sparks);
}

ContributionPopup contributionPopup(int change) {
    // A gain of 80 becomes ".80" in the winning atlas. Zero is not a gain and goes to the losing
    // one as "/0".
    if (change > 0) return {"win_atlas", format(".{}", change)};
    // The atlas draws "/" as its minus and has no "-", which it passes over: "/-80" reads "−80".
    return {"lose_atlas", format("/{}", change)};
}

void PlayerLayer::showContribution(const PerView<int>& changes) {
    for (ViewSeat view : ALL_VIEWS) {
        const ContributionPopup popup = contributionPopup(changes[view]);
        auto* atlas = seek<AtlasText>(_seats[view].panel, popup.atlas);
        atlas->setText(popup.text);
        // Actions left from an earlier popup would otherwise go on fading and moving this one.
        atlas->stopAllActions();
        // The rise below is relative to the current place. Without this reset each popup would
        // start 50 higher than the one before.
        atlas->setPosition(atlas->position().x, _seats[view].frame->position().y);
        atlas->setOpacity(0);
        atlas->setVisible(true);
        // The fades and the pause add up to 0.3 + 1 + 0.2 = 1.5 seconds, the length of the rise,
        // so the number disappears just as it stops.
        atlas->runAction(act::spawn(
            {act::sequence({act::fadeIn(0.3), act::delay(1), act::fadeOut(0.2)}), act::moveBy(1.5, {0, POPUP_RISE})}));
    }
}

// Kicks

void PlayerLayer::onUserLeft(ViewSeat view) {
    GameData* data = table();
    if (!data) return;
    const std::optional<KickOutInfo> kick = data->getKickOutInfo();
    // Ids alone are not enough: the tip needs both players' names, so both user records must still
    // be there.
    const bool bothKnown = kick && kick->kickUser && kick->kickedUser;
    // This tip is for onlookers only. The kicker is told by onKickResult and the kicked player by
    // onKickedByUser.
    if (bothKnown && kick->kickUserId != data->getMyId() && kick->kickedUserId != data->getMyId() && theGameConfigMgr)
        postEvent(GameEvents::EVENT_SHOW_TIP,
                  text::fill(theGameConfigMgr->text("GAME_KICKOUTED_SUCCESS_TIP_1"), kick->kickedUser->GetNickName(),
                             kick->kickUser->GetNickName()));
    // An ordinary departure, or the local player's own removal, is redrawn at once without the
    // animation.
    if (!bothKnown || kick->kickedUserId == data->getMyId()) return redrawAfterLeave(view);
    playKickOutAnim(kick->kickViewId, kick->kickedViewId, {this, [this, view] {
                                                               redrawAfterLeave(view);
                                                               // Cleared after the animation so that the next
                                                               // ordinary departure is not taken for a kick.
                                                               if (table()) table()->setKickOutInfo(0, 0);
                                                           }});
}

void PlayerLayer::redrawAfterLeave(ViewSeat view) {
    updatePlayer(view);
    if (!table() || !table()->isAutoMatchTable()) return;
    // At an automatically matched table one departure hides all other seats and takes off every
    // ready mark, the local player's included.
    for (ViewSeat other : OTHER_VIEWS) _seats[other].panel->setVisible(false);
    for (ViewSeat any : ALL_VIEWS) updateUserReady(any, false);
}

void PlayerLayer::playKickOutAnim(ViewSeat kicker, ViewSeat kicked, Callback<> done) {
    Node* kicks = child("panel_kick");
    auto* holder = seek<Node>(kicks, format("node_kick_{}", number(kicker)));
    Node* target = seek<Node>(kicks, format("node_kicked_{}", number(kicked)));
    // Targets at seats 2 and 3 get the animation flipped; the completion handler sets the scale
    // back for the next kick.
    const bool mirrored = kicked == ViewSeat{2} || kicked == ViewSeat{3};
    holder->setScaleX(mirrored ? -1 : 1);
    holder->removeAllChildren();
    holder->setVisible(true);
    Layout* boot = loadLayout(KICK_SKELETON);
    holder->addChild(boot);
    // Taken before the walk starts, since the holder is moved to its target and has to be returned
    // for its next use.
    const Vec2 home = holder->position();
    // The holder may be gone by the time the animation ends, so the callback must not keep a plain
    // pointer to it.
    Weak<Node> weakHolder = holder;
    boot->onComplete({this, [weakHolder, home, done](const std::string&) {
                          if (Node* node = weakHolder.get()) {
                              node->setVisible(false);
                              node->setPosition(home);
                              node->setScaleX(1);
                          }
                          // Stands outside the test on the holder, because the seat still has to
                          // be redrawn and the stored kick cleared.
                          done();
                      }});
    holder->runAction(
        act::sequence({act::moveTo(KICK_WALK, target->position()), act::call(this, [weakBoot = Weak<Layout>(boot)] {
                           // Sound and animation wait for the half-second walk to end, so the kick
                           // happens beside its target and not on the way.
                           playGameEffect(GameSoundMgr::Effect::KICKUSER);
                           if (Layout* kick = weakBoot.get()) kick->play("animation");
                       })}));
}

void PlayerLayer::onKickResult(UserId kicker, UserId, KickPlayerResult code) {
    if (!theGameConfigMgr || !table()) return;
    // Only the kicker hears of a success, with his remaining kicks. Someone else's success matches
    // neither branch, while a failure is shown whoever kicked.
    if (code == KICK_PLAYER_SUCCESS && kicker == table()->getMyId()) {
        postEvent(GameEvents::EVENT_SHOW_TIP, text::fill(theGameConfigMgr->text("GAME_KICKOUT_SUCCESS_TIP"),
                                                         table()->getLastPlayerRestKickTimes()));
    } else if (code != KICK_PLAYER_SUCCESS) {
        postEvent(GameEvents::EVENT_SHOW_TIP, theGameConfigMgr->text("KICK_RESULT_ERR", code));
    }
}

void PlayerLayer::onKickedByUser(GameUser* kicked, GameUser* kicker) {
    GameData* data = table();
    // Also raised for other players' kicks, so the id is compared: only the one who was kicked
    // goes on to give up his seat.
    if (!data || !kicked || !kicker || kicked->GetId() != data->getMyId()) return;
    if (theGameConfigMgr)
        postEvent(GameEvents::EVENT_SHOW_TIP,
                  text::fill(theGameConfigMgr->text("GAME_KICKOUTED_SUCCESS_TIP"), kicker->GetNickName()));
    // The request names an invalid table and chair, so it asks for no seat at all. It is sent even
    // when there is no text for a tip.
    if (RoomSession* session = data->getRoomSession())
        session->SendSitdown(GameTable::INVALID_TABLE_ID, GameTable::INVALID_CHAIR_ID);
}

}  // namespace qx::game
