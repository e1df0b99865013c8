/*
 * Keeps a row of balance boxes above one list node. The wealth, happy-bean and item methods empty
 * that node through emptyList and add a page created with the node's content size, so a later call
 * replaces the page of an earlier one. The wealth and happy-bean boxes trade places with their
 * pages. The amounts are read from theMyself and drawn through showBox.
 */
#include "hall/ui/shop/RechargeLayer.h"

#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/PayEventMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/shop/RechargeCurrencyPanel.h"
#include "hall/ui/shop/RechargeItemPanels.h"
#include "host/Myself.h"

namespace qx {

using namespace HallEventType;

void RechargeLayer::onMemberAsigned() {
    // emptyList uses this pointer without a check, so the showWith methods may run only after this
    // one.
    _listArea = child("bg_img/list_node");
    refreshWealth();
    refreshVc();
    setShown("bg_img/box_row/hb_box", false);
    thePayEventMgr->loadIAPPlugins();
}

void RechargeLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("bg_img/close_btn", [this] { onClose(); });
}

void RechargeLayer::registEvent() {
    // Wealth and VC may change in one update, as a purchase with VC does: each changed box is drawn again.
    listen(EVENT_USER_UPDATE, [this] {
        if (theMyself->IsFieldUpdate(USER_FIELD_WEALTH)) refreshWealth();
        if (theMyself->IsFieldUpdate(USER_FIELD_GOLD)) refreshVc();
    });
}

void RechargeLayer::onEnter() { showEnterAnimation(child("bg_img")); }

void RechargeLayer::onExit() { theHallEventMgr->sendUiHandler(EVENT_RECHAREGE_LAYER_CLOSE); }

void RechargeLayer::showBox(std::string_view box, std::int64_t amount) {
    // The short amount as it comes, its three decimals cut: 12.80 and 万 for 128000.
    const ShortAmount shortened = GameClientLibUtil::wealthConvertion(amount);
    const std::string path = "bg_img/box_row/" + std::string(box);
    setText(path + "/amount_text", shortened.text);
    // A unit has one value, so at most one of the two pictures shows: 128000 shows wan_img and
    // hides yi_img, and an amount in neither unit hides both.
    setShown(path + "/wan_img", shortened.unit == ShortAmount::TenThousand);
    setShown(path + "/yi_img", shortened.unit == ShortAmount::HundredMillion);
}

void RechargeLayer::refreshWealth() { showBox("wealth_box", theMyself->GetWealth()); }

void RechargeLayer::refreshVc() { showBox("vc_box", theMyself->GetGold()); }

void RechargeLayer::refreshHappyBeans() { showBox("hb_box", theMyself->GetHpBeen()); }

Node* RechargeLayer::emptyList() {
    _listArea->removeAllChildren();
    return _listArea;
}

void RechargeLayer::showWithRecharge() {
    Node* list = emptyList();
    list->addChild(create<RechargeCurrencyPanel>(RechargeCurrencyPanel::InGame{}, RechargeCurrencyPanel::Kind::Wealth,
                                                 list->contentSize()));
    setShown("bg_img/box_row/hb_box", false);
    setShown("bg_img/box_row/wealth_box", true);
    refreshWealth();
}

void RechargeLayer::showWithHappyBeans() {
    // The fallback comes before the list is emptied, so the wealth page is built once and the
    // happy-bean box stays hidden.
    if (!theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_SHOW_HPBEAN)) return showWithRecharge();
    Node* list = emptyList();
    list->addChild(create<RechargeCurrencyPanel>(RechargeCurrencyPanel::InGame{},
                                                 RechargeCurrencyPanel::Kind::HappyBeans, list->contentSize()));
    setShown("bg_img/box_row/hb_box", true);
    setShown("bg_img/box_row/wealth_box", false);
    refreshHappyBeans();
}

void RechargeLayer::showWithDiamond() {
    emptyList();
    Node* panel = child("bg_img");
    // The width is kept and the height becomes 210, with the list left empty.
    panel->setContentSize({panel->contentSize().width, BALANCES_ONLY_HEIGHT});
}

void RechargeLayer::showWithProps() {
    Node* list = emptyList();
    list->addChild(create<RechargePropPanel>(RechargePropPanel::InGame{}, list->contentSize()));
}

}  // namespace qx
