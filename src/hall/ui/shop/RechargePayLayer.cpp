/*
 * Sends the order for one package to thePayEventMgr through a payment plug-in. onInit picks the
 * layout by the web-pay switch, takes the button template from the list and hands over to
 * initPlain or initWeb. A plain button ends in order, while a web button ends in webOrder, which
 * loads the payment page and keeps its order number. onClose uses that number to ask for the
 * order's status before the closing animation runs.
 */
#include "hall/ui/shop/RechargePayLayer.h"

#include "base/Text.h"
#include "engine/FileUtils.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/WebView.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/PayEventMgr.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "host/WaitingLayer.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* RECOMMEND_BUTTON = "images/Recharge3/recommend_pay_btn.png";
constexpr const char* DEFAULT_BUTTON = "images/Recharge3/default_pay_btn.png";

std::string pluginPicture(const PayPlugin& plugin, std::string_view file) {
    return format("plugins/{}/{}", plugin.getPluginName(), file);
}

bool exists(const std::string& path) { return theFileUtils->isFileExist(path); }

}  // namespace

bool RechargePayLayer::isWeb() const { return theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_SHOW_PAY_WEB); }

void RechargePayLayer::onInit() {
    setName(NAME);
    loadRoot(isWeb() ? WEB_LAYOUT : PLAIN_LAYOUT);
    _list = child<ListView>("pay_listview");
    _list->setScrollBarEnabled(false);
    // The template comes from the layout's own first item, so it must be taken before the list is
    // emptied, and the layout must hold at least one item.
    _button = takeTemplate(_list->items().front());
    _list->removeAllItems();
    if (isWeb())
        initWeb();
    else
        initPlain();
}

void RechargePayLayer::onLinkBtnCallBack() {
    closeOnTapOutside("pay_bg");
    onClick("pay_bg/close_btn", [this] { onClose(); });
}

void RechargePayLayer::initPlain() {
    // A package that carries VC is titled by its amount, any other by its name.
    setText("name_info_text", _package.vc ? std::to_string(*_package.vc) + ClientString::STRING_VC : _package.name);
    // The g format drops trailing zeros: 6.0 reads 6 and 12.5 stays 12.5.
    child<AtlasText>("price_num_atlas")->setText(format("{:g}", _package.price));
    setShown("tip", _tipPackage.has_value());
    if (_tipPackage) {
        // Both placeholders of the text are filled in turn; a tip package without a VC price
        // counts as 0.
        std::string tip = text::replaceAll(ClientString::STRING_QUICK_RECHARGE_TIP_RECHARGE, "$VCCount$",
                                           std::to_string(_tipPackage->vc.value_or(0)));
        setText("tip", "（" + text::replaceAll(tip, "$itemName$", _tipPackage->name) + "）");
    }
    // The give-extra plate stays hidden unless addPlainButton finds a reward to write on it.
    setShown("img_give_ex", false);
    setShown("text_give_ex", false);
    if (theConfigMgr->GetPlatform() == Platform::Windows) return;
    const auto& plugins = thePayEventMgr->getIAPPlugins();
    // A lone plug-in leaves nothing to choose, so the order goes out at once under the package's
    // own id. With no plug-in the loop below adds nothing and fitList returns on 0.
    if (plugins.size() == 1) return order(plugins.front(), nullptr);
    for (std::size_t i = 0; i < plugins.size(); ++i) addPlainButton(static_cast<int>(i), *plugins[i]);
    fitList(static_cast<int>(plugins.size()));
}

void RechargePayLayer::addPlainButton(int index, PayPlugin& plugin) {
    Node* item = _button->make();
    item->setName(format("pay_{}", index));
    _list->addItem(item);
    auto* button = seek<Button>(item, "default_btn");
    const std::string picture = pluginPicture(plugin, "btn_img.png");
    const std::string title = pluginPicture(plugin, "btn_title.png");
    const bool pictured = exists(picture) || exists(title);
    seek<ImageView>(button, "btn_img")->setVisible(pictured);
    seek<ImageView>(button, "title")->setVisible(pictured);
    if (pictured) {
        seek<ImageView>(button, "btn_img")->setPicture(picture);
        seek<ImageView>(button, "title")->setPicture(title);
    }
    // Without pictures the index is the label, so the plug-in at position 0 reads 0.
    button->setTitle(pictured ? "" : std::to_string(index));
    // Two conditions must hold for an extra: the plug-in takes part, and the package has an entry.
    // Otherwise the pointer is null and the button looks and orders like a plain one.
    const PayGiveExEntry* extra = theQxClientLogic->hasPayGiveEx(plugin.getPluginName())
                                      ? theQxClientLogic->getPayGiveExInfo(_package.id)
                                      : nullptr;
    seek(item, "img_recommend")->setVisible(extra != nullptr);
    button->setPictures(extra ? RECOMMEND_BUTTON : DEFAULT_BUTTON);
    // The entry is looked up by package and not by plug-in, so the buttons that get here write the
    // same reward on the shared plate. Its first reward alone is named.
    if (extra && !extra->exRewards.empty()) {
        const PackageContent& first = extra->exRewards.front();
        setShown("img_give_ex", true);
        setShown("text_give_ex", true);
        setText("text_give_ex", format("{}×{}", first.name, first.count));
    }
    // The click handler holds raw pointers to the plug-in and the entry, so both objects must live
    // as long as the button can be tapped.
    onClick(button, [this, plugin = &plugin, extra] { order(plugin, extra); });
}

// Narrows the list to its buttons when there are one or two; with more it keeps the width of the
// layout. Two buttons of 200 with a gap of 20 give 200 × 2 + 20 × 1 = 420.
void RechargePayLayer::fitList(int buttons) {
    if (buttons <= 0 || buttons > 2) return;
    const float width = _button->size().width * static_cast<float>(buttons) + _list->gap() * (buttons - 1);
    _list->setContentSize({width, _list->contentSize().height});
    // The give-extra plate, which the buttons share, ends where the last of them does.
    Node* plate = child("img_give_ex");
    // The box is read after the resize above, since the plate is aligned to the new right edge.
    // For a list at 100 with width 420, a plate 80 wide and anchored at 0.5 goes to 520 - 40 =
    // 480, so it ends at 520.
    const Rect list = _list->boundingBox();
    plate->setPositionX(list.x + list.width - plate->contentSize().width * (1 - plate->anchorPoint().x));
}

void RechargePayLayer::order(PayPlugin* plugin, const PayGiveExEntry* extra) {
    // The check stands before the waiting layer, so an order that cannot be made leaves no waiting
    // layer behind.
    if (!plugin || !_package.isPayable()) return;
    WaitingLayer::show(true);
    // The id is changed on a copy. _package keeps its own id, so a later tap on another plug-in
    // does not inherit the id of the extra offer.
    RechargeItem ordered = _package;
    if (extra) ordered.id = extra->newId;
    thePayEventMgr->payInPlugin(ordered, plugin);
}

void RechargePayLayer::initWeb() {
    _web = child<WebView>("panel_web_view/web_view");
    // On Windows the page is raised and no order is made here.
    if (theConfigMgr->GetPlatform() == Platform::Windows) return raiseWebPage();
    const auto& plugins = thePayEventMgr->getIAPPlugins();
    if (plugins.size() < 2) raiseWebPage();
    // A lone plug-in gets no button, while three give pay_0 to pay_2. The index passed to webOrder
    // is the position in the plug-in list.
    for (std::size_t i = 0; i < plugins.size() && plugins.size() > 1; ++i) {
        Node* item = _button->make();
        item->setName(format("pay_{}", i));
        _list->addItem(item);
        auto* button = seek<Button>(item, "default_btn");
        const std::string normal = pluginPicture(*plugins[i], "recharge_2.png");
        const std::string chosen = pluginPicture(*plugins[i], "recharge_1.png");
        if (exists(normal) && exists(chosen)) button->setPictures(normal, {}, chosen);
        onClick(button, [this, index = static_cast<int>(i)] { webOrder(index); });
    }
    // The first plug-in's page opens at once; a lone plug-in makes this one order and no other.
    webOrder(0);
}

// With no row of payment buttons the page takes their room under the title.
void RechargePayLayer::raiseWebPage() {
    _list->setVisible(false);
    auto* page = child<Panel>("panel_web_view");
    Placement placement = page->placement();
    // The end of the vertical placement alone changes; the rest of the placement is written back
    // as it was read.
    placement.y.end = Length{.offset = WEB_TOP_ALONE};
    page->setPlacement(placement);
}

void RechargePayLayer::webOrder(int index) {
    const auto& plugins = thePayEventMgr->getIAPPlugins();
    // The range check also covers initWeb, which asks for index 0 even when the plug-in list is
    // empty.
    if (index < 0 || index >= static_cast<int>(plugins.size()) || !_package.isPayable()) return;
    WaitingLayer::show(true);
    const auto items = _list->items();
    // The chosen button is disabled and the others enabled, so the same plug-in cannot be tapped
    // twice in a row. With a lone plug-in the list is empty and nothing happens here.
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        seek<Button>(items[i], "default_btn")->setEnabled(i != index);
    // The number of the former order is dropped before the new request. Closing the dialog before
    // the answer arrives then asks nothing, instead of pairing the old order with the new plug-in.
    _orderNo.clear();
    _webPlugin = plugins[index];
    thePayEventMgr->payInWeb(_package, _webPlugin, {this, [this](const std::string& url, const std::string& orderNo) {
                                                        WaitingLayer::show(false);
                                                        _web->loadURL(url);
                                                        _orderNo = orderNo;
                                                    }});
}

void RechargePayLayer::onClose() {
    // The dialog can stay open while the status is being asked for, so further taps on close must
    // not start a second request or animation.
    if (_closing) return;
    _closing = true;
    // onExit sends this event as well, so listeners must bear hearing it more than once for one
    // dialog.
    theHallEventMgr->sendUiHandler(EVENT_CLOSE_PAY_LAYER);
    if (!isWeb() || _orderNo.empty()) return close();
    const auto onStatus = [this](bool ok, const MApiOutput& answer) {
        const int status = answer.data["order_status"].asInt();
        // Status 2 or 3 in a successful answer reports the purchase, with the package id and the
        // plug-in last used. Any other answer, a failed one included, reports nothing, and the
        // dialog closes either way.
        if (ok && answer.succeeded() && (status == PAID || status == DELIVERED))
            theHallEventMgr->sendUiHandler(EVENT_IAP_PLUGIN_CALL_BACK, kPaySuccess, PayMessage(), _webPlugin,
                                           std::optional<int>(_package.id));
        close();
    };
    theMicroServiceApi->requestOrderStatus({this, onStatus}, _orderNo.c_str());
}

void RechargePayLayer::close() { runCloseAnimationAndRemove(child("pay_bg")); }

void RechargePayLayer::onExit() {
    stopAllActions();
    theHallEventMgr->sendUiHandler(EVENT_CLOSE_PAY_LAYER);
}

}  // namespace qx
