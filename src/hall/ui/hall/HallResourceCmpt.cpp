/*
 * Shows the player's balances in a row of panels and offers more of each at a click. The Kind is
 * the index shared by KINDS, _entries and _places, so one number leads to a panel's nodes, its
 * home position, its shop page and its user field. Once the nodes are collected and the panels
 * placed, EVENT_USER_UPDATE refills those whose field changed. A living Hold turns such an update
 * into a mere note on the bar, and the last Hold to go catches up. Gold that grows between two
 * fills hangs a bubble on the bar, which hides the scene's banner while it is there.
 */
#include "hall/ui/hall/HallResourceCmpt.h"

#include <algorithm>
#include <vector>

#include "engine/Director.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "host/Myself.h"

namespace qx {

using namespace HallEventType;

namespace {

struct KindInfo {
    const char* panel;
    HallConstants::ShopPanel shop;
    UserField field;
};

// In the layout's order, which is also the order of the places.
constexpr std::array<KindInfo, HallResourceCmpt::KIND_COUNT> KINDS{{
    {"wealth_panel", HallConstants::SHOP_WEALTH, USER_FIELD_WEALTH},
    {"hpbean_panel", HallConstants::SHOP_HAPPYBEANS, USER_FIELD_HAPPYBEAN},
    {"gold_panel", HallConstants::SHOP_VC, USER_FIELD_GOLD},
    {"ticket_panel", HallConstants::SHOP_WEALTH, USER_FIELD_AWARD_TICKET},  // the ticket opens the exchange instead
}};

constexpr Vec2 GUIDE_OFFSET{15, -10};

std::int64_t balance(HallResourceCmpt::Kind kind) {
    switch (kind) {
    case HallResourceCmpt::WEALTH: return theMyself->GetWealth();
    case HallResourceCmpt::HPBEAN: return theMyself->GetHpBeen();
    case HallResourceCmpt::GOLD: return theMyself->GetGold();
    default: return theMyself->GetAwardTicket();
    }
}

bool showsBeans() { return theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_SHOW_HPBEAN); }

// Counts the Holds alive for all bars together. It is a plain int, so Holds and bars belong to one
// thread.
int heldCount = 0;
std::vector<HallResourceCmpt*>& liveBars() {
    static std::vector<HallResourceCmpt*> bars;
    return bars;
}

}  // namespace

HallResourceCmpt::HallResourceCmpt(Node* placeholderNode, Options options)
    : QxBaseNode(placeholderNode), _options(options) {
    liveBars().push_back(this);
}

// The list does not own the bars. Without this a later ~Hold would walk over a destroyed one.
HallResourceCmpt::~HallResourceCmpt() { std::erase(liveBars(), this); }

HallResourceCmpt::Hold::Hold() { ++heldCount; }

// With two Holds alive the first to go takes the count from 2 to 1 and returns; the second reaches
// 0 and refills. Which fields changed meanwhile was not kept, so a bar that missed an update fills
// every kind.
HallResourceCmpt::Hold::~Hold() {
    if (--heldCount > 0) return;
    for (HallResourceCmpt* bar : liveBars()) {
        if (!bar->_missedUpdate) continue;
        bar->_missedUpdate = false;
        for (std::size_t i = 0; i < KIND_COUNT; ++i) bar->fill(static_cast<Kind>(i));
    }
}

void HallResourceCmpt::onMemberAsigned() {
    for (std::size_t i = 0; i < KIND_COUNT; ++i) {
        // The places are read here, before layoutPanels moves a panel; afterwards the layout's own
        // positions would be lost.
        Node* panel = child(KINDS[i].panel);
        _entries[i] = {panel, seek<Text>(panel, "num_text"), seek(panel, "img_wan"), seek(panel, "img_yi"),
                       seek(panel, "add_btn")};
        _places[i] = panel->position();
    }
}

void HallResourceCmpt::onLinkBtnCallBack() {
    const bool recharge = theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_RECHARGE);
    for (std::size_t i = 0; i < KIND_COUNT; ++i) {
        const auto kind = static_cast<Kind>(i);
        if (kind != TICKET) _entries[i].add->setVisible(recharge);
        auto* add = dynamic_cast<Widget*>(_entries[i].add);
        auto* panel = dynamic_cast<Widget*>(_entries[i].panel);
        if (add) add->onClick({this, [this, kind] { onPanelClicked(kind); }});
        if (panel) panel->onClick({this, [this, kind] { onPanelClicked(kind); }});
    }
}

void HallResourceCmpt::onNodeLoaded() {
    // The panels must be laid out first, because fill skips a panel that is not visible.
    layoutPanels();
    for (std::size_t i = 0; i < KIND_COUNT; ++i) fill(static_cast<Kind>(i));
    startResidentAni();
}

void HallResourceCmpt::registEvent() {
    listen(EVENT_USER_UPDATE, [this] { fillUpdated(); });
}

// Packs the shown panels into neighbouring places. With wealth and gold alone, no tickets and
// alignRight, places is 3 and count 2, so wealth takes place 1 and gold place 2; without
// alignRight they take 0 and 1. Count cannot exceed places, as the ticket is shown only when its
// place is counted.
void HallResourceCmpt::layoutPanels() {
    std::array<bool, KIND_COUNT> shown{};
    for (std::size_t i = 0; i < KIND_COUNT; ++i) {
        const auto kind = static_cast<Kind>(i);
        shown[i] = kind == WEALTH || kind == GOLD || (kind == HPBEAN && showsBeans()) ||
                   (kind == TICKET && _options.hasTicket);
    }
    // Without the tickets their place, the last, stays free.
    const std::size_t places = _options.hasTicket ? KIND_COUNT : KIND_COUNT - 1;
    const auto count = static_cast<std::size_t>(std::ranges::count(shown, true));
    std::size_t place = _options.alignRight ? places - count : 0;
    for (std::size_t i = 0; i < KIND_COUNT; ++i) {
        if (!shown[i]) continue;
        _entries[i].panel->setVisible(true);
        _entries[i].panel->setPosition(_places[place++]);
    }
}

void HallResourceCmpt::fill(Kind kind) {
    Entry& entry = _entries[kind];
    if (!entry.panel->isVisible()) return;
    const std::int64_t amount = balance(kind);
    const ShortAmount shortAmount = GameClientLibUtil::wealthConvertion(amount);
    entry.tenThousand->setVisible(shortAmount.unit == ShortAmount::TenThousand);
    entry.hundredMillion->setVisible(shortAmount.unit == ShortAmount::HundredMillion);
    entry.number->setText(shortAmount.text);
    if (kind == GOLD) onGoldChanged(amount);
}

void HallResourceCmpt::fillUpdated() {
    if (heldCount > 0) {
        _missedUpdate = true;
        return;
    }
    for (std::size_t i = 0; i < KIND_COUNT; ++i)
        if (theMyself->IsFieldUpdate(KINDS[i].field)) fill(static_cast<Kind>(i));
}

// The first balance is only remembered, so opening the bar is not taken for growth. From 500 to
// 800 a bubble appears; down to 300 it stays; at 0 it is removed.
void HallResourceCmpt::onGoldChanged(std::int64_t gold) {
    if (_lastGold && gold > *_lastGold) {
        // The old bubble goes before the new one enters: its exit brings the banner back, and the
        // new one can then find it visible and hide it in turn.
        _rootNode->removeChildByName(GUIDE_NODE);
        auto* guide = create<VcGuideNode>();
        guide->setName(GUIDE_NODE);
        Node* number = _entries[GOLD].number;
        guide->setPosition(_rootNode->convertToNodeSpace(number->convertToWorldSpace(GUIDE_OFFSET)));
        _rootNode->addChild(guide);
    }
    if (gold == 0) _rootNode->removeChildByName(GUIDE_NODE);
    _lastGold = gold;
}

void HallResourceCmpt::onPanelClicked(Kind kind) {
    // This check stands before the callback, so a listener is not told of these clicks either.
    if (kind != TICKET && theConfigMgr->IsOnlyGame() && theConfigMgr->GetPlatform() == Platform::Ios) return;
    if (_callback) return _callback(kind);
    theAudioMgr->playClick();
    if (kind == TICKET) {
        ROUTE_EXCHANGE.open(ExchangePage::Award);
        return;
    }
    theHallEventMgr->sendUiHandler(EVENT_HALL_OPEN_RECHARGE, KINDS[kind].shop);
}

void HallResourceCmpt::startResidentAni() {
    if (!theDirector->showsDecorations()) return;
    Node* wealth = _entries[WEALTH].panel;
    auto* wealthAni = dynamic_cast<Layout*>(tryFind(wealth, "ani_node"));
    auto* goldAni = dynamic_cast<Layout*>(tryFind(_entries[GOLD].panel, "ani_node"));
    wealth->stopAllActions();
    // One loop on the wealth panel serves both animations in turn, so each plays every 8 seconds.
    // The weak references allow for a node that is missing or already gone.
    wealth->runAction(act::forever(act::sequence({
        act::delay(ANI_PAUSE),
        act::call(this,
                  [wealthAni = Weak<Layout>(wealthAni)] {
                      if (wealthAni) wealthAni->play();
                  }),
        act::delay(ANI_PAUSE),
        act::call(this,
                  [goldAni = Weak<Layout>(goldAni)] {
                      if (goldAni) goldAni->play();
                  }),
    })));
}

VcGuideNode::VcGuideNode() : QxBaseNode(HallUIDefine::Csb::HALL_VC_GUIDE_NODE) {}

void VcGuideNode::onLinkBtnCallBack() {
    onClick("guide_btn", [this] {
        ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_WEALTH);
        removeFromParent();
    });
}

void VcGuideNode::onEnter() {
    after(LIFE_SECONDS, [this] { removeFromParent(); });
    Scene* scene = theDirector->runningScene();
    Node* banner = scene ? scene->seekChildByName(BANNER) : nullptr;
    // A banner that is already hidden is not remembered, so onExit will not show what something
    // else had hidden.
    if (!banner || !banner->isVisible()) return;
    banner->setVisible(false);
    _banner = Weak<Node>(banner);
}

void VcGuideNode::onExit() {
    if (_banner) _banner->setVisible(true);
    _banner.reset();
}

}  // namespace qx
