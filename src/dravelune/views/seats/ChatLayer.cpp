#include "dravelune/views/seats/ChatLayer.h"

#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/TableZones.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "host/room/GameUser.h"

namespace qx::game {

namespace {

constexpr float PHRASE_PAD_X = 40;
constexpr float PHRASE_PAD_Y = 50;
constexpr float PHRASE_RISE = 10;
// The side seats, on the player's left and right.
constexpr ViewSeat LEFT_VIEW{4};
constexpr ViewSeat RIGHT_VIEW{2};
// A side seat's phrase keeps this far from the top seat's name plate, wrapping when it would come nearer.
constexpr float PLATE_GAP = 12;
// A side seat's face stands this far over the seat's middle.
constexpr float SIDE_FACE_RISE = 36;
constexpr int HIDE_TAG = 905;
// Where the side seats rise beside the top seat, over a hand in stacks at a narrow table, the header's title and clock
// leave no room over their plays: the left seat's bubbles then open beside its face, past its card count and just over
// its play, towards the middle, and the multipliers' panel that they cover gives way meanwhile.
constexpr Vec2 BESIDE_FACE{112, -52};
// The right seat steps down beside the hand there instead: its bubbles open beside its face as well, but high enough
// to clear the hand's stacks.
constexpr Vec2 BESIDE_LOWERED_FACE{-112, 0};
// The quest pack and its button at the right edge, below the header, with a little air.
constexpr float QUEST_PANEL_SPAN = 250;
// The player's own bubbles open right of the tool buttons at the left edge, under the actions and over the hand.
constexpr float OWN_BUBBLE_LEFT = 124;
constexpr float OWN_BUBBLE_GAP = 4;
constexpr float OWN_FACE_SCALE = 0.8f;

GameData* table() { return theGameData.get(); }

bool stacked() { return table() && table()->isStackType(); }

bool isSide(ViewSeat view) { return view == LEFT_VIEW || view == RIGHT_VIEW; }

std::vector<std::string> phrases() {
    return theGameConfigMgr ? theGameConfigMgr->texts("CHAT_STRING") : std::vector<std::string>{};
}

}  // namespace

std::string ShortMsgId::facePicture(int id) {
    return format("dravelune/images/chat/chat/face_{}.png", id - (FIRST_FACE - 1));
}

// The panel

void ChatLayer::onMemberAsigned() {
    fillPhrases();
    fillFaces();
    showPhrases(true);
    const float x = theQxAppHelper ? theQxAppHelper->getSafeOffset().x : 0;
    if (x > 0) child("chat_img")->setPositionX(child("chat_img")->position().x - x);
}

void ChatLayer::onLinkBtnCallBack() {
    child<Widget>("touch_layout")->onClick({this, [this] { removeFromParent(); }});
    onClick("phrase_btn", [this] { showPhrases(true); });
    onClick("face_btn", [this] { showPhrases(false); });
}

void ChatLayer::registEvent() {
    addEvent(GameEvents::EVENT_FORBID_TALK, this, [this](ViewSeat, ViewSeat) { removeFromParent(); });
}

void ChatLayer::showPhrases(bool phrases) {
    child<Button>("phrase_btn")->setEnabled(!phrases);
    child<Button>("face_btn")->setEnabled(phrases);
    setShown("phrase_list", phrases);
    setShown("face_list", !phrases);
}

void ChatLayer::fillPhrases() {
    auto* list = child<ListView>("phrase_list");
    const LayoutTemplate model = takeTemplate(seek<Node>(list, "model_text"));
    int id = 0;
    for (const std::string& phrase : phrases()) {
        auto* item = model.make<Text>();
        item->setText(phrase);
        item->onClick({this, [this, n = ++id] { send(n); }});
        list->addItem(item);
    }
}

void ChatLayer::fillFaces() {
    auto* list = child<ListView>("face_list");
    const LayoutTemplate cell = takeTemplate(seek<Node>(list, "face_cell"));
    const LayoutTemplate row = takeTemplate(seek<Node>(list, "face_row"));
    const int rows = (ShortMsgId::FACE_COUNT + ShortMsgId::FACE_COLUMNS - 1) / ShortMsgId::FACE_COLUMNS;
    for (int r = 1; r <= rows; ++r) {
        auto* line = row.make<ListView>();
        line->removeAllItems();  // the copy comes with the file's own cell
        line->setTouchEnabled(false);
        for (int c = 1; c <= ShortMsgId::FACE_COLUMNS && ShortMsgId::face(r, c) <= ShortMsgId::LAST_FACE; ++c) {
            auto* button = cell.make<Button>();
            const int id = ShortMsgId::face(r, c);
            button->setPicture(ShortMsgId::facePicture(id));
            button->onClick({this, [this, id] { send(id); }});
            line->addItem(button);
        }
        list->addItem(line);
    }
}

void ChatLayer::send(int id) {
    if (GameClient* client = table() ? table()->getClient() : nullptr) client->SendShortMsg(id);
    removeFromParent();
}

// The bubbles

void PlayerChatLayer::onMemberAsigned() {
    for (ViewSeat view : ALL_VIEWS) {
        Node* panel = seat(view);
        seek<Node>(panel, "chat_img")->setVisible(false);
        seek<Node>(panel, "chat_new")->setVisible(false);
        _spots[view] = {seek<Node>(panel, "chat_img")->position(), seek<Node>(panel, "chat_new")->position()};
        Layout* face = loadLayout(FACE_ANI);
        Node* holder = seek<Node>(panel, "face_ani_node");
        holder->addChild(face);
        // The emoji bounces with the animation.
        seek<Node>(face, "bounce")->addChild(seek<Node>(holder, "face_spr"));
        _faceAnis[view] = face;
    }
}

void PlayerChatLayer::onLinkBtnCallBack() {
    for (ViewSeat view : ALL_VIEWS)
        seek<Widget>(seat(view), "face_img")->onClick({this, [view] {
                                                           GameData* data = table();
                                                           if (!data || !data->getGameUser(view) ||
                                                               data->getIsUserLeave())
                                                               return;
                                                           playGameEffect(GameSoundMgr::Effect::CLICK);
                                                           ROUTE_INFO_LAYER.open(view);
                                                       }});
    onClick(seek<Widget>(seat(MY_VIEW), "btn_ticket"), [] { ROUTE_EXCHANGE.open(ExchangePage::Award); });
    onClick(seek<Widget>(seat(MY_VIEW), "bnt_add_wealth"), [this] {
        if (ROUTE_TABLE_RECHARGE.isFilled()) {
            if (Node* shop = ROUTE_TABLE_RECHARGE.create()) parent()->addChild(shop, 100);
        } else if (theQxClientLogic) {
            ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_WEALTH);
        }
    });
}

void PlayerChatLayer::registEvent() {
    addEvent(GameEvents::GAME_EVENT_SHORT_MSG, this, [this](ViewSeat view, int id) { onGameEventShortMsg(view, id); });
    addEvent(GameEvents::EVENT_SHOW_LITTLEFONT, this, [this](ViewSeat view) { onEventplaylittlecardFont(view); });
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] { takeFaceTouches(); });
    addEvent(GameEvents::EVENT_USER_COME, this, [this](ViewSeat) { takeFaceTouches(); });
    addEvent(GameEvents::EVENT_USER_LEFT, this, [this](ViewSeat, GameUser*) { takeFaceTouches(); });
    addEvent(GameEvents::EVENT_UPDATE_ALL_USER, this, [this] { takeFaceTouches(); });
    addEvent(GameEvents::E_SEAT_EXCHANGE_ANS, this, [this](const SeatExchangeAnswer&) { takeFaceTouches(); });
    addEvent(GameEvents::EVENT_DATA_INIT_COMPLETE, this, [this] { placeSideSeats(); });
    addEvent(GameEvents::EVENT_SORT_CHANGE, this, [this] { placeSideSeats(true); });
}

void PlayerChatLayer::onScreenResized() {
    QxBaseLayer::onScreenResized();
    after(0, [this] { placeSideSeats(); });  // once the seats have followed the new shape
}

// The side seats' faces and bubbles follow the seats up where they rise over the row of a hand in stacks.
void PlayerChatLayer::placeSideSeats(bool glide) {
    for (ViewSeat view : {LEFT_VIEW, RIGHT_VIEW}) {
        const float y = zones::sideSeatY(view, stacked()) + SIDE_FACE_RISE;
        zones::placeForSort(seat(view), {seat(view)->position().x, y}, glide);
    }
}

// An empty seat's face takes no touch, so that the friend room's sit button under it can be pressed.
void PlayerChatLayer::takeFaceTouches() {
    const GameData* data = table();
    for (ViewSeat view : ALL_VIEWS)
        seek<Widget>(seat(view), "face_img")->setTouchEnabled(view == MY_VIEW || (data && data->getGameUser(view)));
}

void PlayerChatLayer::onEnter() {
    const float x = theQxAppHelper ? theQxAppHelper->getSafeOffset().x : 0;
    if (x <= 0) return;
    seat(ViewSeat{2})->setPositionX(seat(ViewSeat{2})->position().x - x);
    seat(ViewSeat{4})->setPositionX(seat(ViewSeat{4})->position().x + x);
}

Node* PlayerChatLayer::seat(ViewSeat view) { return child(format("player_{}_layout", number(view))); }

void PlayerChatLayer::clearBubbles(ViewSeat view) {
    for (const char* name : {"chat_img", "chat_new"}) {
        Node* bubble = seek<Node>(seat(view), name);
        bubble->stopActionByTag(HIDE_TAG);
        bubble->setVisible(false);
    }
    postEvent(GameEvents::EVENT_CHAT_COVERS, view, Rect{});
}

// What the bubble covers is told as it opens and as it goes, so that a panel of the header under it can give way.
void PlayerChatLayer::showFor(ViewSeat view, Node* bubble) {
    bubble->setVisible(true);
    postEvent(GameEvents::EVENT_CHAT_COVERS, view, bubble->worldBox());
    bubble->runAction(
        act::sequence({act::delay(BUBBLE_SECONDS), act::hide(),
                       act::call(this, [view] { postEvent(GameEvents::EVENT_CHAT_COVERS, view, Rect{}); })})
            .tagged(HIDE_TAG));
}

// Where the layout opens the bubble, or beside the face of a side seat that has risen beside the top seat.
void PlayerChatLayer::placeBubble(ViewSeat view, Node* bubble, Vec2 layoutSpot) {
    if (view == RIGHT_VIEW && zones::rightSeatLowered(stacked()))
        bubble->setPosition(BESIDE_LOWERED_FACE);
    else if (view == LEFT_VIEW && zones::sideSeatsRisen(stacked()))
        bubble->setPosition(BESIDE_FACE);
    else
        bubble->setPosition(layoutSpot);
}

void PlayerChatLayer::showPhrase(ViewSeat view, const std::string& words) {
    Node* bubble = seek<Node>(seat(view), "chat_img");
    auto* content = seek<Text>(bubble, "content_text");
    // Afresh, since the partner's emoji may have moved it.
    placeBubble(view, bubble, _spots[view].phrase);
    content->useNaturalSize();
    content->setText(words);
    if (isSide(view)) fitSidePhrase(view, bubble, content);
    const Size size{content->textSize().width + PHRASE_PAD_X, content->textSize().height + PHRASE_PAD_Y};
    bubble->setContentSize(size);
    content->setPosition(size.width / 2, size.height / 2 + PHRASE_RISE);
    if (view == PARTNER_VIEW) placePartnerPhrase(static_cast<ImageView*>(bubble));
    if (view == MY_VIEW) placeOwnBubble(bubble);
    showFor(view, bubble);
    if (view == RIGHT_VIEW) keepRightPhraseUnderEmoji();
}

// A side seat's bubble opens toward the middle from over his play: a long phrase wraps rather than reach the top
// seat's name plate, or on the right, where the top seat's card count stands past the plate, that count.
void PlayerChatLayer::fitSidePhrase(ViewSeat view, const Node* bubble, Text* content) {
    const float from = seat(view)->convertToWorldSpace(bubble->position()).x;
    const float room =
        view == LEFT_VIEW ? zones::topPlateLeft() - PLATE_GAP - from : from - zones::topCountRight() - PLATE_GAP;
    const float natural = content->textSize().width;
    const float most = room - PHRASE_PAD_X;
    if (natural <= most) return;
    // Lines about even, so that no line holds a lone character.
    const float lines = std::ceil(natural / most);
    content->setFixedSize(std::min(most, natural / lines + content->style().size), {});
}

// The partner's emoji opens right of his face, under the top edge, where a long phrase of the right seat's, wrapped
// into many lines at a narrow table, rises into it from over its play: the phrase then comes down as far as it must.
// Left of his face the room's title stands, and his phrase, where it would reach the quest pack.
void PlayerChatLayer::keepRightPhraseUnderEmoji() {
    const Node* emoji = seek<Node>(seat(PARTNER_VIEW), "chat_new");
    Node* phrase = seek<Node>(seat(RIGHT_VIEW), "chat_img");
    if (!emoji->isVisible() || !phrase->isVisible() || !phrase->worldBox().intersects(emoji->worldBox())) return;
    phrase->setPositionY(phrase->position().y - (phrase->worldBox().top() - emoji->worldBox().y));
}

// At a narrow table a long phrase of the partner's would cover the quest pack: it then opens to the left of his
// face, its tail still toward him, and under the room's title there, over the multipliers' panel, which gives way.
void PlayerChatLayer::placePartnerPhrase(ImageView* bubble) {
    const Vec2 spot = _spots[PARTNER_VIEW].phrase;
    const float right = seat(PARTNER_VIEW)->convertToWorldSpace({spot.x + bubble->contentSize().width, 0}).x;
    const bool toLeft = right > theDirector->visibleSize().width - QUEST_PANEL_SPAN;
    bubble->setAnchorPoint({toLeft ? 1.f : 0.f, bubble->anchorPoint().y});
    bubble->setPositionX(toLeft ? -spot.x : spot.x);
    bubble->setFlippedX(toLeft);
    if (!toLeft) return;
    const float top = theDirector->visibleSize().height - zones::HEADER_DROP - PLATE_GAP;
    const float highest = seat(PARTNER_VIEW)->convertToNodeSpace({0, top}).y - bubble->contentSize().height;
    bubble->setPositionY(std::min(spot.y, highest));
}

// Between the hand and the actions, which stand higher over a hand in stacks, so high that the left seat's plate
// then comes down beside them, unless it has risen beside the top seat: the bubble then opens past the seat.
void PlayerChatLayer::placeOwnBubble(Node* bubble) {
    const bool stacks = stacked();
    const float top = zones::actionsBottom(stacks) - OWN_BUBBLE_GAP;
    const bool besideSeat = stacks && !zones::sideSeatsRisen(stacks);
    const float left = besideSeat ? zones::SIDE_SEAT_WIDTH + OWN_BUBBLE_GAP : OWN_BUBBLE_LEFT;
    bubble->setAnchorPoint({0, 1});
    bubble->setPosition(seat(MY_VIEW)->convertToNodeSpace({left, top}));
}

void PlayerChatLayer::onGameEventShortMsg(ViewSeat view, int id) {
    if (!isView(view)) return;
    clearBubbles(view);
    const std::vector<std::string> list = phrases();
    if (id >= 1 && id <= static_cast<int>(list.size())) {
        showPhrase(view, list[id - 1]);
        const GameUser* user = table() ? table()->getGameUser(view) : nullptr;
        const int gender = user ? static_cast<int>(user->GetGender()) : 0;
        if (id <= static_cast<int>(std::size(GameSoundMgr::Voice::CHAT)))
            playGameVoice(GameSoundMgr::getVoice(GameSoundMgr::Voice::CHAT[id - 1], gender));
        return;
    }
    if (!ShortMsgId::isFace(id)) return;
    Node* bubble = seek<Node>(seat(view), "chat_new");
    const std::string picture = ShortMsgId::facePicture(id);
    if (thePictures->find(picture)) {
        seek<ImageView>(bubble, "face_spr")->setPicture(picture);
        seek<Node>(bubble, "face_ani_node")->setVisible(true);
        _faceAnis[view]->play();
    }
    if (view == MY_VIEW) {
        bubble->setScale(OWN_FACE_SCALE);
        placeOwnBubble(bubble);
    } else {
        placeBubble(view, bubble, _spots[view].face);
    }
    showFor(view, bubble);
    if (view == PARTNER_VIEW) keepRightPhraseUnderEmoji();
}

void PlayerChatLayer::onEventplaylittlecardFont(ViewSeat view) {
    if (!isView(view)) return;
    clearBubbles(view);
    showPhrase(view, FEW_CARDS);
}

}  // namespace qx::game
