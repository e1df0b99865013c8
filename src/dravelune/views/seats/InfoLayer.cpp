/*
 * Shows the card of one player at the table, my own or another's, and carries out what is tapped
 * on it. setUserInfo picks the view and fills the matching card; the lists, buttons and event
 * handlers go by that view afterwards. Another player's card offers props to throw, muting,
 * kicking out and a friend request, while my own lists tools to use on myself. The mute and kick
 * rules depend on nothing but their arguments and are run twice, to colour the buttons and again
 * on the tap. Item lists are refilled a little after item events, and my own throws are counted
 * down locally in between.
 */
#include "dravelune/views/seats/InfoLayer.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/models/GameCache.h"
#include "dravelune/views/seats/GameCardsHelper.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/OfferRoutes.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaSession.h"
#include "host/channel/PayPlugin.h"
#include "host/room/GameUser.h"
#include "host/room/RoomSession.h"

namespace qx::game {

namespace {

constexpr int TOP_VIP_LEVEL = 10;
constexpr int KICK_LEVEL = 2;
constexpr float SIDE_INSET = 400;
constexpr float EDGE_INSET = 250;
constexpr float SCREEN_MARGIN = 16;
constexpr double ITEM_REFRESH = 0.5;
constexpr double BUY_REFRESH = 1;
constexpr double USE_REFRESH = 1.5;
constexpr double RATE_SCALE = 100;
constexpr const char* FROZEN_TIP = "dravelune/images/info/frozen.png";

GameData* table() { return theGameData.get(); }
int held(int itemId) {
    const OwnedItem* item = theMyself ? theMyself->GetItemByID(itemId) : nullptr;
    return item ? item->count : 0;
}
Money priceOf(int itemId) {
    const ItemPrototype* prototype = theObjectMgr ? theObjectMgr->FindItemPrototype(itemId) : nullptr;
    return prototype ? prototype->price : 0;
}
// Shares come in hundredths of a percent: 5025 becomes "50.25%".
std::string rate(int share) { return format("{}%", static_cast<double>(share) / RATE_SCALE); }
void tip(const std::string& words) { postEvent(GameEvents::EVENT_SHOW_TIP, words); }

}  // namespace

// The first failed check decides the answer, so a player without an active VIP level hears of that
// even between hands. An equal level protects the target, but a frozen one does not: in a hand and
// with times left, level 3 against an active level 3 gives TargetTooHigh, and against a frozen
// level 5 gives None.
InfoRules::Refusal InfoRules::forbid(const AristocratInfo& mine, const AristocratInfo& target, bool inHand) {
    if (mine.level <= 0 || mine.isFrozen) return Refusal::NeedVip;
    if (!inHand) return Refusal::NotNow;
    if (mine.forbidTimes <= 0) return Refusal::NoTimesLeft;
    if (target.level >= mine.level && !target.isFrozen) return Refusal::TargetTooHigh;
    return Refusal::None;
}

// Kicking is possible only between hands, the opposite of muting, and that is checked first:
// during a hand the answer is NotNow whatever the levels are. Against an active target of level 10
// even a level 10 player gets TargetTop, while level 4 against an active level 6 gets
// TargetTooHigh.
InfoRules::Refusal InfoRules::kick(const AristocratInfo& mine, const AristocratInfo& target, bool inHand,
                                   int kicksLeft) {
    if (inHand) return Refusal::NotNow;
    if (mine.level < KICK_LEVEL || mine.isFrozen) return Refusal::NeedVip;
    if (kicksLeft <= 0) return Refusal::NoTimesLeft;
    if (target.level >= mine.level && !target.isFrozen)
        return target.level == TOP_VIP_LEVEL ? Refusal::TargetTop : Refusal::TargetTooHigh;
    return Refusal::None;
}

std::string InfoLayer::text(std::string_view key) const {
    return theGameConfigMgr ? theGameConfigMgr->text(key) : std::string();
}

bool InfoLayer::inHand() const {
    const GameClient* client = table() ? table()->getClient() : nullptr;
    // Without a table or a client the answer is false, the same as in the free scene.
    return client && client->GetGameScene() != GameShare::GAME_SCENE_FREE;
}

void InfoLayer::onMemberAsigned() {
    setShown("info_img", false);
    setShown("myinfo_img", false);
    // The models are found inside the lists, so they have to be taken before the lists are emptied
    // below. The aristocratic list has no model of its own: fillProps builds its items from
    // _propModel too.
    _propModel = takeTemplate(seek<Node>(child("prop_list_normal"), "prop_layout"));
    _toolModel = takeTemplate(seek<Node>(child("tool_list_normal"), "prop_layout"));
    for (const char* list : {"prop_list_normal", "prop_list_aristocratic", "tool_list_normal"})
        child<ListView>(list)->removeAllItems();
    if (table()) _myAristocratInfo = table()->getMyAristocraticInfo();
}

void InfoLayer::onLinkBtnCallBack() {
    child<Widget>("touch_layout")->onClick({this, [this] {
                                                playGameEffect(GameSoundMgr::Effect::CLICK);
                                                removeFromParent();
                                            }});
    child<Widget>("btn_forbid")->onClick({this, [this] { forbidTalk(); }});
    child<Widget>("btn_kickout")->onClick({this, [this] { onKickOutPlayer(); }});
    child<Widget>("btn_addfriend")->onClick({this, [this] { addFriend(); }});
    child<Widget>("forbid_img")->onClick({this, [this] { onLockTapped(); }});
}

void InfoLayer::registEvent() {
    addEvent(GameEvents::EVENT_USER_LEFT, this, [this](ViewSeat view, GameUser*) {
        if (view == MY_VIEW || view == _view) removeFromParent();
    });
    // The card is looked up when an event arrives and not now, since setUserInfo can change _view
    // after these handlers are registered.
    const auto card = [this] { return child(_view == MY_VIEW ? "myinfo_img" : "info_img"); };
    addEvent(GameEvents::EVENT_USER_UPDATE_WEALTH, this, [this, card](ViewSeat view, Money wealth) {
        if (view == _view) seek<Text>(card(), "wealth_text")->setText(format("{}", wealth));
    });
    addEvent(GameEvents::EVENT_USER_UPDATE_CHARM, this, [this, card](ViewSeat view, Money charm) {
        if (view == _view) seek<Text>(card(), "charm_text")->setText(format("{}", charm));
    });
    addEvent(GameEvents::EVENT_INTERACTIVE_ITEM2, this, [this](ViewSeat from, ViewSeat, int propId) {
        if (from == MY_VIEW) onOwnThrow(propId);
    });
    addEvent(GameEvents::E_EVENT_BUY_ITEM, this, [this] {
        showNormalProp();
        tip(theGameConfigMgr ? theGameConfigMgr->text("USE_ITEM_TIPS", "ITEM_BUY_SUCCESS") : std::string());
        // The counts are read when the delay ends, so the list shows what is held one second after
        // the event. On another player's card showUseSelfItems returns at once.
        after(BUY_REFRESH, [this] { showUseSelfItems(); });
    });
    addEvent(GameEvents::E_EVENT_USE_ITEM, this,
             [this](UseItemResult, int) { after(USE_REFRESH, [this] { showUseSelfItems(); }); });
    listen(HallEventType::EVENT_ITEM_UPDATE, [this](int) { after(ITEM_REFRESH, [this] { refillProps(); }); });
    listen(HallEventType::EVENT_IAP_PLUGIN_CALL_BACK,
           [](PayResultCode code, const PayMessage&, PayPlugin*, std::optional<int>) {
               // While this flag is set offerVip answers with a tip and does not open the recharge
               // layer.
               if (code == kPaySuccess && table()) table()->setRechargeVipSuccess(true);
           });
}

void InfoLayer::setUserInfo(ViewSeat view) {
    GameData* data = table();
    if (!data || !isView(view)) return;
    // The view has to be set before a card is filled: placeCard chooses the position by it, and
    // showUseSelfItems does nothing unless it is mine. An empty seat returns below without filling
    // or showing a card.
    _view = view;
    _userAristocratic = view == MY_VIEW ? _myAristocratInfo : data->getUserAristocratic(data->viewToChair(view));
    GameUser* user = data->getGameUser(view);
    if (!user) return;
    if (view == MY_VIEW) {
        showMyInfo(*user);
    } else {
        showOtherInfo(*user);
    }
    updataBtnForbidState();
    updataBtnKickOutState();
}

void InfoLayer::placeCard(Node* card) {
    const Size screen = theDirector->visibleSize();
    const Vec2 centre = theDirector->center();
    const Vec2 places[] = {{centre.x, EDGE_INSET},
                           {screen.width - SIDE_INSET, centre.y},
                           {centre.x, screen.height - EDGE_INSET},
                           {SIDE_INSET, centre.y}};
    // Beside the seat, but whole on the screen and clear of its edges.
    const Size half{card->contentSize().width * card->scaleX() / 2, card->contentSize().height * card->scaleY() / 2};
    // Views are numbered from 1, so view 1 takes the first place. On a 1280 by 720 screen a card
    // 600 high for view 1 asks for y 250, but half its height plus the margin is 316, so y becomes
    // 316. std::clamp needs a lower bound that is not above the upper one, so the scaled card must
    // fit the screen less 16 on each side.
    Vec2 place = places[number(_view) - 1];
    place.x = std::clamp(place.x, half.width + SCREEN_MARGIN, screen.width - half.width - SCREEN_MARGIN);
    place.y = std::clamp(place.y, half.height + SCREEN_MARGIN, screen.height - half.height - SCREEN_MARGIN);
    // Up to here the place is in screen coordinates; the parent may be moved or scaled, so it is
    // converted before use.
    card->setPosition(card->parent()->convertToNodeSpace(place));
}

void InfoLayer::fillStats(Node* card, GameUser& user) {
    if (theAppDelegateBase)
        seek<ImageView>(card, "face_img")
            ->setPicture(theAppDelegateBase->loadFace(user.GetCustomFace(), user.GetFaceId()));
    seek<Text>(card, "name_text")->setText(user.GetNickName());
    seek<Text>(card, "wealth_text")->setText(format("{}", user.GetWealth()));
    seek<Text>(card, "charm_text")->setText(format("{}", user.GetCharm()));
    seek<Text>(card, "win_round_text")->setText(format("{}", user.GetWinRound()));
    seek<Text>(card, "win_rate_text")->setText(rate(user.GetWinRate()));
    card->setVisible(true);
    placeCard(card);
}

void InfoLayer::showVip(Node* card, const AristocratInfo& vip) {
    // At most one badge shows: an active level 4 gives the first, a frozen level 4 the second and
    // level 0 neither. The level is written into both.
    for (const auto& [name, shown] : {std::pair{"img_aristocrat", vip.level > 0 && !vip.isFrozen},
                                      std::pair{"img_aristocrat_frozen", vip.level > 0 && vip.isFrozen}}) {
        Node* badge = seek<Node>(card, name);
        badge->setVisible(shown);
        seek<AtlasText>(badge, "atl_count")->setText(format("{}", vip.level));
    }
}

void InfoLayer::showMyInfo(GameUser& me) {
    Node* card = child("myinfo_img");
    fillStats(card, me);
    seek<Text>(card, "ticket_text")->setText(format("{}", me.GetTicket()));
    showVip(card, _myAristocratInfo);
    showUseSelfItems();
}

void InfoLayer::showOtherInfo(GameUser& user) {
    Node* card = child("info_img");
    fillStats(card, user);
    auto* score = seek<Text>(card, "score_text");
    score->setText(format("{}", user.GetScore()));
    score->setVisible(false);
    auto* flee = seek<Text>(card, "flee_rate_text");
    flee->setText(rate(user.GetFleeRate()));
    flee->setVisible(false);
    if (_myAristocratInfo.isFrozen && _myAristocratInfo.level > 1)
        seek<ImageView>(card, "forbid_tip")->setPicture(FROZEN_TIP);
    seek<Node>(card, "forbid_node")->setVisible(!table()->isUseAristocraticPrivileged());
    showVip(card, _userAristocratic);
    // The id has to be set before the friend lookup below; onThrow and addFriend send it later.
    _userId = user.GetId();
    _propItems.clear();
    showNormalProp();
    showAristocraticProp();
    setShown("btn_addfriend", thePlazaSession && !table()->getFriendById(_userId));
    setShown("btn_kickout", !table()->isAutoMatchTable());
}

void InfoLayer::fillProps(std::string_view name, PropGroup group, bool enabled) {
    if (!theGameConfigMgr) return;
    auto* list = child<ListView>(name);
    // Entries of this list are dropped while their items still hang in it. After removeAllItems
    // isWithin could no longer tell them apart, and _propItems would keep pointers to removed
    // items. Entries of the other list stay.
    std::erase_if(_propItems, [list](const PropItem& entry) { return entry.item->isWithin(list); });
    list->removeAllItems();
    for (const PropCfgItem& row : theGameConfigMgr->props(group)) {
        auto* item = _propModel.make<Widget>();
        seek<ImageView>(item, "icon_img")->setPicture(row.iconPath);
        seek<AtlasText>(item, "charm_atlas")->setText(row.explain);
        for (const char* charm : {"charm_atlas", "charm_img"})
            seek<Node>(item, charm)->setVisible(!row.explain.empty());
        item->setEnabled(enabled);
        item->onClick({this, [this, id = row.id] { onThrow(id); }});
        list->addItem(item);
        _propItems.push_back({item, row.id});
    }
    // The held counts are written into the config rows themselves, so updateProp and onOwnThrow
    // work on the same numbers.
    for (PropCfgItem& row : theGameConfigMgr->props(group)) row.holdCount = held(row.id);
    updateProp(group);
}

void InfoLayer::showNormalProp() { fillProps("prop_list_normal", PropGroup::Interactive, true); }

// Only a player with the VIP privilege may throw these.
void InfoLayer::showAristocraticProp() {
    // Without the privilege the props are still listed, but their items are disabled.
    fillProps("prop_list_aristocratic", PropGroup::Aristocrat, table() && table()->isUseAristocraticPrivileged());
}

void InfoLayer::updateProp(PropGroup group) {
    if (!theGameConfigMgr) return;
    const bool own = _view == MY_VIEW;
    for (const PropCfgItem& row : theGameConfigMgr->props(group))
        for (const PropItem& entry : _propItems) {
            if (entry.id != row.id) continue;
            seek<Text>(entry.item, "num_text")->setText(format("{}", row.holdCount));
            seek<Text>(entry.item, "price_text")->setText(format("{}", row.price));
            // On another player's card an item shows either its count or its price: with 3 held
            // the hold picture is up, with 0 the price picture. On my own card the hold picture
            // shows even at 0.
            const bool holds = own || row.holdCount > 0;
            seek<Node>(entry.item, "hold_img")->setVisible(holds);
            seek<Node>(entry.item, "price_img")->setVisible(!holds);
        }
}

void InfoLayer::showUseSelfItems() {
    if (!theGameConfigMgr || _view != MY_VIEW) return;
    auto* list = child<ListView>("tool_list_normal");
    list->removeAllItems();
    list->setVisible(true);
    const GameClient* client = table() ? table()->getClient() : nullptr;
    int position = 0;
    for (const PropCfgItem& row : theGameConfigMgr->props(PropGroup::Tools)) {
        auto* item = _toolModel.make<Widget>();
        seek<ImageView>(item, "icon_img")->setPicture(row.iconPath);
        for (const char* charm : {"charm_atlas", "charm_img"}) seek<Node>(item, charm)->setVisible(false);
        // Where the table offers the counter, the row holds the counter that a use would take: an own one, or
        // the table's.
        const bool counter = row.id == CARD_COUNTER && client && client->IsCanUseJipaiqiTool();
        const int count = counter ? GameCardsHelper::getJiPaiQiCount() : held(row.id);
        Money price = priceOf(row.id);
        // With no counter left the price is that of the counter a use would take, which may have
        // another id than the row. If its prototype is not found, the row's own price stays.
        if (counter && count <= 0) {
            const ItemPrototype* usable =
                theObjectMgr ? theObjectMgr->FindItemPrototype(GameCardsHelper::getCanUseJiPaiQiID()) : nullptr;
            if (usable) price = usable->price;
        }
        seek<Text>(item, "num_text")->setText(format("{}", count));
        seek<Node>(item, "hold_img")->setVisible(count > 0);
        seek<Text>(item, "price_text")->setText(format("{}", price));
        seek<Node>(item, "price_img")->setVisible(count <= 0);
        // Each handler keeps the number its row had when it was made: the first row answers with
        // 0, the second with 1. onSelfUse decides by this number and not by the item id, so the
        // order of the Tools rows in the config must match it.
        item->onClick({this, [this, at = position++] { onSelfUse(at); }});
        list->addItem(item);
    }
}

void InfoLayer::refillProps() {
    // Throwable props belong to another player's card and tools to mine. The call after this block
    // returns at once on another's card, so each refill touches only the lists of the card that is
    // open. A frozen VIP still gets the aristocratic list.
    if (_view != MY_VIEW) {
        _propItems.clear();
        showNormalProp();
        if (_myAristocratInfo.level != 0 || _myAristocratInfo.isFrozen) showAristocraticProp();
    }
    showUseSelfItems();
}

void InfoLayer::onThrow(int id) {
    GameData* data = table();
    if (!data || _view == MY_VIEW) return;
    if (data->isItemWealthQuota()) return tip(theGameConfigMgr->text("USE_ITEM_TIPS", "ITEM_WEALTH_QUOTA"));
    // The last argument is true when none of the item is held. The count is read afresh at the tap
    // and not taken from the list, which may be behind.
    if (GameClient* client = data->getClient()) client->SendUseInteractiveItem(id, _userId, held(id) == 0);
}

void InfoLayer::onSelfUse(int position) {
    GameData* data = table();
    const GameUser* me = data ? data->getMyself() : nullptr;
    if (!me) return;
    // The first tool is only announced by an event; whoever listens to it carries out the use.
    if (position == 0) return postEvent(GameEvents::EVENT_USE_TOOLS);
    if (position != 1) return;
    // The reset card is for a negative charm only: at 0 or above a tip is the whole answer, and no
    // card is used or bought.
    if (me->GetCharm() >= 0) return tip(theGameConfigMgr->text("USE_ITEM_TIPS", 4));
    if (held(CHARM_RESET_CARD) > 0) {
        if (RoomSession* session = data->getRoomSession()) session->SendUseItem(CHARM_RESET_CARD);
        return;
    }
    // The room minimum has to remain after the purchase: with a minimum of 1000 and a price of
    // 300, a wealth of 1299 is refused and 1300 buys one card.
    if (me->GetWealth() < data->getRoomMinScore() + priceOf(CHARM_RESET_CARD))
        return tip(theGameConfigMgr->text("USE_ITEM_TIPS", "ITEM_WEALTH_LOW"));
    data->sendBuyItem(CHARM_RESET_CARD, 1, true);
}

void InfoLayer::offerVip(int level, std::string_view key) {
    // The payment flag is looked at first and ends in a tip of its own. Next, where no recharge
    // route is filled in, the reason passed by the caller is shown as a tip; otherwise the
    // recharge layer opens for the wanted level with that same reason.
    if (table() && table()->getRechargeVipSuccess()) return tip(text("GAME_FORZEN_NEXTCANUSE"));
    if (!ROUTE_ARISTOCRAT_RECHARGE.isFilled()) return tip(text(key));
    GameClientLibUtil::showAristocratRechargeLayer(level, text(key));
}

void InfoLayer::forbidTalk() {
    GameData* data = table();
    if (!data) return;
    // The rule is run again on the tap, because a hand may have started or ended since the button
    // was coloured. TargetTop is listed only to complete the switch, as forbid does not return it.
    switch (InfoRules::forbid(_myAristocratInfo, _userAristocratic, inHand())) {
    case InfoRules::Refusal::NeedVip: return offerVip(1, "GAME_FORZEN_NO_VIP");
    case InfoRules::Refusal::NotNow: return tip(text("GAME_FORZEN_NOSTART"));
    case InfoRules::Refusal::NoTimesLeft: return tip(text("GAME_FORBID_NOTALK_COUNT"));
    case InfoRules::Refusal::TargetTooHigh:
    case InfoRules::Refusal::TargetTop: return tip(text("GAME_ARISTOCRATIC_LOW_LEVEL"));
    case InfoRules::Refusal::None: break;
    }
    if (GameClient* client = data->getClient()) client->SendForbidTalk(data->viewToChair(_view));
}

void InfoLayer::onKickOutPlayer() {
    GameData* data = table();
    if (!data) return;
    // Each refusal has its own words, and only None reaches the request at the end. A missing VIP
    // level leads to an offer of level 2, the lowest that may kick, where muting offers level 1.
    switch (InfoRules::kick(_myAristocratInfo, _userAristocratic, inHand(), data->getLastPlayerRestKickTimes())) {
    case InfoRules::Refusal::NotNow: return tip(text("GAME_KICKOUT_NOSTART"));
    case InfoRules::Refusal::NeedVip: return offerVip(KICK_LEVEL, "GAME_KICKOUT_NO_VIP");
    case InfoRules::Refusal::NoTimesLeft: return tip(text("GAME_KICKOUT_COUNT_NO"));
    case InfoRules::Refusal::TargetTop: return tip(text("GAME_KICKOUT_MAX_LEVEL"));
    case InfoRules::Refusal::TargetTooHigh: return tip(text("GAME_KICKOUT_LOW_LEVEL"));
    case InfoRules::Refusal::None: break;
    }
    data->sendKickOutPlayer(data->viewToChair(_view));
}

void InfoLayer::onLockTapped() {
    // Levels 0 and 1 are offered level 2; a higher one, such as 5, is offered its own level.
    const int wanted = _myAristocratInfo.level <= 1 ? KICK_LEVEL : _myAristocratInfo.level;
    offerVip(wanted, "GAME_FORZEN_USETOOL");
}

// Whether that many whole seconds have passed since the last accepted request; if so the clock restarts now.
bool InfoLayer::checkTimes(int seconds) {
    // Without the cache there is nowhere to keep the time, so every request passes.
    if (!theGameCache) return true;
    const UnixTime now = theClock->now();
    // This refers to the time in the cache and not in the layer, so the gap still holds when the
    // card is closed and opened again for another player.
    std::optional<UnixTime>& last = theGameCache->lastFriendRequest;
    // With a gap of 10 and a request accepted at 100, a try at 105 is refused and leaves 100
    // standing, while a try at 110 passes and sets the clock to 110.
    if (last && now - *last < seconds) return false;
    last = now;
    return true;
}

void InfoLayer::addFriend() {
    if (!checkTimes(FRIEND_REQUEST_GAP)) return tip(text("ADD_FREIND_MANEYTIME"));
    if (thePlazaSession && table() && table()->getGameUser(_view))
        thePlazaSession->SendAddFriend(_userId, text("ADD_FREIND_TIP"));
}

// Lowers the count as soon as my throw is seen, without waiting for the refill that reads it anew
// through held. A count of 1 becomes 0 and updateProp switches the item to its price; a row
// already at 0 is left alone, so the count does not go negative.
void InfoLayer::onOwnThrow(int propId) {
    if (!theGameConfigMgr) return;
    const PropGroup group = propId > FIRST_ARISTOCRAT_PROP ? PropGroup::Aristocrat : PropGroup::Interactive;
    for (PropCfgItem& row : theGameConfigMgr->props(group))
        if (row.id == propId && row.holdCount > 0) {
            --row.holdCount;
            break;
        }
    updateProp(group);
}

void InfoLayer::updataBtnForbidState() {
    if (!table() || _view == MY_VIEW) return;
    // Only the colour follows from this. The button keeps its click handler, so a tap in the
    // refused colour still reaches forbidTalk, which gives the reason.
    const bool mute = InfoRules::forbid(_myAristocratInfo, _userAristocratic, inHand()) == InfoRules::Refusal::None;
    child("btn_forbid")->setColor(mute ? ACTIVE : REFUSED);
}

void InfoLayer::updataBtnKickOutState() {
    GameData* data = table();
    if (!data || _view == MY_VIEW) return;
    // The inputs are the same as in onKickOutPlayer. A change to one call has to be made in the
    // other too, or the colour would promise something else than the tap does.
    const bool kick = InfoRules::kick(_myAristocratInfo, _userAristocratic, inHand(),
                                      data->getLastPlayerRestKickTimes()) == InfoRules::Refusal::None;
    child("btn_kickout")->setColor(kick ? ACTIVE : REFUSED);
}

}  // namespace qx::game
