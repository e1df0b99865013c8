/*
 * Runs the shop as one page slot that the tabs take turns in. A tab, a tapped balance or a show
 * event leads to one of the show methods, which has switchTo clear the old page and update the
 * shared state, then puts its own page in with placePage. The bonus table is requested on
 * entering; its answer is matched by request id and then passed to the current page, the tab
 * badges and outside listeners. _panelType tells which tips and which advert state still apply.
 */
#include "hall/ui/shop/RechargeScene.h"

#include "engine/Director.h"
#include "engine/ui/ImageView.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/AppAds.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/PayEventMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/hall/HallResourceCmpt.h"
#include "hall/ui/shop/RechargeCurrencyPanel.h"
#include "hall/ui/shop/RechargeExchangeGlod.h"
#include "hall/ui/shop/RechargeItemPanels.h"

namespace qx {

using namespace HallEventType;
using namespace HallConstants;

namespace {

constexpr float SAFE_OFFSET_MARGIN = 5;
// What the keeper says of the page: that the purchase arrives at once, or that first purchases bring a gift.
constexpr const char* TIP_INSTANT = "images/RechargeFull3/img_tip_txt.png";
constexpr const char* TIP_WEALTH_BONUS = "images/RechargeFull3/img_more_tip.png";
constexpr const char* TIP_HAPPY_BEANS_INSTANT = "images/RechargeFull3/img_tip_txt_2.png";
constexpr const char* TIP_HAPPY_BEANS_BONUS = "images/RechargeFull3/img_more_tip_2.png";

struct TabButton {
    ShopPanel panel;
    const char* button;
};

// The names are node paths: onInit uses them to hide absent tabs and badges, and switchTo finds
// the button to disable through them. A new row needs a button of that name with a bonus_img
// inside.
constexpr TabButton TABS[] = {
    {SHOP_WEALTH, "tab_wealth"}, {SHOP_HAPPYBEANS, "tab_hpbean"}, {SHOP_VC, "tab_vc"},
    {SHOP_ITEM, "tab_item"},     {SHOP_DRESSUP, "tab_dressup"},   {SHOP_SCENE, "tab_scene"},
};

// A panel without a row, such as SHOP_DIMOND, gets the wealth button.
const char* buttonOf(ShopPanel panel) {
    for (const TabButton& tab : TABS)
        if (tab.panel == panel) return tab.button;
    return TABS[0].button;
}

bool onXiaoMi() { return theQxAppHelper->isAppChannel(AppChannel::XiaoMi); }

}  // namespace

void RechargeScene::onInit() {
    loadRoot(RESOURCE_FILENAME);
    _pageNode = child("page_node");
    _previewNode = child("preview_node");
    Node* bar = child("resource_node");
    Node* barParent = bar->parent();
    auto* balances = create<HallResourceCmpt>(bar, HallResourceCmpt::Options{});
    balances->addClickEventListener({this, [this](HallResourceCmpt::Kind kind) { onBalanceClicked(kind); }});
    barParent->addChild(balances);
    for (const TabButton& tab : TABS) {
        // Badges start hidden because the bonus table is still empty; showExtraTip lights them
        // from the table.
        setShown(std::string(tab.button) + "/bonus_img", false);
        setShown(tab.button, isPresent(tab.panel));
    }
    setShown("replace_order_btn", theConfigMgr->HasSwitchOption(SWITCH_OPT_REPLACE_ORDER_SHOW));
    thePayEventMgr->loadIAPPlugins();
    setShown("exchange_btn", false);
    if (onXiaoMi()) setText("bottom_tip_text", ClientString::STRING_RECHARGE_XIAOMI_TIP);
    setShown("tip_img", false);
    setShown("dress_btns", false);
    // The top bar gives up the offset on both sides. With a width of 1280 and an offset of 40 it
    // becomes 1200 wide and moves 40 to the right; an offset of 5 or less changes nothing.
    if (const float offset = theQxAppHelper->getSafeOffset().x; offset > SAFE_OFFSET_MARGIN) {
        Node* top = child("top_panel");
        top->setContentSize({top->contentSize().width - 2 * offset, top->contentSize().height});
        top->setPositionX(top->position().x + offset);
    }
    setShown("ads_panel", false);
    setShown("role_node", false);
    // This must be set before the first page is shown, because switchTo ends in
    // updateAdsCtrlState, which does nothing while the flag is false.
    _adsSupported = AppAds::isSupportAd();
    if (_adsSupported) {
        setShown("ads_panel", true);
        inItAdsModule();
    } else {
        setShown("role_node", true);
    }
    // The first page comes last, as switchTo needs the page and preview nodes found above. It
    // opens with an empty bonus table, and onUpdateMallItems brings the labels later.
    showWealthPanel();
}

void RechargeScene::onLinkBtnCallBack() {
    onClick("back_btn", [this] { onBackClicked(); });
    onClick("tab_wealth", [this] { showWealthPanel(); });
    onClick("tab_hpbean", [this] { showHappyBeansPanel(); });
    onClick("tab_vc", [this] { showVCPanel(); });
    onClick("tab_item", [this] { showItemPanel(); });
    // The main tab opens the head page and slides the strip in. The two buttons on the strip
    // change the page without the slide.
    onClick("tab_dressup", [this] { showDressUpPanel(1, true); });
    onClick("tab_scene", [this] { showScenePanel(); });
    onClick("dress_btns/head_btn", [this] { showDressUpPanel(1, false); });
    onClick("dress_btns/card_btn", [this] { showDressUpPanel(2, false); });
    onClick("replace_order_btn", [this] { onReplaceOrderBtnClicked(); });
    onClick("exchange_btn", [this] { addChild(create<RechargeExchangeGlod>(_panelType)); });
    onClick("ads_panel/ads_play_btn", [this] { onPlayAdsBtnClick(); });
}

void RechargeScene::registEvent() {
    listen(EVENT_RECHARGE_SCENE_SHOW, [this](ShopPanel panel) { showPanel(panel); });
    // A successful purchase closes the preview; a failed one leaves it open so that the player can
    // try again.
    const auto onBought = [this](BuyItemResult result) {
        if (result == BUY_ITEM_ERR_SUCCESS) _previewNode->removeAllChildren();
    };
    listen(EVENT_BUY_ITEM, onBought);
    listen(EVENT_BUY_MALL, [onBought](BuyItemResult result, int) { onBought(result); });
    listen(EVENT_RECHARGE_MALL_ITEM_SUCCESS, [this](int) { showExtraTip(); });
    listen(EVENT_UPDATE_MALL_ITEMS,
           [this](bool ok, const MApiOutput& output, const RequestInfo& info) { onUpdateMallItems(ok, output, info); });
    listen(EVENT_LOTTERY_OPPORTUNITIES, [this](bool ok, const MApiOutput& answer) { onAdsChances(ok, answer); });
    listen(EVENT_QUEST_UPDATE_PROGRESS, [this](PlazaQuest* quest, bool) { onAdsQuestProgress(quest); });
    listen(EVENT_LOTTERY_BTN_CLICK, [this](bool ok, const MApiOutput& answer) { onAdsDraw(ok, answer); });
}

void RechargeScene::onEnter() {
    // The id is kept so that onUpdateMallItems can tell this request's answer from others on the
    // same event.
    _mallRequestId = theMicroServiceApi->requestMallItems(theConfigMgr->getMallInstantId());
    if (auto* role = dynamic_cast<Layout*>(child("role_node"))) role->loop("animation");
    theHallEventMgr->sendUiHandler(EVENT_HALL_POP_FULL_LAYER);
}

// Tells whether a tab is offered, both for hiding its button and for sending its show method back
// to wealth. The two switches work in opposite senses: the happy-bean one shows its tab, the dress
// one hides two tabs. VC needs a non-empty package list. Wealth is always present, so the fallback
// cannot loop.
bool RechargeScene::isPresent(ShopPanel panel) const {
    switch (panel) {
    case SHOP_HAPPYBEANS: return theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_SHOW_HPBEAN);
    case SHOP_VC: return !theConfigMgr->getVCJson().empty();
    case SHOP_DRESSUP:
    case SHOP_SCENE: return !theConfigMgr->HasSwitchOption(SWITCH_OPT_SHOP_DRESS);
    default: return true;
    }
}

void RechargeScene::showPanel(ShopPanel panel) {
    switch (panel) {
    case SHOP_WEALTH:
    // SHOP_DIMOND has no page of its own and lands on wealth.
    case SHOP_DIMOND: return showWealthPanel();
    case SHOP_VC: return showVCPanel();
    case SHOP_ITEM: return showItemPanel();
    case SHOP_DRESSUP: return showDressUpPanel(1, true);
    case SHOP_SCENE: return showScenePanel();
    case SHOP_HAPPYBEANS: return showHappyBeansPanel();
    }
}

Size RechargeScene::switchTo(ShopPanel panel) {
    // This hides the dress-up strip too, so showDressUpPanel has to show it again after the
    // switch.
    closePreview();
    auto* button = child<Button>(buttonOf(panel));
    if (_currentTab && _currentTab != button) _currentTab->setEnabled(true);
    // Being disabled marks the shown tab and keeps it from being tapped again. The former tab is
    // enabled first; on the very first switch there is none.
    button->setEnabled(false);
    _currentTab = button;
    _pageNode->removeAllChildren();
    // The new panel must be stored before updateAdsCtrlState runs below, because the advert box is
    // chosen by it.
    _panelType = panel;
    const bool currency = panel == SHOP_WEALTH || panel == SHOP_HAPPYBEANS;
    setShown("replace_order_btn", panel == SHOP_VC && theConfigMgr->HasSwitchOption(SWITCH_OPT_REPLACE_ORDER_SHOW));
    setShown("exchange_btn", currency && theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_MORE_RECHARE));
    // Currency and VC pages set a tip of their own, so the picture is hidden here just for the
    // item, dress-up and scene tabs.
    if (!currency && panel != SHOP_VC) setShown("tip_img", false);
    if (panel != SHOP_SCENE) showExtraTip();
    updateAdsCtrlState();
    return _pageNode->contentSize();
}

void RechargeScene::placePage(Node* page) {
    // The tag is how onUpdateMallItems finds the current page again.
    page->setTag(PAGE_TAG);
    _pageNode->addChild(page);
}

void RechargeScene::showTip(const char* picture) {
    // This channel has its own text at the bottom of the shop, set in onInit, and shows no tip
    // picture.
    if (onXiaoMi()) return;
    child<ImageView>("tip_img")->setPicture(picture);
    setShown("tip_img", true);
    delayPerform(TIP_SECONDS, PAGE_TAG, [this] { setShown("tip_img", false); });
}

void RechargeScene::showWealthPanel() {
    const Size size = switchTo(SHOP_WEALTH);
    const auto tip = [this](int bonusCells) {
        // The page calls back with its number of bonus cells. A call that comes once another tab
        // is shown is dropped, so it cannot put the wealth tip over that tab.
        if (_panelType != SHOP_WEALTH) return;
        showTip(bonusCells > 0 ? TIP_WEALTH_BONUS : TIP_INSTANT);
    };
    // The page receives the address of _bonus, so the table has to outlive the page and is
    // refilled in place.
    placePage(create<RechargeCurrencyPanel>(RechargeCurrencyPanel::Kind::Wealth, size, &_bonus,
                                            RechargeCurrencyPanel::TipCallback{this, tip}));
}

void RechargeScene::showHappyBeansPanel() {
    if (!isPresent(SHOP_HAPPYBEANS)) return showWealthPanel();
    const Size size = switchTo(SHOP_HAPPYBEANS);
    const auto tip = [this](int bonusCells) {
        if (_panelType != SHOP_HAPPYBEANS) return;
        showTip(bonusCells > 0 ? TIP_HAPPY_BEANS_BONUS : TIP_HAPPY_BEANS_INSTANT);
    };
    placePage(create<RechargeCurrencyPanel>(RechargeCurrencyPanel::Kind::HappyBeans, size, &_bonus,
                                            RechargeCurrencyPanel::TipCallback{this, tip}));
}

void RechargeScene::showVCPanel() {
    if (!isPresent(SHOP_VC)) return showWealthPanel();
    const Size size = switchTo(SHOP_VC);
    placePage(create<RechargeCurrencyPanel>(RechargeCurrencyPanel::Kind::VC, size));
    // This page takes no bonus table and no callback, so its tip is shown directly.
    showTip(TIP_INSTANT);
}

// switchTo runs as the argument, so the old page is gone before the new one is created.
void RechargeScene::showItemPanel() { placePage(create<RechargePropPanel>(switchTo(SHOP_ITEM))); }

void RechargeScene::showDressUpPanel(int kind, bool slideIn) {
    if (!isPresent(SHOP_DRESSUP)) return showWealthPanel();
    placePage(create<RechargeDressUpPanel>(switchTo(SHOP_DRESSUP), kind));
    Node* strip = child("dress_btns");
    strip->setVisible(true);
    // Kind 1 is the head page and disables head_btn; any other kind disables card_btn.
    child<Button>("dress_btns/head_btn")->setEnabled(kind != 1);
    child<Button>("dress_btns/card_btn")->setEnabled(kind == 1);
    if (!slideIn) return;
    // The resting place is read before the strip is moved. A strip resting at x 300 is set to 450
    // and moves back to 300 in 0.2 seconds.
    const Vec2 place = strip->position();
    strip->stopAllActions();
    strip->setPosition(place + Vec2{SLIDE_IN_DISTANCE, 0});
    strip->runAction(act::moveTo(SLIDE_IN_SECONDS, place));
}

void RechargeScene::showScenePanel() {
    if (!isPresent(SHOP_SCENE)) return showWealthPanel();
    auto* page = create<RechargeScenePanel>(switchTo(SHOP_SCENE));
    page->setScenePreviewCallBack({this, [this](const std::vector<ItemPrototype>& scenes, int index) {
                                       // The former preview goes first, so one preview at most is
                                       // open, and onBackClicked can tell by the node's children
                                       // whether there is one.
                                       _previewNode->removeAllChildren();
                                       _previewNode->addChild(create<RechargeScenePreviewLayer>(scenes, index));
                                   }});
    placePage(page);
}

void RechargeScene::onBalanceClicked(HallResourceCmpt::Kind kind) {
    if (kind == HallResourceCmpt::GOLD) return showVCPanel();
    if (kind == HallResourceCmpt::HPBEAN) return showHappyBeansPanel();
    // Any other balance leads to the wealth page.
    showWealthPanel();
}

void RechargeScene::onUpdateMallItems(bool ok, const MApiOutput& output, const RequestInfo& info) {
    if (info.requestId != _mallRequestId) return;
    // The table is emptied before the answer is judged, so a failed request leaves no bonuses, and
    // the page and the listeners are given an empty table.
    _bonus.clear();
    if (ok && output.succeeded()) {
        for (const Json& item : output.data.items())
            _bonus[item["mall_item_id"].asInt()] = MallBonusEntry::fromMallItem(item);
    }
    // The cast gives null when the slot is empty or holds an item, dress-up or scene page, which
    // have no bonus labels to update.
    if (auto* page = dynamic_cast<RechargeCurrencyPanel*>(_pageNode->childByTag(PAGE_TAG)))
        page->updatExtraLabel(_bonus);
    showExtraTip();
    theHallEventMgr->sendUiHandler(EVENT_RECHARGE_MALL_ITEMS_UPDATE, _bonus);
}

// Lights the wealth and happy-bean badges when at least one of their packages has a bonus left. An
// entry with leftTimes 1 counts; one with 0, or a package without an entry, does not.
void RechargeScene::showExtraTip() {
    const auto anyBonus = [this](const RechargeList& packages) {
        return std::ranges::any_of(packages, [this](const RechargeItem& package) {
            const auto entry = _bonus.find(package.id);
            return entry != _bonus.end() && entry->second.leftTimes > 0;
        });
    };
    if (isPresent(SHOP_HAPPYBEANS))
        setShown("tab_hpbean/bonus_img", anyBonus(theConfigMgr->getRechargeHappyBeansJson()));
    setShown("tab_wealth/bonus_img", anyBonus(theConfigMgr->getRechargeJson()));
    // This comes after the two badges are set, since it must win over them: the shown tab carries
    // no badge.
    if (_currentTab) seek(_currentTab, "bonus_img")->setVisible(false);
}

void RechargeScene::closePreview() {
    _previewNode->removeAllChildren();
    setShown("dress_btns", false);
}

void RechargeScene::onBackClicked() {
    // With a preview open, the first tap closes it and the next one leaves the shop.
    if (!_previewNode->children().empty()) return closePreview();
    onClose();
}

void RechargeScene::onReplaceOrderBtnClicked() {
    const auto& plugins = thePayEventMgr->getIAPPlugins();
    if (plugins.empty()) return showToast(ClientString::STRING_FAILED_TO_GET_DATA);
    // Which of several plug-ins should deliver the pending order again is not known, so only a lone one is asked.
    if (plugins.size() == 1) thePayEventMgr->replaceOrder(plugins.front());
}

void RechargeScene::onClose() {
    // Listening ends before the scene is taken down, so no event reaches it half removed. The
    // event sent last uses no member, which matters because the removal may free this object.
    hallEventBus().off(this);
    removeFromParent();
    theHallEventMgr->sendUiHandler(EVENT_HALL_EXIT_FULL_LAYER);
}

}  // namespace qx
